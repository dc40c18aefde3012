// The undo objects the library file document owns: the base of every library undo object, the
// macro that makes several of them one step, and the undo of one file entry. Executing an undo
// object restores the old state through the operations that record undo, so it records its own
// inverse: the next undo redoes (the operators' undo objects are in undo/library_undo.h).
#pragma once

#include "disk/lib_item_data.h"

#include <QString>

#include <memory>
#include <vector>

class LibraryDiskData;

class undoObject {
 public:
  explicit undoObject(const char* name) : m_name(QString::fromLatin1(name)) {}
  virtual ~undoObject() = default;
  undoObject(const undoObject&) = delete;
  undoObject& operator=(const undoObject&) = delete;

  virtual void execute() = 0;
  const QString& name() const { return m_name; }

 private:
  QString m_name;
};

// Several undo objects as one step ("MacroUndo"): executing it opens a new macro on the
// document, executes the children in the order they were pushed and closes it, so that their
// inverses form one new macro.
class UndoMacro : public undoObject {
 public:
  explicit UndoMacro(LibraryDiskData* document) : undoObject("MacroUndo"), m_document(document) {}

  void execute() override;
  void append(std::unique_ptr<undoObject> child) { m_children.push_back(std::move(child)); }
  size_t size() const { return m_children.size(); }
  bool empty() const { return m_children.empty(); }
  // Deletes the children pushed after the first count.
  void truncate(size_t count);
  const undoObject* child(size_t i) const { return m_children.at(i).get(); }

 private:
  LibraryDiskData* m_document;
  std::vector<std::unique_ptr<undoObject>> m_children;
};

// One file entry as it was ("Ext_setDataUndo"); executing puts it back with the document's
// setItemData, which records the entry it replaces in turn.
class ExternalUndoObject : public undoObject {
 public:
  ExternalUndoObject(LibraryDiskData* document, const LibItemData& saved, int index)
      : undoObject("Ext_setDataUndo"), m_document(document), m_saved(saved), m_index(index) {}

  void execute() override;
  const LibItemData& saved() const { return m_saved; }
  int index() const { return m_index; }

 private:
  LibraryDiskData* m_document;
  LibItemData m_saved;
  int m_index;
};
