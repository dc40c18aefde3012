// The library file document: the in-memory image of the file side of the library window. It
// keeps one category per console library kind (library_categories.h), each a fixed number of
// entries holding raw console library records, reads and writes the current category as one
// library file, keeps that category's file name, and holds the one undo stack both sides of the
// window share.
//
// Library file: one record container (file id 768, the category's data type) with one data
// record per valid entry in entry order, numbered entry index + the category's read-only count,
// the record bytes the entry's bytes verbatim. ReadCurrentDisk takes a file whole or not at
// all: a file that is not a library file of the current category, or that holds no usable
// record, is refused and changes nothing; records numbered outside the category, and records
// that are not one whole library record of the category (length, version, checksum), are
// skipped and counted. Every entry the document holds is therefore a well-formed record.
//
// Undo: at most two objects, the newest undoes the last step and, once executed, its inverse
// lies above it, so undo toggles between the two states. A macro collects what is pushed while
// it is open and becomes one object when the outermost bracket closes; brackets nest.
//
// Threads: GUI thread only; no locks.
#pragma once

#include "disk/disk_undo.h"
#include "disk/lib_item_data.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

class QDataStream;

// One category of the document.
class LibraryDisk {
 public:
  explicit LibraryDisk(int id);

  int id() const { return m_id; }
  // The full path of the category's file (null when there is none) and the part after its last
  // "/" ("No File" without a file).
  const QString& fileName() const { return m_fileName; }
  const QString& displayName() const { return m_displayName; }
  void setFileName(const QString& name);
  // The container data type of the category's files (0 for an id without a category).
  int libCatId() const;
  // The container data type of any category id (0 for one without a category).
  static int dataTypeOf(int id);

  std::vector<LibItemData>& entries() { return m_entries; }
  const std::vector<LibItemData>& entries() const { return m_entries; }

 private:
  std::vector<LibItemData> m_entries;
  int m_id;
  QString m_fileName;
  QString m_displayName;
};

// What reading a library file gave.
struct LibraryDiskReadResult {
  enum class Refusal {
    kNone,             // the file was taken
    kUnreadable,       // no stream, or nothing could be read from it
    kTooLarge,         // larger than any library file
    kNotALibraryFile,  // not a record container of a single data type
    kOtherCategory,    // a library file of another category
    kNothingUsable,    // records, none of which the category can take
  };
  Refusal refusal = Refusal::kUnreadable;
  int loaded = 0;        // records taken into entries
  int skipped = 0;       // records numbered outside the category, or not one whole record
  bool damaged = false;  // the record table ended early: records beyond were not read
  bool accepted() const { return refusal == Refusal::kNone; }
};

class LibraryDiskData : public QObject {
  Q_OBJECT
 public:
  // The most undo objects the stack keeps: one step and the inverse of what it undid.
  static constexpr size_t kMaxUndo = 2;
  // No library file is larger (every category full of the largest records, many times over).
  static constexpr qint64 kMaxFileSize = 64 * 1024 * 1024;

  // count categories, category k with entries[k] empty entries (automix entries for id 11) and
  // id ids[k]; the first is current.
  LibraryDiskData(int count, const int* entries, const int* ids);
  // The ten categories of the library window.
  LibraryDiskData();
  ~LibraryDiskData() override;

  // ---- Entries of the current category (an index outside it gives null, 0 or false)
  LibItemData* getItem(int i);
  const LibItemData* getItem(int i) const;
  uint8_t* getItemData(int i);
  uint32_t getItemSize(int i) const;
  bool isValidItem(int i) const;
  int getItemCount() const;
  // Records the entry as it was (ExternalUndoObject), sets it (null data or size 0: empty) and
  // emits dataChanged(i); false, and nothing recorded or emitted, for an index outside.
  bool setItemData(int i, const void* data, uint32_t size);
  // Records the entry as it was, emits dataChanged(i) and hands out the entry's own bytes for the
  // caller to change in place (its size stays); null for an index outside or an empty entry.
  uint8_t* getRawItemDataForWrite(int i);
  // The entry's bytes were changed in place by a caller that recorded its own undo: emits
  // dataChanged(i) (the document is unsaved).
  void itemChanged(int i);
  // Every valid entry of the current category made empty; no undo, no signal.
  void eraseCurrentDisk();

  // ---- The current category
  int getCurrentNumReadOnly() const;
  int getCurrentId() const;
  int currentPosition() const { return m_current; }
  void setCurrentFilename(const QString& name);
  QString getCurrentFilename() const;
  QString getCurrentDisplayName() const;
  // Empties the undo stack, then makes the category of that id current (an unknown id keeps the
  // current one).
  void setCurrentDisk(int id);
  const LibraryDisk* category(int position) const;
  int categoryCount() const { return static_cast<int>(m_categories.size()); }

  // ---- The library file of the current category
  // Writes the file; false when the category has no data type of the container or the stream
  // could not take every byte (a full disk).
  bool WriteCurrentDisk(QDataStream& stream) const;
  // Reads the rest of the stream as a file of the current category (see above). Entries that no
  // record names keep their content.
  LibraryDiskReadResult ReadCurrentDisk(QDataStream& stream);
  // The same on bytes in memory.
  LibraryDiskReadResult readCurrentDisk(const uint8_t* bytes, size_t size);
  // What ReadCurrentDisk would answer for the rest of the stream, changing nothing (a document
  // load checks the file before it empties the category).
  LibraryDiskReadResult CheckCurrentDisk(QDataStream& stream) const;
  // The file's bytes.
  std::vector<uint8_t> encodeData() const;

  // ---- Undo
  // Takes the object over: into the open macro, else onto the stack (the oldest dropped).
  void pushUndo(std::unique_ptr<undoObject> object);
  // Opens a macro, or one level more of the one open.
  void startUndoMacro();
  // Closes one level; at the outermost the macro goes onto the stack, unless it is empty.
  void endUndoMacro();
  bool isUndoMacroOpen() const { return m_macroDepth > 0; }
  // The objects in the open macro (0 without one), and dropping those pushed after the first
  // count: an operation that failed and put everything back takes its records out again.
  size_t undoMacroSize() const;
  void discardUndoSince(size_t count);
  bool hasUndo() const { return !m_undoStack.empty(); }
  // The newest object, which stays on the stack; null when the stack is empty.
  undoObject* popUndo() const;
  // Executes the newest object (it stays on the stack; its inverse is pushed above it).
  void UndoCurrentDisk();
  void flushUndos();
  size_t undoCount() const { return m_undoStack.size(); }
  const undoObject* undoAt(size_t i) const { return m_undoStack.at(i).get(); }

 Q_SIGNALS:
  // An entry of the current category changed.
  void dataChanged(int index);

 private:
  LibraryDisk* current();
  const LibraryDisk* current() const;
  // Deletes an undo object, or, while it is being executed, keeps it until its execution ends.
  void dispose(std::unique_ptr<undoObject> object);

  std::vector<std::unique_ptr<LibraryDisk>> m_categories;
  int m_current = -1;
  std::deque<std::unique_ptr<undoObject>> m_undoStack;  // the newest last
  std::unique_ptr<UndoMacro> m_openMacro;
  int m_macroDepth = 0;
  undoObject* m_executing = nullptr;
  std::vector<std::unique_ptr<undoObject>> m_retired;
};
