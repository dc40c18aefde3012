// The channel strip's channel assignment: which channel a position of a layer shows, the
// coalesced rebinding after a burst of layer and key changes, and the remote layer's notifiers.
#include "channel_strip.h"

#include <memapi/mem_api_basic.h>
#include <memapi/notifiers.h>
#include <memapi/numbering.h>

#include <memory/element_ids.h>
#include <memory/param_ids.h>

#include <guiserver/app_server.h>
#include <guiserver/marshall_event.h>

#include <widgets/popup.h>
#include <widgets/popup_item.h>

#include <QCoreApplication>

namespace {

constexpr int kPairedLayers = 2;  // layers 0 and 1 follow the pair mode

// A channel or bank number in an address: two upper-case hexadecimal digits, as the address
// grammar reads them.
QString code(int n) {
  return QStringLiteral("%1").arg(n & 0xFF, 2, 16, QLatin1Char('0')).toUpper();
}

// The remote layer's notifiers (r = layer − 3), in pair order, with the slot of each.
struct RemoteNotifier {
  const char* pattern;  // %1: r, or for the assigned channel the bank
  const char* slot;
};
const RemoteNotifier kRemoteNotifiers[TUserAssignableInfo::kPairs] = {
    {"%1kSetupRemote/kSetupRemoteTarget", SLOT(handle_setupRemote(int))},
    {"%1kSetupUserAssignLayer/kSetupUserAssignBank", SLOT(handle_SetupUserAssignLayer(int))},
    {"%1kUserAssignableLayer/kAssignedChannel%2", SLOT(handle_UserAssignableLayer(int))},
    {"%1kSetupRemote/kSetupRemoteBank", SLOT(handle_SetupUserDefineLayer(int))},
};

// The channel of a user-assignable value; -1 for a value that assigns none.
int assignedChannel(long v, const TMemAPIBasic& api) {
  if (v >= 1 && v <= 32) return int(v - 1);
  if (v >= 97 && v <= 104) return int(v - 49);
  if (v >= 105 && v <= 112) return int(v - 65);
  if (v >= 121 && v <= 124) {
    const int k = int(v - 121);
    const long right = api.getIndParam(mem::kBackupKeySelect, mem::kKeySelectSelStIn1 + k, 0, 0);
    return 32 + 2 * k + (right >= 1 ? 1 : 0);
  }
  if (v >= 125 && v <= 136) return int(v - 51);
  return -1;
}

}  // namespace

void doLayerChanged_bridge(QObject* strip) {
  if (auto* s = qobject_cast<ChannelStrip*>(strip)) s->doLayerChanged();
}

int ChannelStrip::posChannelGet(int layerNo, int pos, bool pair) const {
  int type = memapi::kChKindNone;
  int index = 0;
  int c = memapi::new_layerPos2Channel(layerNo, pos, &type, &index);
  if (!m_api) return c;
  if (type == memapi::kChKindStereoInput) {
    const long right = modelValue(mem::kBackupKeySelect, mem::kKeySelectSelStIn1 + index, 0);
    c = ChannelStrip::kFirstStereoInput + 2 * index + (right >= 1 ? 1 : 0);
  } else if (type == memapi::kChKindInput && pair) {
    c = c < 16 ? 2 * c : 2 * c - 31;
  } else if (type == memapi::kChKindRemote) {
    const int r = layerNo - kRemoteLayer;
    if (modelValue(mem::kSetupRemote, mem::kSetupRemoteTarget, r) == kTargetUserAssignable) {
      const long bank = modelValue(mem::kSetupUserAssignLayer, mem::kSetupUserAssignBank, r);
      const long v =
          modelValue(mem::kUserAssignableLayer,
                     static_cast<unsigned long>(mem::kAssignedChannel1 + pos), int(bank));
      const int assigned = assignedChannel(v, *m_api);
      if (assigned >= 0) c = assigned;
    }
  }
  return c;
}

int ChannelStrip::remoteTarget() const {
  return m_userAssignable ? m_userAssignable->value[TUserAssignableInfo::kRemoteTarget] : -1;
}

// ---- Requests ----------------------------------------------------------------------------------

void ChannelStrip::layerChanged(int newLayer) {
  if (!m_api || newLayer == m_layer) return;
  m_layer = newLayer;
  for (const char* name : {"sourcePopup", "sourcePopup_2"}) {
    auto* popup = widgetAs<CPopup>(name);
    if (popup && popup->popupItem()) popup->popupItem()->cancelClose();
  }
  if (m_pendingLayerChanges) return;  // the pending rebinding reads the newest layer
  m_pendingLayerChanges = 1;
  QCoreApplication::postEvent(CAppServer::MS(), new TMarshallEvent(this, doLayerChanged_bridge));
}

void ChannelStrip::pairModeChanged(int) {
  const int old = m_layer;
  m_layer = -1;
  layerChanged(old);
}

void ChannelStrip::handle_setupRemote(int v) {
  if (!m_userAssignable) return;
  int& cached = m_userAssignable->value[TUserAssignableInfo::kRemoteTarget];
  if (v == cached) return;
  cached = v;
  pairModeChanged(v);
}

namespace {

// The handlers of the banks and the assigned channel: a change of what they cache rebinds the
// strip while the remote target is the one they serve.
void cachedChange(TUserAssignableInfo* info, int pair, int v, int target, ChannelStrip& strip) {
  if (!info) return;
  if (v == info->value[pair]) return;
  info->value[pair] = v;
  CSimpleNotifier* targetNotifier = info->notifier[TUserAssignableInfo::kRemoteTarget];
  if (targetNotifier) info->value[TUserAssignableInfo::kRemoteTarget] = targetNotifier->getValue();
  if (info->value[TUserAssignableInfo::kRemoteTarget] == target) strip.pairModeChanged(v);
}

}  // namespace

void ChannelStrip::handle_SetupUserAssignLayer(int v) {
  cachedChange(m_userAssignable.get(), TUserAssignableInfo::kUserAssignBank, v,
               kTargetUserAssignable, *this);
}

void ChannelStrip::handle_UserAssignableLayer(int v) {
  cachedChange(m_userAssignable.get(), TUserAssignableInfo::kAssignedChannel, v,
               kTargetUserAssignable, *this);
}

void ChannelStrip::handle_SetupUserDefineLayer(int v) {
  cachedChange(m_userAssignable.get(), TUserAssignableInfo::kUserDefineBank, v, kTargetUserDefined,
               *this);
}

void ChannelStrip::handle_StInLR() {
  // Only a strip whose side of its stereo input changes has anything to rebind (a key's first
  // report, when the strip is bound, changes nothing).
  if (m_channel >= kFirstStereoInput && m_channel <= kLastInput &&
      posChannelGet(m_layer, m_position, m_pairMode) != m_channel)
    pairModeChanged(0);
}

void ChannelStrip::handle_pairModeNotifier(int mode) {
  // The pair mode counts on layers 0 and 1 only, and only when it changes the flag the strip
  // shows (the notifier's first report, when the strip is bound, does not).
  if (m_layer >= 0 && m_layer < kPairedLayers && (mode != 0) != m_pairMode) pairModeChanged(mode);
}

// ---- The rebinding -----------------------------------------------------------------------------

void ChannelStrip::prepareUserAssignable() {
  if (m_layer < kRemoteLayer) {
    m_userAssignable.reset();
    return;
  }
  const int r = m_layer - kRemoteLayer;
  const long bank = modelValue(mem::kSetupUserAssignLayer, mem::kSetupUserAssignBank, r);
  if (!m_userAssignable) m_userAssignable = std::make_unique<TUserAssignableInfo>();
  for (int pair = 0; pair < TUserAssignableInfo::kPairs; ++pair) {
    CSimpleNotifier*& n = m_userAssignable->notifier[pair];
    const bool created = n == nullptr;
    if (created) n = new CSimpleNotifier(this);
    n->disconnectMemAPI();
    const QString pattern = QLatin1String(kRemoteNotifiers[pair].pattern);
    n->setNamedAddress(pair == TUserAssignableInfo::kAssignedChannel
                           ? pattern.arg(code(int(bank))).arg(m_position + 1)
                           : pattern.arg(code(r)));
    if (created) connect(n, SIGNAL(valueChanged(int)), this, kRemoteNotifiers[pair].slot);
  }
}

void ChannelStrip::doLayerChanged() {
  m_pendingLayerChanges = 0;
  if (!m_api) return;
  ++m_rebindings;
  m_pairMode = m_layer >= 0 && m_layer < kPairedLayers &&
               modelValue(mem::kScenePairMode, mem::kPairMode, 0) != 0;
  m_channel = posChannelGet(m_layer, m_position, m_pairMode);
  prepareMeter(memapi::new_getChType(m_channel, nullptr) == memapi::kChKindStereoInput);
  prepareUserAssignable();
  setChNames();
  (void)m_api->assignServerChannel(this, m_api->translateChannel(m_channel));
  setShowHide();
  setSurroundShown(surroundModeActive());
  handle_soloStatusChanged();
}
