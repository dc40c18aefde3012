// The simulated console: a console memory model of its own (CMixerMemory after its power-on
// reset, the automix store, the plug-in effect card data) that speaks the console's
// system-exclusive protocol. It takes whole messages from the editor and answers or applies them
// as the console does, sends its ping, meter data and time code when they fall due, and sends
// unsolicited traffic when a test (or the run command) makes a change on "its surface". It is the
// peer of every online test of the editor; CConsoleLink (<console/console_link.h>) puts it at
// the far end of a cable.
//
// What the console does with each message from the editor:
//   parameter change (one value or element-wide)  applied, procs on, nothing answered
//   parameter request                             answered with a parameter change of the same
//                                                 group, type, element, parameter and channel
//                                                 bytes (0x7F kept), values parameter-major
//   library function                              applied (recall, store, title, clear, protect,
//                                                 scene patch links, reorder with a target)
//   index table / index-table request             installed when of the right size / answered
//   bulk request                                  answered with the entry's dumps: the same
//                                                 category and wire index, at most 3,072 source
//                                                 bytes a block, an empty entry as one block
//                                                 without data
//   bulk dump                                     joined and stored (an empty one clears a slot)
//   pairing, effect key                           the pair copy repeated / taken
//   meter request / meter stop                    meter data for the group every meterInterval
//                                                 until a stop or meterTimeout without a renewal
//                                                 (at most kMaxMeterGroups groups at a time)
//   time-code request                             time code every timeCodeInterval, or stop
// A request for the automix information (the sequencer status and the sizes of the automix
// memory, which the model keeps no channel for) is answered from the console's own report.
// Anything else (another device number, a malformed message) is refused and changes nothing.
// Values the console applies are stored without the send mark, so nothing is echoed.
//
// Threads: not locked. One thread at a time calls it; CConsoleLink serialises its thread and the
// caller's. Time comes in with each call, from the caller's clock.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include <console/sim_clock.h>
#include <memapi/bulk_assembly.h>
#include <memapi/sysex.h>
#include <memory/automix_library.h>

namespace mem {
class CMixerMemory;
class CElement;
}  // namespace mem

namespace console {

class CConsoleSim {
 public:
  // Receives every message the console sends, whole (0xF0 … 0xF7).
  using Sender = std::function<void(memapi::SysexMessage)>;

  // How often the console does its own work. A zero ping interval sends no ping on its own;
  // the meter and time-code intervals are at least a millisecond.
  struct Timing {
    SimDuration pingInterval = std::chrono::seconds(3);
    SimDuration meterInterval = std::chrono::milliseconds(50);
    SimDuration meterTimeout = std::chrono::seconds(8);
    SimDuration timeCodeInterval = std::chrono::microseconds(33'333);  // a frame at 30 frames/s
  };

  // The meter groups the console sends at once; a request for one more is refused.
  static constexpr size_t kMaxMeterGroups = 256;

  enum class Received {
    kRefused,   // not a message of this console for its device number, or of a kind it ignores
    kApplied,   // taken into the console (a change, a function, a dump block, a start or stop)
    kAnswered,  // answered (a request)
  };

  // What an idle console reports of its automix: playback stopped (bit 0 of the status set),
  // the automix memory empty.
  struct AutomixReport {
    int32_t status = kAutomixStopped;
    int32_t currentSize = 0;
    int32_t freeSize = kAutomixCapacity;
    int32_t totalSize = kAutomixCapacity;
  };
  static constexpr int32_t kAutomixStopped = 0x1;  // bit 0 of the sequencer status
  static constexpr int32_t kAutomixCapacity =
      static_cast<int32_t>(mem::CAutomixLibrary::kLocalCapacity);

  // A console after its power-on reset, device number 0, idle: no automix playing, running at
  // the rate of its word-clock source.
  explicit CConsoleSim(Sender sender = {});
  // A console over a memory of the caller's, initialised and reset by the caller, which outlives
  // the console (a fuzz target brings one memory back for every input).
  explicit CConsoleSim(mem::CMixerMemory& memory, Sender sender = {});
  ~CConsoleSim();
  CConsoleSim(const CConsoleSim&) = delete;
  CConsoleSim& operator=(const CConsoleSim&) = delete;

  void setSender(Sender sender) { sender_ = std::move(sender); }
  uint8_t deviceNumber() const { return device_; }
  void setDeviceNumber(uint8_t device) { device_ = device & memapi::kDeviceMask; }
  const Timing& timing() const { return timing_; }
  void setTiming(const Timing& timing);

  // --- The editor's messages and the console's own work
  Received receive(const uint8_t* bytes, size_t length, SimTime now);
  // Sends what falls due by now: the ping, meter data, time code; ends meter groups that were
  // not renewed in time.
  void tick(SimTime now);
  // When tick has work next (SimTime::max() for never).
  SimTime nextDue() const;
  void sendPing();

  // --- Automix playback on the console's surface: started or stopped, the new status goes to
  // the editor. Answers mem::kOk, or mem::kUnchanged when it already was so (nothing is sent).
  int setAutomixPlayback(bool playing);
  bool automixPlaying() const { return (automixReport_.status & kAutomixStopped) == 0; }
  const AutomixReport& automixReport() const { return automixReport_; }

  // --- Changes on the console's surface, sent to the editor. Each answers the model's result
  // (mem::kOk and the model's negative codes); nothing is sent for a change that did not happen.
  // One parameter (a fader, a key select, a window command …): stored with the procs on; the
  // change and every follow-up of the procs go out as parameter changes (a parameter or channel
  // above 126 has no message of its own).
  int setParam(int global, int param, int channel, int32_t value);
  // Library functions on a slot of library lib (0-10, 11 the automix store), as the console's
  // own keys make them.
  int recall(int lib, uint16_t index, uint16_t kind = 0, uint16_t number = 0);
  // groupStore: stored as part of a group of slots (the editor fetches the slot later).
  int store(int lib, uint16_t index, uint16_t kind = 0, uint16_t number = 0,
            bool groupStore = false);
  int setTitle(int lib, uint16_t index, std::string_view title);
  int setProtect(int lib, uint16_t index, bool on);
  // Moves scene `from` to slot `to`.
  int reorderScenes(uint16_t from, uint16_t to);
  // The entry of a bulk category (as a bulk request names it) sent as dumps; false for an
  // unknown category.
  bool sendBulkDump(char category, int index);

  // --- The console's memory, for tests that compare it with the editor's.
  // The entry of a bulk category as its dump carries it (empty for an empty slot or an entry
  // outside the category).
  std::vector<uint8_t> entryData(char category, int index);
  mem::CMixerMemory& memory() { return *memory_; }
  mem::CAutomixLibrary& automix() { return *automix_; }
  std::vector<uint8_t>& pluginCardData() { return pluginCard_; }
  // The meter groups being sent (their keys), and whether time code runs.
  std::vector<uint32_t> meterGroups() const;
  bool timeCodeRunning() const { return timeCodeRunning_; }

 private:
  void send(memapi::SysexMessage m) const;
  void sendValue(int global, int param, int channel);
  // The console's value of a parameter as it answers a request (the automix report included).
  int32_t reportedValue(const mem::CElement& e, int global, int param, int channel) const;
  void sendMarkedValues();
  void sendEntry(char category, int wireIndex, int index);
  void storeEntry(char category, int index, const std::vector<uint8_t>& data);
  Received applyParamChange(const memapi::ParamChangeMsg& m);
  Received answerParamRequest(const memapi::ParamRequestMsg& m);
  Received applyLibraryFunction(const memapi::LibraryFunctionMsg& m);
  Received applyIndexTable(const memapi::IndexTableMsg& m);
  Received answerIndexTableRequest(const memapi::IndexTableRequestMsg& m);
  Received applyBulkDump(const memapi::BulkDumpMsg& m);
  void sendMeters(SimTime now);
  void sendTimeCode(SimTime now);

  std::unique_ptr<mem::CMixerMemory> ownMemory_;
  mem::CMixerMemory* memory_;
  std::unique_ptr<mem::CAutomixLibrary> automix_;
  std::vector<uint8_t> pluginCard_;
  AutomixReport automixReport_;
  Sender sender_;
  uint8_t device_ = 0;
  Timing timing_;

  // The session with the editor: nothing of the console's memory.
  std::map<char, memapi::CBulkAssembly> assemblies_;
  std::map<uint32_t, SimTime> meterGroups_;  // key → last request
  SimTime nextPing_ = SimTime::min();
  SimTime nextMeters_ = SimTime::min();
  bool timeCodeRunning_ = false;
  SimTime timeCodeStart_{};
  SimTime nextTimeCode_{};
};

}  // namespace console
