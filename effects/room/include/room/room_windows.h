// The room effect's editor window: registers "RoomER" with the memory API's window commands.
#pragma once

namespace room {

void registerWindows();

}  // namespace room
