// LibraryHelper: the library window as the window commands make it, keeping its current tab in
// the session's UI state (saved as the tab number, restored through changeTab).
#pragma once

#include "window/library_window.h"

#include <memapi/persist_private_data.h>

namespace librarywindow {

int savedTab(const Library& window);
void restoreTab(Library& window, int tab);

}  // namespace librarywindow

using LibraryHelper =
    TPrivateIntHelper<Library, &librarywindow::savedTab, &librarywindow::restoreTab>;
