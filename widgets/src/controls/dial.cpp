/*
 * Turns a parameter into a rotary knob shown by images, with drag, wheel and key control. Model
 * values pass through modelToShown() to a knob position; in the other direction a new position
 * reaches sliderChange(), and emitValueChanges() translates it, writes it and sends out the text
 * or image for it. In alternative mode the dial can bind to a second parameter and shows ON or
 * OFF. An optional companion notifier, toggled by a click without movement, can replace the text
 * by "Off".
 */
#include <widgets/dial.h>

#include "dial_maths.h"
#include "range_steps.h"

#include <memapi/mem_api_basic.h>
#include <memapi/notifiers.h>

#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>

namespace {

// The texts of the alternative mode and of a companion that is off.
const QString kOnText = QStringLiteral("ON");
const QString kOffText = QStringLiteral("OFF");
const QString kCompanionOffText = QStringLiteral("Off");
// The size of a dial without images.
constexpr QSize kPlainSize(40, 30);
// The display table whose six texts show in their short form (flag 1).
constexpr int kShortTextTable = -3;
constexpr int kShortTextMaximum = 5;
// nImageCategories is kept in three bits.
constexpr int kCategoryMask = 7;

}  // namespace

CDial::CDial(QWidget* parent, const char* name)
    : QDial(parent),
      TParamControl(this, kRangeActions, true),
      m_drag(std::make_unique<dialmaths::TKnobDrag>()) {
  if (name) setObjectName(QString::fromLatin1(name));
  setWrapping(false);
  setRange(kUnsetMinimum, kUnsetMaximum);
  setPageStep(10);
  setValue(kUnsetMinimum);
  setFocusPolicy(Qt::ClickFocus);
}

CDial::~CDial() {
  unregisterObserverKeys();
}

// ---- Binding and process ---------------------------------------------------------------------

void CDial::connectMemAPI() {
  if (!m_memAPI || !memAPIReady() || globalIndex() < 0) return;
  TUpdateBlock block(*this);
  // Without an alternative address the dial edits its own parameter and may observe a second one
  // at an offset: parameter 12 with offset 3 also observes 15. With one, the mode decides which
  // single parameter is observed and edited.
  m_homeParam = m_param;
  if (m_altAddress < 0) {
    m_secondParam = m_subAddressOffset != 0 ? m_homeParam + m_subAddressOffset : -1;
  } else {
    m_param = static_cast<std::int16_t>(m_altMode ? m_altAddress : m_homeParam);
    m_secondParam = -1;
  }
  if (m_secondParam >= 0)
    (void)registerObserverKeys({m_param, m_secondParam}, false);
  else
    (void)registerObserverKeys({m_param}, false);

  // The companion exists only while an address is set for it, and one that is already there is
  // kept across a new binding.
  if (m_altNamedAddress.isEmpty()) {
    delete m_companion.data();
  } else if (!m_companion) {
    // The companion follows the console's selected channel, whatever the dial's own.
    auto* companion = new CSimpleNotifier(this);
    m_companion = companion;
    companion->setNamedAddress(m_altNamedAddress);
    connect(companion, &CSimpleNotifier::valueChanged, this, &CDial::handle_changeAltNamedValue);
    m_memAPI->assignServerChannel(companion, m_memAPI->currentChannel());
  }
  setReloadFlag(true);
}

void CDial::applyModelRange(long minimum, long maximum) {
  // The mapping is chosen before the range moves the value, so that a text renewed on the way
  // already reads the stored value through it.
  const bool lookup = !m_altMode && (m_tblLookup == kLowEq || m_tblLookup == kHighEq);
  m_table = !lookup                  ? nullptr
            : m_tblLookup == kLowEq ? &dialmaths::lowEqTable()
                                    : &dialmaths::highEqTable();
  setMinimum(static_cast<int>(minimum));
  setMaximum(static_cast<int>(maximum));
  // The limits of the model are replaced here: with an EQ table the knob counts table positions,
  // not model units, and kMax40 forces a fixed top. Alternative mode keeps the model's own range.
  if (lookup)
    setMaximum(kEqPositions);
  else if (!m_altMode && m_tblLookup == kMax40)
    setMaximum(kForcedMaximum);
}

// Translates from the start of the table, while emitValueChanges() starts at kForwardEntries for
// the way back to the model. Both have to use the same m_table.
long CDial::modelToShown(long value) const {
  if (!m_table) return value;
  return dialmaths::translateValue(static_cast<int>(value - minimum()), m_table, 0);
}

void CDial::showValue(long position, int) {
  // setValue() with an unchanged value triggers nothing in the toolkit, so the renewal is called
  // by hand.
  if (position == value() && m_reemitPending) {
    // After a switch of mode the texts are renewed even where the knob stays.
    m_reemitPending = false;
    valueChange();
    return;
  }
  setValue(static_cast<int>(position));
}

// The companion is handed the same update as the dial, after the dial has taken its value.
void CDial::afterShowValue(const UINT8* bytes, int action, UInt32 flags) {
  if (m_companion) m_companion->process(bytes, action, flags);
}

void CDial::valueChange() {
  update();
  Q_EMIT valueChanged(value());
  setReloadFlag(false);
  emitValueChanges(true);
}

void CDial::sliderChange(SliderChange change) {
  QDial::sliderChange(change);
  // Range and step changes arrive here too and must not write to the model.
  if (change != SliderValueChange) return;
  // valueChanged(int) follows from the toolkit dial itself.
  setReloadFlag(false);
  emitValueChanges(true);
}

// Sends out all that depends on the value, and first writes it when write is set and no update is
// blocked. With write false it only renews texts and signals. Nothing happens while the dial has
// no memory API.
void CDial::emitValueChanges(bool write) {
  if (!memAPIReady() || !m_memAPI) return;
  long v = dialmaths::translateValue(value(), m_table, dialmaths::TEqTable::kForwardEntries);
  if (updateCounter() == 0 && write) {
    (void)writeBack(v);
    // Read back after the write, so that listeners get what the model now holds rather than what
    // was asked for.
    v = storedValue();
  }
  Q_EMIT memoryAPIValueChange(static_cast<int>(v));
  // Display tables count from zero: with a minimum of -12, a value of -12 becomes entry 0.
  if (m_tableId >= 0 && minimum() < 0) v -= minimum();
  TValueText shown;
  // The order matters: alternative mode wins over a companion that is off, and that wins over the
  // normal display. An image, if there is one, replaces the text.
  if (m_altMode) {
    shown.text = value() == minimum() ? kOffText : kOnText;
  } else if (m_companion && m_companion->getValue() == 0) {
    shown.text = kCompanionOffText;
  } else {
    const unsigned long flag = m_tableId == kShortTextTable && maximum() == kShortTextMaximum;
    shown = displayText(m_tableId, static_cast<int>(v), flag);
  }
  if (!shown.image.isNull())
    Q_EMIT pixmapValueChange(shown.image);
  else
    Q_EMIT textualValueChange(shown.text);
  Q_EMIT altAddressMode(value() == minimum());
}

// The pending flag is set before the new binding, because the value loaded by it may equal the
// present one and would then leave the old text standing.
void CDial::changeAltAddressMode(bool on) {
  if (on == m_altMode) return;
  m_altMode = on;
  m_reemitPending = true;
  // Rebinding observes and edits the other parameter from now on.
  if (memAPIReady() && m_memAPI && m_altAddress >= 0)
    m_memAPI->assignServerChannel(this, serverChannel());
}

// Only drops the old companion; connectMemAPI() creates one for the new address at the next
// binding.
void CDial::setAltNamedAddress(const QString& address) {
  m_altNamedAddress = address;
  delete m_companion.data();
}

// Only the text depends on the companion. Writing here would store the dial's value again although
// nobody turned it.
void CDial::handle_changeAltNamedValue(int) {
  emitValueChanges(false);
}

// Renews the displays attached to the dial as it appears; neither the block nor the false lets
// this reach the model.
void CDial::showEvent(QShowEvent* event) {
  QDial::showEvent(event);
  TUpdateBlock block(*this);
  emitValueChanges(false);
}

// ---- Images ----------------------------------------------------------------------------------

void CDial::setImageList(const QString& list) {
  if (list == m_imageList) return;
  m_imageList = list;
  adjustParams();
}

void CDial::setPathPrefix(const QString& prefix) {
  if (prefix == m_pathPrefix) return;
  m_pathPrefix = prefix;
  adjustParams();
}

// The picture follows the new setting at once, but the table and the range change only when
// applyModelRange() next runs.
void CDial::setTblLookup(int lookup) {
  m_tblLookup = lookup;
  update();
}

void CDial::setImageLookup(bool on) {
  m_imageLookup = on;
  adjustParams();
}

void CDial::setnSubImages(int rows) {
  m_nSubImages = rows;
  adjustParams();
}

// Three bits hold 0 to 7, so 8 becomes 0 and 9 becomes 1. With 0 columns an image strip is not
// drawn at all.
void CDial::setnImageCategories(int columns) {
  m_nImageCategories = columns & kCategoryMask;
  adjustParams();
}

void CDial::setDisabledState(const QPixmap& image) {
  m_disabledState = image;
  update();
}

// A column outside the present number of columns is refused, so setnImageCategories() has to come
// first.
void CDial::setCurrentImage(int column) {
  if (column < 0 || column >= m_nImageCategories) return;
  m_currentImage = column;
  update();
}

// Reloads the images after each change of an image property. In strip mode one cell gives the dial
// its size: a strip of 120x1280 with 3 columns and 32 rows makes it 40x40. Until both counts are
// set, the size is left alone, which also avoids a division by zero.
void CDial::adjustParams() {
  m_images = widgets::loadImageList(m_imageList, m_pathPrefix);
  if (m_imageLookup && !m_images.empty() && m_nSubImages != 0 && m_nImageCategories != 0 &&
      m_images.front().width() != 0) {
    const QPixmap& strip = m_images.front();
    setFixedSize(strip.width() / m_nImageCategories, strip.height() / m_nSubImages);
    if (m_nImageCategories == 1) m_currentImage = 0;
  }
  update();
}

QSize CDial::sizeHint() const {
  if (!m_images.empty() && m_images.front().width() > 0 && m_images.front().height() > 0)
    return m_images.front().size();
  return kPlainSize;
}

int CDial::shownImageIndex() const {
  const int count = m_imageLookup ? m_nSubImages : static_cast<int>(m_images.size());
  if (count < 1) return -1;
  const int index = m_tblLookup == kAttenuator
                        ? dialmaths::getAttKnobIndex(value(), minimum(), maximum())
                        : dialmaths::imageIndex(value(), minimum(), maximum(), count);
  // The attenuator mapping is not told how many images there are, so its result is cut to the last
  // one here.
  return index < 0 ? -1 : std::min(index, count - 1);
}

// A disabled dial shows its own image or nothing, never the knob. In strip mode the column is the
// chosen category and the row follows the value.
void CDial::repaintScreenPrimitive(QPainter& painter) const {
  if (!isEnabled()) {
    if (!m_disabledState.isNull()) painter.drawPixmap(0, 0, m_disabledState);
    return;
  }
  const int index = shownImageIndex();
  if (index < 0 || m_images.empty()) return;
  if (m_imageLookup) {
    if (m_nImageCategories < 1 || m_nSubImages < 1) return;
    const QPixmap& strip = m_images.front();
    const int cellWidth = strip.width() / m_nImageCategories;
    const int cellHeight = strip.height() / m_nSubImages;
    // A column not chosen yet, or past the strip, shows the nearest one.
    const int column = std::clamp(m_currentImage, 0, m_nImageCategories - 1);
    painter.drawPixmap(QPoint(0, 0), strip,
                       QRect(cellWidth * column, cellHeight * index, cellWidth, cellHeight));
  } else if (index < static_cast<int>(m_images.size())) {
    painter.drawPixmap(0, 0, m_images[static_cast<size_t>(index)]);
  }
}

void CDial::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  repaintScreenPrimitive(painter);
}

void CDial::changeEvent(QEvent* event) {
  // Activating or deactivating the window repaints nothing.
  if (event->type() == QEvent::ActivationChange) return;
  QDial::changeEvent(event);
  // The disabled image differs from the knob, so the switch has to be painted.
  if (event->type() == QEvent::EnabledChange) update();
}

// ---- Drag, wheel and keys --------------------------------------------------------------------

void CDial::mousePressEvent(QMouseEvent* event) {
  // Presses with Control or Shift belong to the default reset of the memory API's filter.
  if (event->button() != Qt::LeftButton ||
      (event->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier)))
    return;
  // Whether this is a click or a drag is still open: the first move makes it a drag, a release
  // without a move makes it a click. The value does not change yet.
  m_pressPending = true;
  // Centre and pointer are both in screen coordinates, so the drag goes on correctly outside the
  // widget.
  const QPoint centre = mapToGlobal(QPoint(0, 0)) + QPoint(width() / 2, height() / 2);
  const QPointF pointer = event->globalPosition();
  m_drag->start({double(centre.x()), double(centre.y())},
                dialmaths::knobAngle(value(), minimum(), maximum()), {pointer.x(), pointer.y()});
  Q_EMIT dialPressed();
}

void CDial::traceTo(const QPointF& globalPoint) {
  const double angle = m_drag->trace({globalPoint.x(), globalPoint.y()});
  const long long v = dialmaths::valueFromAngle(angle, minimum(), maximum());
  // Limited while still 64 bits wide, as the cast to int could otherwise spoil a large result.
  setValue(static_cast<int>(std::clamp<long long>(v, minimum(), maximum())));
}

void CDial::mouseMoveEvent(QMouseEvent* event) {
  const bool left = (event->buttons() & Qt::LeftButton) != 0;
  if (m_pressPending) {
    m_pressPending = false;
    if (left) {
      m_dragging = true;
      traceTo(event->globalPosition());
      Q_EMIT dialPressed();
    }
  }
  if (m_dragging && left) {
    traceTo(event->globalPosition());
    Q_EMIT dialMoved(value());
  }
}

void CDial::mouseReleaseEvent(QMouseEvent* event) {
  if (m_pressPending) {
    // A click without movement switches the companion on or off.
    m_pressPending = false;
    // Any value other than 0 counts as on, so it goes to 0, and 0 goes to 1.
    if (m_companion) m_companion->setValue(m_companion->getValue() == 0 ? 1 : 0);
    Q_EMIT dialReleased();
  } else if (m_dragging && event->button() == Qt::LeftButton) {
    m_dragging = false;
    Q_EMIT dialReleased();
  }
}

void CDial::wheelEvent(QWheelEvent* event) {
  const QPoint angle = event->angleDelta();
  // A vertical turn has priority over a horizontal one. One wheel notch is 120 units, so 240 moves
  // two steps and anything below 120 moves none.
  const int delta = angle.y() != 0 ? angle.y() : angle.x();
  setValue(static_cast<int>(
      std::clamp<long long>(static_cast<long long>(value()) + delta / 120, minimum(), maximum())));
  event->accept();
}

// Keys that stand for no step go to the toolkit dial; the others are taken here and limited to the
// range.
void CDial::keyPressEvent(QKeyEvent* event) {
  const auto step = rangesteps::stepOfKey(event->key(), rangesteps::kBothAxes, false);
  if (!step) {
    QDial::keyPressEvent(event);
    return;
  }
  takeStep(*step);
  event->accept();
}

// Shared by the keys and the line and page slots. The target is worked out through stepTarget(),
// so a dial with the sample delay table steps by its own rule.
void CDial::takeStep(RangeStep step) {
  const long long next =
      rangeStepTarget(step, value(), singleStep(), pageStep(), minimum(), maximum(),
                      [this](int v, long long s) { return stepTarget(v, s); });
  setValue(static_cast<int>(std::clamp<long long>(next, minimum(), maximum())));
}

// For the sample delay table the size of a step depends on more than the value, so the memory API
// is passed along. The result may lie outside the range; takeStep() limits it.
long long CDial::stepTarget(int value, long long step) const {
  if (m_tableId != kDelaySamplesTable) return static_cast<long long>(value) + step;
  return rangesteps::sampleTimeStepTarget(value, step, m_memAPI);
}

void CDial::addLine() {
  takeStep(RangeStep::kLineUp);
}

void CDial::subtractLine() {
  takeStep(RangeStep::kLineDown);
}

void CDial::addPage() {
  takeStep(RangeStep::kPageUp);
}

void CDial::subtractPage() {
  takeStep(RangeStep::kPageDown);
}
