// The selected-channel window's gate key-in selector. One menu of the channel's own key, the key
// channels of its group and AUX 1-8 shows three parameters of the gate: the key-in source
// (self, a channel, an AUX), the key channel and the key AUX.
#include "selected_channel.h"

#include <memapi/mem_api_basic.h>
#include <memapi/notifiers.h>

#include <memory/element_ids.h>
#include <memory/param_ids.h>

#include <widgets/hardware_widget.h>
#include <widgets/popup.h>
#include <widgets/popup_item.h>

#include <QBuffer>

namespace {

// The key-in menus by channel group of 12, with the inputs unpaired and paired.
constexpr int kKeyInTable = 1000;
constexpr int kPairedKeyInTable = 1010;
constexpr int kKeyInGroup = 12;
// Below this channel a group offers 12 key channels, from it on 8.
constexpr int kShortGroupFirst = 24;
constexpr int kShortGroupChannels = 8;
constexpr int kLongGroupChannels = 12;
constexpr int kLastKeyInChannel = 39;
// Pair mode 0 applies to the mono inputs, pair mode 1 to the stereo inputs.
constexpr int kLastPairMode0Channel = 31;
constexpr int kKeyAuxCount = 8;

enum KeyInSource : int { kKeySelf = 0, kKeyChannel = 1, kKeyAux = 2 };

}  // namespace

void SelectedChannel::handle_gateKeyInChange(int) {
  const int c = m_channel;
  auto* popup = widgetAs<CPopup>("popupMenu_2");
  if (!m_api || !popup || c < 0 || c > kLastKeyInChannel) return;
  auto read = [this, c](unsigned long param) {
    return m_api->getIndParam(mem::kInputGate, param, c, 0);
  };
  const int pairMode = c > kLastPairMode0Channel ? 1 : 0;
  const bool paired = m_api->getIndParam(mem::kScenePairMode, mem::kPairMode, pairMode, 0) > 0;
  popup->setTableId((paired ? kPairedKeyInTable : kKeyInTable) + c / kKeyInGroup);

  const long source = read(mem::kGateKeyIn);
  long position = source;
  if (source == kKeyChannel)
    position = read(mem::kGateKeyCh) + 1;
  else if (source == kKeyAux)
    position = (c < kShortGroupFirst ? kLongGroupChannels : kShortGroupChannels) +
               read(mem::kGateKeyAUX) + 1;
  // Shown from another position first, so that the button is drawn anew even when the
  // position stays.
  popup->setSelectText(position == 0 ? 1 : 0);
  popup->setSelectText(static_cast<int>(position));
}

void SelectedChannel::handle_gateKeyInSelect(int position, CPopup*) {
  CSimpleNotifier* source = m_notifiers.value(QStringLiteral("keyInSource"));
  CSimpleNotifier* keyChannel = m_notifiers.value(QStringLiteral("keyInChannel"));
  CSimpleNotifier* keyAux = m_notifiers.value(QStringLiteral("keyInAux"));
  if (!m_api || !source || !keyChannel || !keyAux) return;
  // The window's own channel: inside the channel-change delay the channel-follow widget may
  // stand on another.
  const int c = m_channel;
  int n = static_cast<int>(m_api->getIndParamMax(mem::kInputGate, mem::kGateKeyCh, c)) + 1;
  if (c >= kShortGroupFirst) n = kShortGroupChannels;

  TMemProxy* keyIn[] = {source, keyChannel, keyAux};
  if (QBuffer* entry = TMemAPIBasic::save4undo(keyIn, 3, 0))
    (void)m_api->pushUndoObject(entry, true, true, false);

  if (position <= 0) {
    source->setValue(kKeySelf);
  } else if (position <= n) {
    source->setValue(kKeyChannel);
    keyChannel->setValue(position - 1);
  } else if (position <= n + kKeyAuxCount) {
    source->setValue(kKeyAux);
    keyAux->setValue(position - n - 1);
  }
}
