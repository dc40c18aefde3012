// The synchronisation worker that a synchronisation started by the module runs on, while the GUI
// thread shows the modal progress dialog, and the progress report it hands to the GUI thread.
#pragma once

#include <memapi/mem_api_basic.h>

#include <QObject>
#include <QPointer>
#include <QThread>

#include <memory>

class IMPClientProgressHandler;

class TSimpleSyncThread : public QThread {
  Q_OBJECT
 public:
  // progressDialog: the progress dialog that reports to the host-progress interface handler;
  // watched by a guarded pointer, so that a dialog gone meanwhile is passed as no handler.
  TSimpleSyncThread(TMemAPIBasic* api, bool pcToConsole, bool allLibraries, QObject* progressDialog,
                    IMPClientProgressHandler* handler, TSyncSelection* selection);

  long result() const { return m_result; }

 protected:
  void run() override;

 private:
  long m_result = 0;
  TMemAPIBasic* m_api;
  QPointer<QObject> m_progressDialog;
  IMPClientProgressHandler* m_handler;
  TSyncSelection* m_selection;
  bool m_pcToConsole;
  bool m_allLibraries;
};

// One progress report on its way into the GUI thread: a copy of the status text (zero-ended
// UTF-16; null when none), the value and the total.
class TProgressParams : public QObject {
  Q_OBJECT
 public:
  TProgressParams(const unsigned short* text, int progress, int total);

  const unsigned short* text() const { return m_text.get(); }
  int progress() const { return m_progress; }
  int total() const { return m_total; }

 private:
  std::unique_ptr<unsigned short[]> m_text;
  int m_progress;
  int m_total;
};
