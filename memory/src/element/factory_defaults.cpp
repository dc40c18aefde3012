/*
 * Writes the console's factory state into the caller's element array, taking values from constant
 * tables, from small rules in the code and from the mixer memory. mem_SetDefault runs the setters
 * in sequence and has to clear the scene-edited flag after the last of them. Texts and message
 * templates are broken into single parameters by SetText and SetRemoteTemplate, which end in
 * DefaultSet or DefaultSetAndMark like the plain setters. Setters that take a bank or a MIDI
 * channel return without writing when it is out of range.
 */
#include "element/factory_defaults.h"

#include <cstring>

#include <memory/element_ids.h>
#include <memory/param_ids.h>

#include "element/default_writes.h"
#include "element/factory_default_tables.h"

namespace mem {
namespace {

// Writes `text` into `width` character parameters from `first` on, padded with blanks.
void SetText(CElement** elements, uint32_t element, uint32_t channel, uint32_t first,
             const char* text, uint32_t width, bool mark) {
  // The text must not be null, since strlen reads it. Characters beyond the width are dropped and
  // no terminator is stored, so a 5-character name in a 4-character field loses its last one.
  const size_t length = std::strlen(text);
  for (uint32_t i = 0; i < width; ++i) {
    // Going through unsigned char keeps codes from 128 up positive where plain char is signed:
    // 0xE9 is stored as 233, not -23.
    const int32_t c = i < length ? static_cast<unsigned char>(text[i]) : ' ';
    if (mark) {
      DefaultSetAndMark(elements, element, channel, first + i, c);
    } else {
      DefaultSet(elements, element, channel, first + i, c);
    }
  }
}

void SetPortNames(CElement** elements, const PortNameDefault* rows, size_t count) {
  for (size_t i = 0; i < count; ++i) {
    const PortNameDefault& row = rows[i];
    SetText(elements, row.element, row.channel, 0, row.shortName, kPortShortNameLength, false);
    // The long name starts right behind the short one, so changing kPortShortNameLength also moves
    // it.
    SetText(elements, row.element, row.channel, kPortShortNameLength, row.longName,
            kPortLongNameLength, false);
  }
}

constexpr uint32_t kUndoTitleElements[] = {
    kBackupInPatchTitle,    kBackupOutPatchTitle,   kBackupChLibraryTitle, kBackupEQLibraryTitle,
    kBackupGtLibraryTitle,  kBackupCoLibraryTitle,  kBackupEfLibraryTitle, kBackupGEQLibraryTitle,
    kBackupB2SLibraryTitle, kBackupMonLibraryTitle,
};
constexpr char kUndoTitle[] = "   New Data     ";
// 16 characters plus the terminating null; setDefault_UndoTitle reads indexes 0 to 15 without
// checking the length.
static_assert(sizeof kUndoTitle == 17);

// The initial cursor of an LCD page; the console starts every page at its first position (0),
// and a 0 in the low 16 bits leaves the stored cursor as it is.
uint32_t LcdInitialCursor(uint32_t /*display*/) {
  return 0;
}

// Writes one message template: made empty first (the end code, then unused positions), then
// the bank's codes up to and including the end code, with the channel added where marked.
void SetRemoteTemplate(CElement** elements, uint32_t channel, uint32_t first,
                       const std::array<uint16_t, kRemoteTemplateLength>& codes,
                       uint32_t midiChannel) {
  // The second loop stops at the end code, so this pass is what resets the positions behind it.
  // Without it, codes of a longer earlier template would stay there.
  for (uint32_t i = 0; i < kRemoteTemplateLength; ++i) {
    DefaultSetAndMark(elements, kSetupRemoteUDFBDForm, channel, first + i,
                      i == 0 ? kRemoteCodeEnd : kRemoteCodeUnused);
  }
  for (uint32_t i = 0; i < kRemoteTemplateLength; ++i) {
    uint16_t code = codes[i];
    // For midiChannel 3, a table code of 0x10B0 loses the flag and becomes 0xB0 + 3 = 0xB3. The
    // special codes 256 to 258 don't contain the flag bit and pass through unchanged.
    if (code & kRemoteCodePlusChannel) {
      code = static_cast<uint16_t>((code & ~kRemoteCodePlusChannel) + midiChannel);
    }
    DefaultSetAndMark(elements, kSetupRemoteUDFBDForm, channel, first + i, code);
    // Tested after the write, so that the end code itself is stored too.
    if (code == kRemoteCodeEnd) break;
  }
}

}  // namespace

// Sets channel 0 to the minimum and channel 1 to the maximum of parameters 0 to 3, with the limits
// read from the element itself, hence the null check. mem_SetDefault does not run this, so it
// takes a separate call.
void setDefault_StereoToMatrixPan(CElement** elements) {
  CElement* e = elements[kStereoToMatrixPan];
  if (!e) return;
  for (uint32_t p = 0; p < 4; ++p) {
    DefaultSet(elements, kStereoToMatrixPan, 0, p, e->GetIndParamMin(p));
    DefaultSet(elements, kStereoToMatrixPan, 1, p, e->GetIndParamMax(p));
  }
}

void setDefault_RemoteTarget(CElement** elements) {
  DefaultSet(elements, kRemote, 0, kRemoteTarget, 2);
}

void setDefault_Preference(CElement** elements) {
  for (const PreferenceDefault& row : PreferenceDefaultTable) {
    DefaultSet(elements, kSetupPreference, row.channel, kPreference, row.value);
  }
}

void setDefault_InPortName(CElement** elements) {
  SetPortNames(elements, InPortNameDefaultTable.data(), InPortNameDefaultTable.size());
}

void setDefault_OutPortName(CElement** elements) {
  SetPortNames(elements, OutPortNameDefaultTable.data(), OutPortNameDefaultTable.size());
}

void setDefault_RemoteUDEFBank(CElement** elements, uint32_t bank) {
  if (bank >= kNumRemoteBanks) return;
  const RemoteBankDefault& row = RemoteBankDefaultTable[bank];
  SetText(elements, kSetupRemoteUDFBank, bank, kRemoteUDFBTitle1, row.title, 16, true);
  for (uint32_t n = 0; n < kRemoteChannelsPerBank; ++n) {
    // Channels are numbered through all banks: bank 2, n 5 gives channel 37.
    const uint32_t channel = kRemoteChannelsPerBank * bank + n;
    SetText(elements, kSetupRemoteUDFBCName, channel, kRemoteCNameShort1, row.names[n].shortName, 4,
            true);
    SetText(elements, kSetupRemoteUDFBCName, channel, kRemoteCNameLong1, row.names[n].longName, 16,
            true);
    // The templates get n, not the running channel, so the added MIDI channel starts again from 0
    // in each bank.
    SetRemoteTemplate(elements, channel, kRemoteDFormOnFormat1, row.onTemplate, n);
    SetRemoteTemplate(elements, channel, kRemoteDFormFadFormat1, row.faderTemplate, n);
    SetRemoteTemplate(elements, channel, kRemoteDFormEncFormat1, row.encoderTemplate, n);
  }
  // SetIndParamDirty is called through the element entry, so it is tried only once DefaultSet has
  // returned kOk.
  if (DefaultSet(elements, kSetupRemoteUDFBank, bank, kRemoteSwOnLatch, row.swOnLatch) == kOk) {
    elements[kSetupRemoteUDFBank]->SetIndParamDirty(bank, kRemoteSwOnLatch, kDirtyAll);
  }
}

void setDefault_UndoTitle(CElement** elements) {
  for (uint32_t i = 0; i < 16; ++i) {
    for (uint32_t element : kUndoTitleElements) {
      DefaultSet(elements, element, 0, i, kUndoTitle[i]);
    }
  }
}

void setDefault_SetupUserDefine(CElement** elements, uint32_t bank) {
  if (bank >= kNumUserDefineBanks) return;
  const UserDefineBankDefault& row = UserDefineBankDefaultTable[bank];
  SetText(elements, kSetupUserDefine, bank, kUserDefineBankName1, row.title, kUserDefineTitleLength,
          true);
  for (uint32_t key = 0; key < row.functions.size(); ++key) {
    DefaultSetAndMark(elements, kSetupUserDefine, bank, kUserDefineBankCh1 + key,
                      row.functions[key]);
  }
  // Keys from valueCount on are not written and keep the value they have. The second test holds
  // the index inside the array should a row give a larger count.
  for (uint32_t key = 0; key < row.valueCount && key < row.values.size(); ++key) {
    DefaultSetAndMark(elements, kSetupUserDefine, bank, kUserDefineBankMem1 + key, row.values[key]);
  }
}

void setDefault_StereoOut(CElement** elements) {
  DefaultSet(elements, kStereoOut, 0, kStereoOutIndex, 9);
  DefaultSet(elements, kStereoOut, 1, kStereoOutIndex, 10);
}

void setDefault_SetupEncoderFunc(CElement** elements) {
  constexpr int32_t kFunctions[] = {2, 5, 40, 41};
  for (uint32_t c = 0; c < 4; ++c) {
    DefaultSet(elements, kSetupEncoderFunc, c, kEncoderFunc, kFunctions[c]);
  }
}

void setDefault_SetupRemote(CElement** elements) {
  DefaultSet(elements, kSetupRemote, 0, kSetupRemoteTarget, 2);
  for (uint32_t c = 1; c < 4; ++c) DefaultSet(elements, kSetupRemote, c, kSetupRemoteTarget, 1);
}

void setDefault_CursorPosition(CElement** elements) {
  CElement* e = elements[kBackupLCDCursorPos];
  if (!e) return;
  for (uint32_t c = 0; c < e->GetNumChannels(); ++c) {
    const uint32_t cursor = LcdInitialCursor(c);
    if ((cursor & 0xFFFF) != 0) {
      DefaultSet(elements, kBackupLCDCursorPos, c, kLCDCp, static_cast<int32_t>(cursor));
    }
  }
}

void setDefault_OpeLockPassword(CElement** elements) {
  CElement* e = elements[kOperationLock];
  if (!e) return;
  // The code is not a constant of this file but is read from the mixer memory, which is reached
  // through the element; that is why a null element has to end the function first.
  const OperationLockCode& code = e->GetMixerMemory().GetOperationLockCode();
  for (uint32_t i = 0; i < kOperationLockCodeLength; ++i) {
    DefaultSet(elements, kOperationLock, 0, kOpeLockPassword1 + i, code[i]);
  }
}

// Each format assigns channel c the value c, over 4, 6 and 7 channels. Channels past a format's
// count are left alone, so channel 5 gets a 5.1 and a 6.1 value but no 3.1 value.
void setDefault_SurrBusSetup(CElement** elements) {
  for (uint32_t c = 0; c < 4; ++c) {
    DefaultSet(elements, kSetupSurrBusAssign, c, kSurr31BusAssign, static_cast<int32_t>(c));
  }
  for (uint32_t c = 0; c < 6; ++c) {
    DefaultSet(elements, kSetupSurrBusAssign, c, kSurr51BusAssign, static_cast<int32_t>(c));
  }
  for (uint32_t c = 0; c < 7; ++c) {
    DefaultSet(elements, kSetupSurrBusAssign, c, kSurr61BusAssign, static_cast<int32_t>(c));
  }
}

void setDefault_MidiPrgChng(CElement** elements) {
  CElement* e = elements[kSetupPGMChangeTable];
  if (!e) return;
  for (uint32_t n = 0; n < e->GetNumChannels(); ++n) {
    // Entries 0 to 98 get scenes 1 to 99, entry 99 gets 0, and all entries from 100 on get 100.
    const int32_t scene = n < 99 ? static_cast<int32_t>(n) + 1 : n == 99 ? 0 : 100;
    DefaultSetAndMark(elements, kSetupPGMChangeTable, n, kPGMChangeTable, scene);
  }
}

void setDefault_MidiCntrlChngChannel(CElement** elements, uint32_t midiChannel) {
  if (midiChannel >= kNumMidiChannels) return;
  const auto& block = MidiCtlDefault[midiChannel];
  for (uint32_t c = 0; c < kNumMidiControllers; ++c) {
    for (uint32_t k = 0; k < 3; ++k) {
      // The controller selects the channel of the element, and each MIDI channel owns three
      // consecutive parameters in it: MIDI channel 2 uses parameters 6, 7 and 8.
      DefaultSetAndMark(elements, kSetupCntrlChangeTable, c, 3 * midiChannel + k, block[c][k]);
    }
  }
}

int mem_SetDefault(CElement** elements) {
  setDefault_Preference(elements);
  setDefault_InPortName(elements);
  setDefault_OutPortName(elements);
  for (uint32_t bank = 0; bank < kNumRemoteBanks; ++bank) setDefault_RemoteUDEFBank(elements, bank);
  setDefault_UndoTitle(elements);
  for (uint32_t bank = 0; bank < kNumUserDefineBanks; ++bank) {
    setDefault_SetupUserDefine(elements, bank);
  }
  setDefault_StereoOut(elements);
  setDefault_SetupEncoderFunc(elements);
  setDefault_SetupRemote(elements);
  setDefault_CursorPosition(elements);
  // The same write as in setDefault_RemoteTarget, so a new value has to be entered in both places.
  DefaultSet(elements, kRemote, 0, kRemoteTarget, 2);
  setDefault_OpeLockPassword(elements);
  setDefault_SurrBusSetup(elements);
  setDefault_MidiPrgChng(elements);
  for (uint32_t m = 0; m < kNumMidiChannels; ++m) setDefault_MidiCntrlChngChannel(elements, m);
  // Every scene value written above raised the scene-edited mark; the factory scene is not
  // edited.
  CElement* memory = elements[kBackupMemoryScene];
  // The result covers this last write only; those of the setters are not collected. Without the
  // scene memory element the function returns kOutOfRange, although the setters before it have
  // already run.
  return memory ? memory->SetIndParamCoreComp(0, kMemSceneEditFlag, 0, false) : kOutOfRange;
}

}  // namespace mem
