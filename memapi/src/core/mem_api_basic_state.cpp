// The hub's state (<memapi/mem_api_basic_state.h>): made and freed here, where its members'
// types are whole, and TMemAPIBasic's accessors of it.
#include <memapi/mem_api_basic_state.h>

#include <memapi/mem_api_task.h>
#include <memapi/notifiers.h>
#include <memapi/prompter.h>

#include "core/observer_proxy.h"
#include "core/ui_state.h"

#include <QAction>
#include <QBuffer>
#include <QMdiArea>
#include <QMenu>
#include <QWidget>

// The UI state and the prompter exist from the start, so uiState() and prompter() can dereference
// them unchecked.
TMemAPIBasic::State::State(int sysexInterval)
    : m_sysexInterval(sysexInterval),
      m_uiState(std::make_unique<TEditorUIState>()),
      m_prompter(std::make_unique<TMessageBoxPrompter>()) {}

TMemAPIBasic::State::~State() = default;

// The mutex is recursive: a thread may lock again while holding it, but must unlock once per lock.
void TMemAPIBasic::lock() const {
  m_d->m_modelLock.lock();
}

void TMemAPIBasic::unlock() const {
  m_d->m_modelLock.unlock();
}

QRecursiveMutex& TMemAPIBasic::modelLock() const {
  return m_d->m_modelLock;
}

// Read atomically without the model lock, so asking does not wait for a thread that holds it.
bool TMemAPIBasic::terminating() const {
  return m_d->m_terminating.load();
}

bool TMemAPIBasic::online() const {
  return m_d->m_online.load();
}

// A separate atomic from online(): testing both takes two reads, not one snapshot.
bool TMemAPIBasic::hardOnline() const {
  return m_d->m_hardOnline.load();
}

bool TMemAPIBasic::blinkState() const {
  return m_d->m_blinkState;
}

bool TMemAPIBasic::automixRunning() const {
  return m_d->m_automixRunning.load();
}

int TMemAPIBasic::automixSeqStatus() const {
  return m_d->m_automixSeqStatus.load();
}

void TMemAPIBasic::setAutomixSeqStatus(int status) {
  m_d->m_automixSeqStatus = status;
}

void TMemAPIBasic::setAutomixRunning(bool on) {
  m_d->m_automixRunning = on;
}

TSystemPreferences& TMemAPIBasic::preferences() {
  return m_d->m_preferences;
}

const TSystemPreferences& TMemAPIBasic::preferences() const {
  return m_d->m_preferences;
}

TEditorUIState& TMemAPIBasic::uiState() const {
  return *m_d->m_uiState;
}

const QString& TMemAPIBasic::modulePath() const {
  return m_d->m_modulePath;
}

void TMemAPIBasic::setModulePath(const QString& path) {
  m_d->m_modulePath = path;
}

QByteArray& TMemAPIBasic::pluginEffectCardData() {
  return m_d->m_pluginEffectCard;
}

// setPrompter() swaps null for a message box prompter, so there is one to return; replacing it
// invalidates references held.
TPrompter& TMemAPIBasic::prompter() const {
  return *m_d->m_prompter;
}

// The counter goes to count() by reference, so it is read only after the model lock is taken.
int TMemAPIBasic::sessionCommandCount() const {
  return count(m_d->m_sessionCommands);
}

// The state keeps ownership: killClipboard() or pushing another buffer frees this one.
QBuffer* TMemAPIBasic::clipboard() const {
  return m_d->m_clipboard.get();
}

// This is the live list, which removeEditor() shortens; iterate over a copy when windows may be
// destroyed meanwhile.
const QWidgetList& TMemAPIBasic::editorList() const {
  return m_d->m_editorList;
}

const QWidgetList& TMemAPIBasic::lockedEditorList() const {
  return m_d->m_lockedList;
}

int TMemAPIBasic::effectUnitOverride() const {
  return m_d->m_effectUnitOverride;
}

// Stored unchecked: selectedEffectUnit() takes a negative value as no override and caps others at
// 3, so 5 selects unit 3.
void TMemAPIBasic::setEffectUnitOverride(int unit) {
  m_d->m_effectUnitOverride = unit;
}

// Calls nest: after two begins and one end the count is still 1, so each begin needs its own end.
void TMemAPIBasic::beginSessionCommand() const {
  adjust(m_d->m_sessionCommands, 1);
}

void TMemAPIBasic::endSessionCommand() const {
  adjust(m_d->m_sessionCommands, -1);
}

int TMemAPIBasic::syncDialogCount() const {
  return count(m_d->m_syncDialogCount);
}

void TMemAPIBasic::raiseSyncDialogCount() const {
  adjust(m_d->m_syncDialogCount, 1);
}

void TMemAPIBasic::lowerSyncDialogCount() const {
  adjust(m_d->m_syncDialogCount, -1);
}
