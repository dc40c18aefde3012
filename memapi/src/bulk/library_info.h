// One synchronisation category of the console memory (<memapi/bulk_categories.h> holds them as
// data): its letter, library or collection, record type and order in documents, index ranges and
// the accessor that reads and writes its entries, with the receive state of a multi-block dump.
//
// Index arithmetic of an entry i: normalize(i) is the accessor's item index (0 for the slot-0
// entry, the module of current data, otherwise i); subIndex(i) the channel of current data;
// setDataCase(i) whether i is a stored slot. The document carries the rows before the slot-0 row
// that are marked for documents (documentRanges()). The receive state joins the blocks of the
// dump under way (<memapi/bulk_assembly.h>) and remembers an entry whose request was given up;
// it is read and changed under the model lock.
#pragma once

#include <memapi/bulk_assembly.h>
#include <memapi/bulk_categories.h>

#include "bulk/data_accessors.h"

#include <QChar>
#include <QString>

#include <memory>
#include <span>
#include <vector>

class QByteArray;
class TMemAPIBasic;

namespace mem {
class CMixerMemory;
}

class TLibraryInfo {
 public:
  // The accessor becomes the record's.
  TLibraryInfo(const memapi::BulkCategory& category, std::unique_ptr<TGetSetDataInterface> accessor,
               int timeout);
  ~TLibraryInfo();
  TLibraryInfo(const TLibraryInfo&) = delete;
  TLibraryInfo& operator=(const TLibraryInfo&) = delete;

  const memapi::BulkCategory& category() const { return m_category; }
  int libraryNumber() const { return m_category.libraryNumber; }
  int wireLibrary() const { return m_category.wireLibrary; }
  int documentOffset() const { return m_category.documentOffset; }
  int documentOrder() const { return m_category.order; }
  int syncOrder() const { return m_category.order; }
  int recordType() const { return m_category.recordType; }
  QChar letter() const { return QLatin1Char(m_category.letter); }
  QString name() const;
  int timeout() const { return m_timeout; }
  std::span<const memapi::TIndexRange> ranges() const { return m_category.ranges; }
  // The rows written to documents: those before the slot-0 row that carry kRangeInDocuments.
  const std::vector<memapi::TIndexRange>& documentRanges() const { return m_documentRanges; }
  TGetSetDataInterface* accessor() const { return m_accessor.get(); }

  // The first row that holds i (the slot-0 row holds 8192 alone); null when none does.
  const memapi::TIndexRange* range(int i) const { return memapi::rangeOf(m_category, i); }
  // The document row that holds i; null when none does.
  const memapi::TIndexRange* documentRange(int i) const;
  int normalize(int i) const { return memapi::normalizeEntry(m_category, i); }
  int subIndex(int i) const { return memapi::subIndexOf(m_category, i); }
  bool setDataCase(int i) const;

  // The dump being received in blocks.
  memapi::CBulkAssembly& receiveState() { return m_receiveState; }
  // Forgets the dump under way, and an entry given up.
  void reset() {
    m_receiveState.reset();
    m_givenUp = -1;
  }
  // The entry (wire index) whose request a synchronisation gave up: an answer to it that is
  // still on its way is not taken when it completes later. Until the next reset.
  void giveUp(int wireIndex) { m_givenUp = wireIndex; }
  bool givenUp(int wireIndex) const { return m_givenUp >= 0 && m_givenUp == wireIndex; }

 private:
  const memapi::BulkCategory& m_category;
  std::unique_ptr<TGetSetDataInterface> m_accessor;
  std::vector<memapi::TIndexRange> m_documentRanges;
  memapi::CBulkAssembly m_receiveState;
  int m_givenUp = -1;
  int m_timeout;
};

// The accessor of a category over a console model: the memory API's own, or another model (a
// staging copy) with a plug-in card block of its own (card; null: the memory API's block).
std::unique_ptr<TGetSetDataInterface> makeCategoryAccessor(TMemAPIBasic& api,
                                                           mem::CMixerMemory* mixer,
                                                           const memapi::BulkCategory& category,
                                                           QByteArray* card);
