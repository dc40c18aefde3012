// The registration of the channel windows with the memory API's window commands.
#include <channel/channel_windows.h>

#include "selected_channel.h"

#include "surround_editor.h"

#include <memapi/editor_windows.h>

namespace channelwindow {

// Opens nothing itself: each lambda builds its window only when a command asks for that name,
// passing on the parent and flags it receives. The names are the lookup keys, so saved window
// lists depend on them.
void registerWindows() {
  memapi::registerEditorWindow("SelectedChannel",
                               [](QWidget* parent, Qt::WindowFlags flags) -> QWidget* {
                                 return new SelectedChannel(parent, nullptr, flags);
                               });
  memapi::registerEditorWindow("SurroundEditor",
                               [](QWidget* parent, Qt::WindowFlags flags) -> QWidget* {
                                 return new SurroundEditor(parent, nullptr, flags);
                               });
}

}  // namespace channelwindow
