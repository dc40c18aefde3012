// SystemSetup: the modal dialog "System Setup". It edits the module's own preferences (the
// console's device number, how channel and layer selection follow between editor and console,
// the store, recall and patch confirmations, window control from the console), switches the level
// meters and chooses the MIDI input and output port. It never writes console parameters.
//
// The memory API's "System Setup..." command makes it through the window path (which calls
// postInitialize), has the transport re-read the host's ports, calls execute with the port
// accessor and deletes it. execute fills the form, runs it through the memory API's prompter and,
// on OK only, writes the preferences, the meter state and the port choice back.
//
// Each port combo box keeps a map from its entries to what they stand for: "Not Assigned"
// (no port), an entry of the host's port list, or the "N/A - " entry of a chosen port the host no
// longer lists (kept as it is). Every listed port has its entry; one whose name is empty after
// the direction marker is removed shows its id. A stored device number outside 1-8 checks no
// device button and is kept unless the user checks one.
//
// GUI thread.
#pragma once

#include "dialog_form.h"

#include <memapi/editor_windows.h>
#include <memapi/mem_api_basic.h>

#include <QDialog>
#include <QPointer>
#include <QUuid>

#include <vector>

class QComboBox;
struct tagMPPORTDATA;

class SystemSetup : public QDialog, public IEditorWindow, public ISystemSetupDialog {
  Q_OBJECT
 public:
  static constexpr int kDesignedWidth = 501;
  static constexpr int kDesignedHeight = 410;

  SystemSetup(QWidget* parent = nullptr, const char* name = nullptr, bool modal = false,
              Qt::WindowFlags flags = {});

  // The first call stores the memory API and connects Help to its doHelp(); later calls change
  // nothing.
  void postInitialize(TMemAPIBasic& api) override;

  QWidget* widget(const char* name) const { return m_form.widget(QLatin1String(name)); }
  // Rows and connections the form builder did not understand; empty when all were made.
  const QStringList& buildProblems() const { return m_form.problems(); }

 public Q_SLOTS:
  // Without a memory API the dialog closes and nothing is read or written.
  void execute(IMIDIPortAccessor* ports) override;

 protected Q_SLOTS:
  virtual void languageChange();

 private:
  // What a port combo box entry stands for: a list entry (0 and up), or one of these.
  static constexpr int kNoPort = -1;
  static constexpr int kKeptPort = -2;
  struct PortChoice {
    QUuid id;
    QString name;
  };
  // Fills one combo box: "Not Assigned", every port of the list, and the "N/A - " entry when
  // current names a port the list lacks; answers what each entry stands for.
  std::vector<int> fillPorts(QComboBox& box, const tagMPPORTDATA& list, const QString& marker,
                             const QUuid& current, const QString& storedName);
  // The port the combo box's entry chose.
  PortChoice chosenPort(const QComboBox& box, const std::vector<int>& entries,
                        const tagMPPORTDATA& list, const PortChoice& kept) const;

  dialogform::DialogFormBuilder m_form;
  QPointer<TMemAPIBasic> m_api;
};
