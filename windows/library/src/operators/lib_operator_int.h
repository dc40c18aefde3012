// The console family of library operators: the editor's copy of the console's libraries in the
// memory model, reached through the memory API. Every change records undo (only once it
// succeeded) and is passed on to the console: a single change as one library function message,
// the entries written between replaceRawDataPre and the outermost replaceRawDataPost as one
// bulk job, a write into the console's current data as one current-data transfer. Bulk jobs and
// transfers start only while the memory API is online and the console present; otherwise they
// are dropped (function messages go wherever the memory API's transport takes them).
//
// CLibOperatorIntGen serves libraries 1-8 (channel, gate, compressor, EQ, GEQ, effect, input and
// output patch), CLibOperatorIntScene the scene memory and CLibOperatorIntAmx the automix store:
// a swap or insert inside the scene or automix list only permutes the index table and sends it.
//
// Numbers: library number = row + 1; number 0 is the library's undo slot and is never listed.
// Without memory API or library object every operation answers 0 and does nothing, unless its
// comment says otherwise. GUI thread; each call into the model takes the model lock.
#pragma once

#include "operators/lib_operator_basic.h"

#include <QMap>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>

class CLibOperatorIntGen : public CLibOperatorBasic {
  Q_OBJECT
 public:
  CLibOperatorIntGen(TLibraryListSide* list, unsigned long kind);
  ~CLibOperatorIntGen() override;

  short clearLibrary(unsigned short no, bool force) override;
  bool getProtect(unsigned short no) override;
  short setProtect(unsigned short no, bool on) override;
  unsigned char getPatchLinkIn(unsigned short no) override;
  short setPatchLinkIn(unsigned short no, unsigned char link) override;
  unsigned char getPatchLinkOut(unsigned short no) override;
  short setPatchLinkOut(unsigned short no, unsigned char link) override;
  QString getTitle(unsigned short no) override;
  short setTitle(unsigned short no, QString title) override;
  bool hasValidData(unsigned short no) override;
  bool isReadOnly(unsigned short no) override;
  short extractIndParam(long* value, unsigned short no, unsigned long element, unsigned long param,
                        unsigned long channel) override;
  unsigned short convertID(unsigned short row) override { return row + 1; }
  unsigned short revertID(unsigned short no) override { return no == 0 ? 0 : no - 1; }
  using CLibOperatorBasic::convertID;
  short recallLibraryToModule(TTargetModule t, unsigned short no, unsigned long flags) override;
  short storeLibraryFromModule(TTargetModule t, unsigned short no) override;
  short getLibData(unsigned short no, void* buffer, unsigned long size) override;
  short setLibData(unsigned short no, const void* data, unsigned long size, bool force) override;
  short getCurrentData(TTargetModule t, void* buffer, unsigned long size,
                       unsigned long* written) override;
  short setCurrentData(TTargetModule t, const void* data, unsigned long size, unsigned long flags,
                       bool record) override;
  unsigned long getDataSize(unsigned short no) override;
  unsigned long getCurrentSize() override;
  // Starts collecting a bulk job (or one level more of the one collected); the outermost end
  // sends it with ok, or drops it.
  void replaceRawDataPre() override;
  void replaceRawDataPost(bool ok) override;
  unsigned long getLibIndexTableSize() override { return 0; }
  void getLibIndexTable(unsigned char*) override {}
  void setLibIndexTable(const unsigned char*) override {}
  unsigned getNumLibrary() override;
  // Marks the session document changed, then the base signal.
  void emitLibraryChanged(unsigned short no) override;
  bool isFileSide() const override { return false; }

  // While above 0 the operator collects a bulk job and sends no function messages.
  unsigned replacementDepth() const { return m_depth; }
  bool inBulkMode() const { return m_depth > 0; }

 protected:
  // The library number that a running bulk job sends.
  void noteWritten(unsigned short no);
  // A library function to the console (not in bulk mode).
  void postFunction(unsigned short module, unsigned short index, unsigned short no,
                    unsigned short code) const;
  // The current data of (module, index) to the console, online with the console present.
  void transferCurrentData(unsigned short module, unsigned short index, bool record) const;
  // Whether bulk jobs and transfers may start now.
  bool consoleReachable() const;
  // What follows a clear the library made: the row redrawn, the number for the bulk job or the
  // functions to the console (a protect-off first when the clear had to take the protect off).
  void cleared(unsigned short no, bool unprotected);
  // A move inside the scene or automix list: the index table permuted by permute (0 or the
  // library's code), recorded for undo, the two rows of a swap (a, b; -1 for none) redrawn and
  // the table sent.
  short reorder(int library, int a, int b, const std::function<int()>& permute);
  // The flags of a write into a library as the memory model takes them.
  static constexpr uint32_t kLibraryFlags = uint32_t(kAllDirtyFlags);
  static uint32_t bounded(unsigned long size) {
    return static_cast<uint32_t>(std::min<unsigned long>(size, 0xFFFFFFFFUL));
  }

 private:
  void executeBulkJob();

  unsigned m_depth = 0;
  std::unique_ptr<QMap<int, bool>> m_bulkJob;
};

class CLibOperatorIntScene : public CLibOperatorIntGen {
  Q_OBJECT
 public:
  using CLibOperatorIntGen::CLibOperatorIntGen;

  unsigned char getPatchLinkIn(unsigned short no) override;
  short setPatchLinkIn(unsigned short no, unsigned char link) override;
  unsigned char getPatchLinkOut(unsigned short no) override;
  short setPatchLinkOut(unsigned short no, unsigned char link) override;
  unsigned long getDataSize(unsigned short no) override;
  short getCurrentData(TTargetModule t, void* buffer, unsigned long size,
                       unsigned long* written) override;
  short setCurrentData(TTargetModule t, const void* data, unsigned long size, unsigned long flags,
                       bool record) override;
  unsigned long getLibIndexTableSize() override;
  void getLibIndexTable(unsigned char* table) override;
  void setLibIndexTable(const unsigned char* table) override;
  short executeSwap(CLibOperatorBasic* other, int otherNo, int no) override;
  short executeInsert(int from, int to, int count) override;

 private:
  short setPatchLink(unsigned short no, unsigned char link, int which);
};

class CLibOperatorIntAmx : public CLibOperatorIntGen {
  Q_OBJECT
 public:
  using CLibOperatorIntGen::CLibOperatorIntGen;

  short clearLibrary(unsigned short no, bool force) override;
  bool getProtect(unsigned short no) override;
  short setProtect(unsigned short no, bool on) override;
  unsigned char getPatchLinkIn(unsigned short) override { return 0; }
  short setPatchLinkIn(unsigned short no, unsigned char link) override;
  unsigned char getPatchLinkOut(unsigned short) override { return 0; }
  short setPatchLinkOut(unsigned short no, unsigned char link) override;
  QString getTitle(unsigned short no) override;
  short setTitle(unsigned short no, QString title) override;
  bool hasValidData(unsigned short no) override;
  bool isReadOnly(unsigned short) override { return false; }
  short extractIndParam(long* value, unsigned short no, unsigned long element, unsigned long param,
                        unsigned long channel) override;
  // The console stores its own current automix: only the undo is recorded and the store
  // function sent; the editor's copy is not written.
  short storeLibraryFromModule(TTargetModule t, unsigned short no) override;
  short recallLibraryToModule(TTargetModule t, unsigned short no, unsigned long flags) override;
  short getCurrentData(TTargetModule t, void* buffer, unsigned long size,
                       unsigned long* written) override;
  short setCurrentData(TTargetModule t, const void* data, unsigned long size, unsigned long flags,
                       bool record) override;
  unsigned long getDataSize(unsigned short no) override;
  unsigned long getCurrentSize() override;
  unsigned long getLibIndexTableSize() override;
  void getLibIndexTable(unsigned char* table) override;
  void setLibIndexTable(const unsigned char* table) override;
  short executeSwap(CLibOperatorBasic* other, int otherNo, int no) override;
  short executeInsert(int from, int to, int count) override;
  unsigned getNumLibrary() override;
};
