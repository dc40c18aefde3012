/*
 * Binds a widget to one parameter of the memory API and carries values both ways. process takes
 * every action through the same path: read the stored value, replace it if the action calls for
 * it, map it and hand it to showValue. A widget's change goes out through writeBack, which refuses
 * while an update block is open; that is how showing a value is kept apart from storing one.
 * Observer keys are registered and dropped as a set. The helpers at the end load images and paint
 * the parent's artwork.
 */
#include <widgets/param_control.h>

#include <memapi/mem_api_basic.h>
#include <memapi/module_utilities.h>
#include <memapi/param_info.h>

#include <QBrush>
#include <QDataStream>
#include <QPainter>
#include <QPalette>
#include <QWidget>

#include <optional>

namespace {

// The byte pointer given to process is really the address of a QDataStream, not of raw bytes.
// Callers of copy and paste must pass such a stream or null.
QDataStream* streamOf(const UINT8* data) {
  return reinterpret_cast<QDataStream*>(const_cast<UINT8*>(data));
}

}  // namespace

TParamControl::TParamControl(QWidget* self, const TActionTable& actions, bool hasReloadFlag)
    : m_self(self), m_actions(actions), m_hasReloadFlag(hasReloadFlag) {}

TParamControl::~TParamControl() {
  unregisterObserverKeys();
}

bool TParamControl::processReady() const {
  return m_memAPI && memAPIReady() && globalIndex() >= 0;
}

void TParamControl::applyModelRange(long, long) {}

void TParamControl::afterShowValue(const UINT8*, int, UInt32) {}

void TParamControl::reloadMemoryAPIValues() {
  setReloadFlag(true);
  process(nullptr, kRefresh, 0);
}

void TParamControl::process(const UINT8* data, int action, UInt32 flags) {
  if (!processReady()) return;
  if (!mainThreadRunning()) {
    // The widget is touched on the GUI thread only: one reload is posted there.
    m_memAPI->postObserverEvent(this);
    return;
  }
  const auto global = static_cast<unsigned long>(globalIndex());
  const auto param = static_cast<unsigned long>(m_param);
  if (processSetsRange()) {
    // Setting the range can make a widget adjust its value; the block keeps such a change from
    // being stored. The range is set before the value is shown.
    TUpdateBlock block(*this);
    applyModelRange(m_memAPI->getIndParamMin(global, param, m_channel),
                    m_memAPI->getIndParamMax(global, param, m_channel));
  }
  const long stored = m_memAPI->getIndParam(global, param, m_channel, 0);
  long value = processStartValue(stored);
  switch (action) {
    case kRefresh:
      break;
    case kDefault:
      if (!m_actions.setsDefault) return;
      value = m_memAPI->getIndParamDefault(global, param, m_channel);
      break;
    case kPaste:
      if (!m_actions.pastes) return;
      if (data) {
        const TParamInfoReader record(streamOf(data));
        // A record for another element or parameter is passed over, and the control then shows its
        // own start value again.
        if (record.valid() && record.identicalElements(m_element, m_param)) value = record.value;
      }
      break;
    case kCopy:
      if (m_actions.copy == ECopy::kIgnore) return;
      // The record takes the stored value, not the one processStartValue may have changed.
      if (data) (void)TParamInfoWriter(*this, stored, streamOf(data), -1);
      if (m_actions.copy == ECopy::kRecordOnly) return;
      break;
    case kAltDefault:
      if (m_actions.altDefault == EAltDefault::kIgnore) return;
      // Where the parameter has no alternative default, the call answers false and the plain
      // default is used.
      if (m_actions.altDefault == EAltDefault::kAltDefault &&
          !m_memAPI->getIndParamAltDefault(global, param, m_channel, &value))
        value = m_memAPI->getIndParamDefault(global, param, m_channel);
      break;
    default:
      return;
  }
  {
    // A refresh shows the model; a copy shows it again. Neither writes back, even where the
    // control's own mapping would turn the shown value into another stored one.
    std::optional<TUpdateBlock> quiet;
    // For default, paste and alternative default no block is opened, so the change that showValue
    // makes in the widget can reach writeBack and be stored.
    if (action == kRefresh || action == kCopy) quiet.emplace(*this);
    showValue(modelToShown(value), action);
  }
  afterShowValue(data, action, flags);
  if (m_reload) {
    TUpdateBlock block(*this);
    valueChangeHandler();
  }
}

bool TParamControl::registerObserverKeys(std::initializer_list<int> params, bool direct) {
  if (!m_memAPI || !memAPIReady() || globalIndex() < 0) return false;
  // Old keys go first, so that registering again does not leave keys of an earlier channel behind.
  // When the checks above fail, the earlier registrations stay as they were.
  unregisterObserverKeys();
  TUpdateBlock block(*this);
  for (int p : params) {
    const unsigned long key = observerKey(p, m_channel);
    m_memAPI->registerObserver(this, key, nullptr, direct);
    m_keys.push_back(key);
  }
  m_keysAPI = m_memAPI;
  return true;
}

void TParamControl::unregisterObserverKeys() {
  // Keys are returned to the API that took them, which is why m_keysAPI is kept apart from
  // m_memAPI. A second call finds no API and no keys and does nothing, so derived destructors may
  // call this before the base does.
  if (m_keysAPI) {
    for (unsigned long key : m_keys) m_keysAPI->unregisterObserver(this, key);
  }
  m_keys.clear();
  m_keysAPI = nullptr;
}

void TParamControl::disconnectMemAPI() {
  unregisterObserverKeys();
  setProxyFlag(kBound, false);
}

int TParamControl::writeBack(long value) {
  // Callers can tell a refused write by kNotWritten; otherwise they get the API's own result.
  if (updateCounter() != 0 || !m_memAPI || !memAPIReady()) return kNotWritten;
  return m_memAPI->setIndParam(m_type, m_element, m_param, m_channel, value,
                               m_memAPI->dirtyAllFlags());
}

long TParamControl::storedValue() const {
  return storedValue(m_param);
}

long TParamControl::storedValue(int param) const {
  // The 0 given when nothing can be read looks the same as a stored 0.
  if (!m_memAPI || !memAPIReady() || globalIndex() < 0 || param < 0) return 0;
  return m_memAPI->getIndParam(static_cast<unsigned long>(globalIndex()),
                               static_cast<unsigned long>(param), m_channel, 0);
}

TParamControl::TValueText TParamControl::displayText(int table, int value,
                                                   unsigned long flags) const {
  TValueText out;
  if (m_memAPI)
    (void)m_memAPI->getDisplayStringForValue(serverChannel(), table, out.text, out.image, value,
                                             flags);
  return out;
}

namespace widgets {

QPixmap loadControlPixmap(const QString& name, const QString& prefix) {
  // An empty pathPrefix is the default folder.
  return NS_Utilities::loadPixmap(name, prefix.isEmpty() ? nullptr : &prefix);
}

QStringList splitImageList(const QString& list) {
  // Empty parts take no index: "a;;b" gives b index 1.
  return list.split(QLatin1Char(';'), Qt::SkipEmptyParts);
}

std::vector<QPixmap> loadImageList(const QString& list, const QString& prefix) {
  std::vector<QPixmap> images;
  for (const QString& name : splitImageList(list)) images.push_back(loadControlPixmap(name, prefix));
  return images;
}

bool paintParentBackground(QPainter& painter, const QWidget& widget) {
  const QWidget* parent = widget.parentWidget();
  if (!parent) return false;
  const QBrush brush = parent->palette().brush(parent->backgroundRole());
  if (brush.style() != Qt::TexturePattern) return false;
  const QPixmap artwork = brush.texture();
  if (artwork.isNull()) return false;
  // The artwork is shifted so that the part behind the widget lands on it: for a widget at (30,
  // 10), artwork pixel (30, 10) is drawn at (0, 0). On false nothing was painted and the caller
  // must fill the background itself.
  painter.drawPixmap(-widget.pos(), artwork);
  return true;
}

}  // namespace widgets
