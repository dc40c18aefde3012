// An effect unit's parameter words, type and tempo reach the effect model from the console and
// from files. This target formats every address offset of an arbitrary buffer and runs the tempo
// operations on it: every text must stay within its nine bytes and end with a zero, every tempo
// within 25-300, whatever the words hold.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include <memory/effect_types.h>

#include "effects/effect_tempo.h"
#include "effects/effect_text.h"

namespace {

using namespace mem;

// Layout of an input: the buffer (70 bytes), the tempo base (66 bytes), then the sampling rate,
// frame-rate code, requested tempo (2 bytes) and the offset and value (1 + 4 bytes) of a write.
constexpr size_t kInputSize = sizeof(FX_PRM) + sizeof(FxTempoBase) + 1 + 1 + 2 + 1 + 4;

void check(bool condition) {
  if (!condition) std::abort();
}

// A text that a call reported as written: the ninth byte is zero; on failure it is untouched.
void checkText(const char (&text)[kFxTextSize + 1], int result) {
  check(text[kFxTextSize] == '#');  // the guard byte behind the buffer
  if (result & kFxSuccess) check(text[8] == '\0');
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < kInputSize) return 0;
  FX_PRM prm;
  FxTempoBase base;
  std::memcpy(&prm, data, sizeof prm);
  data += sizeof prm;
  std::memcpy(&base, data, sizeof base);
  data += sizeof base;
  FxDispEnv env;
  env.currentFs = data[0] % 6;  // beyond 0-3 now and then
  env.timeRefFrames = data[1] % 8;
  const int bpm = static_cast<int16_t>(data[2] | data[3] << 8);
  const int offset = data[4] % 34;
  int32_t value;
  std::memcpy(&value, data + 5, sizeof value);
  // Mostly the 68 types, sometimes beyond.
  if (prm.type >= 72) prm.type = static_cast<uint8_t>(prm.type % 68);

  for (int i = -1; i <= kFxPrmWords; ++i) {
    char text[kFxTextSize + 1];
    std::memset(text, '#', sizeof text);
    checkText(text, GetDispPrmData(i, prm, std::span<char, kFxTextSize>(text, kFxTextSize), env));
    std::memset(text, '#', sizeof text);
    checkText(text, GetDispPrmName(prm.type, i, std::span<char, kFxTextSize>(text, kFxTextSize)));
    int32_t v;
    GetDispPrmValue(i, prm, &v, env);
    GetDispPrmMax(prm.type, i, &v, env);
  }

  FxElementWrites writes;
  FX_PRM work = prm;
  SyncStart(0, &work, writes);
  writes.clear();
  work = prm;
  CheckTempoPrm(0, offset, value, &work, base.bpm, writes);
  check(writes.size() <= FxElementWrites::kCapacity);
  work = prm;
  if (UpdateTempoData(bpm, &work, base) == kFxSuccess)
    check(work.bpm >= kFxBpmMin && work.bpm <= kFxBpmMax);
  writes.clear();
  fx_InitTempoPrmBase(0, prm, writes);
  check(writes.size() == kFxPrmWords + 1);
  return 0;
}
