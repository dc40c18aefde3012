// The accessors of the synchronisation categories: one object per category that reads and writes
// its entries in the console model, for the bulk transfer and the session document alike. An
// entry is named by current (the settings now in the model rather than a stored slot), the item
// index (slot, bank, or the module of current data) and the sub-index (the channel of current
// data); TLibraryInfo turns a category's entry index into these.
//
// Every call takes the memory API's model lock for its duration, from whichever thread (the bulk
// thread, the thread that saves or loads a document). Stores use every dirty flag but the send
// mark, so that what arrives or is loaded updates the windows and is not sent back. Results are
// the model's codes (0 done).
#pragma once

class QByteArray;
class TMemAPIBasic;

namespace mem {
class CCollectionBase;
class CLibraryBase;
class CSceneMemory;
}  // namespace mem

class TGetSetDataInterface {
 public:
  explicit TGetSetDataInterface(TMemAPIBasic& api) : m_api(api) {}
  virtual ~TGetSetDataInterface();
  TGetSetDataInterface(const TGetSetDataInterface&) = delete;
  TGetSetDataInterface& operator=(const TGetSetDataInterface&) = delete;

  // Reads one entry into buffer, which holds size bytes; size becomes the entry's length. first
  // is the first index of the range being walked; packed asks for the transfer form of current
  // data where one exists (the compressed scene block).
  [[nodiscard]] virtual int getData(bool current, unsigned short index, unsigned short sub,
                                    void* buffer, unsigned long& size, unsigned short first,
                                    bool packed);
  // The size of the entry in bytes; 0 when there is nothing to send.
  virtual int getDataInfo(bool current, unsigned short index, unsigned short first) const;
  // Writes one entry from data.
  [[nodiscard]] virtual int setData(bool current, unsigned short index, unsigned short sub,
                                    const void* data, unsigned long size, bool packed);
  // True when an empty entry from the console means "clear the slot" (done by the memory API);
  // false when the empty entry is handed to setData like any other.
  virtual bool regularCase() const { return true; }

 protected:
  TMemAPIBasic& m_api;
};

// A library of the model: stored slots, and the current data of a module's channel.
class TNCAccessor : public TGetSetDataInterface {
 public:
  TNCAccessor(TMemAPIBasic& api, mem::CLibraryBase* library)
      : TGetSetDataInterface(api), m_library(library) {}
  [[nodiscard]] int getData(bool current, unsigned short index, unsigned short sub, void* buffer,
                            unsigned long& size, unsigned short first, bool packed) override;
  int getDataInfo(bool current, unsigned short index, unsigned short first) const override;
  [[nodiscard]] int setData(bool current, unsigned short index, unsigned short sub,
                            const void* data, unsigned long size, bool packed) override;

 private:
  mem::CLibraryBase* m_library;
};

// A collection of the model: its banks (a single-block collection has bank 0).
class TCollectionAccessor : public TGetSetDataInterface {
 public:
  TCollectionAccessor(TMemAPIBasic& api, mem::CCollectionBase* collection)
      : TGetSetDataInterface(api), m_collection(collection) {}
  [[nodiscard]] int getData(bool current, unsigned short index, unsigned short sub, void* buffer,
                            unsigned long& size, unsigned short first, bool packed) override;
  int getDataInfo(bool current, unsigned short index, unsigned short first) const override;
  [[nodiscard]] int setData(bool current, unsigned short index, unsigned short sub,
                            const void* data, unsigned long size, bool packed) override;

 private:
  mem::CCollectionBase* m_collection;
};

// The scene memory: stored scenes as their compressed blocks, and the live scene (compressed
// when packed, else the whole image).
class TSceneMemoryAccessor : public TGetSetDataInterface {
 public:
  TSceneMemoryAccessor(TMemAPIBasic& api, mem::CSceneMemory* scenes)
      : TGetSetDataInterface(api), m_scenes(scenes) {}
  [[nodiscard]] int getData(bool current, unsigned short index, unsigned short sub, void* buffer,
                            unsigned long& size, unsigned short first, bool packed) override;
  int getDataInfo(bool current, unsigned short index, unsigned short first) const override;
  [[nodiscard]] int setData(bool current, unsigned short index, unsigned short sub,
                            const void* data, unsigned long size, bool packed) override;

 private:
  mem::CSceneMemory* m_scenes;
};

// The plug-in effect card data: one opaque block the memory API holds, entry 0 (or a block of
// the caller's, for a model that is not the memory API's own).
class TPluginEffectCardAccessor : public TGetSetDataInterface {
 public:
  explicit TPluginEffectCardAccessor(TMemAPIBasic& api, QByteArray* block = nullptr)
      : TGetSetDataInterface(api), m_block(block) {}
  [[nodiscard]] int getData(bool current, unsigned short index, unsigned short sub, void* buffer,
                            unsigned long& size, unsigned short first, bool packed) override;
  int getDataInfo(bool current, unsigned short index, unsigned short first) const override;
  [[nodiscard]] int setData(bool current, unsigned short index, unsigned short sub,
                            const void* data, unsigned long size, bool packed) override;
  bool regularCase() const override { return false; }

 private:
  QByteArray& block() const;

  QByteArray* m_block;
};
