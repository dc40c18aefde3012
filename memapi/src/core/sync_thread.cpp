/*
 * Runs one synchronisation on a worker thread, in the direction fixed at construction, and keeps
 * its result for reading once run() has ended.
 */
#include "core/sync_thread.h"

#include <algorithm>

TSimpleSyncThread::TSimpleSyncThread(TMemAPIBasic* api, bool pcToConsole, bool allLibraries,
                                     QObject* progressDialog, IMPClientProgressHandler* handler,
                                     TSyncSelection* selection)
    : m_api(api),
      m_progressDialog(progressDialog),
      m_handler(handler),
      m_selection(selection),
      m_pcToConsole(pcToConsole),
      m_allLibraries(allLibraries) {}

void TSimpleSyncThread::run() {
  IMPClientProgressHandler* handler = m_progressDialog ? m_handler : nullptr;
  m_result = m_pcToConsole ? m_api->syncConsoleWithPc(m_allLibraries, handler, m_selection)
                           : m_api->syncPcWithConsole(m_allLibraries, handler, m_selection);
}

TProgressParams::TProgressParams(const unsigned short* text, int progress, int total)
    : m_progress(progress), m_total(total) {
  // Null text stays null, distinct from an empty string. Otherwise the copy includes the closing
  // zero: two characters take three units, and the caller's buffer need not outlive the report.
  if (!text) return;
  size_t length = 0;
  while (text[length]) ++length;
  m_text = std::make_unique<unsigned short[]>(length + 1);
  std::copy(text, text + length + 1, m_text.get());
}
