// Reads any bytes as a library file of one category, the way the library window loads one.
// Nothing may crash; the check of a file changes nothing and says what reading it does; a file
// the document refuses leaves every entry as it was; a file it takes
// leaves only whole records of the category in its entries, and writing the category and reading
// it back gives the same entries.
//
// The first byte chooses the category (its position among the ten), the rest is the file.
#include "disk/library_categories.h"
#include "disk/library_disk_data.h"
#include "disk/record_rules.h"

#include <memory/library.h>
#include <memory/mixer_memory.h>

#include <QBuffer>
#include <QByteArray>
#include <QDataStream>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

// One record of each category with entries, the current data of channel 0 (unit 0) of a fresh
// memory, for the entry a document holds before the file is read.
const std::vector<Bytes>& heldRecords() {
  static const std::vector<Bytes> records = [] {
    std::vector<Bytes> out;
    auto mixer = std::make_unique<mem::CMixerMemory>();
    (void)mixer->Initialize();
    for (const librarywindow::TLibraryCategory& c : librarywindow::kLibraryCategories) {
      mem::CLibraryBase* lib =
          c.entries > 0 && c.id != 0 ? mixer->GetLibrary(uint32_t(c.id)) : nullptr;
      Bytes entry;
      if (lib) {
        entry.resize(lib->GetDataSize());
        if (lib->GetCurrentData(0, 0, entry.data(), uint32_t(entry.size())) != mem::kOk)
          entry.clear();
      }
      out.push_back(entry);
    }
    return out;
  }();
  return records;
}

std::vector<Bytes> entriesOf(const LibraryDiskData& document) {
  std::vector<Bytes> out;
  for (int i = 0; i < document.getItemCount(); ++i) {
    const LibItemData* item = document.getItem(i);
    out.push_back(item->isValid() ? Bytes(item->data(), item->data() + item->size()) : Bytes{});
  }
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const size_t position = data[0] % librarywindow::kLibraryCategories.size();
  const int id = librarywindow::kLibraryCategories[position].id;
  LibraryDiskData document;
  document.setCurrentDisk(id);
  const Bytes& held = heldRecords()[position];
  if (!held.empty() && !document.setItemData(1, held.data(), uint32_t(held.size()))) std::abort();
  const std::vector<Bytes> before = entriesOf(document);

  QByteArray file(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
  QBuffer checked(&file);
  checked.open(QIODevice::ReadOnly);
  QDataStream checkStream(&checked);
  const LibraryDiskReadResult check = document.CheckCurrentDisk(checkStream);
  if (entriesOf(document) != before) std::abort();

  QBuffer buffer(&file);
  buffer.open(QIODevice::ReadOnly);
  QDataStream stream(&buffer);
  const LibraryDiskReadResult result = document.ReadCurrentDisk(stream);
  const std::vector<Bytes> after = entriesOf(document);
  // The check says what the reading does.
  if (check.refusal != result.refusal || check.loaded != result.loaded ||
      check.skipped != result.skipped || check.damaged != result.damaged)
    std::abort();
  if (!result.accepted()) {
    if (after != before || result.loaded != 0) std::abort();
    return 0;
  }
  for (const Bytes& entry : after)
    if (!entry.empty() && entry != held &&
        !librarywindow::isLibraryRecord(id, entry.data(), uint32_t(entry.size())))
      std::abort();

  // What the document writes, it reads back as it was.
  const Bytes written = document.encodeData();
  LibraryDiskData again;
  again.setCurrentDisk(id);
  const LibraryDiskReadResult reread = again.readCurrentDisk(written.data(), written.size());
  if (!reread.accepted() || reread.skipped != 0 || reread.damaged || entriesOf(again) != after)
    std::abort();
  return 0;
}
