/*
 * Shows one frame of an image strip for the current surround mode, with the frame number for each
 * mode held in a member of its own. The widget is fixed to the size of one frame.
 */
#include <effectcontrols/surround_panel2.h>

#include <QPainter>

CSurroundPanel2::CSurroundPanel2(QWidget* parent, const char* name)
    : TImageWidget("CSurroundPanel2", parent) {
  if (name) setObjectName(QString::fromLatin1(name));
}

CSurroundPanel2::~CSurroundPanel2() = default;

// Does nothing until both an image and a frame count are there, so the two setters may be called
// in either order. A strip 200 high with 4 frames gives a height of 50.
void CSurroundPanel2::reAdjust() {
  if (m_image.width() < 1 || m_nSubImages < 1) return;
  setFixedSize(m_image.width(), m_image.height() / m_nSubImages);
  updateGeometry();
  invalidateFace();
}

void CSurroundPanel2::setImage(const QPixmap& image) {
  m_image = image;
  reAdjust();
  invalidateFace();
}

void CSurroundPanel2::setnSubImages(int count) {
  m_nSubImages = count;
  reAdjust();
  invalidateFace();
}

int CSurroundPanel2::frameIndex() const {
  switch (m_mode) {
    case TStereo:
      return m_indexSt;
    case T3_1Channel:
      return m_index31;
    case T5_1Channel:
      return m_index51;
    case T6_1Channel:
      return m_index61;
  }
  return 0;
}

void CSurroundPanel2::setSorroundMode(TSorroundMode mode) {
  m_mode = mode;
  invalidateFace();
}

// A number outside the known modes keeps the current mode; the range test comes before the cast
// for that reason. The face is renewed and is61CH sent in either case.
void CSurroundPanel2::changeSurroundMode(int mode) {
  if (mode >= TStereo && mode <= T6_1Channel) m_mode = static_cast<TSorroundMode>(mode);
  installFreshFace();
  Q_EMIT is61CH(mode == T6_1Channel);
}

void CSurroundPanel2::repaintScreenPrimitive(QPainter& painter, const QRect*) const {
  if (m_nSubImages < 1 || m_image.height() / m_nSubImages < 1) return;
  // A frame at or beyond the strip's end draws nothing.
  drawStripFrame(painter, m_image, m_nSubImages, frameIndex());
}
