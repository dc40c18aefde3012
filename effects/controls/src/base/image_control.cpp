/*
 * Keeps a rendered picture of a widget, its face, and paints the widget from that picture. The
 * control's own repaintScreenPrimitive does the drawing, and renderInto runs it on a cleared
 * pixmap. A new face is either installed at once, by updateErasePixmap or installFreshFace, or
 * only marked stale by invalidateFace and rebuilt in the next paintFace. These paths share m_face
 * and m_faceStale. The helpers for strip frames and parent textures use none of that state.
 */
#include <effectcontrols/image_control.h>

#include <widgets/param_control.h>

#include <QBrush>
#include <QPalette>
#include <QPixmapCache>

namespace effectcontrols {

TImageControl::TImageControl(QWidget* self, const char* className)
    : m_self(self), m_className(className) {}

TImageControl::~TImageControl() = default;

bool TImageControl::storeImageList(const QString& list) {
  if (list == m_imageList) return false;
  // Held without its empty names.
  m_imageList = widgets::splitImageList(list).join(QLatin1Char(';'));
  return true;
}

bool TImageControl::storePathPrefix(const QString& prefix) {
  if (prefix == m_pathPrefix) return false;
  m_pathPrefix = prefix;
  return true;
}

void TImageControl::reloadImages() {
  m_images = widgets::loadImageList(m_imageList, m_pathPrefix);
}

void TImageControl::renderInto(QPixmap& face) const {
  face.fill(Qt::transparent);
  QPainter painter(&face);
  // Text in a face is the widget's own.
  painter.setFont(m_self->font());
  painter.setPen(m_self->palette().color(m_self->foregroundRole()));
  repaintScreenPrimitive(painter, nullptr);
  ++m_renderings;
}

QPixmap TImageControl::renderFace() const {
  // A widget of zero width or height still gets a face of at least 1x1, because a QPainter cannot
  // draw on a null pixmap.
  QPixmap face(m_self->size().expandedTo(QSize(1, 1)));
  renderInto(face);
  return face;
}

QPixmap TImageControl::lookupPixmapInCache() const {
  const QString key = QStringLiteral("%1/%2/%3")
                          .arg(QLatin1String(m_className), m_self->objectName())
                          .arg(facePosition());
  QPixmap cached;
  if (QPixmapCache::find(key, &cached)) return cached;
  return renderFace();
}

void TImageControl::updateErasePixmap() {
  // A face of the right size is drawn over in place, which works because renderInto clears it
  // first; the cache is asked only when the face is null or the size has changed.
  if (m_face.isNull() || m_face.size() != m_self->size().expandedTo(QSize(1, 1))) {
    m_face = lookupPixmapInCache();
  } else {
    renderInto(m_face);
  }
  m_faceStale = false;
  m_self->update();
}

void TImageControl::updateErasePixmap(const QPixmap& face) {
  m_face = face;
  m_faceStale = false;
  m_self->update();
}

void TImageControl::installFreshFace() {
  updateErasePixmap(lookupPixmapInCache());
}

void TImageControl::invalidateFace() {
  // Only the flag is set here, so several changes before the next paint cost a single rendering.
  m_faceStale = true;
  m_self->update();
}

void TImageControl::faceResized() {
  if (m_face.size() != m_self->size().expandedTo(QSize(1, 1))) invalidateFace();
}

void TImageControl::paintFace(QPainter& painter) {
  if (m_faceStale || m_face.isNull()) {
    m_face = lookupPixmapInCache();
    m_faceStale = false;
  }
  painter.drawPixmap(0, 0, m_face);
}

// Returns true for an activation change only, which leaves the face alone; the changes that make
// the face stale return false, like all other events.
bool TImageControl::handleChange(QEvent* event) {
  switch (event->type()) {
    case QEvent::ActivationChange:
      return true;
    case QEvent::EnabledChange:
    case QEvent::PaletteChange:
    case QEvent::FontChange:
      invalidateFace();
      return false;
    default:
      return false;
  }
}

void TImageControl::drawStripFrame(QPainter& painter, const QPixmap& strip, int frames, int k,
                                   QPoint at) {
  // A frame number outside the strip draws nothing, so a caller may pass -1 for "no frame". With a
  // strip 90 pixels high, 3 frames and k = 1, the source is 30 rows starting at row 30.
  if (strip.isNull() || frames < 1 || k < 0 || k >= frames) return;
  const int h = strip.height() / frames;
  painter.drawPixmap(at, strip, QRect(0, h * k, strip.width(), h));
}

bool TImageControl::paintParentTiled(QPainter& painter, const QWidget& widget) {
  const QWidget* parent = widget.parentWidget();
  if (!parent) return false;
  const QBrush brush = parent->palette().brush(parent->backgroundRole());
  if (brush.style() != Qt::TexturePattern || brush.texture().isNull()) return false;
  // The tiling starts at the widget's position within its parent, so the texture runs on across
  // the widget's edge without a seam.
  painter.drawTiledPixmap(QRect(QPoint(0, 0), widget.size()), brush.texture(), widget.pos());
  return true;
}

}  // namespace effectcontrols
