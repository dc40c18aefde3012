// Pieces of the session document tests: documents written to and read from memory with the
// pinned stream, the records of a console data container, a snapshot of everything a load may
// change, and library entries stored in every category a document carries.
#pragma once

#include "hub_fixture.h"

#include "bulk/library_info.h"
#include "core/ui_state.h"

#include <memapi/document_stream.h>

#include <memory/library.h>
#include <memory/mixer_memory.h>
#include <memory/result_codes.h>
#include <memory/smt_decoder.h>

#include <QBuffer>
#include <QDataStream>

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

namespace sessiontest {

// The session commands' follow-ups (the mixer window, the library lists) at once rather than
// 50 ms later, for a test's span.
class TQuickFollowUps {
 public:
  TQuickFollowUps() : m_saved(TMemAPIBasic::durations()) {
    TMemAPIBasic::TDurations quick = m_saved;
    quick.documentFollowUp = 0;
    TMemAPIBasic::setDurations(quick);
  }
  ~TQuickFollowUps() { TMemAPIBasic::setDurations(m_saved); }
  TQuickFollowUps(const TQuickFollowUps&) = delete;
  TQuickFollowUps& operator=(const TQuickFollowUps&) = delete;

 private:
  TMemAPIBasic::TDurations m_saved;
};

inline QByteArray save(TMemAPI& api, int mode, long* result = nullptr) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QDataStream s(&buffer);
  memapi::pinDocumentStream(s);
  const long r = api.saveViaStream(s, mode);
  if (result)
    *result = r;
  else
    EXPECT_EQ(r, memapi::kResultOk) << "save mode " << mode;
  return bytes;
}

inline long load(TMemAPI& api, QByteArray bytes, int mode) {
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::ReadOnly);
  QDataStream s(&buffer);
  memapi::pinDocumentStream(s);
  return api.loadViaStream(s, mode);
}

// The records of a container with their bytes.
struct Entry {
  int type, index;
  QByteArray bytes;
  bool operator==(const Entry&) const = default;
};
inline std::vector<Entry> entries(const QByteArray& container) {
  std::vector<Entry> out;
  mem::CSmtDataDecoder reader;
  if (!reader.Start(768, reinterpret_cast<const uint8_t*>(container.constData()),
                    uint32_t(container.size())))
    return out;
  uint16_t type = 0, index = 0;
  uint32_t length = 0;
  while (const uint8_t* p = reader.GetData(type, index, length))
    out.push_back({type, index, QByteArray(reinterpret_cast<const char*>(p), qsizetype(length))});
  return out;
}

// (record type, record index, length) of every record of a container.
using Record = std::tuple<int, int, int>;
inline std::vector<Record> records(const QByteArray& container) {
  std::vector<Record> out;
  mem::CSmtDataDecoder reader;
  if (!reader.Start(768, reinterpret_cast<const uint8_t*>(container.constData()),
                    uint32_t(container.size())))
    return out;
  uint16_t type = 0, index = 0;
  uint32_t length = 0;
  while (reader.GetData(type, index, length)) out.emplace_back(type, index, int(length));
  return out;
}

inline bool hasRecord(const std::vector<Record>& list, int type, int index) {
  for (const auto& [t, i, n] : list)
    if (t == type && i == index) return true;
  return false;
}

// Everything a document load may change.
struct Snapshot {
  QByteArray console;
  QVariantList preferences;  // 1 to 14
  uint8_t flags = 0;
  uint8_t device = 0;
  QByteArray windows;
  QString fileName;
  uint8_t documentFlags = 0;
  int effectUnit = 0;
  int channel = 0;
  QByteArray card;

  bool operator==(const Snapshot&) const = default;
};

inline Snapshot snapshot(TMemAPI& api) {
  Snapshot s;
  s.console = save(api, 1);
  for (int id = 1; id <= 14; ++id) s.preferences.append(api.preferences().getProperty(id));
  s.flags = api.preferences().flags();
  s.device = api.preferences().deviceNumber();
  s.windows = api.uiState().buffer();
  s.fileName = api.fileName();
  s.documentFlags = api.documentFlags();
  s.effectUnit = api.selectedEffectUnit();
  s.channel = api.currentChannel();
  s.card = api.pluginEffectCardData();
  return s;
}

// Stores the current settings into the first and last slot of every library range a document
// carries, each with a title of its own; answers how many entries were stored.
inline int storeLibraryEntries(TMemAPI& api) {
  int stored = 0;
  for (TLibraryInfo* info : std::as_const(*api.libMapper(false))) {
    const auto kind = info->category().accessor;
    if (kind != memapi::BulkAccessorKind::kLibrary &&
        kind != memapi::BulkAccessorKind::kSceneMemory)
      continue;
    mem::CLibraryBase* lib = api.mixerMemory()->GetLibrary(uint32_t(info->libraryNumber()));
    for (const auto& range : info->documentRanges()) {
      if (range.offset > 255) continue;
      for (int slot : {range.first, range.last}) {
        const auto s = uint16_t(slot);
        // The scene entries above 100 are the shadows scene auto mode keeps: empty here.
        if (kind == memapi::BulkAccessorKind::kSceneMemory && slot > 100) continue;
        EXPECT_EQ(lib->Store(0, 0, s, uint32_t(api.dirtyAllFlags())), mem::kOk)
            << info->letter().toLatin1() << slot;
        const QByteArray title = QByteArray("Entry ") + QByteArray::number(slot) + "       ";
        (void)lib->SetTitle(s, title.constData(), uint32_t(api.dirtyAllFlags()));
        stored += lib->HasValidData(s) ? 1 : 0;
      }
    }
  }
  return stored;
}

}  // namespace sessiontest
