/*
 * Paints a decorated panel: bands along the top and bottom, edge lines, and on demand a strip on
 * the right with switch guards. The look's setters store a state and ask for a repaint;
 * paintEvent() composes the whole picture on an off-screen canvas from the pictures that picture()
 * draws on first use. A filter on the parent keeps the panel at the parent's size while
 * alignClient() holds.
 */
#include <widgets/decoration_panel.h>

#include <QEvent>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>

const QColor CDecorationPanel::kLeftEdgeColor(QStringLiteral("#423829"));
const QColor CDecorationPanel::kStripDarkColor(QStringLiteral("#212421"));
const QColor CDecorationPanel::kStripLightColor(QStringLiteral("#C6C3CE"));

namespace {

// The bands: a bevel of light over dark, the lower one mirrored, with a rivet every 8 pixels.
QPixmap band(int height, bool upper) {
  // 8 pixels wide, to be repeated by drawTiledPixmap(); a new pixmap's content is undefined, so
  // the gradient must cover it before the details go on.
  QPixmap out(8, height);
  QPainter p(&out);
  QLinearGradient shade(0, 0, 0, height);
  shade.setColorAt(upper ? 0.0 : 1.0, QColor(0xB5, 0xB2, 0xB5));
  shade.setColorAt(upper ? 1.0 : 0.0, QColor(0x4A, 0x49, 0x4A));
  p.fillRect(out.rect(), shade);
  p.setPen(QColor(0x29, 0x28, 0x29));
  // The dark line lies on the side facing the panel's middle: last row of the upper band, first
  // row of the lower.
  p.drawLine(0, upper ? height - 1 : 0, 7, upper ? height - 1 : 0);
  p.setPen(QColor(0xE7, 0xE3, 0xE7));
  p.drawPoint(3, height / 2);
  return out;
}

// The cap of the strip's bands.
QPixmap cap(int height) {
  QPixmap out(3, height);
  QPainter p(&out);
  p.fillRect(out.rect(), QColor(0x31, 0x30, 0x31));
  p.setPen(QColor(0x8C, 0x8A, 0x8C));
  p.drawLine(1, 0, 1, height - 1);
  return out;
}

// A switch guard: a raised frame around a dark slot.
QPixmap guard() {
  QPixmap out(53, 21);
  QPainter p(&out);
  p.fillRect(out.rect(), QColor(0x5A, 0x59, 0x5A));
  p.setPen(QColor(0xD6, 0xD3, 0xD6));
  p.drawLine(0, 0, 52, 0);
  p.drawLine(0, 0, 0, 20);
  p.setPen(QColor(0x18, 0x18, 0x18));
  p.drawLine(1, 20, 52, 20);
  p.drawLine(52, 1, 52, 20);
  p.fillRect(QRect(6, 6, 41, 9), QColor(0x21, 0x20, 0x21));
  return out;
}

}  // namespace

// ---- The parent's filter ----------------------------------------------------------------------

TParentEater::TParentEater(CDecorationPanel* panel) : QObject(panel), m_panel(panel) {}

bool TParentEater::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Resize && watched == m_panel->parentWidget() &&
      m_panel->alignClient())
    m_panel->fitParent();
  // Returning false lets the parent handle its own resize as usual.
  return false;
}

// ---- The panel --------------------------------------------------------------------------------

CDecorationPanel::CDecorationPanel(QWidget* parent, const char* name)
    : QWidget(parent), m_eater(new TParentEater(this)) {
  if (name) setObjectName(QString::fromLatin1(name));
  // Qt no longer clears the background before a paint, so paintEvent() has to supply it.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAutoFillBackground(false);
  setFocusPolicy(Qt::NoFocus);
  // The eater is the panel's child and goes with it, and Qt forgets a destroyed filter, so the
  // destructor has nothing to remove.
  if (parent) parent->installEventFilter(m_eater);
}

CDecorationPanel::~CDecorationPanel() = default;

const QPixmap& CDecorationPanel::picture(Picture which) {
  QPixmap& out = m_pictures[which];
  // A null pixmap marks a picture not drawn yet.
  if (out.isNull()) {
    switch (which) {
      case kUpperDecoration:
        out = band(kUpperHeight, true);
        break;
      case kLowerDecoration:
        out = band(kLowerHeight, false);
        break;
      case kSwitchGuard:
        out = guard();
        break;
      case kUpperBound:
        out = cap(kUpperHeight);
        break;
      case kLowerBound:
        out = cap(kLowerHeight);
        break;
    }
  }
  return out;
}

void CDecorationPanel::setArea1BGColor(const QColor& color) {
  m_area1 = color;
  update();
}

void CDecorationPanel::setArea2BGColor(const QColor& color) {
  m_area2 = color;
  update();
}

void CDecorationPanel::setArea2visible(bool on) {
  m_area2Visible = on;
  update();
}

void CDecorationPanel::setStoreSwVisible(bool on) {
  m_storeSwVisible = on;
  update();
}

void CDecorationPanel::setAlignClient(bool on) {
  m_alignClient = on;
  // Switching on fits at once instead of waiting for the parent's next resize; switching off
  // leaves the present geometry.
  if (on) {
    move(0, 0);
    fitParent();
  }
}

void CDecorationPanel::fitParent() {
  if (const QWidget* parent = parentWidget()) resize(parent->size());
}

void CDecorationPanel::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) Q_EMIT mousePressed();
}

void CDecorationPanel::paintEvent(QPaintEvent*) {
  const int w = width(), h = height();
  constexpr int u = kUpperHeight, l = kLowerHeight;
  QPixmap canvas(size());
  {
    // The inner block ends this painter before the canvas is copied to the widget.
    QPainter p(&canvas);
    // A QRect made from two points includes both: with the strip shown, area 1 ends in column w -
    // 57, where the black edge line then goes over it; a width of 300 puts that at 243.
    if (m_area2Visible)
      p.fillRect(QRect(QPoint(0, u), QPoint(w - 57, h - l - 1)), m_area1);
    else
      p.fillRect(rect(), m_area1);
    p.drawTiledPixmap(QRect(0, 0, w, u), picture(kUpperDecoration));
    p.drawTiledPixmap(QRect(0, h - l, w, l), picture(kLowerDecoration));
    p.setPen(kLeftEdgeColor);
    p.drawLine(0, 0, 0, h - 1);
    p.setPen(Qt::black);
    const int edge = m_area2Visible ? w - 57 : w - 1;
    p.drawLine(edge, 0, edge, h - 1);
    if (m_area2Visible) {
      const int s = w - kStripWidth;
      p.fillRect(QRect(s, u, kStripWidth, h - u - l), m_area2);
      p.drawPixmap(s, 0, picture(kUpperBound));
      p.drawPixmap(s, h - l, picture(kLowerBound));
      p.setPen(kStripDarkColor);
      p.drawLine(s, u, s, h - l);
      p.drawLine(s + 1, u, s + 1, h - l);
      p.setPen(kStripLightColor);
      p.drawLine(s + 2, u, s + 2, h - l);
      p.setPen(Qt::black);
      p.drawLine(w - 1, 0, w - 1, h - 1);
      p.drawLine(w - 2, 0, w - 2, h - 1);
      const QWidget* parent = parentWidget();
      p.setPen(parent ? parent->palette().color(parent->backgroundRole())
                      : palette().color(backgroundRole()));
      // Both right corner pixels take the parent's colour, which makes the corners look cut.
      p.drawPoint(w - 1, 0);
      p.drawPoint(w - 1, h - 1);
      const QPixmap& sw = picture(kSwitchGuard);
      for (int top : kGuardTops) p.drawPixmap(w - kGuardInset, top, sw);
      // Inside the strip's branch, so the store guards need area 2 visible as well.
      if (m_storeSwVisible)
        for (int top : kStoreGuardTops) p.drawPixmap(w - kGuardInset, top, sw);
    }
  }
  QPainter(this).drawPixmap(0, 0, canvas);
}
