// LH5 encode and decode throughput (MB/s of uncompressed data) on a body shaped like a stored
// scene, and liblhasa's -lh5- decoder on the same stream in the same run. After the runs the
// decode ratio (our speed over liblhasa's) is printed.
#include <memory/lh5.h>

#include <benchmark/benchmark.h>
#include <lha_decoder.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

void put16(Bytes& b, unsigned v) {
  b.push_back(static_cast<uint8_t>(v >> 8));
  b.push_back(static_cast<uint8_t>(v));
}

// A scene edit buffer: per channel a name, a fader position, pan, sends, four EQ bands and the
// dynamics, mostly at their defaults with some channels moved, then the masters.
Bytes sceneBody() {
  std::mt19937 rng(1);
  Bytes b;
  for (int ch = 0; ch < 56; ++ch) {
    char name[17];
    std::snprintf(name, sizeof name, "CH%-2d            ", ch + 1);
    b.insert(b.end(), name, name + 16);
    const bool moved = rng() % 3 == 0;
    put16(b, moved ? 600 + rng() % 400 : 823);  // fader
    put16(b, moved ? rng() % 127 : 63);         // pan
    for (int send = 0; send < 8; ++send) put16(b, moved && send < 2 ? rng() % 1024 : 0);
    const unsigned freqs[] = {0x0C, 0x1C, 0x48, 0x6E};
    for (unsigned f : freqs) {  // EQ band: gain, freq, Q, type
      put16(b, moved ? 0x48 + rng() % 20 : 0x48);
      b.push_back(static_cast<uint8_t>(f));
      b.push_back(moved ? static_cast<uint8_t>(rng() % 40) : 7);
      b.push_back(0);
    }
    for (int d = 0; d < 12; ++d) b.push_back(static_cast<uint8_t>(moved ? rng() % 64 : d * 3));
    b.push_back(moved ? 1 : 0);  // on/off bits
    b.push_back(0);
  }
  b.resize(5544, 0);
  return b;
}

const Bytes& input() {
  static const Bytes body = sceneBody();
  return body;
}

const Bytes& stream() {
  static const Bytes s = [] {
    Bytes out(input().size() * 2 + 64);
    const uint32_t n = mem::mem_Lh5Comp(input().data(), static_cast<uint32_t>(input().size()),
                                        out.data(), static_cast<uint32_t>(out.size()));
    out.resize(n);
    return out;
  }();
  return s;
}

void BM_Lh5Encode(benchmark::State& state) {
  Bytes out(input().size() * 2 + 64);
  for (auto _ : state) {
    const uint32_t n = mem::mem_Lh5Comp(input().data(), static_cast<uint32_t>(input().size()),
                                        out.data(), static_cast<uint32_t>(out.size()));
    benchmark::DoNotOptimize(n);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * input().size()));
  state.counters["ratio_in_out"] = double(input().size()) / double(stream().size());
}
BENCHMARK(BM_Lh5Encode);

void BM_Lh5Decode(benchmark::State& state) {
  Bytes out(input().size());
  for (auto _ : state) {
    const int32_t n = mem::mem_Lh5Decomp(stream().data(), static_cast<uint32_t>(stream().size()),
                                         out.data(), static_cast<uint32_t>(out.size()));
    benchmark::DoNotOptimize(n);
    benchmark::ClobberMemory();
  }
  if (out != input()) state.SkipWithError("decoded bytes differ");
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * input().size()));
}
BENCHMARK(BM_Lh5Decode);

struct Source {
  const uint8_t* data;
  size_t size;
  size_t pos;
};

size_t readSource(void* buf, size_t len, void* user) {
  auto* s = static_cast<Source*>(user);
  const size_t n = len < s->size - s->pos ? len : s->size - s->pos;
  std::memcpy(buf, s->data + s->pos, n);
  s->pos += n;
  return n;
}

void BM_Lh5DecodeLiblhasa(benchmark::State& state) {
  char name[] = "-lh5-";
  LHADecoderType* type = lha_decoder_for_name(name);
  Bytes out(input().size());
  for (auto _ : state) {
    Source src{stream().data() + 4, stream().size() - 4, 0};
    LHADecoder* decoder = lha_decoder_new(type, readSource, &src, out.size());
    size_t done = 0;
    while (done < out.size()) {
      const size_t n = lha_decoder_read(decoder, out.data() + done, out.size() - done);
      if (n == 0) break;
      done += n;
    }
    lha_decoder_free(decoder);
    benchmark::DoNotOptimize(done);
    benchmark::ClobberMemory();
  }
  if (out != input()) state.SkipWithError("liblhasa decoded bytes differ");
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * input().size()));
}
BENCHMARK(BM_Lh5DecodeLiblhasa);

// Prints the usual table and keeps the time per run of each benchmark for the ratio.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& r : runs) seconds_[r.benchmark_name()] = r.GetAdjustedRealTime();
    ConsoleReporter::ReportRuns(runs);
  }
  double time(const std::string& name) const {
    const auto it = seconds_.find(name);
    return it == seconds_.end() ? 0 : it->second;
  }

 private:
  std::map<std::string, double> seconds_;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  const double ours = reporter.time("BM_Lh5Decode");
  const double peer = reporter.time("BM_Lh5DecodeLiblhasa");
  std::printf("scene body %zu bytes, LH5 stream %zu bytes\n", input().size(), stream().size());
  if (ours > 0 && peer > 0)
    std::printf("decode speed ratio (ours / liblhasa): %.2f\n", peer / ours);
  benchmark::Shutdown();
  return 0;
}
