// CDialHighPrecision: construction, images and drawing, binding, refresh and the value's
// emission. The interaction is in dial_interaction.cpp.
#include <effectcontrols/dial_high_precision.h>

#include "dial_angles.h"
#include "dial_trace.h"

#include <widgets/dial_maths.h>

#include <memapi/mem_api_basic.h>

#include <QPainter>
#include <QShowEvent>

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

// The range stays unset until applyModelRange supplies one. The trace object belongs to the knob
// and lives as long as it does.
CDialHighPrecision::CDialHighPrecision(QWidget* parent, const char* name)
    : TImageWidget("CDialHighPrecision", parent),
      TRangeControl(kUnsetMinimum, kUnsetMaximum, 1, 10, kUnsetMinimum),
      TParamControl(this, kRangeActions, true),
      m_trace(std::make_unique<dialangles::TAngleTrace>()) {
  if (name) setObjectName(QString::fromLatin1(name));
}

CDialHighPrecision::~CDialHighPrecision() {
  // Drops the keys registered by connectMemAPI while the members are still alive.
  unregisterObserverKeys();
}

// ---- Angles ----------------------------------------------------------------------------------

void CDialHighPrecision::setMinDegree(double degrees) {
  // An angle such as 270 is stored as -90.
  m_arcMin = dialangles::normaliseDegrees(degrees);
}

void CDialHighPrecision::setMaxDegree(double degrees) {
  m_arcMax = dialangles::normaliseDegrees(degrees);
}

double CDialHighPrecision::angleOfValue(long long v) const {
  // The arc is put together on each call, so a change of its ends or direction counts from the
  // next conversion.
  return dialangles::angleOfValue(v, minValue(), maxValue(), {m_arcMin, m_arcMax, m_clockwise});
}

long long CDialHighPrecision::valueOfAngle(double a) const {
  return dialangles::valueOfAngle(a, minValue(), maxValue(), {m_arcMin, m_arcMax, m_clockwise});
}

// ---- Binding and refresh ---------------------------------------------------------------------

void CDialHighPrecision::connectMemAPI() {
  if (!m_memAPI || !memAPIReady() || globalIndex() < 0) return;
  TUpdateBlock block(*this);
  // Kept before m_param may be replaced by the alternative address below.
  m_homeParam = m_param;
  // Without an alternative address the knob may observe a second parameter beside its own: home
  // 100 with offset 2 observes 100 and 102. With one, it observes a single parameter, chosen by
  // the mode.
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

  if (m_altNamedAddress.isEmpty()) {
    // The pointer is tested elsewhere without being reset here, so it has to be one that clears
    // itself when its object is deleted.
    delete m_companion.data();
  } else if (!m_companion) {
    // The companion follows the console's selected channel, whatever the knob's own.
    auto* companion = new CSimpleNotifier(this);
    m_companion = companion;
    companion->setNamedAddress(m_altNamedAddress);
    connect(companion, &CSimpleNotifier::valueChanged, this,
            &CDialHighPrecision::handle_changeAltNamedValue);
    // Comes after the address and the connection, so that a value reported during the assignment
    // already reaches the handler.
    m_memAPI->assignServerChannel(companion, m_memAPI->currentChannel());
  }
  setReloadFlag(true);
}

void CDialHighPrecision::applyModelRange(long minimum, long maximum) {
  // The mapping is chosen before the range moves the value, so that a text renewed on the way
  // already reads the stored value through it.
  const bool lookup = !m_altMode && (m_tblLookup == kLowEq || m_tblLookup == kHighEq);
  // Outside the two equaliser lookups there is no table, and in the alternative mode the lookup is
  // ignored whatever m_tblLookup says.
  m_table = !lookup                  ? nullptr
            : m_tblLookup == kLowEq ? &dialmaths::lowEqTable()
                                    : &dialmaths::highEqTable();
  // The lookups replace the model's maximum with a fixed one; the minimum is taken as given.
  long top = maximum;
  if (lookup)
    top = kEqPositions;
  else if (!m_altMode && m_tblLookup == kMax40)
    top = kForcedMaximum;
  setRange(static_cast<int>(minimum), static_cast<int>(top));
}

// Turns a stored value into a knob position with offset 0 into the table. emitValue goes the other
// way with offset kForwardEntries, so the two calls must stay a pair.
long CDialHighPrecision::modelToShown(long value) const {
  if (!m_table) return value;
  // The index stays inside the table's first half, whatever the range.
  const long long index = std::clamp<long long>(static_cast<long long>(value) - minValue(), 0,
                                                dialmaths::TEqTable::kForwardEntries);
  return dialmaths::translateValue(static_cast<int>(index), m_table, 0);
}

void CDialHighPrecision::showValue(long position, int) {
  // The flag is read and cleared before either path, so a switch of mode forces at most one
  // renewal.
  const bool modeChanged = m_modeChanged;
  m_modeChanged = false;
  if (position == value()) {
    // After a switch of mode the texts are renewed even where the knob stays.
    if (modeChanged) valueChange();
    return;
  }
  setValue(static_cast<int>(position));
}

void CDialHighPrecision::afterShowValue(const UINT8* bytes, int action, UInt32 flags) {
  // The companion gets the same message as the knob and works out its own value from it.
  if (m_companion) m_companion->process(bytes, action, flags);
}

void CDialHighPrecision::changeAltAddressMode(bool on) {
  if (on == m_altMode) return;
  m_altMode = on;
  // Set before the rebinding, because showValue uses it up when the new parameter's value arrives.
  m_modeChanged = true;
  // Rebinding observes and edits the other parameter from now on.
  if (memAPIReady() && m_memAPI && m_altAddress >= 0)
    m_memAPI->assignServerChannel(this, serverChannel());
}

void CDialHighPrecision::setAltNamedAddress(const QString& address) {
  m_altNamedAddress = address;
  // The companion is bound to the old address; the next connectMemAPI builds one for the new
  // address.
  delete m_companion.data();
}

// ---- Emission --------------------------------------------------------------------------------

void CDialHighPrecision::valueChange() {
  // The face and the Qt signal come first and the write last, so valueChanged carries the knob's
  // position even where the model then holds another value.
  invalidateFace();
  Q_EMIT valueChanged(value());
  setReloadFlag(false);
  emitValue(true);
}

// Translates the position to the model's value, writes it if asked, and sends out the number and
// its text or picture. With write false it only renews what is displayed, which is how the
// companion and showEvent use it.
void CDialHighPrecision::emitValue(bool write) {
  if (!memAPIReady() || !m_memAPI) return;
  long w = dialmaths::translateValue(value(), m_table, dialmaths::TEqTable::kForwardEntries);
  // A non-zero update counter holds the write back, and the translated position is then shown as
  // it is.
  if (write && updateCounter() == 0) {
    (void)writeBack(w);
    // The model may clamp or refuse: what it holds is what shows.
    w = storedValue();
  }
  Q_EMIT memoryAPIValueChange(static_cast<int>(w));
  // Makes a table index that starts at 0: with a minimum of -12, a stored -12 becomes 0 and 0
  // becomes 12. It follows the signal above, which carries the unshifted value.
  if (m_tableId >= 0 && minValue() < 0) w -= minValue();
  TValueText shown;
  // The alternative mode takes precedence over a companion that is off, and both over the table's
  // text.
  if (m_altMode) {
    shown.text = value() == minValue() ? kOffText : kOnText;
  } else if (m_companion && m_companion->getValue() == 0) {
    shown.text = kCompanionOffText;
  } else {
    const unsigned long flag = m_tableId == kShortTextTable && maxValue() == kShortTextMaximum;
    shown = displayText(m_tableId, static_cast<int>(w), flag);
  }
  if (shown.image.isNull())
    Q_EMIT textualValueChange(shown.text);
  else
    Q_EMIT pixmapValueChange(shown.image);
  // Carries whether the knob stands at its minimum, in either mode.
  Q_EMIT altAddressMode(value() == minValue());
}

void CDialHighPrecision::handle_changeAltNamedValue(int) {
  // The knob's own value has not changed, so only the texts are renewed and nothing is written.
  emitValue(false);
}

void CDialHighPrecision::showEvent(QShowEvent* event) {
  TImageWidget::showEvent(event);
  TUpdateBlock block(*this);
  // Repeats the current text for connected displays each time the knob is shown, without a write.
  emitValue(false);
}

// ---- Images ----------------------------------------------------------------------------------

void CDialHighPrecision::setImageList(const QString& list) {
  if (storeImageList(list)) adjustParams();
}

void CDialHighPrecision::setPathPrefix(const QString& prefix) {
  if (storePathPrefix(prefix)) adjustParams();
}

void CDialHighPrecision::setImageLookup(bool on) {
  m_imageLookup = on;
  adjustParams();
}

void CDialHighPrecision::setnSubImages(int rows) {
  m_nSubImages = rows;
  adjustParams();
}

void CDialHighPrecision::setnImageCategories(int columns) {
  // Counts from 0 to 7 pass unchanged; 8 comes out as 0, which adjustParams and the drawing take
  // as no grid.
  m_nImageCategories = columns & kCategoryMask;
  adjustParams();
}

void CDialHighPrecision::setCurrentImage(int column) {
  // A column is checked against the present count, so the number of columns has to be set first.
  if (column < 0 || column >= m_nImageCategories) return;
  m_currentImage = column;
  invalidateFace();
}

void CDialHighPrecision::adjustParams() {
  reloadImages();
  if (!images().empty() && m_imageLookup && m_nSubImages > 0 && m_nImageCategories != 0) {
    const QPixmap& grid = images().front();
    if (grid.width() != 0) {
      // The widget takes the size of one cell: a grid of 256 by 640 with 4 columns and 10 rows
      // gives 64 by 64.
      setFixedSize(grid.width() / m_nImageCategories, grid.height() / m_nSubImages);
      if (m_nImageCategories == 1) m_currentImage = 0;
    }
  }
  installFreshFace();
}

QSize CDialHighPrecision::sizeHint() const {
  // This is the size of the whole first image; a grid's cell size comes from the fixed size set in
  // adjustParams.
  if (!images().empty() && images().front().width() >= 1 && images().front().height() > 0)
    return images().front().size();
  return kPlainSize;
}

int CDialHighPrecision::currentIndex() const {
  // In a grid the rows are the positions, otherwise each image of the list is one.
  const int count = m_imageLookup ? m_nSubImages : static_cast<int>(images().size());
  if (count < 1) return -1;
  const int index = m_tblLookup == kAttenuator
                        ? dialmaths::getAttKnobIndex(value(), minValue(), maxValue())
                        : dialmaths::imageIndex(value(), minValue(), maxValue(), count);
  // -1 tells the drawing to paint nothing; an index past the end stays on the last picture.
  return index < 0 ? -1 : std::min(index, count - 1);
}

void CDialHighPrecision::repaintScreenPrimitive(QPainter& painter, const QRect*) const {
  if (!isEnabled()) {
    // A disabled knob without a picture of its own for that state draws nothing.
    if (!m_disabledState.isNull()) painter.drawPixmap(0, 0, m_disabledState);
    return;
  }
  const int index = currentIndex();
  if (index < 0 || images().empty()) return;
  if (m_imageLookup) {
    const QPixmap& grid = images().front();
    if (grid.width() == 0 || m_nImageCategories < 1 || m_nSubImages < 1) return;
    const int cellWidth = grid.width() / m_nImageCategories;
    const int cellHeight = grid.height() / m_nSubImages;
    // A column not chosen yet shows the first.
    const int column = std::clamp(m_currentImage, 0, m_nImageCategories - 1);
    // The source runs from the cell to the right and bottom edges of the grid, and the widget's
    // fixed size cuts it down to one cell. With cells of 64 by 64, column 1 and index 2 start at
    // (64, 128).
    painter.drawPixmap(QPoint(0, 0), grid,
                       QRect(cellWidth * column, cellHeight * index, grid.width() - cellWidth * column,
                             grid.height() - cellHeight * index));
  } else if (index < static_cast<int>(images().size())) {
    painter.drawPixmap(0, 0, images()[static_cast<size_t>(index)]);
  }
}
