/*
 * Keeps the entries of several library categories in memory, one category being current, with an
 * undo history for edits. Entry access goes through getItem, which resolves an index within the
 * current category and answers null outside it. The recording edits hand a copy of the old entry
 * to pushUndo, which puts it into the open macro or, without one, on a bounded stack. Executing a
 * file entry's undo object calls setItemData again, so restoring is recorded too. Such an object
 * holds an index but no category, so the stack must be emptied before another category becomes
 * current.
 */
#include "disk/library_disk_data.h"

#include "disk/library_categories.h"

#include <algorithm>

using librarywindow::kAutomixCategory;

// ---- LibraryDisk ----------------------------------------------------------------------------

LibraryDisk::LibraryDisk(int id) : m_id(id), m_displayName(QStringLiteral("No File")) {}

// Only a null name means no file; an empty but non-null one is shown as empty text. "dir/a.WQH" is
// shown as "a.WQH", and a name without a slash as it stands.
void LibraryDisk::setFileName(const QString& name) {
  m_fileName = name;
  if (name.isNull()) {
    m_displayName = QStringLiteral("No File");
    return;
  }
  const qsizetype slash = name.lastIndexOf(QLatin1Char('/'));
  m_displayName = slash < 0 ? name : name.mid(slash + 1);
}

int LibraryDisk::dataTypeOf(int id) {
  const librarywindow::TLibraryCategory* c = librarywindow::findLibraryCategory(id);
  return c ? c->dataType : 0;
}

int LibraryDisk::libCatId() const {
  return dataTypeOf(m_id);
}

// ---- Undo objects owned by the document ---------------------------------------------------

void UndoMacro::execute() {
  if (!m_document) return;
  m_document->startUndoMacro();
  for (const std::unique_ptr<undoObject>& child : m_children) child->execute();
  m_document->endUndoMacro();
}

void UndoMacro::truncate(size_t count) {
  if (count < m_children.size()) m_children.resize(count);
}

// An empty saved entry is passed on as null with size 0, so the entry becomes empty again instead
// of keeping the placeholder text as a valid record.
void ExternalUndoObject::execute() {
  if (!m_document) return;
  (void)m_document->setItemData(m_index, m_saved.isValid() ? m_saved.data() : nullptr,
                                m_saved.isValid() ? m_saved.size() : 0);
}

// ---- LibraryDiskData: categories and entries -----------------------------------------------

LibraryDiskData::LibraryDiskData(int count, const int* entries, const int* ids) {
  for (int k = 0; k < count; ++k) {
    auto disk = std::make_unique<LibraryDisk>(ids[k]);
    // A negative count is raised to 0 first, because the cast to size_t would make it huge. The
    // entries are copies of one empty item, which fixes their automix kind.
    disk->entries().assign(static_cast<size_t>(std::max(entries[k], 0)),
                           LibItemData(ids[k] == kAutomixCategory));
    m_categories.push_back(std::move(disk));
  }
  m_current = m_categories.empty() ? -1 : 0;
}

LibraryDiskData::LibraryDiskData()
    : LibraryDiskData(librarywindow::kNumLibraryCategories,
                      librarywindow::kDefaultCategoryEntries.data(),
                      librarywindow::kDefaultCategoryIds.data()) {}

LibraryDiskData::~LibraryDiskData() = default;

LibraryDisk* LibraryDiskData::current() {
  return m_current < 0 ? nullptr : m_categories[size_t(m_current)].get();
}

const LibraryDisk* LibraryDiskData::current() const {
  return m_current < 0 ? nullptr : m_categories[size_t(m_current)].get();
}

const LibraryDisk* LibraryDiskData::category(int position) const {
  if (position < 0 || position >= categoryCount()) return nullptr;
  return m_categories[size_t(position)].get();
}

LibItemData* LibraryDiskData::getItem(int i) {
  LibraryDisk* disk = current();
  // A category with 0 entries, as GEQ has by default, gives null for every index.
  if (!disk || i < 0 || size_t(i) >= disk->entries().size()) return nullptr;
  return &disk->entries()[size_t(i)];
}

const LibItemData* LibraryDiskData::getItem(int i) const {
  return const_cast<LibraryDiskData*>(this)->getItem(i);
}

// An empty entry still gives a pointer, to its placeholder; isValidItem tells the two apart.
uint8_t* LibraryDiskData::getItemData(int i) {
  LibItemData* item = getItem(i);
  return item ? item->data() : nullptr;
}

uint32_t LibraryDiskData::getItemSize(int i) const {
  const LibItemData* item = getItem(i);
  return item ? item->size() : 0;
}

bool LibraryDiskData::isValidItem(int i) const {
  const LibItemData* item = getItem(i);
  return item && item->isValid();
}

int LibraryDiskData::getItemCount() const {
  const LibraryDisk* disk = current();
  return disk ? static_cast<int>(disk->entries().size()) : 0;
}

bool LibraryDiskData::setItemData(int i, const void* data, uint32_t size) {
  LibItemData* item = getItem(i);
  if (!item) return false;
  // Must come before setData: the undo object copies the entry as it is now.
  pushUndo(std::make_unique<ExternalUndoObject>(this, *item, i));
  item->setData(data, size);
  Q_EMIT dataChanged(i);
  return true;
}

// The entry is saved before the caller gets the pointer, since writes through it pass unnoticed
// here. dataChanged goes out ahead of those writes; itemChanged can announce them afterwards.
uint8_t* LibraryDiskData::getRawItemDataForWrite(int i) {
  LibItemData* item = getItem(i);
  if (!item || !item->isValid()) return nullptr;
  pushUndo(std::make_unique<ExternalUndoObject>(this, *item, i));
  Q_EMIT dataChanged(i);
  return item->data();
}

void LibraryDiskData::itemChanged(int i) {
  if (getItem(i)) Q_EMIT dataChanged(i);
}

void LibraryDiskData::eraseCurrentDisk() {
  LibraryDisk* disk = current();
  if (!disk) return;
  // Entries are emptied in place, so their count and kind stay. Calling setData directly records
  // no undo and emits no signal.
  for (LibItemData& item : disk->entries())
    if (item.isValid()) item.setData(nullptr, 0);
}

// ---- The current category -----------------------------------------------------------------

int LibraryDiskData::getCurrentNumReadOnly() const {
  const LibraryDisk* disk = current();
  return disk ? librarywindow::readOnlyCountOf(disk->id()) : 0;
}

int LibraryDiskData::getCurrentId() const {
  const LibraryDisk* disk = current();
  return disk ? disk->id() : -1;
}

void LibraryDiskData::setCurrentFilename(const QString& name) {
  if (LibraryDisk* disk = current()) disk->setFileName(name);
}

QString LibraryDiskData::getCurrentFilename() const {
  const LibraryDisk* disk = current();
  return disk ? disk->fileName() : QString();
}

QString LibraryDiskData::getCurrentDisplayName() const {
  const LibraryDisk* disk = current();
  return disk ? disk->displayName() : QString();
}

void LibraryDiskData::setCurrentDisk(int id) {
  flushUndos();
  for (size_t k = 0; k < m_categories.size(); ++k) {
    // m_current is a position, not an id: with the default categories, id 7 gives position 5. An
    // unknown id leaves the category unchanged, though the history is already gone.
    if (m_categories[k]->id() == id) {
      m_current = static_cast<int>(k);
      return;
    }
  }
}

// ---- Undo -----------------------------------------------------------------------------------

void LibraryDiskData::pushUndo(std::unique_ptr<undoObject> object) {
  if (!object) return;
  if (m_openMacro) {
    m_openMacro->append(std::move(object));
    return;
  }
  while (m_undoStack.size() >= kMaxUndo) {
    std::unique_ptr<undoObject> oldest = std::move(m_undoStack.front());
    m_undoStack.pop_front();
    dispose(std::move(oldest));
  }
  m_undoStack.push_back(std::move(object));
}

void LibraryDiskData::startUndoMacro() {
  // Only the outermost start opens a macro. After two starts the depth is 2, and the first end
  // lowers it to 1 and leaves the macro open.
  if (m_macroDepth++ == 0) m_openMacro = std::make_unique<UndoMacro>(this);
}

void LibraryDiskData::endUndoMacro() {
  if (m_macroDepth == 0) return;
  if (--m_macroDepth > 0) return;
  // Moving the macro out leaves m_openMacro null, so pushUndo puts it on the stack instead of
  // appending it to itself. An empty macro is dropped and makes no undo step.
  std::unique_ptr<UndoMacro> macro = std::move(m_openMacro);
  if (macro && !macro->empty()) pushUndo(std::move(macro));
}

size_t LibraryDiskData::undoMacroSize() const {
  return m_openMacro ? m_openMacro->size() : 0;
}

// Takes a count read earlier from undoMacroSize and drops what was recorded since, without
// executing it. Outside a macro it does nothing.
void LibraryDiskData::discardUndoSince(size_t count) {
  if (m_openMacro) m_openMacro->truncate(count);
}

// Leaves the object on the stack, which still owns it.
undoObject* LibraryDiskData::popUndo() const {
  return m_undoStack.empty() ? nullptr : m_undoStack.back().get();
}

void LibraryDiskData::UndoCurrentDisk() {
  undoObject* newest = popUndo();
  // m_executing also blocks a nested call, for example from a slot on dataChanged.
  if (!newest || m_executing) return;
  m_executing = newest;
  newest->execute();
  m_executing = nullptr;
  m_retired.clear();
}

void LibraryDiskData::flushUndos() {
  while (!m_undoStack.empty()) {
    std::unique_ptr<undoObject> object = std::move(m_undoStack.back());
    m_undoStack.pop_back();
    dispose(std::move(object));
  }
}

// An executing ExternalUndoObject passes its own bytes to setItemData, which reads them only after
// pushUndo may have evicted that object. Any other object is destroyed when this returns.
void LibraryDiskData::dispose(std::unique_ptr<undoObject> object) {
  // The object being executed may be pushed off the stack by what it records; it lives on until
  // its execution has ended.
  if (object.get() == m_executing) m_retired.push_back(std::move(object));
}
