/*
 * Builds a category's record from its static row and copies out the ranges that documents carry.
 * The row is held by reference, so it must outlive the record.
 */
#include "bulk/library_info.h"

TLibraryInfo::TLibraryInfo(const memapi::BulkCategory& category,
                           std::unique_ptr<TGetSetDataInterface> accessor, int timeout)
    : m_category(category), m_accessor(std::move(accessor)), m_timeout(timeout) {
  for (const memapi::TIndexRange& r : category.ranges) {
    if (r.last < 0) break;  // the slot-0 row: behind it only the synchronisation's entries
    if (r.flags & memapi::kRangeInDocuments) m_documentRanges.push_back(r);
  }
}

TLibraryInfo::~TLibraryInfo() = default;

QString TLibraryInfo::name() const {
  return QString::fromLatin1(m_category.name.data(), qsizetype(m_category.name.size()));
}

const memapi::TIndexRange* TLibraryInfo::documentRange(int i) const {
  for (const memapi::TIndexRange& r : m_documentRanges)
    if (r.first <= i && i <= r.last) return &r;
  return nullptr;
}

bool TLibraryInfo::setDataCase(int i) const {
  // The slot-0 row passes with its offset of -1; rows at 256 or 8448 and an index in no row give
  // false.
  const memapi::TIndexRange* r = range(i);
  return r && r->offset < 256;
}
