/*
 * Supplies the two functions through which LibraryHelper reads and restores the window's tab, and
 * registers the factory that makes the window under the name "LibraryHelper".
 */
#include "window/library_helper.h"

#include <library/library_windows.h>

#include <memapi/editor_windows.h>

namespace librarywindow {

int savedTab(const Library& window) {
  return window.currentTab();
}

void restoreTab(Library& window, int tab) {
  window.changeTab(tab);
}

void registerWindows() {
  memapi::registerEditorWindow("LibraryHelper",
                               [](QWidget* parent, Qt::WindowFlags flags) -> QWidget* {
                                 return new LibraryHelper(parent, nullptr, flags);
                               });
}

}  // namespace librarywindow
