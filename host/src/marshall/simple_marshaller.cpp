/*
 * Carries a call from a host thread to the GUI thread and, for synchronous records, its result
 * back. postCall moves the record to the dispatcher's thread and posts it with its marshall
 * function, which makes the real call and ends in performed(). That stores the result and raises
 * the m_done counter, on which a synchronous poster waits in statusCode. The same flag,
 * m_deletesItself, decides both who waits and who deletes: an asynchronous record goes by itself,
 * a synchronous one when its poster has read the result.
 */
#include "marshall/simple_marshaller.h"

#include "components/comp_initialise.h"
#include "components/comp_property_page.h"

#include <guiserver/app_server.h>
#include <guiserver/marshall_event.h>
#include <memapi/module_utilities.h>

#include <QCoreApplication>
#include <QTimer>


TSimpleMarshaller::TSimpleMarshaller(IUnknown* target, bool async)
    : m_target(target), m_deletesItself(async) {
  s_live.fetch_add(1);
}

TSimpleMarshaller::~TSimpleMarshaller() {
  s_live.fetch_sub(1);
}

// Runs on the thread that made the record, as moveToThread can only push an object away from its
// own thread. The caller must not use the record after this returns.
HRESULT TSimpleMarshaller::postCall(void (*marshall)(QObject*)) {
  CMarshallDispatcher* dispatcher = CAppServer::MS();
  if (!dispatcher) {
    // Nothing has been posted yet, so no other thread knows the record and it can be deleted
    // directly.
    delete this;
    return E_UNEXPECTED;
  }
  // The record lives where it is performed, so that its deferred deletion and its delayed one
  // run there too.
  moveToThread(dispatcher->thread());
  // Whether the record deletes itself is read before it is posted: from then on the GUI thread
  // may perform and delete an asynchronous record at any moment.
  const bool async = m_deletesItself;
  QCoreApplication::postEvent(dispatcher, new TMarshallEvent(this, marshall));
  if (async) return S_OK;
  return statusCode(false);
}

void TSimpleMarshaller::performed(HRESULT result) {
  // The result is stored before the counter is raised; the release there and the acquire in
  // statusCode make it visible to the poster.
  m_result = result;
  releaseWaitCondition();
}

void TSimpleMarshaller::releaseWaitCondition() {
  const bool deletesItself = m_deletesItself;
  // A synchronous record belongs to its poster again as soon as the counter moves.
  m_done.fetch_add(1, std::memory_order_release);
  // The deletion waits for the GUI thread's event loop, so the marshall function still on the
  // stack can return first.
  if (deletesItself) deleteLater();
}

HRESULT TSimpleMarshaller::statusCode(bool async) {
  if (async) return S_OK;
  // There is no time limit: the loop ends only when the call was performed. With the default poll
  // of 50 ms, a call done 10 ms into a pause is noticed about 40 ms later.
  while (m_done.load(std::memory_order_acquire) == 0)
    NS_Utilities::milisecondDelay(static_cast<long>(waitPoll().count()));
  // Copied before the deletion is scheduled, because the record may be gone at any time after
  // that.
  const HRESULT result = m_result;
  // The delay timer has to start on the GUI thread, hence the second posted event. Without a
  // dispatcher the record is deleted with no extra delay.
  if (CMarshallDispatcher* dispatcher = CAppServer::MS())
    QCoreApplication::postEvent(dispatcher, new TMarshallEvent(this, deleteLater_bridge));
  else
    deleteLater();
  return result;
}

void TSimpleMarshaller::deleteLater_bridge(QObject* object) {
  if (!object) return;
  // A precise timer: a coarse one may fire a twentieth of the delay early.
  QTimer::singleShot(deleteDelay(), Qt::PreciseTimer, object, &QObject::deleteLater);
}

// ---- Records ----------------------------------------------------------------------------------

IPropertyPage_Activate_params::IPropertyPage_Activate_params(IPropertyPage* page, void** parent,
                                                             const tagRECT& rect, bool modal)
    : TSimpleMarshaller(page, true),
      m_hasParent(parent != nullptr),
      m_parent(parent ? *parent : nullptr),
      m_rect(rect),
      m_modal(modal) {}

// The pattern of all the marshall functions: a null record or one of another type is ignored, and
// performed() comes last, since a synchronous record may be deleted by its poster's request
// afterwards.
void IPropertyPage_Activate_params::marshall(QObject* record) {
  auto* r = qobject_cast<IPropertyPage_Activate_params*>(record);
  if (!r) return;
  auto* page = static_cast<IPropertyPage*>(r->target());
  r->performed(page->Activate(r->m_hasParent ? &r->m_parent : nullptr, &r->m_rect, r->m_modal));
}

IPropertyPage_Show_params::IPropertyPage_Show_params(IPropertyPage* page, unsigned int command)
    : TSimpleMarshaller(page, true), m_command(command) {}

void IPropertyPage_Show_params::marshall(QObject* record) {
  auto* r = qobject_cast<IPropertyPage_Show_params*>(record);
  if (!r) return;
  r->performed(static_cast<IPropertyPage*>(r->target())->Show(r->m_command));
}

IPropertyPage_Move_params::IPropertyPage_Move_params(IPropertyPage* page, const tagRECT& rect)
    : TSimpleMarshaller(page, true), m_rect(rect) {}

void IPropertyPage_Move_params::marshall(QObject* record) {
  auto* r = qobject_cast<IPropertyPage_Move_params*>(record);
  if (!r) return;
  r->performed(static_cast<IPropertyPage*>(r->target())->Move(&r->m_rect));
}

// The page is converted to IPropertyPage first, so that target() can later be cast back along the
// same path.
IPropertyPage_removeUI_params::IPropertyPage_removeUI_params(CompIPropertyPage* page,
                                                             CompIMPInitialise* component)
    : TSimpleMarshaller(static_cast<IPropertyPage*>(page), true), m_component(component) {}

// Defined here because the header only forward-declares CompIMPInitialise, whose reference is
// given back at this point.
IPropertyPage_removeUI_params::~IPropertyPage_removeUI_params() = default;

void IPropertyPage_removeUI_params::marshall(QObject* record) {
  auto* r = qobject_cast<IPropertyPage_removeUI_params*>(record);
  if (!r) return;
  // The stored pointer is the IUnknown of the page's IPropertyPage base, so the cast goes back
  // through that base; a direct reinterpretation could miss the object's start.
  static_cast<CompIPropertyPage*>(static_cast<IPropertyPage*>(r->target()))->removeUI();
  r->performed(S_OK);
}

IMPInitialise_MPDisconnect_params::IMPInitialise_MPDisconnect_params(IMPInitialise* component)
    : TSimpleMarshaller(component, false) {}

void IMPInitialise_MPDisconnect_params::marshall(QObject* record) {
  auto* r = qobject_cast<IMPInitialise_MPDisconnect_params*>(record);
  if (!r) return;
  r->performed(static_cast<IMPInitialise*>(r->target())->MPDisconnect());
}

// The base gets a null target, so nothing is counted; target() is of no use in this record and the
// call goes through m_component.
CompIMPInitialise_destruction_params::CompIMPInitialise_destruction_params(
    CompIMPInitialise* component)
    : TSimpleMarshaller(nullptr, false), m_component(component) {}

void CompIMPInitialise_destruction_params::marshall(QObject* record) {
  auto* r = qobject_cast<CompIMPInitialise_destruction_params*>(record);
  if (!r) return;
  // The component must stay valid until this returns. Only performed() below lets the waiting
  // poster go on.
  r->m_component->disconnectOnGuiThread(true);
  r->performed(S_OK);
}
