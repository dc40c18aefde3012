/*
 * Draws a grid of push buttons in one widget. The buttons are plain QObjects that the router
 * paints and feeds with mouse events. Each is a parameter control of its own, which gets an
 * address built from the router's base and numbered prefix, then the router's memory API and
 * channel. A click flips m_on and handleStateChanged() writes it; a model value comes back through
 * showValue() and setOn(), and updateCounter() holds back writes during a blocked update. The
 * router's select, inverted, mask and clip settings define how on and off map to the stored
 * number, while surround mode and bus assignment influence the picture.
 */
#include <widgets/composite_router.h>

#include <memapi/mem_api_basic.h>
#include <memapi/mem_api_task.h>
#include <memapi/named_address.h>
#include <memapi/notifiers.h>
#include <memory/element_ids.h>
#include <memory/param_ids.h>

#include <QEvent>
#include <QMouseEvent>
#include <QMutexLocker>
#include <QPainter>
#include <QTimer>

#include <algorithm>

namespace {

// The last button index that carries a surround bus in each mode (stereo: none).
constexpr int kLastSurroundButton[4] = {-1, 3, 5, 6};
// The bus assignment parameter of each surround mode.
constexpr unsigned long kBusAssignParam[4] = {0, mem::kSurr31BusAssign, mem::kSurr51BusAssign,
                                              mem::kSurr61BusAssign};
// Also the column count of kSurroundTable, so it bounds the assignment that getImage() uses as an
// index there, and the number of notifiers made for each assignment parameter.
constexpr int kBusAssignments = 8;

const char* const kSurroundModeAddress = "00kSceneSurroundMode/kSurroundMode";
const char* const kBusAssignNames[3] = {"kSetupSurrBusAssign/kSurr31BusAssign",
                                        "kSetupSurrBusAssign/kSurr51BusAssign",
                                        "kSetupSurrBusAssign/kSurr61BusAssign"};

// Works on a copy, as replace() changes a string in place. A pattern without %1 comes back
// unchanged, which would give all the buttons of a router the same address.
QString numbered(const QString& pattern, int k) {
  return QString(pattern).replace(QStringLiteral("%1"), QString::number(k));
}

}  // namespace

// ---- CRouterChild ----------------------------------------------------------------------------

CRouterChild::CRouterChild(CCompositeRouter* parent, int index)
    : QObject(parent), TParamControl(nullptr, kValueActions, false), m_index(index) {
  m_numDefaultKind = 0;
}

// Both kinds of registration hold a pointer to this button, so they have to be taken back before
// it goes.
CRouterChild::~CRouterChild() {
  unregisterSelectKey();
  unregisterObserverKeys();
}

CCompositeRouter* CRouterChild::composite() const {
  return qobject_cast<CCompositeRouter*>(parent());
}

// m_selectKeyAPI remembers which memory API took the key, so that the key is handed back there
// even if m_memAPI has changed since. Null means that no select key is registered, which makes
// repeated calls harmless.
void CRouterChild::unregisterSelectKey() {
  if (m_selectKeyAPI) m_selectKeyAPI->unregisterObserver(this, m_selectKey);
  m_selectKeyAPI = nullptr;
}

// Select mode may have changed since the last binding, so each branch drops the select key before
// it registers anew. The closing handleStateChanged() runs under an update block: it renews the
// picture without writing the button's present state over the model's value.
void CRouterChild::connectMemAPI() {
  if (!processReady()) return;
  const CCompositeRouter* parent = composite();
  if (parent && parent->selectMode()) {
    // The selected channel is kept on channel 0 of the parameter.
    unregisterObserverKeys();
    unregisterSelectKey();
    TUpdateBlock block(*this);
    m_selectKey = observerKey(m_param, 0);
    m_memAPI->registerObserver(this, m_selectKey);
    m_selectKeyAPI = m_memAPI;
  } else {
    unregisterSelectKey();
    if (!registerObserverKeys({m_param}, false)) return;
  }
  TUpdateBlock block(*this);
  handleStateChanged();
}

// The select key is registered directly and not through registerObserverKeys(), so it is taken
// back here before the base class does its part.
void CRouterChild::disconnectMemAPI() {
  unregisterSelectKey();
  TParamControl::disconnectMemAPI();
}

// Turns m_on into the number to store. In select mode a button that goes on writes its channel to
// channel 0 of the parameter and makes it the current channel, while one that goes off writes
// nothing, since the parameter names the selected channel and not an on or off state. Otherwise
// both states are written to the button's own channel.
void CRouterChild::handleStateChanged(int) {
  CCompositeRouter* parent = composite();
  if (parent && processReady()) {
    const auto global = globalIndex();
    if (parent->selectMode()) {
      if (m_on) {
        // This runs even while updates are blocked; only the write and the change of current
        // channel below wait for a counter of zero.
        if (const std::shared_ptr<MemAPITask> task = m_memAPI->memApiTaskRef())
          (void)task->alertProxy(global, m_param, 0);
        if (updateCounter() == 0) {
          (void)m_memAPI->setIndParam(m_type, m_element, m_param, 0, m_channel,
                                      m_memAPI->dirtyAllFlags());
          m_memAPI->setCurrentChannel(m_channel);
        }
      }
    } else if (updateCounter() == 0) {
      const int clip = parent->clipValue();
      long v = m_on ? clip : 0;
      // Inverted logic swaps the two numbers: with a clip value of 1, a button that is on stores 0
      // and one that is off stores 1.
      if (parent->invertedLogic()) v = v == 0 ? clip : 0;
      // A mask edits one part of the stored word and keeps the rest. With mask 4 and 3 stored,
      // switching on gives 3 | 4 = 7; switching off again gives 7 & ~4 = 3.
      if (const int mask = parent->bitMask()) {
        const long stored = storedValue();
        v = v != 0 ? (stored | mask) : (stored & ~static_cast<long>(mask));
        // The channel's bit, of a 32-bit word.
        v |= 1L << (m_channel & 31);
      }
      (void)m_memAPI->setIndParam(m_type, m_element, m_param, m_channel, v,
                                  m_memAPI->dirtyAllFlags());
    }
  }
  if (parent) parent->update();
}

// The way back from handleStateChanged(): the same select, mask, clip and inversion settings are
// undone here, so a change to the mapping has to be made in both places.
void CRouterChild::showValue(long value, int action) {
  const CCompositeRouter* parent = composite();
  if (!parent) return;
  // In select mode the parameter's channel 0 holds the selected channel, which a refresh reads.
  long v = parent->selectMode() && action == kRefresh ? m_memAPI->getIndParam(static_cast<unsigned long>(globalIndex()),
                                                        static_cast<unsigned long>(m_param), 0, 0)
                                : value;
  // The word shrinks to 1 or 0. A mask equal to the channel's own bit counts as set whatever is
  // stored: on channel 2 that is mask 4. Outside select mode the result is then compared with
  // clipValue(), so a mask needs a clip value of 1 to match.
  if (const int mask = parent->bitMask())
    v = (v & mask) != 0 ? 1 : (mask == (1L << (m_channel & 31)) ? 1 : 0);
  // The button of the selected channel is on.
  bool on = parent->selectMode() ? v == m_channel : v == parent->clipValue();
  if (parent->invertedLogic()) on = !on;
  setOn(on);
}

// The test for an equal state ends the round trip: when the model reports back what a click has
// just written, showValue() arrives here with nothing left to do.
void CRouterChild::setOn(bool on) {
  if (on == m_on) return;
  m_on = on;
  handleStateChanged();
  if (CCompositeRouter* parent = composite()) parent->update();
}

void CRouterChild::paintEventPrimitive(QPainter& painter) const {
  const CCompositeRouter* parent = composite();
  const QPixmap image = parent ? parent->getImage(m_on, m_tracking, m_index) : QPixmap();
  if (!image.isNull()) {
    painter.drawPixmap(m_geometry.topLeft(), image);
    return;
  }
  // Without a picture the button is shown as an outline. The rectangle is one pixel smaller each
  // way because drawRect() draws its right and bottom lines just outside the given size.
  painter.setPen(QPen(Qt::black, 0));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(m_geometry.adjusted(0, 0, -1, -1));
}

// The state flips and is written on the press; the release only ends the tracking picture.
void CRouterChild::mousePressEvent(QMouseEvent*) {
  // A click during the click delay does nothing.
  if (m_tracking) return;
  m_tracking = true;
  m_on = !m_on;
  handleStateChanged();
  if (CCompositeRouter* parent = composite()) parent->update();
}

void CRouterChild::mouseReleaseEvent(QMouseEvent*) {
  CCompositeRouter* parent = composite();
  const QPixmap tracking = parent ? parent->getImage(m_on, true, m_index) : QPixmap();
  // A width above zero also proves that parent is not null, as the start of the timer below relies
  // on. Without a tracking picture there is nothing to hold on screen, so the button is free again
  // at once.
  if (tracking.width() > 0) {
    if (!m_clickTimer) {
      m_clickTimer = new QTimer(this);
      m_clickTimer->setSingleShot(true);
      connect(m_clickTimer, &QTimer::timeout, this, &CRouterChild::clickDelayDone);
    }
    m_clickTimer->start(parent->clickDelay());
  } else {
    m_tracking = false;
    if (parent) parent->update();
  }
}

void CRouterChild::clickDelayDone() {
  m_tracking = false;
  if (CCompositeRouter* parent = composite()) parent->update();
}

// ---- CCompositeRouter ------------------------------------------------------------------------

const int CCompositeRouter::kSurroundTable[4][8] = {
    {0, -1, -2, -3, -4, -5, -6, -7},  // stereo: not read
    {kL, kR, kC, kS, -4, -5, -6, -7},
    {kL, kR, kLs, kRs, kC, kLfe, -6, -7},
    {kL, kR, kLs, kRs, kC, kBs, kLfe, -7},
};

CCompositeRouter::CCompositeRouter(QWidget* parent, const char* name) : QWidget(parent) {
  if (name) setObjectName(QString::fromLatin1(name));
  setNumDefaultKind(0);
  setUndoEnable(false);
}

// The buttons are QObject children of the router, so the base class deletes them after this body.
CCompositeRouter::~CCompositeRouter() {
  m_pressed = nullptr;
}

CRouterChild* CCompositeRouter::child(int index) const {
  return index >= 0 && index < static_cast<int>(m_children.size()) ? m_children[index] : nullptr;
}

// Replaces all the buttons, even when only the count grows. m_pressed is cleared first because it
// may point to a button about to be deleted. The new buttons have no address yet; connectMemAPI()
// or a new base or prefix gives them one.
void CCompositeRouter::setNumChildren(int count) {
  if (count == m_numChildren) return;
  m_pressed = nullptr;
  for (CRouterChild* c : m_children) delete c;
  m_children.clear();
  m_numChildren = std::max(count, 0);
  for (int i = 0; i < m_numChildren; ++i) m_children.push_back(new CRouterChild(this, i));
  layout();
}

void CCompositeRouter::setHeaderSpace(int space) {
  if (space == m_headerSpace || space < 0) return;
  m_headerSpace = space;
  layout();
}

void CCompositeRouter::setMargin(int margin) {
  if (margin == m_margin || margin < 0) return;
  m_margin = margin;
  layout();
}

void CCompositeRouter::setPaddingH(int padding) {
  if (padding == m_paddingH || padding < 0) return;
  m_paddingH = padding;
  layout();
}

void CCompositeRouter::setPaddingV(int padding) {
  if (padding == m_paddingV || padding < 0) return;
  m_paddingV = padding;
  layout();
}

void CCompositeRouter::setNumColumns(int columns) {
  if (columns == m_numColumns || columns < 1) return;
  m_numColumns = columns;
  layout();
}

// A picture list of a first set also fixes the button size, from its first image, and so the size
// of the whole widget. When several of these lists are set, the last one with a usable first image
// decides.
void CCompositeRouter::setImageList(EList list, const QString& text) {
  if (text == m_names[list].join(QLatin1Char(';'))) return;
  m_names[list] = widgets::splitImageList(text);
  m_images[list] = widgets::loadImageList(text, QString());
  const bool firstSet = list == kOnSet1 || list == kOffSet1 || list == kTrackingSet1;
  if (firstSet && !m_images[list].empty() && m_images[list].front().width() > 0) {
    m_childSize = m_images[list].front().size();
    layout();
  }
}

// Places the buttons row by row and fixes the widget's size to fit. With 20x10 buttons, margin 2,
// header 5, paddings 3 and 4, and two columns, three buttons land at (2,5), (25,5) and (2,19), and
// the widget becomes 47x29. The margin applies to the left and right only; the header space is the
// top edge.
void CCompositeRouter::layout() {
  const int w = m_childSize.width();
  const int h = m_childSize.height();
  int x = m_margin;
  int y = m_headerSpace;
  int column = 1;
  for (CRouterChild* c : m_children) {
    c->setPos(QPoint(x, y));
    c->setSize(m_childSize);
    if (column >= m_numColumns) {
      x = m_margin;
      y += h + m_paddingV;
      column = 1;
    } else {
      x += w + m_paddingH;
      ++column;
    }
  }
  const int columns = std::min(m_numChildren, m_numColumns);
  const int rows = (m_numChildren + m_numColumns - 1) / m_numColumns;
  const int width = columns * w + std::max(columns - 1, 0) * m_paddingH + 2 * m_margin;
  const int height = m_headerSpace + rows * h + std::max(rows - 1, 0) * m_paddingV;
  setFixedSize(std::max(width, 0), std::max(height, 0));
  update();
}

void CCompositeRouter::setChildNamedAddressPrefix(const QString& prefix) {
  if (prefix == m_childPrefix) return;
  m_childPrefix = prefix;
  // A form may give the prefix after the base: the buttons take their addresses either way.
  if (!m_base.isEmpty()) addressChildren();
}

// Button numbers in addresses start at 1, while m_children and the picture index start at 0.
void CCompositeRouter::addressChildren() {
  for (int i = 0; i < static_cast<int>(m_children.size()); ++i)
    m_children[i]->setNamedAddress(m_base + numbered(m_childPrefix, i + 1));
}

void CCompositeRouter::setNamedAddress(const QString& base) {
  if (base == m_base) return;
  m_base = base;
  addressChildren();
  // The widget's own address only carries the base; it is never parsed.
  disconnectMemAPI();
  m_namedAddress = base;
  m_address = memapi::ProxyAddress{};
}

// The addresses are renewed before the buttons are given the memory API, so buttons created since
// the base was set are bound under their own address too.
void CCompositeRouter::connectMemAPI() {
  if (!memAPIReady() || !m_memAPI) return;
  addressChildren();
  for (CRouterChild* c : m_children) c->assignServer(m_memAPI, m_channel);
  update();
}

CSimpleNotifier* CCompositeRouter::bindNotifier(const QString& address, int channel) {
  TMemAPIBasic& api = *m_memAPI;
  CSimpleNotifier* n =
      CSimpleNotifier::Create(api, this, address, -1, SLOT(handle_surroundModeChange(int)));
  // Bound here as the memory API's channel binding binds a window: under the model lock with its
  // signals blocked, then loaded.
  {
    QMutexLocker guard(&api.modelLock());
    TUpdateBlock block(*n);
    n->blockSignals(true);
    n->assignServer(&api, channel);
    n->blockSignals(false);
  }
  // The load runs after the model lock is released and with signals on again, so it can reach the
  // surround slot, while the update block covers the notifier during the load.
  TUpdateBlock block(*n);
  n->process(nullptr, kRefresh, 0);
  m_surroundNotifiers.push_back(n);
  return n;
}

// Watches the values that getImage() reads: one notifier for the mode and eight for each of the
// three assignment parameters, 25 in all. The assignment number leads the address as two
// hexadecimal digits, so number 7 starts with "07", and also serves as the channel.
void CCompositeRouter::createSurroundNotifiers(int channel) {
  (void)bindNotifier(QString::fromLatin1(kSurroundModeAddress), channel);
  for (const char* name : kBusAssignNames) {
    for (int c = 0; c < kBusAssignments; ++c)
      (void)bindNotifier(QStringLiteral("%1").arg(c, 2, 16, QLatin1Char('0')).toUpper() +
                             QString::fromLatin1(name),
                         c);
  }
}

// The notifiers are made once, on the first call with a memory API. The last button stands for all
// in deciding visibility, and an empty router asks for its own binding. An unbound router without
// a base keeps its visibility as it is.
void CCompositeRouter::applyConnection(int channel) {
  if (m_surroundNotifiers.empty() && m_memAPI) createSurroundNotifiers(channel);
  const bool bound = m_children.empty() ? isBound() : m_children.back()->isBound();
  if (bound) {
    show();
    update();
  } else if (!m_base.isEmpty()) {
    hide();
  }
}

// Names the button under the pointer as the control meant by the event. Header, margin and padding
// belong to no button and give null.
TMemProxy* CCompositeRouter::realMemoryProxy(QMouseEvent* event) {
  const QPoint pos = event->position().toPoint();
  for (CRouterChild* c : m_children) {
    if (c->geometry().contains(pos)) return c;
  }
  return nullptr;
}

// Reads mode and assignment from the model at each call, so nothing here can go stale, but a
// repaint is needed after either changes. An index without a matching image gives a null pixmap,
// which the button replaces by an outline.
QPixmap CCompositeRouter::getImage(bool on, bool tracking, int index) const {
  bool surroundSet = false;
  int entry = index;
  if (m_memAPI) {
    const long mode = m_memAPI->getIndParam(mem::kSceneSurroundMode, mem::kSurroundMode, 0, 0);
    if (mode >= k3_1 && mode <= k6_1 && index <= kLastSurroundButton[mode]) {
      const long b = m_memAPI->getIndParam(mem::kSetupSurrBusAssign, kBusAssignParam[mode], index, 0);
      // An assignment the tables do not cover shows the plain image.
      if (b >= 0 && b < kBusAssignments) {
        // The sign picks the set: zero or more is an image of the second set, a negative entry is
        // an image of the first set under its positive number. In mode 2, assignment 6 reads -6
        // and so shows image 6 of the first set.
        const int e = kSurroundTable[mode][b];
        surroundSet = e >= 0;
        entry = e >= 0 ? e : -e;
      }
    }
  }
  const EList list = tracking ? (surroundSet ? kTrackingSet2 : kTrackingSet1)
                     : on     ? (surroundSet ? kOnSet2 : kOnSet1)
                              : (surroundSet ? kOffSet2 : kOffSet1);
  const std::vector<QPixmap>& images = m_images[list];
  return entry >= 0 && entry < static_cast<int>(images.size()) ? images[entry] : QPixmap();
}

void CCompositeRouter::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  widgets::paintParentBackground(painter, *this);
  for (const CRouterChild* c : m_children) c->paintEventPrimitive(painter);
}

// The pressed button is remembered so that the release reaches it even when the pointer has left
// it by then.
void CCompositeRouter::mousePressEvent(QMouseEvent* event) {
  m_pressed = nullptr;
  if (event->button() != Qt::LeftButton) return;
  const QPoint pos = event->position().toPoint();
  for (CRouterChild* c : m_children) {
    if (c->geometry().contains(pos)) {
      m_pressed = c;
      break;
    }
  }
  if (m_pressed) m_pressed->mousePressEvent(event);
}

void CCompositeRouter::mouseReleaseEvent(QMouseEvent* event) {
  if (m_pressed) m_pressed->mouseReleaseEvent(event);
  m_pressed = nullptr;
}

void CCompositeRouter::changeEvent(QEvent* event) {
  if (event->type() == QEvent::ActivationChange) return;
  QWidget::changeEvent(event);
}
