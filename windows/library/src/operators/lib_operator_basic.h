// The library operators: every library list of the library window acts on its library through
// one operator, an object that knows one library kind on one side of the window: the console's
// library in the memory model (the console family, lib_operator_int.h) or the matching category
// of the library file document (the file family, lib_operator_file.h). The list recalls,
// stores, clears, protects and titles entries through it, and moves entries by swap, insert,
// copy and duplicate after checking such moves first. This base class carries out the moves,
// their checks and the undo brackets for every kind.
//
// Numbers: every operation takes a library number, never a list row (convertID / revertID
// translate). Results: 0, or the model's codes (<memory/result_codes.h>): kOutOfRange no such
// operator or a range beyond the library, kNotAvailable not for this kind, kReadOnly,
// kDifferentKind, kProtected, kEffectNotAvailable, kNotEnoughMemory (automix), kNoData (an empty
// entry). A failed check returns before anything is written; a move that fails part-way puts back
// what it can, records undo only for what changed and says which write failed.
//
// Undo: every change records how to restore it on the file document's undo stack before the
// change takes effect, and only once the change succeeded; moves are one undo macro each.
//
// Threads: GUI thread only, inside the list's commands. The console family takes the memory
// API's model lock around each call into the memory model and never holds it while a message is
// sent, a bulk job runs or a signal is emitted.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVector>

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

class CLibOperatorBasic;
class LibraryDiskData;
class TMemAPIBasic;
class undoObject;

namespace mem {
class CAutomixLibrary;
class CLibraryBase;
class CSceneMemory;
}  // namespace mem

// What an operator needs of the library list that owns it: the operator of the list on the other
// side of the window (the partner), through which the file side reaches the console's current
// data. The library list implements it.
class TLibraryListSide {
 public:
  virtual ~TLibraryListSide() = default;
  virtual CLibOperatorBasic* partnerOperator() const = 0;
};

class CLibOperatorBasic : public QObject {
  Q_OBJECT
 public:
  // Where the console's current data of a library lives: bits 31-16 index, bits 15-0 module
  // (0 input channel 0-39, 1 bus 0-7, 2 AUX 0-7, 4 stereo out 0-1; the GEQ and effect kinds
  // module 0 with the unit as index; 0 for the others).
  using TTargetModule = uint32_t;
  static constexpr uint16_t moduleOf(TTargetModule t) { return uint16_t(t & 0xFFFF); }
  static constexpr uint16_t indexOf(TTargetModule t) { return uint16_t(t >> 16); }
  static constexpr TTargetModule makeTarget(uint16_t module, uint16_t index) {
    return TTargetModule(index) << 16 | module;
  }
  // The dirty flags of every write into a library.
  static constexpr unsigned long kAllDirtyFlags = 8191;

  CLibOperatorBasic(TLibraryListSide* list, unsigned long kind);
  ~CLibOperatorBasic() override;

  // ---- Operations, in slot order -------------------------------------------------------------
  [[nodiscard]] virtual short recallLibrary(unsigned short no, unsigned long flags);
  [[nodiscard]] virtual short storeLibrary(unsigned short no);
  [[nodiscard]] virtual short clearLibrary(unsigned short no, bool force) = 0;
  virtual bool getProtect(unsigned short no) = 0;
  [[nodiscard]] virtual short setProtect(unsigned short no, bool on) = 0;
  virtual unsigned char getPatchLinkIn(unsigned short no) = 0;
  [[nodiscard]] virtual short setPatchLinkIn(unsigned short no, unsigned char link) = 0;
  virtual unsigned char getPatchLinkOut(unsigned short no) = 0;
  [[nodiscard]] virtual short setPatchLinkOut(unsigned short no, unsigned char link) = 0;
  virtual QString getTitle(unsigned short no) = 0;
  [[nodiscard]] virtual short setTitle(unsigned short no, QString title) = 0;
  virtual bool hasValidData(unsigned short no) = 0;
  virtual bool isReadOnly(unsigned short no) = 0;
  [[nodiscard]] virtual short extractIndParam(long* value, unsigned short no, unsigned long element,
                                              unsigned long param, unsigned long channel) = 0;
  // Exchanges entry otherNo of other with entry no of this operator (the destination).
  [[nodiscard]] virtual short swapLibrary(CLibOperatorBasic* other, int otherNo, int no);
  // Moves the count entries from `from` so that they stand before entry `to`.
  [[nodiscard]] virtual short insertLibrary(int from, int to, int count);
  // Copies the entries sourceNos of source to start, start + 1 ... of this operator.
  [[nodiscard]] virtual short copyLibrary(CLibOperatorBasic* source, QVector<int>& sourceNos,
                                          int start);
  // Copies entry sourceNo of source to every number of nos (the store command's other rows).
  [[nodiscard]] virtual short duplicateLibrary(CLibOperatorBasic* source, int sourceNo,
                                               QVector<int>& nos);
  [[nodiscard]] virtual short checkSwapLibrary(CLibOperatorBasic* other, int otherNo, int no);
  [[nodiscard]] virtual short checkInsertLibrary(int from, int to, int count);
  [[nodiscard]] virtual short checkCopyLibrary(QVector<int>& nos, int start);
  [[nodiscard]] virtual short checkROnlyOrPro(QVector<int>& nos, int start);
  // Cuts nos so that a copy to start ends at the library's last number.
  virtual void limitNumCopyLibrary(QVector<int>& nos, int start);
  virtual void startUndoMacroForReplaceRawData(CLibOperatorBasic* other);
  virtual void endUndoMacroForReplaceRawData(CLibOperatorBasic* other);
  // Takes the object over: onto the file document's undo stack, or deleted without a document.
  virtual void pushUndo(std::unique_ptr<undoObject> u);
  virtual unsigned short convertID(unsigned short row) = 0;
  virtual unsigned short revertID(unsigned short no) = 0;
  virtual void convertID(QVector<int>& rows);
  virtual TTargetModule targetModule();
  [[nodiscard]] virtual short recallLibraryToModule(TTargetModule t, unsigned short no,
                                                    unsigned long flags) = 0;
  [[nodiscard]] virtual short storeLibraryFromModule(TTargetModule t, unsigned short no) = 0;
  [[nodiscard]] virtual short getLibData(unsigned short no, void* buffer, unsigned long size) = 0;
  [[nodiscard]] virtual short setLibData(unsigned short no, const void* data, unsigned long size,
                                         bool force) = 0;
  // The current data of the target as one library record (scenes and automix: in their stored,
  // compressed form); written: its size.
  [[nodiscard]] virtual short getCurrentData(TTargetModule t, void* buffer, unsigned long size,
                                             unsigned long* written) = 0;
  [[nodiscard]] virtual short setCurrentData(TTargetModule t, const void* data, unsigned long size,
                                             unsigned long flags, bool record) = 0;
  virtual unsigned long getDataSize(unsigned short no) = 0;
  virtual unsigned long getCurrentSize() = 0;
  // Brackets of a batch of setLibData and clearLibrary writes (the console family sends the
  // numbers written to the console in one bulk job at the outermost end).
  virtual void replaceRawDataPre() = 0;
  virtual void replaceRawDataPost(bool ok) = 0;
  virtual unsigned long getLibIndexTableSize() = 0;
  virtual void getLibIndexTable(unsigned char* table) = 0;
  virtual void setLibIndexTable(const unsigned char* table) = 0;
  [[nodiscard]] virtual short executeSwap(CLibOperatorBasic* other, int otherNo, int no);
  [[nodiscard]] virtual short executeInsert(int from, int to, int count);
  virtual CLibOperatorBasic* partner();
  virtual unsigned getNumLibrary() = 0;
  virtual void emitLibraryChanged(unsigned short no);

  // Whether the operator acts on the file document (the file family).
  virtual bool isFileSide() const = 0;

  // ---- Fields --------------------------------------------------------------------------------
  void setMemAPI(TMemAPIBasic* api) { m_api = api; }
  TMemAPIBasic* memAPI() const { return m_api; }
  void setDiskData(LibraryDiskData* document) { m_document = document; }
  LibraryDiskData* diskData() const { return m_document; }
  unsigned long kind() const { return m_kind; }
  TLibraryListSide* list() const { return m_list; }

  void emitLibraryMoved(unsigned short no, int count);
  // The console library of this kind in the memory model (null for the automix kind, without
  // memory API, or when the memory API is not the console's); the same as the scene memory; the
  // automix store for the automix kind.
  mem::CLibraryBase* memLibrary() const;
  mem::CSceneMemory* memScene() const;
  mem::CAutomixLibrary* memAutomix() const;

 Q_SIGNALS:
  // One entry's content changed (its row).
  void libraryChanged(int row);
  // Entries were moved or copied to count rows from row.
  void libraryMoved(int row, int count);

 protected:
  // One entry as a move reads it before it writes.
  struct TEntryCopy {
    bool valid = false;
    std::vector<uint8_t> bytes;
  };
  // Reads entry no; an error of getLibData is returned (nothing is copied then).
  [[nodiscard]] short copyEntry(int no, TEntryCopy& copy);
  // Writes a copy to entry no: setLibData for one with data, clearLibrary for an empty one
  // (nothing for an entry that is already empty).
  [[nodiscard]] short writeEntry(int no, const TEntryCopy& copy, bool force);
  // The undo macro of a failed move: what it recorded since mark is dropped and the macro closed
  // (one that holds nothing else then goes).
  void abandonUndoMacro(size_t mark);
  size_t undoMark() const;
  // The numbers of an insert's affected range.
  static void insertRange(int from, int to, int count, int& first, int& last);

  // The memory API's model lock for a scope (nothing without memory API).
  class TModelLock {
   public:
    explicit TModelLock(const CLibOperatorBasic& op);
    ~TModelLock();
    TModelLock(const TModelLock&) = delete;
    TModelLock& operator=(const TModelLock&) = delete;

   private:
    TMemAPIBasic* m_api;
  };
  // f(*object) under the model lock; fallback without the object.
  template <class T, class R, class F>
  R locked(T* object, R fallback, F&& f) const {
    if (!object) return fallback;
    const TModelLock guard(*this);
    return static_cast<R>(std::forward<F>(f)(*object));
  }
  // The undo of a change the memory model answered with result, recorded when it took it;
  // answers the change's code.
  short recorded(std::unique_ptr<undoObject> undo, int result);

 private:
  TMemAPIBasic* m_api = nullptr;
  unsigned long m_kind;
  TLibraryListSide* m_list;
  LibraryDiskData* m_document = nullptr;
};

// The operator of a library list set to a kind: the scene, automix or plain class of the console
// family (fileSide false) or of the file family; null for the kinds without an operator (9, 10)
// and unknown kinds. The caller sets the memory API and the file document.
std::unique_ptr<CLibOperatorBasic> createLibOperator(TLibraryListSide* list, unsigned long kind,
                                                     bool fileSide);
