/*
 * Empty windows and dialogs take their caption and size from an EditorClass and record what they
 * are told as dynamic Qt properties. A caller reads the window's layer, tab or effect unit back
 * from those properties. setSlaveWindow has to come before postInitialize and setLayer, because
 * both read the flag it sets.
 */
#include "windows/stand_in_windows.h"

#include <memapi/mem_api_basic.h>

namespace memapi {

// Only a reference to windowClass is kept, so the EditorClass must outlive the window.
TStandInWindow::TStandInWindow(const EditorClass& windowClass, QWidget* parent,
                               Qt::WindowFlags flags)
    : QWidget(parent, flags), m_class(windowClass) {
  setWindowTitle(QString::fromLatin1(windowClass.title));
  resize(windowClass.size);
  // An effect editor answers its unit from the start.
  if (windowClass.kind == EditorKind::kUnitEditor) setProperty("effectUnitId", 0);
}

void TStandInWindow::postInitialize(TMemAPIBasic& api) {
  const bool unitEditor = m_class.kind == EditorKind::kUnitEditor;
  const bool generic = qstrcmp(m_class.name, "genericEditor") == 0;
  if (unitEditor || (generic && m_slave)) setProperty("effectUnitId", api.selectedEffectUnit());
}

void TStandInWindow::setLayer(int layer) {
  setProperty("currentLayer", layer);
  if (m_slave) setProperty("layerId", layer);
}

void TStandInWindow::setSlaveWindow(bool on) {
  m_slave = on;
}

void TStandInWindow::changeTab(int tab) {
  setProperty("currentTab", tab);
}

// An unset property converts to 0, so the first refresh records 1.
void TStandInWindow::effectChanged() {
  setProperty("effectChanges", property("effectChanges").toInt() + 1);
}

void TStandInWindow::handle_unitChange(int unit) {
  setProperty("effectUnitId", unit);
}

TStandInDialog::TStandInDialog(const EditorClass& windowClass, QWidget* parent,
                               Qt::WindowFlags flags)
    : QDialog(parent, flags) {
  setWindowTitle(QString::fromLatin1(windowClass.title));
  resize(windowClass.size);
}

}  // namespace memapi
