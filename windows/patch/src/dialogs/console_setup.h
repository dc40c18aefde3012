// consoleSetup: the modal dialog "Console Setup". It edits three console-wide settings of the
// console's parameter memory: the surround mode, the pair mode of input channels 1-32 and the
// eight flags that decide what a channel copy on the console takes along ("ALL" or single
// parameters, never both). Everything it changes is written through the memory API on OK, and so
// sent to the console.
//
// The memory API's "Console Setup..." command makes it through the window path (which calls
// postInitialize), runs it modally and deletes it. The values shown are the model's when
// postInitialize ran. A mode that the model holds outside the form's buttons checks none, and OK
// then leaves that mode as it is.
//
// GUI thread.
#pragma once

#include "dialog_form.h"

#include <memapi/editor_windows.h>
#include <memapi/mem_api_basic.h>

#include <QDialog>
#include <QPointer>

class consoleSetup : public QDialog, public IEditorWindow {
  Q_OBJECT
 public:
  static constexpr int kDesignedWidth = 500;
  static constexpr int kDesignedHeight = 285;

  consoleSetup(QWidget* parent = nullptr, const char* name = nullptr, bool modal = false,
               Qt::WindowFlags flags = {});

  // The first call reads the model into the form, removes the second pair-mode group and
  // retitles the first; later calls change nothing.
  void postInitialize(TMemAPIBasic& api) override;

  QWidget* widget(const char* name) const { return m_form.widget(QLatin1String(name)); }
  const QStringList& buildProblems() const { return m_form.problems(); }

 public Q_SLOTS:
  virtual void handle_cancel();
  // Writes the surround mode, the pair mode and the eight copy flags (ALL first).
  virtual void handle_ok();
  // "ALL" stays checked and the single flags go off.
  virtual void cs_ch_copy_all_clicked();
  // "ALL" is checked exactly while no single flag is.
  virtual void cs_ch_copy_else_clicked();

 protected Q_SLOTS:
  virtual void languageChange();

 private:
  dialogform::DialogFormBuilder m_form;
  QPointer<TMemAPIBasic> m_api;
};
