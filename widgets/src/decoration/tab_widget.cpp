/*
 * Provides a tab bar with hand-painted tabs above a framed page area. A click sets the bar's
 * current index; its currentChanged signal is turned from an index into the tab's id and back, and
 * changeTab() then stores the choice, repaints and emits tabChanged. No page is switched here:
 * that is left to whoever receives tabChanged. Anchoring ties the widget's size to its parent
 * through an event filter, and layoutChildren() passes the new size on to the bar and, if wished,
 * to a stacked widget.
 */
#include <widgets/tab_widget.h>

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPen>
#include <QPixmap>
#include <QPolygon>
#include <QSignalBlocker>
#include <QStackedWidget>

const QColor CMDTabWidget::kPanelColor(82, 93, 115);
const QColor CMDTabWidget::kOtherTabColor(49, 48, 49);

namespace {

QPen outlinePen() {
  QPen pen(Qt::black, 2);
  pen.setJoinStyle(Qt::RoundJoin);
  return pen;
}

}  // namespace

// ---- The bar ----------------------------------------------------------------------------------

CMDTabBar::CMDTabBar(CMDTabWidget* owner, QWidget* parent) : QTabBar(parent), m_owner(owner) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAutoFillBackground(false);
  setFocusPolicy(Qt::NoFocus);
  setDrawBase(false);
  setExpanding(false);
  setUsesScrollButtons(false);
  setElideMode(Qt::ElideNone);
}

int CMDTabBar::addMDTab(const QString& title) {
  // clearTabs() does not reset the counter, so ids from before a rebuild match no tab afterwards.
  const int id = m_nextId++;
  // The bar itself gets only a placeholder text; paintEvent() draws the title from m_titles, whose
  // order must match the tabs.
  const int index = addTab(QStringLiteral("_"));
  setTabData(index, id);
  m_titles.append(title);
  return id;
}

int CMDTabBar::indexOfId(int id) const {
  for (int i = 0; i < count(); ++i)
    if (tabData(i).toInt() == id) return i;
  return -1;
}

void CMDTabBar::clearTabs() {
  m_titles.clear();
  while (count() > 0) removeTab(0);
}

void CMDTabBar::setTabWidth(int width) {
  m_tabWidth = width;
  updateGeometry();
  repaint();
}

// With a tab width of 80, tab 2 covers x from 160 to 239.
QRect CMDTabBar::tabHitRect(int index) const {
  return {index * m_tabWidth, 0, m_tabWidth, kHeight};
}

QSize CMDTabBar::tabSizeHint(int) const {
  return {m_tabWidth, kHeight};
}

void CMDTabBar::mousePressEvent(QMouseEvent* event) {
  // Tabs lie at fixed multiples of the tab width, whatever the style would make of them.
  if (event->button() == Qt::LeftButton) {
    const QPoint at = event->position().toPoint();
    for (int i = 0; i < count(); ++i) {
      if (tabHitRect(i).contains(at)) {
        setCurrentIndex(i);
        break;
      }
    }
  }
  // Accepted for every button and position, so a press on the bar does not travel on to the
  // parent.
  event->accept();
}

void CMDTabBar::paintEvent(QPaintEvent*) {
  QPixmap canvas(size());
  const QWidget* parent = parentWidget();
  canvas.fill(parent ? parent->palette().color(parent->backgroundRole()) : Qt::black);
  {
    QPainter p(&canvas);
    QFont f = font();
    f.setPixelSize(11);
    p.setFont(f);
    p.fillRect(rect(), CMDTabWidget::kPanelColor);
    p.setPen(palette().color(foregroundRole()));
    // Two rows of base line: the current tab's body, filled later down to row 19, covers them and
    // opens the tab toward the page, while the other bodies stop at 18.
    p.drawLine(0, 18, width() - 1, 18);
    p.drawLine(0, 19, width() - 1, 19);
    const QColor raised = parent ? parent->palette().color(parent->backgroundRole())
                                 : palette().color(backgroundRole());
    for (int i = 0; i < count(); ++i) {
      const int x0 = i * m_tabWidth, x1 = x0 + m_tabWidth - 1;
      const bool current = i == currentIndex();
      // Tabs other than the current one start 4 pixels lower.
      const int t = current ? 0 : 4;
      const QRect body = current ? QRect(QPoint(x0 + 5, 2), QPoint(x1 - 4, 19))
                                 : QRect(QPoint(x0 + 5, 6), QPoint(x1 - 4, 18));
      p.fillRect(body, current ? raised : CMDTabWidget::kOtherTabColor);
      p.setPen(current ? m_owner->enblFontColor() : m_owner->disablFontColor());
      const QRect text(QPoint(body.left(), t + 4), QPoint(body.right(), body.bottom()));
      if (i < m_titles.size()) p.drawText(text, Qt::AlignHCenter | Qt::AlignTop, m_titles[i]);
      p.setPen(outlinePen());
      const QPoint outline[] = {{x0 + 3, 19},    {x0 + 3, t + 4}, {x0 + 6, t + 1},
                                {x1 - 6, t + 1}, {x1 - 3, t + 4}, {x1 - 3, 19}};
      p.drawPolyline(outline, 6);
    }
  }
  QPainter(this).drawPixmap(0, 0, canvas);
}

// ---- The parent's filter ----------------------------------------------------------------------

TMDTabEater::TMDTabEater(CMDTabWidget* owner) : QObject(owner), m_owner(owner) {}

bool TMDTabEater::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Resize && watched == m_owner->parentWidget() && m_owner->anchor()) {
    // The flag is set just for the time of this resize; the parent still gets its event.
    m_owner->m_anchorResizing = true;
    m_owner->anchorResize();
    m_owner->m_anchorResizing = false;
  }
  return false;
}

// ---- The widget -------------------------------------------------------------------------------

CMDTabWidget::CMDTabWidget(QWidget* parent, const char* name)
    : QWidget(parent), m_bar(new CMDTabBar(this, this)), m_eater(new TMDTabEater(this)) {
  if (name) setObjectName(QString::fromLatin1(name));
  setAttribute(Qt::WA_OpaquePaintEvent);
  if (parent) parent->installEventFilter(m_eater);
  // 5 pixels in from the left; layoutChildren() takes 10 off the width to leave the same on the
  // right.
  m_bar->move(5, 0);
  m_bar->resize(width(), CMDTabBar::kHeight);
  m_enblFontColor = palette().color(foregroundRole());
  m_disablFontColor = palette().color(backgroundRole());
  setTitleString(QStringLiteral("INPUT;OUTPUT;INSERT;EFFECT;DIRECT OUT"));
  connect(m_bar, &QTabBar::currentChanged, this, [this](int index) {
    // Index -1 means the bar has no current tab left and is ignored.
    if (index >= 0) changeTabWithInternalId(m_bar->tabData(index).toInt());
  });
}

CMDTabWidget::~CMDTabWidget() = default;

void CMDTabWidget::setTitleString(const QString& text) {
  m_titleString = text;
  // Rebuilding the tabs selects none by itself.
  const QSignalBlocker quiet(m_bar);
  m_bar->clearTabs();
  // Empty titles are dropped: "A;;B" makes two tabs, at index 0 and 1.
  for (const QString& title : text.split(QLatin1Char(';'), Qt::SkipEmptyParts))
    m_bar->addMDTab(title);
  // The earlier choice is restored where it still exists, without tabChanged, since the bar is
  // silenced.
  if (m_current >= 0 && m_current < m_bar->count()) m_bar->setCurrentIndex(m_current);
  m_bar->update();
}

void CMDTabWidget::setTabWidth(int width) {
  m_bar->setTabWidth(width);
}

void CMDTabWidget::setEnblFontColor(const QColor& color) {
  m_enblFontColor = color;
  m_bar->repaint();
}

void CMDTabWidget::setDisablFontColor(const QColor& color) {
  m_disablFontColor = color;
  m_bar->repaint();
}

void CMDTabWidget::setAnchor(bool on) {
  m_anchor = on;
  anchorResize();
}

void CMDTabWidget::setAnchorMarginRight(int margin) {
  m_anchorMarginRight = margin;
  anchorResize();
}

void CMDTabWidget::setAnchorMarginBottom(int margin) {
  m_anchorMarginBottom = margin;
  anchorResize();
}

void CMDTabWidget::setWidgetStackAnchor(bool on) {
  m_widgetStackAnchor = on;
  layoutChildren();
}

void CMDTabWidget::setWidgetStackMarginRight(int margin) {
  m_widgetStackMarginRight = margin;
  layoutChildren();
}

void CMDTabWidget::setWidgetStackMarginBottom(int margin) {
  m_widgetStackMarginBottom = margin;
  layoutChildren();
}

// Stretches the widget from its present position to the parent's edges less the margins: parent
// width 800, x 10 and margin 5 give 785. Margins may be set before the anchor, as they are stored
// and take effect once it is on.
void CMDTabWidget::anchorResize() {
  if (!m_anchor) return;
  const QWidget* parent = parentWidget();
  if (!parent) return;
  resize(parent->width() - x() - m_anchorMarginRight,
         parent->height() - y() - m_anchorMarginBottom);
}

void CMDTabWidget::changeTab(int index) {
  if (index == m_current) return;
  // Set before the signal, so a receiver that calls changeTab() with the same index ends at the
  // check above.
  m_current = index;
  {
    // Keeps the programmatic change from coming back through the currentChanged connection.
    const QSignalBlocker quiet(m_bar);
    m_bar->setCurrentIndex(index);
  }
  m_bar->update();
  update();
  Q_EMIT tabChanged(index);
}

void CMDTabWidget::changeTabWithInternalId(int id) {
  changeTab(m_bar->indexOfId(id));
}

void CMDTabWidget::resizeEvent(QResizeEvent*) {
  layoutChildren();
}

void CMDTabWidget::layoutChildren() {
  m_bar->resize(width() - 10, CMDTabBar::kHeight);
  m_bar->repaint();
  if (!m_widgetStackAnchor) return;
  // Only the first stacked widget among the children is sized; its own position stays as set.
  for (QObject* child : children()) {
    auto* stack = qobject_cast<QStackedWidget*>(child);
    if (!stack) continue;
    stack->resize(width() - stack->x() - m_widgetStackMarginRight,
                  height() - stack->y() - m_widgetStackMarginBottom);
    break;
  }
}

void CMDTabWidget::paintEvent(QPaintEvent*) {
  QPixmap canvas(size());
  {
    QPainter p(&canvas);
    p.fillRect(rect(), kPanelColor);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(outlinePen());
    p.setBrush(palette().color(backgroundRole()));
    const int w = width(), h = height();
    // The frame's top runs along row 19, the lower of the bar's two base lines, with 2-pixel
    // bevels at the corners.
    const QPoint outline[] = {{3, 19},        {w - 4, 19}, {w - 2, 21}, {w - 2, h - 4},
                              {w - 4, h - 2}, {3, h - 2},  {1, h - 4},  {1, 21}};
    p.drawPolygon(outline, 8);
  }
  QPainter(this).drawPixmap(0, 0, canvas);
}
