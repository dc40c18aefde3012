// Types shared by the memory API and everything that talks to it: the byte types of the observer
// calls, the post action of a parameter write, the sound mode, the dirty masks and the result
// codes of the console link and the documents.
//
// Result codes: kResultOk on success; the host's failure codes (kResultAborted, kResultFailure,
// kResultUnexpected) and the console link's kResultCancelled and kResultNoReply. The console
// model's own negative codes (<memory/result_codes.h>) pass through the parameter operations
// unchanged.
#pragma once

#include <QtGlobal>

// Byte and word types of the observer calls (`process(const UINT8*, int, UInt32)`).
using UINT8 = quint8;
using UInt32 = quint32;

// What a parameter write does besides storing: kPostToConsole marks a changed value for
// sending; any other value stores without the send mark. Scoped, so that no number or flag
// mask passes for it.
enum class EPostAction : int { kPostNone = 0, kPostToConsole = 1 };
inline constexpr EPostAction kPostNone = EPostAction::kPostNone;
inline constexpr EPostAction kPostToConsole = EPostAction::kPostToConsole;

// The sound mode of the session (preference 12).
enum ESoundSelector : int { kSoundStereo = 0, kSoundSurround = 1 };

namespace memapi {

// Dirty masks of the parameter road: 13 bits per (channel, parameter).
inline constexpr unsigned long kLcdFlags = 0x0008;       // the observers must be told
inline constexpr unsigned long kMdFlags = 0x0020;        // the value must be sent to the console
inline constexpr unsigned long kDirtyAllFlags = 0x1FFF;  // all 13 bits
inline constexpr unsigned long kDirtyAllWOmdFlags = 0x1FDF;  // all but the send mark

inline constexpr long kResultOk = 0;
inline constexpr long kResultFalse = 1;
inline constexpr long kResultCancelled = 1223;  // cancelled by the user
inline constexpr long kResultNoReply = 1460;    // the console did not answer within the time-out
inline constexpr long kResultOutOfMemory = 0x80000002L;
inline constexpr long kResultInvalidArgument = 0x80000003L;
inline constexpr long kResultAborted = 0x80000007L;  // cancelled or aborted dialog
inline constexpr long kResultFailure = 0x80000008L;
inline constexpr long kResultUnexpected = 0x8000FFFFL;  // e.g. a synchronisation without transport

// A write to an effect parameter word that has no display position for the unit's loaded type.
inline constexpr int kNoEffectPosition = -108;

// Observer keys the memory API reserves for its own proxies.
inline constexpr unsigned long kMeterObserverKey = 0xBEAFDEAD;
inline constexpr unsigned long kTimeCodeObserverKey = 0xDEADBEEF;

}  // namespace memapi
