// The file family of library operators: the current category of the library file document. An
// entry is a console library record, so titles, protect flags, patch links and checksums inside
// it are read and changed with the buffer functions of the console library of the same kind
// (which only interpret the bytes; the memory model does not change). Storing from and recalling
// to the console go through the partner, the console-side operator of the other list.
//
// Numbers are entry indexes of the current category (convertID and revertID return their
// argument); the operator's library has as many numbers as the category has entries, and a
// number beyond them is an empty entry that no write reaches (kOutOfRange). A file entry is
// never read-only. Every change goes through the document's setItemData or
// getRawItemDataForWrite, which record the entry for undo and report it changed; a scene's
// title records a title undo instead and reports the entry changed itself.
//
// Without document, partner or library object an operation answers 0 and changes nothing,
// unless its comment says otherwise. GUI thread; the console library's buffer functions are
// called under the memory API's model lock.
#pragma once

#include "operators/lib_operator_basic.h"

class CLibOperatorFileGen : public CLibOperatorBasic {
  Q_OBJECT
 public:
  using CLibOperatorBasic::CLibOperatorBasic;

  // kNoData for an empty entry.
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
  unsigned short convertID(unsigned short row) override { return row; }
  unsigned short revertID(unsigned short no) override { return no; }
  using CLibOperatorBasic::convertID;
  // Recalls entry no into the console's current data through the partner (without the send
  // flag: the partner sends it as one transfer); kNoData for an empty entry.
  short recallLibraryToModule(TTargetModule t, unsigned short no, unsigned long flags) override;
  // Stores the console's current data (through the partner) into entry no.
  short storeLibraryFromModule(TTargetModule t, unsigned short no) override;
  // Copies at most the entry's bytes; kNoData for an empty entry.
  short getLibData(unsigned short no, void* buffer, unsigned long size) override;
  short setLibData(unsigned short no, const void* data, unsigned long size, bool force) override;
  short getCurrentData(TTargetModule, void*, unsigned long, unsigned long* written) override;
  short setCurrentData(TTargetModule, const void*, unsigned long, unsigned long, bool) override;
  unsigned long getDataSize(unsigned short no) override;
  unsigned long getCurrentSize() override { return 0; }
  void replaceRawDataPre() override {}
  void replaceRawDataPost(bool) override {}
  unsigned long getLibIndexTableSize() override { return 0; }
  void getLibIndexTable(unsigned char*) override {}
  void setLibIndexTable(const unsigned char*) override {}
  unsigned getNumLibrary() override;
  bool isFileSide() const override { return true; }

 protected:
  // The bytes of entry no when it holds data, else null.
  const uint8_t* entryBytes(unsigned short no) const;
  // The entry's bytes for a change in place, recorded for undo (null for an empty entry).
  uint8_t* entryForWrite(unsigned short no);
  // The store once the console's current data is to be had.
  short storeCurrentData(TTargetModule t, unsigned short no);
};

class CLibOperatorFileScene : public CLibOperatorFileGen {
  Q_OBJECT
 public:
  using CLibOperatorFileGen::CLibOperatorFileGen;

  unsigned char getPatchLinkIn(unsigned short no) override;
  short setPatchLinkIn(unsigned short no, unsigned char link) override;
  unsigned char getPatchLinkOut(unsigned short no) override;
  short setPatchLinkOut(unsigned short no, unsigned char link) override;
  short setTitle(unsigned short no, QString title) override;
  // A value of the stored scene, read from the scene expanded (and brought to the current
  // layout) first.
  short extractIndParam(long* value, unsigned short no, unsigned long element, unsigned long param,
                        unsigned long channel) override;

 private:
  short setPatchLink(unsigned short no, unsigned char link, int which);
};

class CLibOperatorFileAmx : public CLibOperatorFileGen {
  Q_OBJECT
 public:
  using CLibOperatorFileGen::CLibOperatorFileGen;

  bool getProtect(unsigned short no) override;
  short setProtect(unsigned short no, bool on) override;
  QString getTitle(unsigned short no) override;
  short setTitle(unsigned short no, QString title) override;
  short extractIndParam(long* value, unsigned short, unsigned long, unsigned long,
                        unsigned long) override;
  // Fetches the console's current automix first; a fetch that failed stores nothing and says so
  // (kNotAvailable).
  short storeLibraryFromModule(TTargetModule t, unsigned short no) override;
};
