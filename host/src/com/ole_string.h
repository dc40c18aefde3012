// Wide strings handed to the host.
#pragma once

class QString;

// A new zero-ended UTF-16 copy of text, allocated with malloc: the host owns it and frees it with
// free. Null when the allocation fails.
[[nodiscard]] unsigned short* CreateOLEString(const QString& text);
