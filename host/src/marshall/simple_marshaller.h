// Host calls performed on the GUI thread.
//
// The host calls the components on threads of its own, but windows may only be touched on the
// GUI thread. An operation that finds itself elsewhere packs its arguments into a record and
// posts it (TSimpleMarshaller::post); on the GUI thread the record's marshall() calls the same
// operation again, which now takes its GUI-thread branch.
//
//   if (!mainThreadRunning()) return TSimpleMarshaller::post(new IPropertyPage_Show_params(this,
//   cmd));
//
// An asynchronous record returns S_OK to the poster at once and deletes itself once it ran; a
// synchronous one makes the poster wait (polling every waitPoll()) for the call's result and
// deletes itself deleteDelay() after the wait ended. A record holds a reference on its target
// (and the removeUI record on the page's component as well) until it is deleted, so a target
// released meanwhile by the host lives until its call ran. The one record without a reference is
// the destruction's disconnection: its component is being destroyed and cannot be counted, and
// the destructor waits for it.
//
// The GUI thread is the memory API's (mainThreadRunning(), <memapi/mem_api_basic.h>): the GUI
// server's thread.
//
// Threads: records are made and posted on a host thread; marshall(), deleteLater_bridge() and a
// record's destruction run on the GUI thread.
#pragma once

#include "com/com_ptr.h"

#include <platform/module_interfaces.h>

#include <QObject>

#include <atomic>
#include <chrono>
#include <cstdint>

class CompIMPInitialise;
class CompIPropertyPage;

class TSimpleMarshaller : public QObject {
  Q_OBJECT
 public:
  ~TSimpleMarshaller() override;

  // Posts the record's call to the GUI thread and answers the poster's result (statusCode).
  // Without a GUI server nothing can run it: the record is deleted and the answer is
  // E_UNEXPECTED.
  template <class Record>
  static HRESULT post(Record* record) {
    return record->postCall(&Record::marshall);
  }

  // Marks the call as performed; an asynchronous record then deletes itself.
  void releaseWaitCondition();
  // The poster's end: 0 at once for an asynchronous record; for a synchronous one, waits until
  // the call was performed, schedules the record's deletion and answers the call's result.
  HRESULT statusCode(bool async);
  // On the GUI thread: deletes the object deleteDelay() from now.
  static void deleteLater_bridge(QObject* object);

  // Records alive now, in any thread.
  static int liveRecords() { return s_live.load(); }

  static constexpr std::chrono::milliseconds kDeleteDelay{2000};
  static constexpr std::chrono::milliseconds kWaitPoll{50};
  static std::chrono::milliseconds deleteDelay() { return s_deleteDelay.load(); }
  static std::chrono::milliseconds waitPoll() { return s_waitPoll.load(); }
  static void setDeleteDelay(std::chrono::milliseconds d) { s_deleteDelay.store(d); }
  static void setWaitPoll(std::chrono::milliseconds d) { s_waitPoll.store(d); }

 protected:
  // Takes a reference on the target; async records delete themselves once they ran.
  TSimpleMarshaller(IUnknown* target, bool async);

  IUnknown* target() const { return m_target.get(); }
  // Stores the performed call's result and releases the poster.
  void performed(HRESULT result);

 private:
  HRESULT postCall(void (*marshall)(QObject*));

  HRESULT m_result = S_OK;
  TCOMPtr<IUnknown> m_target;
  const bool m_deletesItself;
  std::atomic<std::int32_t> m_done{0};

  static inline std::atomic<int> s_live{0};
  static inline std::atomic<std::chrono::milliseconds> s_deleteDelay{kDeleteDelay};
  static inline std::atomic<std::chrono::milliseconds> s_waitPoll{kWaitPoll};
};

// IPropertyPage::Activate, asynchronous. The poster has returned before the call runs, so the
// record keeps the parent window's value, not the poster's pointer to it (a variable of the
// host's that may be gone by then): the call gets a pointer to the record's copy, or null when
// the poster passed null.
class IPropertyPage_Activate_params : public TSimpleMarshaller {
  Q_OBJECT
 public:
  IPropertyPage_Activate_params(IPropertyPage* page, void** parent, const tagRECT& rect,
                                bool modal);
  static void marshall(QObject* record);

 private:
  bool m_hasParent;
  void* m_parent;
  tagRECT m_rect;
  bool m_modal;
};

// IPropertyPage::Show, asynchronous.
class IPropertyPage_Show_params : public TSimpleMarshaller {
  Q_OBJECT
 public:
  IPropertyPage_Show_params(IPropertyPage* page, unsigned int command);
  static void marshall(QObject* record);

 private:
  unsigned int m_command;
};

// IPropertyPage::Move, asynchronous.
class IPropertyPage_Move_params : public TSimpleMarshaller {
  Q_OBJECT
 public:
  IPropertyPage_Move_params(IPropertyPage* page, const tagRECT& rect);
  static void marshall(QObject* record);

 private:
  tagRECT m_rect;
};

// CompIPropertyPage::removeUI, asynchronous; keeps the page's component alive as well.
class IPropertyPage_removeUI_params : public TSimpleMarshaller {
  Q_OBJECT
 public:
  IPropertyPage_removeUI_params(CompIPropertyPage* page, CompIMPInitialise* component);
  ~IPropertyPage_removeUI_params() override;
  static void marshall(QObject* record);

 private:
  TCOMPtr<CompIMPInitialise> m_component;
};

// IMPInitialise::MPDisconnect, synchronous.
class IMPInitialise_MPDisconnect_params : public TSimpleMarshaller {
  Q_OBJECT
 public:
  explicit IMPInitialise_MPDisconnect_params(IMPInitialise* component);
  static void marshall(QObject* record);
};

// The disconnection and the deletion of the memory API of a main component under destruction,
// synchronous. It holds no reference: the destructor waits until it ran.
class CompIMPInitialise_destruction_params : public TSimpleMarshaller {
  Q_OBJECT
 public:
  explicit CompIMPInitialise_destruction_params(CompIMPInitialise* component);
  static void marshall(QObject* record);

 private:
  CompIMPInitialise* m_component;
};
