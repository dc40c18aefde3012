// The stand-in of a window class that has no constructor of its own yet: an empty window of the
// class's caption and size that answers what the memory API asks of the class.
#pragma once

#include <memapi/editor_windows.h>

#include <QDialog>
#include <QWidget>

namespace memapi {

class TStandInWindow : public QWidget, public IEditorWindow {
  Q_OBJECT
 public:
  TStandInWindow(const EditorClass& windowClass, QWidget* parent, Qt::WindowFlags flags);

  // An effect editor bound to a unit answers it as effectUnitId from here on.
  void postInitialize(TMemAPIBasic& api) override;

 public Q_SLOTS:
  // The mixer window's layer (currentLayer; an additional view's layerId).
  void setLayer(int layer);
  void setSlaveWindow(bool on);
  // The library window's category, the patch editor's tab page (currentTab).
  void changeTab(int tab);
  void initTabs(int tab) { changeTab(tab); }
  // The effect editors' refresh: counted in effectChanges.
  void effectChanged();
  void handle_unitChange(int unit);

 private:
  const EditorClass& m_class;
  bool m_slave = false;
};

class TStandInDialog : public QDialog {
  Q_OBJECT
 public:
  TStandInDialog(const EditorClass& windowClass, QWidget* parent, Qt::WindowFlags flags);
};

}  // namespace memapi
