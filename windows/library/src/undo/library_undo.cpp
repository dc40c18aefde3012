/*
 * Keeps what a library held before a change and puts it back through the operator's own methods.
 * Objects that save old values read them in their constructors, so they must be built before the
 * change. Because execute goes through the ordinary setters, which record undo themselves, running
 * a step also prepares its reversal. Each execute does nothing once the operator is gone.
 */
#include "undo/library_undo.h"

#include <memapi/mem_api_basic.h>

#include <vector>

InternalUndoObject::InternalUndoObject(CLibOperatorBasic* op, unsigned int no)
    : undoObject("Int_SetDataUndo"), m_operator(op), m_no(no) {
  const auto n = static_cast<unsigned short>(no);
  if (!op || !op->hasValidData(n)) return;
  const unsigned long size = op->getDataSize(n);
  if (size == 0) return;
  std::vector<uint8_t> bytes(size);
  if (op->getLibData(n, bytes.data(), size) != 0) {
    // Keeps a failed read apart from an empty entry; otherwise execute would clear an entry whose
    // data is merely unknown.
    m_captured = false;
    return;
  }
  m_saved.setData(bytes.data(), static_cast<uint32_t>(size));
}

void InternalUndoObject::execute() {
  if (!m_operator || !m_captured) return;
  const auto n = static_cast<unsigned short>(m_no);
  // No saved bytes means the entry was empty, so undo clears it, by force in case it has been
  // protected since.
  if (m_saved.isValid()) {
    (void)m_operator->setLibData(n, m_saved.data(), m_saved.size(), true);
  } else {
    (void)m_operator->clearLibrary(n, true);
  }
}

void InternalUndoPreProcObject::execute() {
  if (!m_operator) return;
  // Pushed before the bulk job opens, while the closing object pushes after its end, so both marks
  // lie outside the job they enclose.
  m_operator->pushUndo(std::make_unique<InternalUndoPreProcObject>(m_operator.data()));
  m_operator->replaceRawDataPre();
}

void InternalUndoPostProcObject::execute() {
  if (!m_operator) return;
  m_operator->replaceRawDataPost(true);
  m_operator->pushUndo(std::make_unique<InternalUndoPostProcObject>(m_operator.data()));
}

LibProtectUndoObject::LibProtectUndoObject(CLibOperatorBasic* op, unsigned int no)
    : undoObject("Protect"),
      m_operator(op),
      m_protect(op && op->getProtect(static_cast<unsigned short>(no))),
      m_no(no) {}

void LibProtectUndoObject::execute() {
  if (m_operator) (void)m_operator->setProtect(static_cast<unsigned short>(m_no), m_protect);
}

LibTitleUndoObject::LibTitleUndoObject(CLibOperatorBasic* op, unsigned int no)
    : undoObject("Title"), m_operator(op), m_no(no) {
  if (op) m_title = op->getTitle(static_cast<unsigned short>(no));
}

void LibTitleUndoObject::execute() {
  if (m_operator) (void)m_operator->setTitle(static_cast<unsigned short>(m_no), m_title);
}

LibLinkUndoObject::LibLinkUndoObject(CLibOperatorBasic* op, unsigned int no, int which)
    : undoObject("PatchLink"), m_operator(op), m_link(0), m_no(no), m_which(which) {
  const auto n = static_cast<unsigned short>(no);
  if (!op) return;
  // Any other value of which leaves the link at 0, and execute then writes nothing.
  if (which == 0) m_link = op->getPatchLinkIn(n);
  if (which == 1) m_link = op->getPatchLinkOut(n);
}

void LibLinkUndoObject::execute() {
  if (!m_operator) return;
  const auto n = static_cast<unsigned short>(m_no);
  if (m_which == 0) (void)m_operator->setPatchLinkIn(n, m_link);
  if (m_which == 1) (void)m_operator->setPatchLinkOut(n, m_link);
}

void InternalRecallUndoObject::execute() {
  if (!m_operator) return;
  TMemAPIBasic* api = m_operator->memAPI();
  if (!api) return;
  // Number 0 is the undo slot. A failed recall returns before the windows are told to refresh.
  if (m_operator->recallLibraryToModule(m_target, 0, api->dirtyAllWOmdFlags()) != 0) return;
  // Every window shows the restored parameters.
  api->notifyTaskObject(-1, true);
}

InternalLibTableUndoObject::InternalLibTableUndoObject(CLibOperatorBasic* op)
    : undoObject("LibIndexTable"), m_operator(op) {
  const unsigned long size = op ? op->getLibIndexTableSize() : 0;
  if (size == 0) return;
  std::vector<unsigned char> table(size);
  op->getLibIndexTable(table.data());
  m_table.emplace(table.data(), static_cast<uint32_t>(size));
}

void InternalLibTableUndoObject::execute() {
  // setLibIndexTable takes no length and goes by the library's present size, so a saved table of
  // 200 bytes against a size of 300 would be read past its end.
  if (!m_operator || !m_table || m_table->size() != m_operator->getLibIndexTableSize()) return;
  m_operator->setLibIndexTable(m_table->data());
}
