// The console's rules for an on/off key, shared by the widget library's key and the effect
// editors' image button: what a value shows, what a key writes, and which channel a select key
// selects. Plain functions of the key's settings and the memory API's model; GUI thread (they
// read the model through the memory API).
#pragma once

class TMemAPIBasic;

namespace onoffrules {

// The pair setting of a select key's channel, on each kind of strip: a notifier's address.
extern const char kPairAddress[];

// The settings of a key that the rules read.
struct TKey {
  bool selectMode = false;
  bool invertedLogic = false;
  int boolClipValue = 0;   // the value that means on; 0 stands for 1
  int bitMask = 0;         // bit-mask key when not 0
  int channel = 0;         // the bound channel (its bit in a link mask)
  int selectChannel = -1;  // select mode: the server channel the key stands for
};

// The bit of a channel in a link mask.
long ownBit(int channel);
// The value a key's on state stands for (boolClipValue, or 1).
long onValue(const TKey& key);
// Whether a value shows the key on: a bit-mask key while the value shares a bit with the mask
// (or the mask is the key's own bit), a select key for its channel and for its pair partner,
// otherwise the on value; inverted logic turns it around.
bool isOn(const TKey& key, long value);
// The value a value key writes for a state: the on value or 0 (turned around by inverted logic);
// a bit-mask key sets or clears its bits in the stored value and keeps its own bit set.
long valueToWrite(const TKey& key, bool on, long stored);

// The channel a select key's own channel pairs with (57 for the stereo key 56), -1 for none.
int partnerChannel(int selectChannel);
// The selected channel as a select key compares it: the stereo keys read kKeySelectSelCh,
// the others getCurrentChannel (the remote layer's selection while it is selected).
int currentChannelFor(const TMemAPIBasic& api, int selectChannel);
// The channel a click that switches a select key on selects: the key's own channel; for the
// stereo keys and the stereo input pairs the side last chosen, the other side when that is the
// one selected now.
int targetChannel(const TMemAPIBasic& api, int selectChannel, int current);

// What a select key does when its state changes (2 on, 0 off): switched on, the channel to
// select; switched off while its channel (or its partner) is selected, switched on again (a select
// key cannot be clicked off).
struct TSelectStep {
  int select = -1;  // -1: nothing to select
  bool relight = false;
};
TSelectStep selectStep(const TMemAPIBasic& api, int selectChannel, int state, bool checked);

}  // namespace onoffrules
