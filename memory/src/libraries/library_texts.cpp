// The memory model's error texts, as the library window and the effect editors show them.
#include <cstring>

#include <memory/library.h>
#include <memory/result_codes.h>

namespace mem {
namespace {

struct CodeText {
  // The code is matched by equality and not used as an index, so entries may stand in any order
  // and gaps between codes do no harm.
  int code;
  const char* text;
};

constexpr CodeText kErrorTexts[] = {
    {kOutOfRange, "MEM:Out Of Range"},
    {kInvalidCheckSum, "MEM:Invalid Check Sum"},
    {kNotAvailable, "MEM:Not Available"},
    {kUnchanged, "MEM:Same Param"},
    {kReadOnly, "MEM:Read Only"},
    {kWrongDataSize, "MEM:Wrong Data Size"},
    {kDifferentKind, "MEM:Different Kind"},
    {kCanceled, "MEM:Canceled"},
    {kWrongVersion, "MEM:Wrong Version"},
    {kEditFlagIsSet, "MEM:Edit Flag Is Set"},
    {kProtected, "MEM:Protected"},
    {kEffectNotAvailable, "EFF:Not Available"},
    {kFileAlreadyOpened, "FILE:Already Opened"},
    {kFileClosed, "FILE:Closed"},
    {kFileWrongPermission, "FILE:Wrong Permission"},
    {kFileWrongFat, "FILE:Wrong FAT"},
    {kFileNoRoom, "FILE:No Room"},
    {kFileOutOfRange, "FILE:Out Of Range"},
    {kFileInitializedTwice, "FILE:Initialized Twice"},
    {kFileNoData, "FILE:No Data"},
    {kFileNotInitialized, "FILE:Not Initialized"},
    {kFileReadOnly, "FILE:Read Only"},
};

}  // namespace

// Searches the table from the front and answers a pointer to a string literal, which the caller
// must not free. A code without an entry gives an empty string instead of null, so GetErrorString
// can measure the result without a check.
const char* CLibraryBase::ErrorText(int code) {
  for (const CodeText& e : kErrorTexts) {
    if (e.code == code) return e.text;
  }
  return "";
}

void CLibraryBase::GetErrorString(int code, char* text) {
  const char* t = ErrorText(code);
  // The extra byte carries the terminating zero. The caller's buffer must hold the longest text,
  // "FILE:Initialized Twice", 22 characters and so 23 bytes; a code without an entry writes the
  // terminator alone.
  std::memcpy(text, t, std::strlen(t) + 1);
}

}  // namespace mem
