// The memory API's receiver on a realistic mix of the console's traffic, each message handed to
// TMemAPI::read as the host's MIDI input hands it over: parsed, checked and stored into the
// model (parameter changes into their elements, dump blocks joined and stored as their category
// keeps its entries, meter data to its proxy). Reports messages/s (items) and bytes/s; after the
// run the byte rate is printed as a multiple of the MIDI wire rate (3,125 bytes/s).
#include <memapi/mem_api.h>
#include <memapi/sysex_messages.h>
#include <memapi/sysex_parse.h>

#include <console/console_sim.h>

#include <memory/element_ids.h>
#include <memory/param_ids.h>

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <random>
#include <vector>

namespace {

using memapi::SysexMessage;

// In every 100 messages (seed: the values): 60 parameter changes of faders, pans and EQ gains, 35
// meter messages of 16 readings, and 5 dump blocks: channel current data, an EQ slot and the three
// blocks of the plug-in card data, as a synchronisation from the console brings them.
std::vector<SysexMessage> trafficMix(unsigned seed) {
  std::mt19937 rng(seed);
  std::vector<SysexMessage> dumps;
  console::CConsoleSim sim([&](SysexMessage m) { dumps.push_back(std::move(m)); });
  (void)sim.store(memapi::kLibEQ, 41, 0, 2);
  dumps.clear();
  (void)sim.sendBulkDump('H', 260);
  (void)sim.sendBulkDump('Q', 41);
  std::vector<uint8_t> card(7000);
  for (auto& b : card) b = static_cast<uint8_t>(rng());
  for (auto& m : memapi::buildBulkDumps(0, 'N', 0, card)) dumps.push_back(std::move(m));

  const int elements[] = {mem::kInputFader, mem::kInputChannelPan, mem::kBusFader};
  std::vector<uint8_t> readings(32);
  std::vector<SysexMessage> out;
  for (int i = 0; i < 100; ++i) {
    if (i % 20 == 19) {
      out.push_back(dumps[size_t(i / 20) % dumps.size()]);
    } else if (i % 20 >= 12) {
      for (auto& r : readings) r = rng() & 0x7F;
      out.push_back(memapi::buildMeterData(0, 0, uint8_t(rng() % 6), 16, readings));
    } else if (i % 3 == 2) {
      out.push_back(*memapi::buildParamChangeMsg(0, mem::kInputEQ, mem::kEQLowMidG, int(rng() % 32),
                                                 int32_t(rng() % 360) - 180));
    } else {
      out.push_back(*memapi::buildParamChangeMsg(0, elements[rng() % 3], 0, int(rng() % 8),
                                                 int32_t(rng() % 1024)));
    }
  }
  return out;
}

double g_bytesPerSecond = 0;
double g_messagesPerSecond = 0;

void BM_ReceiveTrafficMix(benchmark::State& state) {
  TMemAPI api(nullptr);
  // Two mixes of other values in turn, so that every parameter change changes its value.
  const std::vector<SysexMessage> mixes[2] = {trafficMix(5), trafficMix(6)};
  size_t bytes[2] = {};
  for (int k = 0; k < 2; ++k)
    for (const auto& m : mixes[k]) bytes[k] += m.size();
  // The mix is taken: its last change is in the model, its card data whole.
  for (const auto& m : mixes[0]) (void)api.read(int(m.size()), m.data());
  bool taken = api.pluginEffectCardData().size() == 7000;
  for (auto m = mixes[0].rbegin(); m != mixes[0].rend(); ++m) {
    const auto parsed = memapi::parseSysex(*m, 0);
    if (const auto* c = parsed ? std::get_if<memapi::ParamChangeMsg>(&*parsed) : nullptr) {
      taken = taken && api.getIndParam(unsigned(c->global), c->address.param, c->address.channel,
                                       0) == c->value(0);
      break;
    }
  }
  if (!taken) {
    state.SkipWithError("the mix did not reach the model");
    return;
  }
  double totalBytes = 0, totalMessages = 0;
  int64_t turn = 0;
  for (auto _ : state) {
    const int k = int(turn++ & 1);
    for (const auto& m : mixes[k]) benchmark::DoNotOptimize(api.read(int(m.size()), m.data()));
    totalBytes += double(bytes[k]);
    totalMessages += double(mixes[k].size());
  }
  state.SetItemsProcessed(int64_t(totalMessages));
  state.SetBytesProcessed(int64_t(totalBytes));
  state.counters["bytes/s"] = benchmark::Counter(totalBytes, benchmark::Counter::kIsRate);
  state.counters["messages/s"] = benchmark::Counter(totalMessages, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ReceiveTrafficMix)->Unit(benchmark::kMicrosecond);

// The console reporter, remembering the rates for the summary.
class Summary : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const auto& r : runs) {
      // A single run, or the median of repeated ones.
      if (!r.aggregate_name.empty() && r.aggregate_name != "median") continue;
      if (const auto it = r.counters.find("bytes/s"); it != r.counters.end())
        g_bytesPerSecond = it->second;
      if (const auto it = r.counters.find("messages/s"); it != r.counters.end())
        g_messagesPerSecond = it->second;
    }
    ConsoleReporter::ReportRuns(runs);
  }
};

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  Summary reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  std::printf(
      "receive rate %.0f messages/s, %.0f bytes/s = %.0f x the MIDI wire rate of 3,125 "
      "bytes/s\n",
      g_messagesPerSecond, g_bytesPerSecond, g_bytesPerSecond / 3125.0);
  benchmark::Shutdown();
  return 0;
}
