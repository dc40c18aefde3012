// Time to decode all of the image library's images once (a fresh server each round, so every
// image is uncompressed and converted again), the memory the decoded images hold, and the cost
// of a request that is served from the store.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QImage>
#include <QStringList>

#include <algorithm>

#include <imagepack/image_server.h>
#include <imagepack/image_source.h>

namespace {

// Resident memory of the process in bytes, from /proc/self/statm.
double residentBytes() {
  QFile f(QStringLiteral("/proc/self/statm"));
  if (!f.open(QIODevice::ReadOnly)) return 0;
  const QList<QByteArray> fields = f.readAll().split(' ');
  return fields.size() > 1 ? fields[1].toDouble() * 4096.0 : 0;
}

void BM_DecodeAllImagesOnce(benchmark::State& state) {
  const QStringList names = imagepack::embeddedImageNames();
  double decodedBytes = 0, residentGrowth = 0;
  for (auto _ : state) {
    CImageServer* server = CImageServer::Instance();
    const double before = residentBytes();
    decodedBytes = 0;
    for (const QString& n : names) {
      const QImage image = imagepack::imageFromSource(n);
      decodedBytes += double(image.sizeInBytes());
      benchmark::DoNotOptimize(image.constBits());
    }
    residentGrowth = std::max(residentGrowth, residentBytes() - before);  // the first round
    state.PauseTiming();
    server->release();  // frees every decoded image
    state.ResumeTiming();
  }
  state.counters["images"] = double(names.size());
  state.counters["decoded_MB"] = decodedBytes / 1e6;
  state.counters["rss_growth_MB"] = residentGrowth / 1e6;
}
BENCHMARK(BM_DecodeAllImagesOnce)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_StoredImageRequest(benchmark::State& state) {
  CImageServer* server = CImageServer::Instance();
  const QString name = QStringLiteral("CH_19_strip.png");
  benchmark::DoNotOptimize(imagepack::imageFromSource(name));
  for (auto _ : state) benchmark::DoNotOptimize(imagepack::imageFromSource(name).constBits());
  server->release();
}
BENCHMARK(BM_StoredImageRequest);

void BM_UnknownNameSearch(benchmark::State& state) {
  CImageServer* server = CImageServer::Instance();
  const QString name = QStringLiteral("not_in_the_table.png");
  for (auto _ : state) benchmark::DoNotOptimize(imagepack::imageFromSource(name).isNull());
  server->release();
}
BENCHMARK(BM_UnknownNameSearch);

}  // namespace
