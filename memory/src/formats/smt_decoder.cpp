/*
 * Reads a record file from a caller's buffer and hands out one data record per GetData call. Start
 * checks the file header and that the entry table lies inside the buffer; after that next_entry_
 * moves through the table towards table_end_. A plain file yields its own records, while a
 * container reuses one nested decoder and restarts it on one sub-file after another. Returned
 * pointers lead into the caller's buffer, so it must stay alive and unchanged while they are in
 * use.
 */
#include <memory/smt_decoder.h>

#include "formats/mem_util.h"
#include "formats/smt_record.h"

namespace mem {

CSmtDataDecoder::CSmtDataDecoder() = default;
CSmtDataDecoder::~CSmtDataDecoder() = default;

bool CSmtDataDecoder::Start(uint16_t fileId, const uint8_t* buffer, uint32_t size,
                            uint32_t offset) {
  file_id_ = fileId;
  buffer_ = buffer;
  size_ = buffer != nullptr ? size : 0;
  return StartFile(offset, true);
}

// Clears the state before checking, so a refused file leaves the decoder unstarted and GetData
// answers null.
bool CSmtDataDecoder::StartFile(uint32_t offset, bool allowContainer) {
  started_ = false;
  sub_open_ = false;
  damaged_ = false;
  next_entry_ = table_end_ = 0;

  _rec_hdr header;
  uint32_t pos = smtGetRecHdr(header, buffer_, size_, offset);
  if (pos == 0 || header.type != smt::kFileRecord || header.length != 8) return false;
  if (pos > size_ || size_ - pos < 8) return false;
  const uint8_t* body = buffer_ + pos;
  const uint16_t version = mem_GetBE16(body);
  if (version > smt::kVersion) return false;
  pos += 8;

  _rec_hdr table;
  pos = smtGetRecHdr(table, buffer_, size_, pos);
  if (pos == 0 || table.type != smt::kSubRecordTable) return false;
  if (table.length > size_ - pos) return false;  // the whole table lies inside the buffer

  version_ = version;
  data_type_ = body[2];
  container_flag_ = body[3];
  count_ = mem_GetBE16(body + 4);
  body_file_id_ = mem_GetBE16(body + 6);
  next_entry_ = pos;
  table_end_ = pos + table.length;

  if (data_type_ != smt::kContainerType) {
    started_ = container_flag_ == 0;
    return started_;
  }
  // A container's entries name sub-files, which must be plain files: an entry pointing back at
  // a container (at worst the container itself) would otherwise nest without end.
  if (!allowContainer || container_flag_ != smt::kContainerFlag) return false;
  if (!sub_) sub_ = std::make_unique<CSmtDataDecoder>();
  sub_->file_id_ = file_id_;
  sub_->buffer_ = buffer_;
  sub_->size_ = size_;
  if (table_end_ - next_entry_ < smt::kEntrySize) {
    started_ = true;  // a container without sub-files holds no data
    return true;
  }
  _sub_rec_tbl entry;
  // The first sub-file is opened here, so a bad first entry makes Start fail; a later bad entry
  // shows up in GetData.
  next_entry_ = smtGetSubTbl(entry, buffer_, size_, next_entry_);
  if (entry.number == 0 || !sub_->StartFile(entry.offset, false)) return false;
  sub_open_ = true;
  started_ = true;
  return true;
}

const uint8_t* CSmtDataDecoder::GetData(uint16_t& type, uint16_t& index, uint32_t& length) {
  if (!started_ || damaged_) return nullptr;
  if (data_type_ != smt::kContainerType) return NextRecord(type, index, length);
  for (;;) {
    // Empty the open sub-file before taking the next entry. Its null can mean end or damage, so
    // Damaged() is asked before moving on.
    if (sub_open_) {
      if (const uint8_t* p = sub_->GetData(type, index, length)) return p;
      sub_open_ = false;
      if (sub_->Damaged()) return Fail();
    }
    if (TableUsedUp()) return nullptr;
    _sub_rec_tbl entry;
    next_entry_ = smtGetSubTbl(entry, buffer_, size_, next_entry_);
    if (entry.number == 0 || !sub_->StartFile(entry.offset, false)) return Fail();
    sub_open_ = true;
  }
}

// A remainder too short for an 8-byte entry counts as damage: a 20-byte table gives two entries,
// then the 4 bytes left set damaged_.
bool CSmtDataDecoder::TableUsedUp() {
  const uint32_t left = table_end_ - next_entry_;
  if (left >= smt::kEntrySize) return false;
  if (left != 0) damaged_ = true;
  return true;
}

const uint8_t* CSmtDataDecoder::NextRecord(uint16_t& type, uint16_t& index, uint32_t& length) {
  if (TableUsedUp()) return nullptr;
  _sub_rec_tbl entry;
  next_entry_ = smtGetSubTbl(entry, buffer_, size_, next_entry_);
  _rec_hdr header;
  const uint32_t payload = smtGetRecHdr(header, buffer_, size_, entry.offset);
  if (payload == 0 || header.type != smt::kDataRecord) return Fail();
  if (header.length > size_ - payload) return Fail();
  // The masked flag is also the number of padding bytes to take off; the check below keeps that
  // subtraction from wrapping.
  const uint32_t padded = header.flags & smt::kPaddedFlag;
  if (header.length < padded) return Fail();
  type = data_type_;
  index = smtDecodeIndex(data_type_, entry.number);
  length = header.length - padded;
  return buffer_ + payload;
}

}  // namespace mem
