// The undo objects of the library operators. Each records, when it is made, how to restore one
// entry, title, protect flag, patch link, index table or the console's current data, and its
// execute restores it through the operator's own operations, which record the inverse in turn.
// An object whose operator has gone does nothing. The document's own objects (the macro and
// the file entry) are in disk/disk_undo.h.
#pragma once

#include "disk/disk_undo.h"
#include "disk/lib_item_data.h"
#include "operators/lib_operator_basic.h"

#include <QPointer>
#include <QString>

#include <optional>

// One library entry as it was ("Int_SetDataUndo"): restored with force, so that a protected
// entry can be put back.
class InternalUndoObject : public undoObject {
 public:
  InternalUndoObject(CLibOperatorBasic* op, unsigned int no);
  void execute() override;
  const LibItemData& saved() const { return m_saved; }

 private:
  QPointer<CLibOperatorBasic> m_operator;
  LibItemData m_saved;
  unsigned int m_no;
  bool m_captured = true;  // false when the entry could not be read: nothing to restore
};

// The start of a batch of raw writes ("Int_SetDataPreProcess"): records its own copy, then puts
// the operator into raw-data replacement.
class InternalUndoPreProcObject : public undoObject {
 public:
  explicit InternalUndoPreProcObject(CLibOperatorBasic* op)
      : undoObject("Int_SetDataPreProcess"), m_operator(op) {}
  void execute() override;

 private:
  QPointer<CLibOperatorBasic> m_operator;
};

// The end of a batch ("Int_SetDataPostProcess"): ends the replacement with success, then records
// its own copy.
class InternalUndoPostProcObject : public undoObject {
 public:
  explicit InternalUndoPostProcObject(CLibOperatorBasic* op)
      : undoObject("Int_SetDataPostProcess"), m_operator(op) {}
  void execute() override;

 private:
  QPointer<CLibOperatorBasic> m_operator;
};

class LibProtectUndoObject : public undoObject {
 public:
  LibProtectUndoObject(CLibOperatorBasic* op, unsigned int no);
  void execute() override;

 private:
  QPointer<CLibOperatorBasic> m_operator;
  bool m_protect;
  unsigned int m_no;
};

class LibTitleUndoObject : public undoObject {
 public:
  LibTitleUndoObject(CLibOperatorBasic* op, unsigned int no);
  void execute() override;

 private:
  QPointer<CLibOperatorBasic> m_operator;
  QString m_title;
  unsigned int m_no;
};

// A scene's patch link ("PatchLink"): which 0 the input link, 1 the output link.
class LibLinkUndoObject : public undoObject {
 public:
  LibLinkUndoObject(CLibOperatorBasic* op, unsigned int no, int which);
  void execute() override;

 private:
  QPointer<CLibOperatorBasic> m_operator;
  unsigned char m_link;
  unsigned int m_no;
  int m_which;
};

// A recall into the console's current data ("Recall"): the console library keeps what the recall
// replaced in its undo slot (number 0), so executing recalls number 0 to the same target.
class InternalRecallUndoObject : public undoObject {
 public:
  InternalRecallUndoObject(CLibOperatorBasic* op, CLibOperatorBasic::TTargetModule target)
      : undoObject("Recall"), m_operator(op), m_target(target) {}
  void execute() override;

 private:
  QPointer<CLibOperatorBasic> m_operator;
  CLibOperatorBasic::TTargetModule m_target;
};

// A scene or automix index table ("LibIndexTable"); put back only while the library's table
// still has the saved size.
class InternalLibTableUndoObject : public undoObject {
 public:
  explicit InternalLibTableUndoObject(CLibOperatorBasic* op);
  void execute() override;

 private:
  QPointer<CLibOperatorBasic> m_operator;
  std::optional<LibItemData> m_table;
};
