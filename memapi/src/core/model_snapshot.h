// The console model of a memory API as it was at one moment, to be put back whole when what
// followed must not stay half done: a synchronisation that failed or was cancelled, console data
// refused after part of it was applied. It holds the mixer memory's pools (every value, library
// slot, scene and index table), the plug-in effect card data and the document's flags.
//
// Putting it back sends nothing to the console: the parameters whose value it changes are
// marked for the windows only (every flag but the send mark), every other mark is dropped, and
// the change dispatch then tells their observers. Take and restore it under the model lock.
#pragma once

#include <memory/memory_snapshot.h>

#include <QByteArray>

#include <cstdint>
#include <vector>

class TMemAPI;

class TModelSnapshot {
 public:
  explicit TModelSnapshot(TMemAPI& api);
  TModelSnapshot(const TModelSnapshot&) = delete;
  TModelSnapshot& operator=(const TModelSnapshot&) = delete;

  // Puts the model back; false (nothing changed) when the model can no longer take it.
  [[nodiscard]] bool restore();

 private:
  TMemAPI& m_api;
  mem::CMemorySnapshot m_memory;
  QByteArray m_card;
  std::uint8_t m_documentFlags;
};
