/*
 * Collects data records in a tree and turns it into one contiguous file. Start creates the root,
 * SetData adds records and keeps a running total of the final size, and End writes the tree into
 * output_ and drops it. After End, records are refused until the next Start, while repeated End
 * calls return the same bytes.
 */
#include <memory/smt_encoder.h>

#include <limits>

#include "formats/smt_record.h"
#include "formats/smt_tree.h"

namespace mem {

CSmtDataEncoder::CSmtDataEncoder() = default;
CSmtDataEncoder::~CSmtDataEncoder() = default;

bool CSmtDataEncoder::Start(uint16_t fileId, uint8_t dataType) {
  file_.reset();
  output_.clear();
  output_.shrink_to_fit();
  finished_ = false;
  assembled_size_ = 0;
  if (!smtIsDataType(dataType)) return false;
  file_ = std::make_unique<CSmtFile>(fileId, dataType);
  assembled_size_ = smt::kFileOverhead;
  return true;
}

uint32_t CSmtDataEncoder::SetData(uint8_t type, uint16_t index, const void* data, uint32_t length) {
  if (!file_ || (data == nullptr && length != 0)) return 0;
  uint16_t number = 0;
  if (type == smt::kContainerType || !smtEncodeIndex(type, index, number)) return 0;

  // What the record adds, and whether every table and the buffer can still hold it.
  uint64_t grows = smt::kEntrySize + CSmtMemRec::SizeFor(length);
  // Without a target in a container, AddRecord will open a sub-file, so that file's entry and
  // overhead must be counted as well.
  CSmtFile* target = file_->targetFor(type);
  if (target == nullptr) {
    if (file_->dataType() != smt::kContainerType) return 0;  // another type's file
    if (file_->count() == std::numeric_limits<uint16_t>::max()) return 0;
    grows += smt::kEntrySize + smt::kFileOverhead;  // a new sub-file
  } else if (target->count() == std::numeric_limits<uint16_t>::max()) {
    return 0;
  }
  if (assembled_size_ + grows > std::numeric_limits<uint32_t>::max()) return 0;

  if (!file_->AddRecord(type, number, data, length)) return 0;
  assembled_size_ += grows;
  return length;
}

const uint8_t* CSmtDataEncoder::End(uint32_t& size) {
  if (file_) {
    output_.assign(static_cast<size_t>(file_->GetSize()), 0);
    const uint32_t written = file_->AssembleRoot(output_.data());
    output_.resize(written);
    file_.reset();
    finished_ = true;
  }
  if (!finished_) {
    size = 0;
    return nullptr;
  }
  size = static_cast<uint32_t>(output_.size());
  // The pointer refers to output_, so the next Start or the encoder's destruction invalidates it.
  return output_.data();
}

}  // namespace mem
