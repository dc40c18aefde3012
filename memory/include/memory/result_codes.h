// Result codes of the console memory model. Every operation answers one of these as an int;
// reads never fail. The library texts for them live with the library base.
#pragma once

namespace mem {

enum ResultCode : int {
  kOk = 0,
  kOutOfRange = -1,          // element, channel, parameter, slot or value outside its range
  kInvalidCheckSum = -2,     // slot without valid data; imported data with a bad checksum
  kNotAvailable = -3,        // no data, not initialised, incompatible block
  kUnchanged = -4,           // value already stored, or refused by an element proc
  kReadOnly = -5,            // read-only slot, preset, or redirected scene base
  kWrongDataSize = -6,       // block of the wrong size
  kDifferentKind = -7,       // block for another module kind
  kCanceled = -8,
  kWrongVersion = -9,        // unknown or newer block version
  kEditFlagIsSet = -10,      // locked by the automix
  kProtected = -11,          // slot protected
  kEffectNotAvailable = -12,
  kEffectIncompatible = -14,
  kNotEnoughMemory = -15,
  kDestinationTooSmall = -16,
  kNoData = -17,
};

// Sector file system.
enum FileResultCode : int {
  kFileAlreadyOpened = -1001,
  kFileClosed = -1002,
  kFileWrongPermission = -1003,
  kFileWrongFat = -1004,
  kFileNoRoom = -1005,
  kFileOutOfRange = -1006,
  kFileInitializedTwice = -1007,
  kFileNoData = -1008,
  kFileNotInitialized = -1009,
  kFileReadOnly = -1010,
};

}  // namespace mem
