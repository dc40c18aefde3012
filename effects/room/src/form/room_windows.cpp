/*
 * Registers under "RoomER" a factory that builds a RoomER, passing null as its second argument.
 */
#include <room/room_windows.h>

#include "room_er.h"

#include <memapi/editor_windows.h>

namespace room {

void registerWindows() {
  memapi::registerEditorWindow("RoomER", [](QWidget* parent, Qt::WindowFlags flags) -> QWidget* {
    return new RoomER(parent, nullptr, flags);
  });
}

}  // namespace room
