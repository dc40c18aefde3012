// synchronization: the small modal dialog "Synchronize" with which the user starts a bulk
// synchronisation: the direction ("Console -> PC" or "PC -> Console") and whether all libraries
// take part ("All Libs"). It starts nothing itself: the memory API's "Re-Synchronize..." command
// makes it, runs it, reads the two answers (ISynchronizationDialog) and starts the
// synchronisation. Its size is fixed.
//
// GUI thread.
#pragma once

#include "dialog_form.h"

#include <memapi/editor_windows.h>
#include <memapi/mem_api_basic.h>

#include <QDialog>

class synchronization : public QDialog, public IEditorWindow, public ISynchronizationDialog {
  Q_OBJECT
 public:
  static constexpr int kDesignedWidth = 313;
  static constexpr int kDesignedHeight = 114;

  synchronization(QWidget* parent = nullptr, const char* name = nullptr, bool modal = false,
                  Qt::WindowFlags flags = {});

  // Nothing: the dialog reads nothing of the memory API.
  void postInitialize(TMemAPIBasic& api) override;
  // 0 "Console -> PC", 1 "PC -> Console"; the group is exclusive and starts with the first.
  int direction() const override;
  bool allLibraries() const override;

  QWidget* widget(const char* name) const { return m_form.widget(QLatin1String(name)); }
  const QStringList& buildProblems() const { return m_form.problems(); }

 protected Q_SLOTS:
  virtual void languageChange();

 private:
  dialogform::DialogFormBuilder m_form;
};
