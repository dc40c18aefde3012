// The console's receive path: what it does with each message of the editor.
#include <console/console_sim.h>

#include <memapi/bulk_categories.h>
#include <memapi/library_functions.h>
#include <memapi/sysex_messages.h>
#include <memapi/sysex_parse.h>
#include <memory/automix_library.h>
#include <memory/element.h>
#include <memory/element_ids.h>
#include <memory/param_ids.h>
#include <memory/mixer_memory.h>

#include "console_model.h"

namespace console {

using memapi::SysexMessage;
using Received = CConsoleSim::Received;

namespace {

// A store into the automix store: its current automix data, packed.
void storeCurrentAutomix(mem::CAutomixLibrary& automix, uint16_t slot) {
  // The buffer is sized for the largest packed result; size then tells how much of it is used. If
  // packing fails, nothing is stored.
  std::vector<uint8_t> packed(
      mem::CAutomixLibrary::GetMaxCompressedSize(automix.GetCurrentDataSize()));
  uint32_t size = 0;
  if (automix.GetCurrentDataWithCompress(packed.data(), static_cast<uint32_t>(packed.size()),
                                         size) == mem::kOk)
    (void)automix.Store(slot, packed.data(), size);
}

}  // namespace

// Builds a console with a memory of its own and brings it to the power-on state. The automix
// library works on that memory's element array, so it is initialized after the reset.
CConsoleSim::CConsoleSim(Sender sender)
    : ownMemory_(std::make_unique<mem::CMixerMemory>()),
      memory_(ownMemory_.get()),
      automix_(std::make_unique<mem::CAutomixLibrary>()),
      sender_(std::move(sender)) {
  (void)memory_->Initialize();
  memory_->PowerOnReset();
  automix_->Initialize(memory_->GetElementArray());
  // The console runs at the rate of its word-clock source: sources 0, 2 and 3 at their own
  // rates, every other one (the internal clock of the reset among them) at 48 kHz.
  mem::CElement* rate = memory_->GetElement(mem::kBackupCurrentFs);
  const mem::CElement* dio = memory_->GetElement(mem::kSetupDIOParam);
  if (rate && dio) {
    const int32_t master = dio->GetIndParam(0, mem::kDIOWcMaster);
    // Source 2 gives rate 2, while a source such as 5 gives rate 1.
    const int32_t fs = (master == 0 || master == 2 || master == 3) ? master : 1;
    (void)rate->SetIndParamAndDirty(0, mem::kCurrentFs, fs, kConsoleApplyFlags);
  }
  // Comes last, so that marks left by the reset do not go out with the first sendMarkedValues.
  clearSendMarks(*memory_);
}

// Works on the caller's memory, which must outlive this object. Its values are taken as they
// stand, without a reset; only the send marks are cleared.
CConsoleSim::CConsoleSim(mem::CMixerMemory& memory, Sender sender)
    : memory_(&memory),
      automix_(std::make_unique<mem::CAutomixLibrary>()),
      sender_(std::move(sender)) {
  automix_->Initialize(memory_->GetElementArray());
  clearSendMarks(*memory_);
}

CConsoleSim::~CConsoleSim() = default;

// Without a sender, or with an empty message, nothing goes out, so a console can run unconnected.
void CConsoleSim::send(SysexMessage m) const {
  if (sender_ && !m.empty()) sender_(std::move(m));
}

// Parses one message for this device and passes it to the overload for its type. kRefused covers
// messages that do not parse and those the console does not accept; kAnswered is for requests that
// are answered and kApplied for the rest. The caller supplies now, which the meter and time code
// requests use to set the timers that tick and nextDue read.
Received CConsoleSim::receive(const uint8_t* bytes, size_t length, SimTime now) {
  const auto parsed = memapi::parseSysex(bytes, length, device_);
  if (!parsed) return Received::kRefused;
  struct Dispatch {
    CConsoleSim& c;
    SimTime now;
    Received operator()(const memapi::ParamChangeMsg& m) { return c.applyParamChange(m); }
    Received operator()(const memapi::ParamRequestMsg& m) { return c.answerParamRequest(m); }
    Received operator()(const memapi::LibraryFunctionMsg& m) { return c.applyLibraryFunction(m); }
    Received operator()(const memapi::IndexTableMsg& m) { return c.applyIndexTable(m); }
    Received operator()(const memapi::IndexTableRequestMsg& m) {
      return c.answerIndexTableRequest(m);
    }
    Received operator()(const memapi::BulkRequestMsg& m) {
      // Model and category are checked before sendEntry, so a request for an unknown category gets
      // no reply.
      if (m.model != memapi::kBulkModelName) return Received::kRefused;
      if (!memapi::findBulkDumpFacts(m.category)) return Received::kRefused;
      c.sendEntry(m.category, m.wireIndex, m.index);
      return Received::kAnswered;
    }
    Received operator()(const memapi::BulkDumpMsg& m) { return c.applyBulkDump(m); }
    Received operator()(const memapi::PairMsg& m) {
      mem::CElement* e = c.memory_->GetElement(static_cast<uint32_t>(m.element));
      if (!e) return Received::kRefused;
      (void)e->PairCopy(static_cast<uint32_t>(m.element), m.a, m.b, m.flag != 0,
                        kConsoleApplyFlags);
      return Received::kApplied;
    }
    // Accepted without any change to the memory.
    Received operator()(const memapi::EffectKeyMsg&) { return Received::kApplied; }
    Received operator()(const memapi::MeterRequestMsg& m) {
      // Must be read before the insertion below, which makes the map non-empty.
      const bool first = c.meterGroups_.empty();
      // The limit holds back new groups only; a repeated request for a known group is accepted
      // even when the map is full.
      if (!c.meterGroups_.contains(m.key()) &&
          c.meterGroups_.size() >= CConsoleSim::kMaxMeterGroups)
        return Received::kRefused;
      // Storing the time again renews the group, which tick otherwise removes after the meter
      // timeout.
      c.meterGroups_[m.key()] = now;
      // The first group makes meter data due at once; later groups join the interval already
      // running.
      if (first) c.nextMeters_ = now;
      return Received::kApplied;
    }
    Received operator()(const memapi::MeterStopMsg&) {
      c.meterGroups_.clear();
      return Received::kApplied;
    }
    Received operator()(const memapi::TimeCodeRequestMsg& m) {
      // A repeated start while time code runs changes nothing, so the count goes on from its first
      // start.
      if (m.on && !c.timeCodeRunning_) {
        c.timeCodeStart_ = now;
        c.nextTimeCode_ = now;
      }
      c.timeCodeRunning_ = m.on;
      return Received::kApplied;
    }
    // What only the console sends: a console hears no other console.
    Received operator()(const memapi::PingMsg&) { return Received::kRefused; }
    Received operator()(const memapi::MeterDataMsg&) { return Received::kRefused; }
    Received operator()(const memapi::TimeCodeMsg&) { return Received::kRefused; }
  };
  // The visit needs an overload for each message type the parser can return, so a new type has to
  // be given one in Dispatch.
  return std::visit(Dispatch{*this, now}, *parsed);
}

// The result tells that the element exists and the address is allowed. Whether the element took
// each single value is not reported.
Received CConsoleSim::applyParamChange(const memapi::ParamChangeMsg& m) {
  mem::CElement* e = memory_->GetElement(static_cast<uint32_t>(m.global));
  if (!e) return Received::kRefused;
  // The address is turned into a range within this element's own parameter and channel counts.
  const auto range =
      memapi::valueRangeOf(m.address.param, m.address.channel, static_cast<int>(e->GetNumParams()),
                           static_cast<int>(e->GetNumChannels()));
  // Every parameter of every channel at once is no change the editor makes.
  if (range.allParams && range.allChannels) return Received::kRefused;
  memapi::forEachValue(m, range, [&](int p, int c, int32_t v) {
    (void)e->SetIndParamAndDirty(static_cast<uint32_t>(c), static_cast<uint32_t>(p), v,
                                 kConsoleApplyFlags);
  });
  return Received::kApplied;
}

// Four automix values on channel 0 come from automixReport_ instead of the memory. Both
// answerParamRequest and sendValue read through here, so a request and a change sent unasked
// report the same value.
int32_t CConsoleSim::reportedValue(const mem::CElement& e, int global, int param,
                                   int channel) const {
  if (global == mem::kAutomixInfo && channel == 0) {
    switch (param) {
      case mem::kAutomixSeqStatus:
        return automixReport_.status;
      case mem::kAutomixCurrentSize:
        return automixReport_.currentSize;
      case mem::kAutomixFreeSize:
        return automixReport_.freeSize;
      case mem::kAutomixTotalSize:
        return automixReport_.totalSize;
      default:
        break;
    }
  }
  return e.GetIndParam(static_cast<uint32_t>(channel), static_cast<uint32_t>(param));
}

Received CConsoleSim::answerParamRequest(const memapi::ParamRequestMsg& m) {
  const mem::CElement* e = memory_->GetElement(static_cast<uint32_t>(m.global));
  if (!e) return Received::kRefused;
  const auto range =
      memapi::valueRangeOf(m.address.param, m.address.channel, static_cast<int>(e->GetNumParams()),
                           static_cast<int>(e->GetNumChannels()));
  // An address that selects nothing in this element is refused instead of being answered with an
  // empty change.
  if (range.count() == 0) return Received::kRefused;
  std::vector<int32_t> values;
  values.reserve(range.count());
  // Channels run fastest: two parameters from 3 and two channels from 0 give (3,0), (3,1), (4,0),
  // (4,1).
  for (int p = 0; p < range.params; ++p)
    for (int c = 0; c < range.channels; ++c)
      values.push_back(reportedValue(*e, m.global, range.firstParam + p, range.firstChannel + c));
  // The answer carries the address of the request, so a request for a whole range comes back under
  // that same address.
  send(memapi::buildParamChange(device_, m.address, values));
  return Received::kAnswered;
}

// The shared memapi function does the work on the memory and the automix library; what is left
// here is the automix store, which needs the current data packed first.
Received CConsoleSim::applyLibraryFunction(const memapi::LibraryFunctionMsg& m) {
  const memapi::LibraryFunctionResult applied =
      memapi::applyLibraryFunction(m, {memory_, automix_.get(), kConsoleApplyFlags});
  // Outcomes other than a refusal count as applied, and a failure to pack the automix data does
  // not change that.
  switch (applied.outcome) {
    case memapi::LibraryFunctionOutcome::kRefused:
      return Received::kRefused;
    case memapi::LibraryFunctionOutcome::kStore:
      // The automix store keeps the current automix data, packed; a group store waits for the
      // editor's dumps.
      if (m.lib == memapi::kLibAutomix && !m.groupStore) storeCurrentAutomix(*automix_, m.index);
      break;
    default:
      break;
  }
  return Received::kApplied;
}

}  // namespace console
