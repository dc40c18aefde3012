// The memory API's side of the window class table: making a window of a class, through its
// registered constructor or its stand-in, marked with its class.
#pragma once

#include <memapi/editor_windows.h>

namespace memapi {

// The dynamic property every window the memory API makes carries: its class name.
inline constexpr char kEditorClassProperty[] = "editorClass";

// A dialog's window flags: dialog type with dialog border, title and system menu.
inline constexpr Qt::WindowFlags kDialogFlags =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint;

// A new window of the class (a QDialog for a dialog class), marked with its class; null when
// the constructor made none. GUI thread.
QWidget* constructEditor(const EditorClass& windowClass, QWidget* parent, Qt::WindowFlags flags);

}  // namespace memapi
