// Storing, recalling, undoing and clearing scenes: which snapshot becomes the undo data, what
// follows a delivery into the live memory, how the scene-edited mark and the last recalled scene
// are kept, and how scene auto mode uses the shadow copies.
#include <cstring>

#include <memory/element.h>
#include <memory/element_ids.h>
#include <memory/mixer_memory.h>
#include <memory/param_ids.h>
#include <memory/result_codes.h>
#include <memory/scene_memory.h>

#include "formats/mem_util.h"
#include "procs/mem_groups.h"
#include "procs/mem_hooks.h"
#include "procs/procs_solo.h"
#include "scenes/recall_safe.h"

namespace mem {
namespace {

// A recall delivers with the caller's flags less bits 1, 2, 5, 6, 7 and 9; linked patch
// recalls take them less bits 2 and 5.
constexpr uint32_t kDeliverFlagsMask = ~0x2E6u;
constexpr uint32_t kPatchFlagsMask = ~0x24u;
// Recall and Undo strip this bit from the caller's flags through kDeliverFlagsMask, so in their
// deliveries it marks just the solo writes that add it again.
constexpr uint32_t kSoloReleaseFlag = 1u << 6;
constexpr uint32_t kPrefInitialDataNominal = 15;
constexpr uint32_t kNumInputs = 40;
constexpr uint32_t kNumInputFaderGroups = 8;
constexpr uint32_t kNumAUXPanLinks = 6;
// The one sensor whose value WrapupTouchSafe puts back even when the fader layer has changed in
// between.
constexpr uint32_t kMasterTouchSensor = 16;

// The group-master levels and assignments of the scene image: the parameters from these to
// the end of their element. A live scene that differs from its stored scene only there is not
// edited.
struct GroupLevels {
  uint32_t element, firstParam;
};
// DiffersOutsideGroupLevels turns each row into a byte range and sizes its range array from this
// table, so a new row needs no other change there.
constexpr GroupLevels kGroupLevels[] = {
    {kSceneInputGroup, kInGroupLevelIndex}, {kSceneOutputGroup, kOutGroupLevel},
    {kInputGroup, kInGroupLevel},           {kBusOutGroup, kBusGroupLevel},
    {kAUXOutGroup, kBusGroupLevel},         {kStereoOutGroup, kBusGroupLevel},
};

}  // namespace

// ---------------------------------------------------------------------------------------------
// The live image

int CSceneMemory::CollectParamsCore(uint16_t /*unit*/, uint8_t* block) {
  if (!IsInitialized()) return kNotAvailable;
  if (!block || !liveImage_) return kOutOfRange;
  // The live image may itself be the block. Copying it onto itself is skipped, and just the
  // version word is stamped in place.
  if (block != liveImage_) std::memcpy(block, liveImage_, GetDataSize());
  mem_PutBE16(block + kBlockVersionOffset, GetCurrentVersion());
  return kOk;
}

int CSceneMemory::CollectParamsToBuffer(uint16_t /*module*/, uint16_t unit, uint8_t* block,
                                        bool withCheckSum) {
  // With the live image refused here, the checksum below goes into a copy and not into the live
  // data.
  if (block == liveImage_) return kOutOfRange;
  const int result = CollectParamsCore(unit, block);
  // The checksum comes last because the version stamp changes bytes of the block.
  if (result == kOk && withCheckSum) mem_SetBlockCheckSum(block, GetDataSize());
  return result;
}

// Takes the expanded image, not a compressed block. Callers check the result before they record
// new undo information.
int CSceneMemory::CopyToUndoMemory(const uint8_t* image) {
  return WriteFileWithCompress(kUndoFile, image);
}

// The undo data is replaced first; the undo information follows only when it was.
int CSceneMemory::StoreToUndoAsRecall(uint16_t channel, uint32_t flags, bool recalledUndo) {
  // snapshot_ must still hold the live state collected before the delivery, so nothing between the
  // collecting and this call may reuse it.
  const int result = CopyToUndoMemory(snapshot_);
  if (result != kOk) return result;
  if (recalledUndo) {
    SetLibUndoInfo(channel, kUndoRecallUndo, 0);
  } else {
    // The last recalled number is still the one from before this recall, since Recall sets the new
    // one later. With scene 4 live and scene 9 being recalled, 4 is recorded, and Undo later
    // compares the restored image with stored scene 4.
    SetLibUndoInfo(channel, kUndoRecall, static_cast<uint16_t>(MemoryParam(kMemSceneLast)));
  }
  Dispatch(kLibCallbackChanged, 0, flags & kUndoChangedFlags);
  return kOk;
}

// ---------------------------------------------------------------------------------------------
// Delivery

int CSceneMemory::DeliverParamsWithEnableCore(uint16_t unit, uint32_t flags, bool enable,
                                              const uint8_t* block) {
  // The surround mode is read before the base class delivers, because the delivery may overwrite
  // it and the follow-ups need the old value to detect a change.
  const CElement* surround = Element(kSceneSurroundMode);
  const int32_t surroundBefore = surround ? surround->GetIndParam(0, kSurroundMode) : 0;
  const int result = CCollectionBase::DeliverParamsWithEnableCore(unit, flags, enable, block);
  CMixerMemory& mixer = GetMixerMemory();
  // The follow-ups write to live elements, so they run only when the delivery succeeded, was
  // enabled and went into the edit buffer. A delivery into another image, as RecallToBuffer makes,
  // skips them.
  if (result == kOk && enable && mixer.GetCurrentSceneBase() == mixer.GetEditBufferBase()) {
    DeliverLiveFollowUps(block, surroundBefore, flags);
  }
  return result;
}

void CSceneMemory::DeliverLiveFollowUps(const uint8_t* image, int32_t surroundBefore,
                                        uint32_t flags) {
  CMixerMemory& mixer = GetMixerMemory();
  CElement** elements = Elements();
  // The links first follow the delivered image. Recall goes over them again afterwards, when it
  // recalls the linked patches or sets a missing link to 0.
  SetCurrentInPatch(GetInPatchFromBuffer(image));
  SetCurrentOutPatch(GetOutPatchFromBuffer(image));
  const auto mask = mixer.TakeSwitch(CMixerMemory::kSwitchEditFlagMask, true);

  // Linked AUX pans follow the channel pans; the channels whose pan changed are marked.
  CElement* panLink = Element(kScenePanLink);
  CElement* pan = Element(kInputChannelPan);
  CElement* auxPan = Element(kInputAUXPan);
  for (uint32_t k = 0; k < kNumAUXPanLinks && panLink && pan && auxPan; ++k) {
    // The index k selects both the link switch and the AUX pan parameter it governs; a switch with
    // a value other than 1 leaves its AUX pans as delivered.
    if (panLink->GetIndParam(0, k) != 1) continue;
    int32_t before[kNumInputs];
    // The block copy overwrites all channels at once, so the old values are kept to tell which
    // ones really moved.
    for (uint32_t c = 0; c < kNumInputs; ++c) before[c] = auxPan->GetIndParam(c, k);
    if (auxPan->CopyIndParamBlock(kInputChannelPan, kChannelPan, kInputAUXPan, k) != kOk) continue;
    for (uint32_t c = 0; c < kNumInputs; ++c) {
      // If channel 5 went from 10 to 20 and channel 6 stayed at 0, channel 5 is marked dirty and
      // channel 6 is not.
      if (auxPan->GetIndParam(c, k) != before[c]) auxPan->SetIndParamDirty(c, k, flags);
    }
  }

  mem_ResetAllFaderGroupInput(elements, flags);
  mem_ResetAllFaderGroupOutput(elements, flags);
  mem_ResetAllMuteGroupInput(elements, flags);
  mem_ResetAllMuteGroupOutput(elements, flags);

  if (CElement* surround = Element(kSceneSurroundMode)) {
    const int32_t mode = surround->GetIndParam(0, kSurroundMode);
    // The group proc runs on a change of mode alone; a scene with the same surround mode does not
    // trigger it.
    if (mode != surroundBefore) surround->ExecGroupProc(0, kSurroundMode, mode, flags);
  }

  const CElement* panMode = Element(kScenePanMode);
  CElement* keySelect = Element(kBackupKeySelect);
  // The pan link choice of the key select is taken back to 0 while the channel pan mode is not 0.
  // Other choices are kept.
  if (panMode && keySelect && panMode->GetIndParam(0, kPanModeChannel) != 0 &&
      keySelect->GetIndParam(0, kKeySelectPanLink) == 1) {
    keySelect->SetIndParamAndDirty(0, kKeySelectPanLink, 0, flags);
  }

  if (mem_FaderSoloReleaseEnable(elements)) {
    const CElement* fader = Element(kInputFader);
    CElement* solo = Element(kSetupSoloChOn);
    for (uint32_t c = 0; c < kNumInputs && fader && solo; ++c) {
      // With solo release enabled, a channel delivered with its fader at any value but 0 loses its
      // solo. A fader at 0 keeps the solo as it was. The group masters below follow the same rule.
      if (fader->GetIndParam(c, kFader) != 0) {
        solo->SetIndParamAndDirty(c, kSoloChOn, 0, flags | kSoloReleaseFlag);
      }
    }
    const CElement* master = Element(kInFaderGrpMaster);
    CElement* groupSolo = Element(kSetupGroupSoloChOn);
    for (uint32_t g = 0; g < kNumInputFaderGroups && master && groupSolo; ++g) {
      if (master->GetIndParam(g, 0) != 0) {
        groupSolo->SetIndParamAndDirty(g, 0, 0, flags | kSoloReleaseFlag);
      }
    }
  }
}

int CSceneMemory::DeliverImage(uint16_t unit, uint32_t flags, const uint8_t* image,
                               bool converted) {
  // The present state is ORed in, so an image that needed no conversion does not switch off
  // forcing that a caller has already set.
  const auto forced = TakeGroupProcForced(converted || IsGroupProcForced());
  return DeliverParamsWithEnableCore(unit, flags, true, image);
}

int CSceneMemory::DeliverParams(uint16_t module, uint16_t channel, uint16_t raw, uint32_t flags) {
  // The element table is chosen before the delivery, because the elements looked up there depend
  // on it.
  SwitchElementTable(module);
  return DeliverParamsWithEnable(channel, raw, flags, true);
}

int CSceneMemory::DeliverParamsWithEnable(uint16_t channel, uint16_t raw, uint32_t flags,
                                          bool readFile) {
  if (!IsInitialized()) return kNotAvailable;
  if (raw > kLastSceneSlot) return kOutOfRange;
  bool converted = false;
  // Without readFile the caller must have left an expanded image in current_; it is then delivered
  // as one that was not converted.
  if (readFile) {
    const uint16_t file = GetFileIDFromRawLib(raw);
    // An empty file would leave whatever the buffer holds to be delivered.
    if (!FileHasData(file)) return kInvalidCheckSum;
    const int read = ReadFileWithExpand(file, current_, converted);
    if (read != kOk) return read;
  }
  return DeliverImage(channel, flags, current_, converted);
}

// Setup preference 15 puts the initial data's input faders at nominal, except where the filter
// keeps a channel's fader.
void CSceneMemory::ApplyInitialFaders(uint8_t* image, bool live, uint32_t flags) {
  if (Preference(kPrefInitialDataNominal) == 0) return;
  CElement* fader = Element(kInputFader);
  if (!fader) return;
  const DeliverFilterProc filter = GetDeliverFilter();
  for (uint32_t c = 0; c < kNumInputs; ++c) {
    // There are two ways to the same level. For an image that is not live the value is written
    // straight into the bytes and the filter is not asked. For the live memory it goes through the
    // element, and image is not used, so Recall can pass null.
    if (!live) {
      uint32_t offset = 0, size = 0, bit = 0;
      // The offset counts from the start of the image; a channel without a scene address is left
      // alone.
      if (fader->GetIndSceneParamAddressOffset(c, kFader, offset, size, bit) == kOk) {
        mem_PutBE16(image + offset, static_cast<uint16_t>(kNominalFader));
      }
      continue;
    }
    if (filter && !filter(Elements(), kInputFader, kFader, c, kNominalFader, flags)) continue;
    // The fader is marked dirty only after the value was taken, so a refused write is not
    // announced.
    if (fader->SetIndParam(c, kFader, kNominalFader, kDirtyAll) == kOk) {
      fader->SetIndParamDirty(c, kFader, flags);
    }
  }
}

// ---------------------------------------------------------------------------------------------
// Store

int CSceneMemory::Store(uint16_t module, uint16_t channel, uint16_t slot, uint32_t flags) {
  // Three buffers are in use at once from here on: snapshot_ holds the new scene expanded,
  // current_ holds it compressed, and file_ holds the old block. A step added in between must not
  // reuse them.
  if (!IsInitialized()) return kNotAvailable;
  if (slot >= kNumScene) return kOutOfRange;
  if (IsReadOnly(slot)) return kReadOnly;
  const bool hadData = HasValidData(slot);
  // Protection counts only for a slot that holds data; an empty one can be stored to.
  if (hadData && GetProtect(slot)) return kProtected;

  SetLibNumberNow(channel, slot);
  // The new block is made and its room checked before anything changes.
  int result = CollectParamsToBuffer(module, channel, snapshot_, false);
  if (result != kOk) return result;
  const uint32_t length = CompressToBuffer(snapshot_, current_);
  if (length == 0) return kOutOfRange;
  result = CheckMemoryAvailable(slot, length);
  if (result != kOk) return result;

  const uint16_t file = PrimaryFile(slot);
  // Slot 0 is the undo data itself, so it has no earlier scene to save. For other slots the old
  // scene is copied before the write, and a failed copy ends the store with the slot unchanged.
  if (hadData && slot != 0) {
    result = CopyScene(file, kUndoFile);
    if (result != kOk) return result;
    Dispatch(kLibCallbackChanged, 0, flags & kUndoChangedFlags);
  }
  SetLibUndoInfo(channel, kUndoStore, slot);

  // The previous block waits in the file buffer until the new one is in place everywhere.
  uint32_t previous = 0;
  // For an empty slot previous stays 0, and the way back below uses that to choose between
  // rewriting the old block and emptying the slot.
  if (hadData && slot != 0) {
    result = ReadWholeFile(file, file_, GetWorkSize(), previous);
    if (result != kOk) return result;
  }
  // Slot 0 is compressed again from the expanded snapshot; the other slots take the block already
  // compressed in current_.
  result = slot == 0 ? WriteFileWithCompress(kUndoFile, snapshot_)
                     : WriteIfSpaceAvailable(file, length, current_);
  if (result != kOk) return result;
  // In auto mode the slot and its shadow copy must start out alike, since ResetEditMark later
  // reads a difference between them as an edit. That is why a failed shadow write also takes back
  // the primary one.
  if (slot != 0 && IsSceneAutoMode()) {
    result = WriteIfSpaceAvailable(ShadowFile(slot), length, current_);
    if (result != kOk) {
      // The slot gets its previous scene back; the undo data stays as it is.
      if (previous != 0) {
        (void)WriteIfSpaceAvailable(file, previous, file_);  // it fitted before
      } else {
        FillZero(GetRawLib(slot));
      }
      return result;
    }
  }

  // The last number and the edit mark change only after all the writes succeeded. The live scene
  // then equals the stored one, so it counts as unedited.
  SetLibNumberLast(channel, slot);
  SetEditFlag(0);
  CallStoreCallback(module, channel, slot, flags);
  ClearGlobalPasteUndo();
  return kOk;
}

// ---------------------------------------------------------------------------------------------
// Recall

int CSceneMemory::Recall(uint16_t module, uint16_t channel, uint16_t slot, uint32_t flags) {
  // Slot 0 is the undo slot, so recalling it is an undo, with its own handling of links and edit
  // mark.
  if (slot == 0) return Undo(module, channel, 0, flags);
  if (!IsInitialized()) return kNotAvailable;
  if (!HasValidData(slot)) return kInvalidCheckSum;
  if (slot >= kNumScene) return kOutOfRange;

  SetLibNumberNow(channel, slot);
  // The live state is taken before the delivery changes it; StoreToUndoAsRecall writes this
  // snapshot once the delivery is done.
  int result = CollectParamsToBuffer(module, channel, snapshot_, true);
  if (result != kOk) return result;
  const bool autoMode = (flags & kRecallAutoMode) != 0;
  if (autoMode) {
    // The backup to the shadow copy also needs the live state from before the delivery. If it
    // fails, the recall ends with no value delivered.
    result = BackupToShadow();
    if (result != kOk) return result;
  }

  const uint32_t deliverFlags = flags & kDeliverFlagsMask;
  bool fromShadow = false;
  {
    // Recalling, the recall-safe filter and the shadow choice hold for the delivery, and come
    // back as they were on both ways out.
    const RecallingScope recalling(*this);
    const auto filter = TakeDeliverFilter(mem_SceneRecallSafe);
    // RecallFromShadow is asked only in auto mode; otherwise the primary copy is used for this
    // recall whatever useShadow_ held before.
    const ScopedSwitch<bool> shadow(useShadow_, autoMode && RecallFromShadow(slot));
    // A scene that cannot be read changes nothing: no value was delivered.
    const uint16_t file = GetFileIDFromRawLib(GetRawLib(slot));
    bool converted = false;
    result = FileHasData(file) ? ReadFileWithExpand(file, current_, converted) : kInvalidCheckSum;
    if (result != kOk) return result;
    SwitchElementTable(module);
    result = DeliverImage(channel, deliverFlags, current_, converted);
    // This has to follow the delivery, which would overwrite the nominal levels, and stay inside
    // the scope, where the recall-safe filter can still keep a channel's fader.
    if (slot == kInitialDataSlot) ApplyInitialFaders(nullptr, true, deliverFlags);
    // The choice is copied out because useShadow_ returns to its old value at the closing brace,
    // while ResetEditMark needs it later.
    fromShadow = useShadow_;
  }

  // This must come before SetLibNumberLast, because the undo information records the scene that
  // was last recalled until now.
  StoreToUndoAsRecall(channel, flags, false);
  // The callback gets the caller's full flags, not the reduced set used for the delivery.
  CallRecallCallback(module, channel, slot, flags);
  RecallLinkedPatchLibrary(slot, flags);
  if (result == kOk) SetLibNumberLast(channel, slot);
  ResetEditMark(slot, flags, fromShadow);
  StartSceneFade(flags);
  return result;
}

int CSceneMemory::RecallToBuffer(uint16_t module, uint16_t channel, uint16_t slot, uint8_t* image) {
  if (!IsInitialized() || !image) return kNotAvailable;
  if (slot < kInitialDataSlot || slot > kLastSceneSlot) return kOutOfRange;
  if (!HasValidData(slot)) return kInvalidCheckSum;
  bool converted = false;
  // The primary file is read even in scene auto mode; the shadow copy plays no part here.
  int result = ReadFileWithExpand(PrimaryFile(slot), current_, converted);
  if (result != kOk) return result;
  // With the scene base at image, the edit buffer test in DeliverParamsWithEnableCore fails, and
  // so no follow-up touches the live memory. The scope below stays within the life of this
  // setting.
  const auto base = GetMixerMemory().TakeCurrentSceneBase(image);
  {
    const auto forced = TakeGroupProcForced(converted || IsGroupProcForced());
    const RecallingScope recalling(*this);
    result = DeliverParamsFromBuffer(module, channel, 0, current_);
  }
  if (slot == kInitialDataSlot) ApplyInitialFaders(image, false, 0);
  return result;
}

// ---------------------------------------------------------------------------------------------
// Undo

int CSceneMemory::Undo(uint16_t module, uint16_t channel, uint16_t slot, uint32_t flags) {
  if (!IsInitialized()) return kNotAvailable;
  if (slot >= kNumScene) return kOutOfRange;
  if (!FileHasData(kUndoFile)) return kNotAvailable;

  SetLibNumberNow(channel, slot);
  // The live state must be collected before the undo data is delivered over it, as it becomes the
  // next undo data.
  int result = CollectParamsToBuffer(module, channel, snapshot_, true);
  if (result != kOk) return result;
  // An empty slot links no patch: the links stay 0.
  uint8_t inLink = 0, outLink = 0;
  (void)GetInPatch(slot, inLink);
  (void)GetOutPatch(slot, outLink);
  // The kind and number are read now, as are the links above, because StoreToUndoAsRecall replaces
  // the undo information before they are used.
  const int32_t undoKind = MemoryParam(kMemParamUndoKind);
  const int32_t undoNumber = MemoryParam(kMemParamUndoNumber);

  {
    const RecallingScope recalling(*this);
    // Unlike Recall, this puts no recall-safe filter in place, so the delivery runs under whatever
    // filter is already set.
    result = DeliverParams(module, channel, 0, flags & kDeliverFlagsMask);
  }
  if (result != kOk) return result;
  // What was live before becomes the undo data, so that a second undo redoes.
  result = StoreToUndoAsRecall(channel, flags, true);
  if (result != kOk) return result;
  Dispatch(kLibCallbackRecall, slot, flags, module, channel);

  // A linked patch that cannot be recalled leaves the live patch as it is.
  CMixerMemory& mixer = GetMixerMemory();
  const uint32_t patchFlags = flags & kPatchFlagsMask;
  struct Side {
    uint8_t link;
    uint16_t library;
    uint32_t memoryElement;
    bool input;
  };
  for (const Side& side : {Side{inLink, kLibraryInPatch, kBackupMemoryInPatch, true},
                           Side{outLink, kLibraryOutPatch, kBackupMemoryOutPatch, false}}) {
    CLibraryBase* patches = mixer.GetLibrary(side.library);
    if (side.link == 0) {
      // A link of 0 recalls no patch; the live patch stays and just the link is cleared.
      side.input ? SetCurrentInPatch(0) : SetCurrentOutPatch(0);
      continue;
    }
    const CElement* memory = Element(side.memoryElement);
    // If the patch library's own undo data came from a recall, undoing it brings back the patch as
    // it was live, edits included. That recall is of slot 0, so the link is then set by hand. With
    // link 3, this means Recall of 0 and link 3; otherwise patch 3 itself is recalled.
    const bool patchRecalled = memory && memory->GetIndParam(0, kMemParamUndoKind) == kUndoRecall;
    if (patchRecalled) {
      if (patches) (void)patches->Recall(0, 0, 0, patchFlags);
      side.input ? SetCurrentInPatch(side.link) : SetCurrentOutPatch(side.link);
    } else if (patches) {
      (void)patches->Recall(0, 0, side.link, patchFlags);
    }
  }
  SetLibNumberLast(channel, 0);

  // The edit mark can be judged only if the undone recall had replaced a numbered scene that still
  // exists. If scene 4 was live before, the restored image is compared with stored scene 4. After
  // a redo the kind is kUndoRecallUndo and the mark becomes 0.
  const bool named = undoKind == kUndoRecall && undoNumber >= 1 && undoNumber <= kLastSceneSlot &&
                     HasValidData(static_cast<uint16_t>(undoNumber));
  SetEditFlag(named && DiffersOutsideGroupLevels(static_cast<uint16_t>(undoNumber)) ? 1 : 0);
  return kOk;
}

bool CSceneMemory::DiffersOutsideGroupLevels(uint16_t slot) {
  // This overwrites current_. A scene that cannot be read counts as not different, which leaves
  // the edit mark off.
  if (ReadFileWithExpand(PrimaryFile(slot), current_) != kOk || !liveImage_) return false;
  struct Range {
    uint32_t start, end;
  };
  Range ranges[std::size(kGroupLevels)] = {};
  size_t count = 0;
  for (const GroupLevels& g : kGroupLevels) {
    const CElement* e = Element(g.element);
    // An element that is absent, has no channels or lacks the first parameter gives no range, so
    // its bytes are compared like all others.
    if (!e || e->GetNumChannels() == 0 || g.firstParam >= e->GetNumParams()) continue;
    uint32_t start = 0, last = 0, size = 0, bit = 0;
    const uint32_t lastParam = e->GetNumParams() - 1;
    if (e->GetIndSceneParamAddressOffset(0, g.firstParam, start, size, bit) != kOk ||
        e->GetIndSceneParamAddressOffset(0, lastParam, last, size, bit) != kOk) {
      continue;
    }
    // The end is exclusive. With the first level at offset 100, the last parameter at 140 and a
    // block size of 80 there, bytes 100 to 219 are ignored.
    ranges[count++] = {start, last + e->GetIndParamBlockSize(lastParam)};
  }
  // For an image of 1000 bytes, indexes 0 to 997 are compared.
  const uint32_t compared = GetDataSize() - 2;  // the checksum word aside
  for (uint32_t i = 0; i < compared; ++i) {
    if (current_[i] == liveImage_[i]) continue;
    bool groupLevel = false;
    for (size_t r = 0; r < count && !groupLevel; ++r) {
      // Only bytes that differ are looked up in the ranges, and the first one outside them settles
      // the answer.
      groupLevel = i >= ranges[r].start && i < ranges[r].end;
    }
    if (!groupLevel) return true;
  }
  return false;
}

// ---------------------------------------------------------------------------------------------
// Clear

int CSceneMemory::Clear(uint16_t slot, uint32_t flags) {
  if (!IsInitialized()) return kNotAvailable;
  if (slot >= kNumScene) return kOutOfRange;
  if (!HasValidData(slot)) return kInvalidCheckSum;
  if (IsReadOnly(slot)) return kReadOnly;
  if (GetProtect(slot)) return kProtected;

  SetLibNumberNow(0, slot);
  const uint16_t raw = GetRawLib(slot);
  // The old content goes to the undo data before the slot is emptied. A content that cannot be
  // expanded is cleared without touching the undo data.
  if (slot != 0 && ReadFileWithExpand(PrimaryFile(slot), snapshot_) == kOk) {
    // If the undo data cannot be written, the slot keeps its content and nothing is cleared.
    const int result = CopyToUndoMemory(snapshot_);
    if (result != kOk) return result;
    SetLibUndoInfo(0, kUndoClear, slot);
  }
  const int truncated = FillZero(raw);
  if (truncated != kOk) return truncated;
  // The shadow copy is emptied with its slot; its result is not part of the answer.
  if (slot != 0 && IsSceneAutoMode()) FillZero(static_cast<uint16_t>(raw + kShadowOffset));
  Dispatch(kLibCallbackClear, slot, flags);
  ClearGlobalPasteUndo();
  return kOk;
}

// ---------------------------------------------------------------------------------------------
// A caller's block

int CSceneMemory::DeliverParamsExpandFromBuffer(uint16_t module, uint16_t channel, uint32_t flags,
                                                const uint8_t* block, uint32_t size, bool prePost) {
  if (!IsInitialized()) return kNotAvailable;
  // The lower bound leaves room for the block's fixed parts, and the upper one keeps the copy
  // within the work buffer file_.
  if (!block || size < kBlockOverhead || size > GetWorkSize()) return kWrongDataSize;
  std::memcpy(file_, block, size);
  bool converted = false;
  const int result = ExpandConvertSceneToBuffer(file_, size, current_, converted);
  if (result != kOk) return result;
  // prePost decides whether this counts as a recall with undo data and the recall-safe filter, or
  // as a plain delivery.
  return RecallImage(module, channel, flags, converted, prePost);
}

// The image is not a parameter: it must already be expanded in current_, where
// DeliverParamsExpandFromBuffer leaves it.
int CSceneMemory::RecallImage(uint16_t module, uint16_t channel, uint32_t flags, bool converted,
                              bool withUndo) {
  // A recall with undo passes the recall-safe filter, as a recall of a stored scene does.
  return RecallRecord(module, channel, flags, current_, converted, withUndo,
                      withUndo ? mem_SceneRecallSafe : GetDeliverFilter());
}

int CSceneMemory::RecallFromBufferPreProc(uint16_t module, uint16_t channel,
                                          const uint8_t* /*buffer*/, uint32_t /*flags*/) {
  // First half of a pair: the snapshot taken here is what RecallFromBufferPostProc writes to the
  // undo data, so snapshot_ must stay untouched in between.
  return CollectParamsToBuffer(module, channel, snapshot_, true);
}

int CSceneMemory::RecallFromBufferPostProc(int result, uint16_t /*module*/, uint16_t channel,
                                           const uint8_t* buffer, uint32_t flags) {
  // A failed delivery keeps the old undo data and starts no fade; its code is passed on.
  if (result != kOk) return result;
  StoreToUndoAsRecall(channel, flags, false);
  if (buffer) RecallLinkedPatchLibrary(buffer, flags);
  StartSceneFade(flags);
  return kOk;
}

// ---------------------------------------------------------------------------------------------
// Patch links, the edit mark and the scene fade

void CSceneMemory::RecallLinkedPatchLibrary(const uint8_t* header, uint32_t flags) {
  uint8_t in = GetInPatchFromBuffer(header);
  uint8_t out = GetOutPatchFromBuffer(header);
  // A link beyond the patch range counts as no link, so it is cleared and not recalled.
  if (in > kMaxPatchLink) in = 0;
  if (out > kMaxPatchLink) out = 0;
  CMixerMemory& mixer = GetMixerMemory();
  const uint32_t patchFlags = flags & kPatchFlagsMask;
  if (in != 0) {
    if (CLibraryBase* patches = mixer.GetLibrary(kLibraryInPatch)) {
      (void)patches->Recall(0, 0, in, patchFlags);
    }
  } else {
    SetCurrentInPatch(0);
  }
  if (out != 0) {
    if (CLibraryBase* patches = mixer.GetLibrary(kLibraryOutPatch)) {
      (void)patches->Recall(0, 0, out, patchFlags);
    }
  } else {
    SetCurrentOutPatch(0);
  }
}

void CSceneMemory::RecallLinkedPatchLibrary(uint16_t slot, uint32_t flags) {
  uint8_t header[kBlockHeaderSize] = {};
  // An empty or out-of-range slot leaves the header all zeros, which reads as no links and clears
  // both.
  if (slot < kNumScene && HasValidData(slot)) ReadHeader(slot, header);
  RecallLinkedPatchLibrary(header, flags);
}

void CSceneMemory::ResetEditMark(uint16_t slot, uint32_t /*flags*/, bool fromShadow) {
  // A scene recalled from its primary copy is unedited by definition. Only a shadow copy can carry
  // edits that the stored scene lacks.
  if (!fromShadow || slot == 0 || slot > kLastSceneSlot) {
    SetEditFlag(0);
    return;
  }
  uint32_t primary = 0, shadow = 0;
  // The two files are compared as stored, without expanding. If either cannot be read, the mark is
  // cleared.
  if (!FileHasData(PrimaryFile(slot)) ||
      ReadWholeFile(PrimaryFile(slot), file_, GetWorkSize(), primary) != kOk ||
      ReadWholeFile(ShadowFile(slot), scratch_, GetWorkSize(), shadow) != kOk) {
    SetEditFlag(0);
    return;
  }
  bool differs = primary != shadow;
  if (!differs && GetProtect(slot)) {
    // The protect bit and the checksum are the primary's own.
    for (uint32_t i = 0; i + 2 < primary && !differs; ++i) {
      differs = i != kBlockAttributeOffset && file_[i] != scratch_[i];
    }
  } else if (!differs) {
    differs = std::memcmp(file_, scratch_, primary) != 0;
  }
  SetEditFlag(differs ? 1 : 0);
}

void CSceneMemory::StartSceneFade(uint32_t flags) {
  for (FadeTimeCallbackProc proc : fadeCallbacks_) {
    // The callbacks run in index order, and empty entries are skipped.
    if (proc) proc(flags);
  }
}

int CSceneMemory::SetFadeTimeCallbackProc(uint32_t index, FadeTimeCallbackProc proc) {
  if (index >= kNumFadeCallbacks) return kOutOfRange;
  // Passing null empties the entry; a callback set earlier at this index is replaced.
  fadeCallbacks_[index] = proc;
  return kOk;
}

// ---------------------------------------------------------------------------------------------
// Touch safe

void CSceneMemory::GetFrontLayerFaders(std::array<TouchFader, kNumTouchSensors>& faders) {
  for (uint32_t sensor = 0; sensor < kNumTouchSensors; ++sensor) {
    uint32_t element = 0, channel = 0, param = 0;
    if (mem_GetTouchParam(sensor, &element, &channel, &param) == kOk) {
      faders[sensor] = TouchFader{element, param, channel, true};
    } else {
      // A sensor without a fader is reset to the default entry, so that no old mapping disturbs
      // the comparison of whole layers in WrapupTouchSafe.
      faders[sensor] = TouchFader{};
    }
  }
}

// Remembers the values under the touched faders for WrapupTouchSafe to put back. A second call
// discards what the first one remembered.
void CSceneMemory::PrepareTouchSafe() {
  touchSafe_ = TouchSafe{};
  const CElement* sensors = Element(kFaderTouchSens);
  if (!sensors) return;
  for (uint32_t s = 0; s < kNumTouchSensors; ++s) {
    if (sensors->GetIndParam(s, kFaderTouch) == 0) continue;
    touchSafe_.marks[s] = true;
    ++touchSafe_.touched;
  }
  if (touchSafe_.touched == 0) return;
  // All sensors are mapped, not just the touched ones, because the layer is later compared as a
  // whole.
  GetFrontLayerFaders(touchSafe_.faders);
  for (uint32_t s = 0; s < kNumTouchSensors; ++s) {
    const TouchFader& f = touchSafe_.faders[s];
    const CElement* e = f.valid ? Element(f.element) : nullptr;
    if (touchSafe_.marks[s] && e) touchSafe_.values[s] = e->GetIndParam(f.channel, f.param);
  }
}

void CSceneMemory::WrapupTouchSafe() {
  if (touchSafe_.touched != 0) {
    std::array<TouchFader, kNumTouchSensors> now{};
    GetFrontLayerFaders(now);
    const bool sameLayer = now == touchSafe_.faders;
    for (uint32_t s = 0; s < kNumTouchSensors; ++s) {
      // With sensors 3 and 16 touched, both values return if the layer is the same; on another
      // layer just 16 does.
      if (!touchSafe_.marks[s] || (!sameLayer && s != kMasterTouchSensor)) continue;
      // The mapping from before is used, so a value goes back to the parameter it was read from.
      const TouchFader& f = touchSafe_.faders[s];
      CElement* e = f.valid ? Element(f.element) : nullptr;
      if (e) e->SetIndParamAndDirty(f.channel, f.param, touchSafe_.values[s], kDirtyAll);
    }
  }
  // Clearing the state makes a repeated call do nothing.
  touchSafe_ = TouchSafe{};
}

}  // namespace mem
