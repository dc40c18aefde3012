// The memory API hub's state: the members of TMemAPIBasic, behind its public face. The hub and
// TMemAPI reach them through m_d, and so may memapi's tests, the benchmarks and the fuzz targets
// (memapi_internal); nothing else does. The members are the hub's as they were and in the same
// order, so they are made and freed in that order, the whole state before the constructor's body
// and after the destructor's. The locks among them keep their places in the README's table
// (m_modelLock is the model lock).
#pragma once

#include <memapi/mem_api_basic.h>
#include <memapi/system_preferences.h>

#include <QByteArray>
#include <QList>
#include <QPointer>
#include <QRecursiveMutex>
#include <QSize>
#include <QString>
#include <QTimer>
#include <QVariant>

#include <atomic>
#include <memory>
#include <unordered_map>
#include <vector>

class QAction;
class QMdiArea;
class QMenu;

struct TMemAPIBasic::State {
  explicit State(int sysexInterval);
  ~State();
  State(const State&) = delete;
  State& operator=(const State&) = delete;

  QWidgetList m_editorList;
  QWidgetList m_lockedList;
  bool m_keepLibraryWindow = false;
  std::unordered_map<unsigned long, std::unique_ptr<TObserverProxy>> m_observers;
  // Whether the proxy under the meter key is the model's meter proxy, which only leaves the
  // registry, or one the registry made itself, which it deletes.
  bool m_meterProxyGiven = false;
  std::shared_ptr<TMIDIProxyInOut> m_transport;
  // The memory API's own notifiers (made on first use, on the GUI thread; dropOwnNotifiers).
  mutable std::unique_ptr<CSimpleNotifier> m_layerNotifier;
  mutable std::unique_ptr<CSimpleNotifier> m_fsNotifier;
  mutable std::vector<std::unique_ptr<CSimpleNotifier>> m_undoKillers;
  // Shared so that a thread using the task keeps it while the GUI thread ends it.
  std::shared_ptr<MemAPITask> m_task;
  mutable QRecursiveMutex m_modelLock;
  int m_sysexInterval;
  mutable int m_syncDialogCount = 0;
  // The worker of the synchronisation spawnSyncJob runs (GUI thread); the memory API's teardown
  // waits for it.
  QThread* m_syncWorker = nullptr;
  std::atomic<bool> m_terminating{false};
  bool m_terminated = false;  // requestTermination's steps are done
  QPointer<QMdiArea> m_workspace;
  std::unique_ptr<QBuffer> m_clipboard;
  TUndoStack m_undoStack;  // the most recent entry last; GUI thread
  TUndoStack m_redoStack;
  std::atomic<bool> m_killUndoPending{false};
  QTimer* m_undoGroupTimer = nullptr;
  TMemProxyBasic* m_undoGroupProxy = nullptr;
  QSize m_mixerSize{-1, -1};
  QString m_modulePath;
  mutable int m_wexlnBlockCount = 0;  // the modal dialog count
  QVariant m_spare1, m_spare2;
  std::atomic<bool> m_online{true};
  std::unique_ptr<TEditorUIState> m_uiState;
  std::atomic<bool> m_hardOnline{false};
  QTimer* m_hardOnlineTimer = nullptr;
  std::atomic<bool> m_automixRunning{false};
  std::atomic<int> m_automixSeqStatus{-1};
  mutable int m_sessionCommands = 0;
  TSystemPreferences m_preferences;
  QByteArray m_pluginEffectCard;
  QByteArray m_spareArray1, m_spareArray2;
  std::atomic<bool> m_channelChangedPending{false};
  bool m_menuNotifiersCreated = false;
  // The popups the menu bar rebuilds or updates before each showing, and the two items of the
  // Synchronization menu.
  QPointer<QMenu> m_viewMenu;
  QPointer<QMenu> m_syncMenu;
  QPointer<QMenu> m_effectMenu;
  QPointer<QAction> m_resyncAction;
  QPointer<QAction> m_offlineAction;
  QPointer<QAction> m_undoAction;
  QPointer<QAction> m_redoAction;
  QPointer<QWidget> m_patchEditor;
  QTimer* m_blinkTimer = nullptr;
  bool m_blinkState = false;
  int m_effectUnitOverride = -1;
  mutable int m_suspendCount = 0;
  mutable int m_prohibitCount = 0;
  std::unique_ptr<TPrompter> m_prompter;
  // The reply handler that is current (a view: its waiter owns it), under the model lock.
  TParamChangeResponeHandler* m_replyHandler = nullptr;
  // A ping from another thread is on its way to the GUI thread.
  std::atomic<bool> m_hardOnlinePosted{false};
};
