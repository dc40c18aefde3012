// Speed of a full scene library file: all 99 entries used, each a stored scene of a console in
// use (every memory filled with values of its own), saved as one library file and loaded again
// (read whole, every record checked, then taken into the entries). The goal is under 20 ms for
// each; both report the file's bytes per second.
#include "disk/library_disk_data.h"

#include <console/console_fill.h>

#include <memory/mixer_memory.h>
#include <memory/scene_memory.h>

#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QByteArray>
#include <QDataStream>

#include <memory>
#include <vector>

namespace {

// A scene document with every entry holding a different stored scene.
std::unique_ptr<LibraryDiskData> fullSceneLibrary() {
  auto document = std::make_unique<LibraryDiskData>();
  auto memory = std::make_unique<mem::CMixerMemory>();
  (void)memory->Initialize();
  mem::CSceneMemory* scene = memory->GetSceneMemory();
  std::vector<uint8_t> block(scene->GetWorkSize());
  for (int i = 0; i < document->getItemCount(); ++i) {
    (void)console::fillMemory(*memory, unsigned(i + 1));
    const uint32_t size = scene->CollectParamsCompressToBuffer(block.data());
    document->setItemData(i, block.data(), size);
  }
  document->flushUndos();
  return document;
}

QByteArray saved(const LibraryDiskData& document) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QDataStream stream(&buffer);
  if (!document.WriteCurrentDisk(stream)) return {};
  return bytes;
}

void BM_SaveFullSceneLibrary(benchmark::State& state) {
  const std::unique_ptr<LibraryDiskData> document = fullSceneLibrary();
  qint64 bytes = 0;
  for (auto _ : state) {
    const QByteArray file = saved(*document);
    bytes = file.size();
    benchmark::DoNotOptimize(file.constData());
  }
  state.SetBytesProcessed(state.iterations() * bytes);
  state.counters["file bytes"] = double(bytes);
}
BENCHMARK(BM_SaveFullSceneLibrary)->Unit(benchmark::kMillisecond);

void BM_LoadFullSceneLibrary(benchmark::State& state) {
  const QByteArray file = saved(*fullSceneLibrary());
  LibraryDiskData document;
  for (auto _ : state) {
    document.eraseCurrentDisk();
    QByteArray copy = file;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    QDataStream stream(&buffer);
    const LibraryDiskReadResult result = document.ReadCurrentDisk(stream);
    if (result.loaded != document.getItemCount()) state.SkipWithError("not every scene loaded");
  }
  state.SetBytesProcessed(state.iterations() * file.size());
}
BENCHMARK(BM_LoadFullSceneLibrary)->Unit(benchmark::kMillisecond);

}  // namespace
