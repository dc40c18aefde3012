// The console's own traffic: its ping, meter data for the groups the editor asked for, and
// time code.
#include <console/console_sim.h>

#include <algorithm>

#include <memapi/sysex_messages.h>

namespace console {

namespace {

// Channels of a group, as the meter request counts them (matrix groups have none).
constexpr int kMaxMeterChannels = 40;

// A moving synthetic level on the meter scale (0-4,095): a triangle whose period differs from
// slot to slot, so that neighbouring meters do not move together.
std::array<uint8_t, 2> levelAt(int slot, SimTime now) {
  using namespace std::chrono;
  const auto ms = duration_cast<milliseconds>(now.time_since_epoch()).count();
  // Gives half periods from 700 to 1,548 ms, repeating every 17 slots.
  const long period = 700 + 53 * (slot % 17);
  const long phase = (ms + 97 * slot) % (2 * period);
  // For slot 0 at 1,050 ms the phase is past 700, so the level is falling: 350 * 4095 / 700 gives
  // 2,047, sent as the 7-bit halves 15 and 127.
  const long v = (phase < period ? phase : 2 * period - phase) * 4095 / period;
  return {static_cast<uint8_t>((v >> 7) & 0x7F), static_cast<uint8_t>(v & 0x7F)};
}

}  // namespace

void CConsoleSim::setTiming(const Timing& timing) {
  timing_ = timing;
  const SimDuration least = std::chrono::milliseconds(1);
  // A zero interval would keep nextDue at the present and the link's worker would never rest;
  // sendTimeCode also divides by the time code interval. The ping interval is not raised, as zero
  // or less turns the ping off.
  timing_.meterInterval = std::max(timing_.meterInterval, least);
  timing_.timeCodeInterval = std::max(timing_.timeCodeInterval, least);
}

void CConsoleSim::sendPing() {
  send(memapi::buildConsolePing(device_));
}

// Sends whatever is due. Each next time is counted from now, so a late tick sends one message
// instead of catching up on the missed ones.
void CConsoleSim::tick(SimTime now) {
  if (timing_.pingInterval > SimDuration::zero() && now >= nextPing_) {
    sendPing();
    nextPing_ = now + timing_.pingInterval;
  }
  // Expired groups go before the meters are sent, so they get no further data.
  std::erase_if(meterGroups_, [&](const auto& g) { return now - g.second > timing_.meterTimeout; });
  if (!meterGroups_.empty() && now >= nextMeters_) {
    sendMeters(now);
    nextMeters_ = now + timing_.meterInterval;
  }
  if (timeCodeRunning_ && now >= nextTimeCode_) {
    sendTimeCode(now);
    nextTimeCode_ = now + timing_.timeCodeInterval;
  }
}

// The earliest time at which tick has work, or the maximum if there is none. The extra
// SimDuration(1) is needed because tick removes a group only when its age exceeds the timeout; at
// the exact timeout it would remove nothing and be due again at once.
SimTime CConsoleSim::nextDue() const {
  SimTime due = SimTime::max();
  if (timing_.pingInterval > SimDuration::zero()) due = std::min(due, nextPing_);
  if (!meterGroups_.empty()) {
    due = std::min(due, nextMeters_);
    for (const auto& g : meterGroups_)
      due = std::min(due, g.second + timing_.meterTimeout + SimDuration(1));
  }
  if (timeCodeRunning_) due = std::min(due, nextTimeCode_);
  return due;
}

void CConsoleSim::sendMeters(SimTime now) {
  for (const auto& [key, requested] : meterGroups_) {
    // The key packs four bytes: 0x01020320 means type 1, group 2, first channel 3 and 32 channels.
    const auto type = static_cast<uint8_t>(key >> 24);
    const auto group = static_cast<uint8_t>(key >> 16);
    const auto first = static_cast<uint8_t>(key >> 8);
    const int count = std::min<int>(key & 0xFF, kMaxMeterChannels);
    if (count == 0) continue;
    std::vector<uint8_t> readings;
    readings.reserve(2 * size_t(count));
    const int slot = memapi::meterSlot(type, group, first);
    for (int c = 0; c < count; ++c) {
      const auto r = levelAt(slot + c, now);
      readings.insert(readings.end(), r.begin(), r.end());
    }
    send(memapi::buildMeterData(device_, type, group, first, readings));
  }
}

void CConsoleSim::sendTimeCode(SimTime now) {
  using namespace std::chrono;
  const auto elapsed = now - timeCodeStart_;
  const auto whole = duration_cast<seconds>(elapsed);
  const auto secs = whole.count();
  // Whole intervals within the current second: at 3,661.5 s with a 40 ms interval the time is
  // 1:01:01, frame 12.
  const auto frame = (elapsed - whole) / timing_.timeCodeInterval;
  const std::array<uint8_t, 5> tc = {0, static_cast<uint8_t>((secs / 3600) % 24),
                                     static_cast<uint8_t>((secs / 60) % 60),
                                     static_cast<uint8_t>(secs % 60), static_cast<uint8_t>(frame)};
  send(memapi::buildTimeCodeData(device_, tc));
}

std::vector<uint32_t> CConsoleSim::meterGroups() const {
  std::vector<uint32_t> keys;
  for (const auto& g : meterGroups_) keys.push_back(g.first);
  return keys;
}

}  // namespace console
