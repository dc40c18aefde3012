// TMemAPI: the element and channel numberings, and the current channel that windows follow.
#include <memapi/mem_api.h>

#include <memapi/numbering.h>

#include <memory/element_ids.h>
#include <memory/param_ids.h>

#include <algorithm>

// An element without a translation is reported as -1, so a caller can test the sign instead of an
// optional.
int TMemAPI::translateElementIndex(int type, int local) const {
  return memapi::translateElementIndex(type, local).value_or(-1);
}

// Splits a global element index into the type and local index used on the wire. The argument is
// unsigned, so a negative index passed in arrives as a huge number and fails the range test. On
// false, `element` is left untouched.
bool TMemAPI::getLibBaseInfo(unsigned long global, unsigned long param,
                             memapi::NS_LookupUtility::element_s& element) const {
  if (global >= static_cast<unsigned long>(memapi::kWindowCommandElement)) return false;
  const auto wire = memapi::wireElementOf(static_cast<int>(global));
  if (!wire) return false;
  element.element = wire->local;
  element.param = static_cast<std::uint8_t>(param);
  element.type = wire->type;
  return true;
}

int TMemAPI::translateChannel(int serial) const {
  return memapi::translateChannel(serial);
}

int TMemAPI::normalizeCh(int serial) const {
  return memapi::normalizeCh(serial);
}

// Gives the same result as normalizeCh: both forward to one function, so a change there reaches
// the callers of either.
int TMemAPI::new_normalizeCh(int serial) const {
  return memapi::normalizeCh(serial);
}

int TMemAPI::new_translateChannel(int serial) const {
  return memapi::new_translateChannel(serial);
}

int TMemAPI::new_layerPos2Channel(int layer, int position, int* kind, int* number) const {
  return memapi::new_layerPos2Channel(layer, position, kind, number);
}

int TMemAPI::new_channel2LayerPos2(int serial, int* kind, int* layer) const {
  return memapi::new_channel2LayerPos2(serial, kind, layer);
}

int TMemAPI::new_getChType(int serial, int* number) const {
  return memapi::new_getChType(serial, number);
}

void TMemAPI::resolveSerialChannelNumber(int serial, unsigned short& module,
                                         unsigned short& channel) const {
  memapi::resolveSerialChannelNumber(serial, module, channel);
}

// Reads the selection from the model each time, under the model lock that getIndParam takes. With
// no model loaded the answer is 0, the same as for the first channel.
int TMemAPI::currentChannel() const {
  return static_cast<int>(getIndParam(mem::kBackupKeySelect, mem::kKeySelectSelCh, 0, 0));
}

void TMemAPI::setCurrentChannel(int serial) const {
  // The selectable channels are the inputs to the stereo outputs and the four remote layers;
  // the fader-group masters behind them have no selection of their own.
  if (serial < 0 || serial >= kSelectableChannels) return;
  auto* self = const_cast<TMemAPI*>(this);  // the selection is written like any parameter
  const auto write = [self](unsigned long param, long value) {
    // A refused write is told to the observers, which show the model's selection again.
    (void)self->setIndParam(mem::kBackupKeySelect, static_cast<int>(param), 0, value,
                            self->dirtyAllFlags(), kPostToConsole);
  };
  // The side of a stereo pair is written before the test for an unchanged channel, so selecting
  // the current channel again still puts its side right. 56 writes 0 and 57 writes 1.
  if (serial == 56 || serial == 57) write(mem::kKeySelectSelStereo, serial & 1);
  // Two serials share one side parameter: 35 gives (35 - 32) / 2 = 1, the second stereo input's
  // parameter, with side 1.
  if (serial >= 32 && serial <= 39)
    write(mem::kKeySelectSelStIn1 + static_cast<unsigned long>(serial - 32) / 2, serial & 1);
  if (serial == currentChannel()) return;
  if (serial < 58) {
    // Serials 0 to 15 are layer 0, 16 to 31 layer 1, and the rest up to 57 layer 2; without the
    // cap 56 would give 3, which is the first remote layer.
    m_internalLayer = std::min(serial / 16, 2);
    write(mem::kKeySelectSelCh, serial);
    // The channel is read back, not taken from `serial`, so after a refused write the signal
    // carries the selection the model really holds.
    Q_EMIT self->channelChanged(currentChannel());
  } else {
    // Each remote layer keeps its position in a parameter of its own. Serial 75 gives 17 / 16 + 3
    // = layer 4, so parameter 26 receives position 1. The main selection parameter is not written
    // here.
    m_internalLayer = (serial - 58) / 16 + 3;
    write(static_cast<unsigned long>(m_internalLayer + 22), (serial - 58) % 16);
  }
}

// Steps forward and wraps from the last selectable channel to 0. A current value of -3 has no
// neighbour to step to, so both directions start at 0 from it.
void TMemAPI::nextChannel() {
  const int current = currentChannel();
  setCurrentChannel(current == -3 ? 0 : (current + 1) % kSelectableChannels);
}

void TMemAPI::prevChannel() {
  const int current = currentChannel();
  if (current == -3)
    setCurrentChannel(0);
  else
    setCurrentChannel(current <= 0 ? kSelectableChannels - 1 : current - 1);
}
