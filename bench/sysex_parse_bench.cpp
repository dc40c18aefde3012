// Parsing the console's messages as the editor's receiver meets them: a mix of parameter
// changes, meter data and bulk dump blocks, each parsed whole, values unpacked and dump data
// decoded into an assembly. Reports messages/s (items) and bytes/s; after the run the byte rate is
// printed as a multiple of the MIDI wire rate (3,125 bytes/s).
#include <memapi/bulk_assembly.h>
#include <memapi/sysex_parse.h>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <random>
#include <vector>

namespace {

using memapi::SysexMessage;

// In every 100 messages: 60 parameter changes, 35 meter messages of 16 readings, 5 dump blocks
// of a three-block scene.
std::vector<SysexMessage> trafficMix() {
  std::mt19937 rng(5);
  std::vector<SysexMessage> out;
  std::vector<uint8_t> scene(3 * memapi::kBulkBlockBytes - 500);
  for (auto& b : scene) b = static_cast<uint8_t>(rng());
  const auto dumps = memapi::buildBulkDumps(0, 'm', 4, scene);
  std::vector<uint8_t> readings(32);
  for (int i = 0; i < 100; ++i) {
    if (i % 20 == 19) {
      out.push_back(dumps[size_t(i / 20) % dumps.size()]);
    } else if (i % 20 >= 12) {
      for (auto& r : readings) r = rng() & 0x7F;
      out.push_back(memapi::buildMeterData(0, 0, uint8_t(rng() % 6), 16, readings));
    } else {
      out.push_back(*memapi::buildParamChangeMsg(0, int(rng() % 415), rng() % 20, int(rng() % 40),
                                                 int32_t(rng() % 2000) - 1000));
    }
  }
  return out;
}

double g_bytesPerSecond = 0;

void BM_ParseTrafficMix(benchmark::State& state) {
  const auto mix = trafficMix();
  size_t bytes = 0;
  for (const auto& m : mix) bytes += m.size();
  memapi::CBulkAssembly assembly;
  int64_t sink = 0;
  for (auto _ : state) {
    for (const auto& m : mix) {
      const auto parsed = memapi::parseSysex(m, 0);
      if (const auto* c = std::get_if<memapi::ParamChangeMsg>(&*parsed)) {
        for (size_t i = 0; i < c->valueCount(); ++i) sink += c->value(i);
      } else if (const auto* d = std::get_if<memapi::BulkDumpMsg>(&*parsed)) {
        sink += int64_t(assembly.add(*d));
      } else if (const auto* meter = std::get_if<memapi::MeterDataMsg>(&*parsed)) {
        sink += meter->firstSlot;
      }
    }
    benchmark::DoNotOptimize(sink);
  }
  state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(mix.size()));
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes));
  state.counters["bytes/s"] =
      benchmark::Counter(double(state.iterations()) * double(bytes), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ParseTrafficMix);

// The console reporter, remembering the byte rate for the summary.
class Summary : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const auto& r : runs) {
      const auto it = r.counters.find("bytes/s");
      if (it != r.counters.end()) g_bytesPerSecond = it->second;
    }
    ConsoleReporter::ReportRuns(runs);
  }
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  Summary reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  std::printf("parse rate %.0f bytes/s = %.0f x the MIDI wire rate of 3,125 bytes/s\n",
              g_bytesPerSecond, g_bytesPerSecond / 3125.0);
  benchmark::Shutdown();
  return 0;
}
