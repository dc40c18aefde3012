// A console model of its own at its power-on state, as an erased document leaves the memory
// API's, with the synchronisation categories over it: console data are applied to it first, to
// find out whether the model takes every record, before anything of the open document changes.
// It is built once and put back to its power-on state from a snapshot before each use, which
// costs a copy of the pools rather than a model's construction and reset.
//
// Threads: used under the memory API's model lock (its accessors take that lock).
#pragma once

#include "bulk/library_info.h"

#include <memory/memory_snapshot.h>
#include <memory/mixer_memory.h>

#include <QByteArray>
#include <QMap>

#include <memory>
#include <optional>
#include <vector>

class TMemAPIBasic;

class TStagingModel {
 public:
  explicit TStagingModel(TMemAPIBasic& api);
  TStagingModel(const TStagingModel&) = delete;
  TStagingModel& operator=(const TStagingModel&) = delete;

  // The categories by record type, over the model put back to its power-on state.
  const QMap<int, TLibraryInfo*>& fresh();

 private:
  mem::CMixerMemory m_mixer;
  QByteArray m_card;
  std::vector<std::unique_ptr<TLibraryInfo>> m_categories;
  QMap<int, TLibraryInfo*> m_byType;
  std::optional<mem::CMemorySnapshot> m_powerOn;
};
