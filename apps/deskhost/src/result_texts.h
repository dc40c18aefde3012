// What deskhost tells a user of the module's results: a sentence for every code the host
// boundary and the module's recall answer with, the code itself only as a detail behind it.
//
// Threads: any.
#pragma once

#include <platform/plugin_types.h>

#include <QString>

namespace deskhost {

// Results of a recall besides the host boundary's own codes.
inline constexpr HRESULT kRecallCancelled = 1223;  // the user cancelled it
inline constexpr HRESULT kRecallNoReply = 1460;    // the console did not answer in time

// Why an operation did not succeed, as a sentence (without the code).
QString failureReason(HRESULT result);

// The status of an ended recall: done, cancelled, or failed with its reason and code.
QString recallResultText(HRESULT result);

}  // namespace deskhost
