// TMemAPI: the one-touch patch set-ups. Each write goes the whole parameter road, so every change
// is marked for sending and reaches the console and the windows.
#include <memapi/mem_api.h>

#include <memapi/mem_api_basic_state.h>

#include <memory/element_ids.h>

#include <QMutexLocker>

#include <array>

namespace {

// clang-format off
// The input patch of input channels 0-39 as table 19 numbers the sources: AD1-AD16, ADAT1-ADAT8,
// S1-1 to S1-8, then the outputs of effects 1 to 4.
constexpr std::array<long, 40> s_tableInPatchDefault = {
    1,   2,   3,   4,   5,   6,   7,   8,   9,  10,  11,  12,  13,  14,  15,  16,
   41,  42,  43,  44,  45,  46,  47,  48,
   25,  26,  27,  28,  29,  30,  31,  32,
  121, 122, 129, 130, 137, 138, 139, 140,
};
// clang-format on

constexpr int kSlotOutputs = 16;
constexpr int kSlotChannels = 2;
constexpr int kOmniOutputs = 4;
constexpr long kFirstOmniSource = 9;
constexpr std::array<long, 2> kDigitalTwoTrackSources = {29, 30};

}  // namespace

void TMemAPI::inPatchAutoSetup() {
  QMutexLocker guard(&m_d->m_modelLock);
  for (int channel = 0; channel < int(s_tableInPatchDefault.size()); ++channel)
    (void)setIndParam(mem::kChannelInput, 0, channel, s_tableInPatchDefault[size_t(channel)],
                      dirtyAllFlags(), kPostToConsole);
}

void TMemAPI::outPatchAutoSetup() {
  QMutexLocker guard(&m_d->m_modelLock);
  for (int channel = 0; channel < kSlotChannels; ++channel)
    for (int param = 0; param < kSlotOutputs; ++param)
      (void)setIndParam(mem::kSlotOutput, param, channel, param % 8 + 1, dirtyAllFlags(),
                        kPostToConsole);
  for (int channel = 0; channel < kOmniOutputs; ++channel)
    (void)setIndParam(mem::kOmniOutput, 0, channel, channel + kFirstOmniSource, dirtyAllFlags(),
                      kPostToConsole);
  for (int channel = 0; channel < int(kDigitalTwoTrackSources.size()); ++channel)
    (void)setIndParam(mem::kDigital2trOut, 0, channel, kDigitalTwoTrackSources[size_t(channel)],
                      dirtyAllFlags(), kPostToConsole);
}
