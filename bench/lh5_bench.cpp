// LH5 encode and decode throughput (MB/s of uncompressed data) on a body shaped like a stored
// scene and on 64 KB of such bodies, and liblhasa's -lh5- decoder on the same streams in the same
// run. After the runs the decode ratio (our speed over liblhasa's) of each input is printed.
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
Bytes sceneBody(unsigned seed = 1) {
  std::mt19937 rng(seed);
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

// The inputs: one scene body, and scene bodies of different seeds up to 64 KB.
enum Input { kSceneBody, k64KB };

const Bytes& input(Input which) {
  static const Bytes body = sceneBody();
  static const Bytes large = [] {
    Bytes b;
    for (unsigned seed = 1; b.size() < 65536; ++seed) {
      const Bytes more = sceneBody(seed);
      b.insert(b.end(), more.begin(), more.end());
    }
    b.resize(65536);
    return b;
  }();
  return which == kSceneBody ? body : large;
}

Bytes compress(const Bytes& in) {
  Bytes out(in.size() * 2 + 64);
  const uint32_t n = mem::mem_Lh5Comp(in.data(), static_cast<uint32_t>(in.size()), out.data(),
                                      static_cast<uint32_t>(out.size()));
  out.resize(n);
  return out;
}

const Bytes& stream(Input which) {
  static const Bytes body = compress(input(kSceneBody));
  static const Bytes large = compress(input(k64KB));
  return which == kSceneBody ? body : large;
}

void BM_Lh5Encode(benchmark::State& state) {
  const Bytes& in = input(kSceneBody);
  Bytes out(in.size() * 2 + 64);
  for (auto _ : state) {
    const uint32_t n = mem::mem_Lh5Comp(in.data(), static_cast<uint32_t>(in.size()), out.data(),
                                        static_cast<uint32_t>(out.size()));
    benchmark::DoNotOptimize(n);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * in.size()));
  state.counters["ratio_in_out"] = double(in.size()) / double(stream(kSceneBody).size());
}
BENCHMARK(BM_Lh5Encode);

void BM_Lh5Decode(benchmark::State& state, Input which) {
  const Bytes& in = input(which);
  const Bytes& s = stream(which);
  Bytes out(in.size());
  for (auto _ : state) {
    const int32_t n = mem::mem_Lh5Decomp(s.data(), static_cast<uint32_t>(s.size()), out.data(),
                                         static_cast<uint32_t>(out.size()));
    benchmark::DoNotOptimize(n);
    benchmark::ClobberMemory();
  }
  if (out != in) state.SkipWithError("decoded bytes differ");
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * in.size()));
}
BENCHMARK_CAPTURE(BM_Lh5Decode, scene_body, kSceneBody);
BENCHMARK_CAPTURE(BM_Lh5Decode, 64KB, k64KB);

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

void BM_Lh5DecodeLiblhasa(benchmark::State& state, Input which) {
  const Bytes& in = input(which);
  const Bytes& s = stream(which);
  char name[] = "-lh5-";
  LHADecoderType* type = lha_decoder_for_name(name);
  Bytes out(in.size());
  for (auto _ : state) {
    Source src{s.data() + 4, s.size() - 4, 0};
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
  if (out != in) state.SkipWithError("liblhasa decoded bytes differ");
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * in.size()));
}
BENCHMARK_CAPTURE(BM_Lh5DecodeLiblhasa, scene_body, kSceneBody);
BENCHMARK_CAPTURE(BM_Lh5DecodeLiblhasa, 64KB, k64KB);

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
  const struct {
    const char* name;
    Input which;
  } cases[] = {{"scene_body", kSceneBody}, {"64KB", k64KB}};
  for (const auto& c : cases) {
    const double ours = reporter.time(std::string("BM_Lh5Decode/") + c.name);
    const double peer = reporter.time(std::string("BM_Lh5DecodeLiblhasa/") + c.name);
    std::printf("%s: %zu bytes, LH5 stream %zu bytes", c.name, input(c.which).size(),
                stream(c.which).size());
    if (ours > 0 && peer > 0) std::printf(", decode speed ratio (ours / liblhasa): %.2f", peer / ours);
    std::printf("\n");
  }
  benchmark::Shutdown();
  return 0;
}
