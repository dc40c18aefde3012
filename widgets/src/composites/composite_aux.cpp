/*
 * Paints a column of horizontal level bars inside one widget and turns pointer drags into
 * parameter values. The children are plain objects without a window: the composite lays them out,
 * paints them and passes press, move and release to the child that hitTest picked. Levels from the
 * model and from the pointer both go through SetValue, which writes back and then calls the
 * composite's valueChange for the text and the repaint. The child count, the start index and the
 * switch address pattern must be in place before setNamedAddress, which hands addresses to the
 * existing children and ignores a pattern it already has.
 */
#include <widgets/composite_aux.h>

#include <memapi/mem_api_basic.h>
#include <memapi/named_address.h>
#include <memapi/notifiers.h>

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace {

// The on and pre switches of a send, counted from its level parameter.
constexpr int kOnOffset = -2;
// Both offsets are added to the level's parameter number: a level at parameter 12 has its on
// switch at 10 and its pre switch at 11.
constexpr int kPreOffset = -1;
// Extra pixels after every fourth bar.
constexpr int kGroupGap = 3;
constexpr int kBarsPerGroup = 4;

// Shifts the pointer before hit testing, so a click at (10, 20) is tested as (9, 17). Press and
// release must both use it, or a release could miss the zone its press had hit. Painting and
// ValueFromPosition use unshifted coordinates.
QPoint hitPoint(const QPoint& pos) {
  return pos - QPoint(1, 3);
}

// A bar's rectangle grown for hitting: 1 pixel above, 2 below.
QRect hitRect(const QRect& bar) {
  // A bar covering rows 20 to 27 accepts tested rows 19 to 29.
  return bar.adjusted(0, -1, 0, 2);
}

// The same, with the on/off zone to its left.
QRect zoneRect(const QRect& bar) {
  // The result includes the bar itself, so hitTest has to try hitRect first to tell the two apart.
  return hitRect(bar).adjusted(-CCompositeAux::kSwitchZoneWidth, 0, 0, 0);
}

// Replaces each "%1" in a copy of the pattern. A pattern without it comes back unchanged, which
// would give every child the same address.
QString numbered(const QString& pattern, int k) {
  return QString(pattern).replace(QStringLiteral("%1"), QString::number(k));
}

}  // namespace

// ---- CAuxChild -------------------------------------------------------------------------------

CAuxChild::CAuxChild(CCompositeAux* parent)
    : QObject(parent), TParamControl(nullptr, kRangeActions, false) {
  m_numDefaultKind = 2;
  m_switch = new CSimpleNotifier(this, nullptr);
  m_switch->setNumDefaultKind(0);
}

CAuxChild::~CAuxChild() {
  unregisterObserverKeys();
}

// Null while QWidget's destructor deletes the children, since the parent is no longer a
// CCompositeAux by then; callers therefore check the result.
CCompositeAux* CAuxChild::composite() const {
  return qobject_cast<CCompositeAux*>(parent());
}

// Reads the range for the child's own channel, then registers the level together with its two
// switches, because the bar's picture depends on all three.
void CAuxChild::connectMemAPI() {
  if (!processReady()) return;
  {
    TUpdateBlock block(*this);
    const auto global = static_cast<unsigned long>(globalIndex());
    const auto param = static_cast<unsigned long>(m_param);
    m_minimum = static_cast<int>(m_memAPI->getIndParamMin(global, param, m_channel));
    m_maximum = static_cast<int>(m_memAPI->getIndParamMax(global, param, m_channel));
  }
  (void)registerObserverKeys({m_param, m_param + kOnOffset, m_param + kPreOffset}, false);
}

long CAuxChild::switchValue(int offset) const {
  // The switches of the send the child is bound to, in the same element.
  return storedValue(m_param + offset);
}

// The on bit counts 2 and the pre bit 1: on without pre gives image 2, on with pre gives 3. Just
// the lowest bit of each switch is used.
int CAuxChild::currentImageIndex() const {
  if (!processReady()) return CCompositeAux::kOnPostFader;
  return static_cast<int>((switchValue(kOnOffset) & 1) * 2 + (switchValue(kPreOffset) & 1));
}

void CAuxChild::showValue(long value, int) {
  const int index = currentImageIndex();
  // SetValue returns early when the level is unchanged, so a change of a switch alone has to ask
  // for its repaint here.
  if (index != m_imageIndex) {
    m_imageIndex = index;
    if (CCompositeAux* parent = composite()) parent->valueChange(m_value);
  }
  SetValue(static_cast<int>(value));
}

int CAuxChild::PositionFromValue(int value) const {
  const CCompositeAux* parent = composite();
  const int W = parent ? parent->thumbImage().width() : 0;
  // The equal-range test avoids a division by zero. With a range of 0 to 127 and an image 100
  // pixels wide, value 64 gives 50 pixels.
  if (W <= 0 || m_maximum == m_minimum) return 0;
  return static_cast<int>(static_cast<float>(value - m_minimum) /
                          static_cast<float>(m_maximum - m_minimum) * static_cast<float>(W));
}

int CAuxChild::ValueFromPosition(int x) const {
  const CCompositeAux* parent = composite();
  const int W = parent ? parent->thumbImage().width() : 0;
  if (W <= 0 || m_maximum == m_minimum) return m_minimum;
  // With a range of 0 to 127 and an image 100 pixels wide, a pointer 30 pixels right of the bar's
  // left edge gives 38.
  const int v = m_minimum + static_cast<int>(static_cast<float>(x - m_geometry.left()) /
                                             static_cast<float>(W) *
                                             static_cast<float>(m_maximum - m_minimum));
  // A drag may run past either end of the bar. The bounds are sorted first because std::clamp
  // needs the lower one first, even for a reversed range.
  return std::clamp(v, std::min(m_minimum, m_maximum), std::max(m_minimum, m_maximum));
}

void CAuxChild::SetValue(int value) {
  // Pointer moves that stay on the same value cause no further write or text signal.
  if (value == m_value) return;
  m_value = value;
  (void)writeBack(value);
  if (CCompositeAux* parent = composite()) parent->valueChange(value);
}

void CAuxChild::paintEventPrimitive(QPainter& painter) const {
  const CCompositeAux* parent = composite();
  if (!parent) return;
  const QPixmap& image = parent->image(currentImageIndex());
  // The picture is cropped to the level, not scaled. Its width comes from thumbImage, so all four
  // pictures need that width for a full level to show whole.
  const int w = PositionFromValue(m_value);
  if (w < 1 || image.isNull()) return;
  painter.drawPixmap(m_geometry.topLeft(), image, QRect(0, 0, w, image.height()));
}

void CAuxChild::mousePressEvent(QMouseEvent* event) {
  // Shift and Control clicks belong to the memory API's event filter.
  if (event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier)) return;
  SetValue(ValueFromPosition(event->position().toPoint().x()));
  m_dragging = 1;
  if (CCompositeAux* parent = composite()) parent->update();
}

void CAuxChild::mouseMoveEvent(QMouseEvent* event) {
  // Stays 0 after a Shift or Control press, so the rest of that gesture leaves the level alone.
  if (!m_dragging) return;
  SetValue(ValueFromPosition(event->position().toPoint().x()));
  if (CCompositeAux* parent = composite()) parent->update();
}

void CAuxChild::mouseReleaseEvent(QMouseEvent* event) {
  if (!m_dragging) return;
  SetValue(ValueFromPosition(event->position().toPoint().x()));
  m_dragging = 0;
  if (CCompositeAux* parent = composite()) parent->update();
}

// ---- CCompositeAux ---------------------------------------------------------------------------

CCompositeAux::CCompositeAux(QWidget* parent, const char* name) : QWidget(parent) {
  if (name) setObjectName(QString::fromLatin1(name));
  setNumDefaultKind(0);
  setUndoEnable(false);
}

CCompositeAux::~CCompositeAux() {
  m_pressed = nullptr;
}

const QPixmap& CCompositeAux::image(int index) const {
  return m_images[std::clamp(index, 0, 3)];
}

CAuxChild* CCompositeAux::child(int index) const {
  return index >= 0 && index < static_cast<int>(m_children.size()) ? m_children[index] : nullptr;
}

void CCompositeAux::setImage(EImage index, const QPixmap& image) {
  m_images[index] = image;
  // The thumb image's size is the size of each bar, so the rectangles are set again.
  layout();
}

void CCompositeAux::setThumbImage(const QPixmap& image) {
  setImage(kOnPostFader, image);
}
void CCompositeAux::setOffPreFader(const QPixmap& image) {
  setImage(kOffPreFader, image);
}
void CCompositeAux::setOnPreFader(const QPixmap& image) {
  setImage(kOnPreFader, image);
}
void CCompositeAux::setOffPostFader(const QPixmap& image) {
  setImage(kOffPostFader, image);
}

void CCompositeAux::setHeaderSpace(int space) {
  if (space == m_headerSpace) return;
  m_headerSpace = space;
  layout();
}

void CCompositeAux::setSeparation(int separation) {
  if (separation == m_separation || separation < 0) return;
  m_separation = separation;
  layout();
}

void CCompositeAux::setChildIndexStart(int start) {
  // Takes effect at the next setNamedAddress.
  if (start != m_childIndexStart && start >= 1) m_childIndexStart = start;
}

void CCompositeAux::setNumChildren(int count) {
  if (count == m_numChildren) return;
  // May point at a child that is about to be deleted.
  m_pressed = nullptr;
  m_hitPart = 0;
  for (CAuxChild* c : m_children) delete c;
  m_children.clear();
  m_numChildren = std::max(count, 0);
  for (int i = 0; i < m_numChildren; ++i) m_children.push_back(new CAuxChild(this));
  layout();
}

void CCompositeAux::layout() {
  const QSize size = thumbImage().size();
  for (int k = 0; k < static_cast<int>(m_children.size()); ++k) {
    // With a header of 5 and a separation of 20, child 3 lies at y 65 and child 4 at 88, the first
    // one after a group gap.
    m_children[k]->setPos(QPoint(
        kSwitchZoneWidth, m_headerSpace + k * m_separation + kGroupGap * (k / kBarsPerGroup)));
    m_children[k]->setSize(size);
  }
  update();
}

void CCompositeAux::setNamedAddress(const QString& pattern) {
  if (pattern == m_pattern) return;
  m_pattern = pattern;
  for (int i = static_cast<int>(m_children.size()) - 1; i >= 0; --i) {
    // With a start index of 1, child 0 gets address number 1.
    const int k = i + m_childIndexStart;
    m_children[i]->setNamedAddress(numbered(pattern, k));
    m_children[i]->switchNotifier()->setNamedAddress(numbered(m_altNamedAddress, k));
  }
  // The widget's own address only carries the pattern: it is never parsed, so the widget's own
  // binding never becomes ready.
  disconnectMemAPI();
  m_namedAddress = numbered(pattern, 1);
  m_address = memapi::ProxyAddress{};
  m_channel = static_cast<std::int16_t>(memapi::kRelativeCode);
}

void CCompositeAux::applyConnection(int) {
  // The last child decides for the column; without children the widget's own binding does, which
  // never resolves.
  const bool bound = m_children.empty() ? isBound() : m_children.back()->isBound();
  // An unbound column hides only once a pattern has been set; without one its visibility is left
  // as it is.
  if (bound)
    show();
  else if (!m_pattern.isEmpty())
    hide();
}

// Sets part to 0 for the bar and to the child's index plus 1 for its switch zone. It is also 0 on
// a miss, so check the returned pointer first. Where grown rectangles overlap, the child with the
// lower index wins.
CAuxChild* CCompositeAux::hitTest(const QPoint& pos, int& part) const {
  const QPoint p = hitPoint(pos);
  part = 0;
  for (int i = 0; i < static_cast<int>(m_children.size()); ++i) {
    const QRect& bar = m_children[i]->geometry();
    if (hitRect(bar).contains(p)) return m_children[i];
    if (zoneRect(bar).contains(p)) {
      part = i + 1;
      return m_children[i];
    }
  }
  return nullptr;
}

// Resolves the pointer to the parameter under it: the level over a bar, the on switch over the
// zone to its left, null elsewhere.
TMemProxy* CCompositeAux::realMemoryProxy(QMouseEvent* event) {
  int part = 0;
  CAuxChild* hit = hitTest(event->position().toPoint(), part);
  if (!hit) return nullptr;
  return part == 0 ? static_cast<TMemProxy*>(hit) : hit->switchNotifier();
}

void CCompositeAux::valueChange(int value) {
  // Text is sent only while a bar is held; at other times a change just repaints.
  if (m_pressed && m_hitPart == 0 && m_pressed->memAPI()) {
    // The text of the pressed send, for its own channel.
    QString text;
    QPixmap picture;
    (void)m_pressed->memAPI()->getDisplayStringForValue(
        m_pressed->segmentStart() + m_pressed->channel(), m_tableId, text, picture, value, 0);
    Q_EMIT textualValueChange(text);
  }
  update();
}

void CCompositeAux::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  widgets::paintParentBackground(painter, *this);
  for (const CAuxChild* c : m_children) c->paintEventPrimitive(painter);
}

void CCompositeAux::mousePressEvent(QMouseEvent* event) {
  m_hitPart = 0;
  m_pressed = nullptr;
  if (event->button() != Qt::LeftButton) return;
  m_pressed = hitTest(event->position().toPoint(), m_hitPart);
  if (!m_pressed || m_hitPart != 0) return;
  // Emitted before the press is forwarded, because the press may already change the level and send
  // its text. m_pressed is set by now, as valueChange needs it.
  Q_EMIT alternativeDisplayBegin();
  m_pressed->mousePressEvent(event);
}

void CCompositeAux::mouseMoveEvent(QMouseEvent* event) {
  if (m_pressed && m_hitPart == 0) m_pressed->mouseMoveEvent(event);
}

void CCompositeAux::mouseReleaseEvent(QMouseEvent* event) {
  if (!m_pressed) return;
  CAuxChild* pressed = m_pressed;
  if (m_hitPart != 0) {
    // The switch toggles at the release, and only if the pointer is still in the pressed child's
    // zone or on its bar; releasing elsewhere cancels.
    if (zoneRect(pressed->geometry()).contains(hitPoint(event->position().toPoint()))) {
      CSimpleNotifier* on = pressed->switchNotifier();
      on->setValue(on->getValue() ? 0 : 1);
    }
  } else {
    // m_pressed is still set here, so the text of a last level change goes out before the display
    // ends.
    pressed->mouseReleaseEvent(event);
    Q_EMIT alternativeDisplayEnd();
  }
  m_pressed = nullptr;
}

void CCompositeAux::changeEvent(QEvent* event) {
  if (event->type() == QEvent::ActivationChange) return;
  QWidget::changeEvent(event);
}
