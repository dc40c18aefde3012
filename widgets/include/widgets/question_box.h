// The Yes/No questions of the controls (a GEQ link, a patch change, a surround mode change): a
// modal question box through the memory API's prompter, so that tests answer it, with the
// memory API's console window commands held back while it is open.
#pragma once

#include <QString>

class QWidget;
class TMemAPIBasic;

namespace widgets {

// Asks text (already translated) with Yes and No, No being the default and the Escape answer;
// captioned with the memory API's componentName(), or the window's caption without a memory
// API (then a real message box). True for Yes.
bool askYesNo(QWidget* parent, const TMemAPIBasic* api, const QString& text);

}  // namespace widgets
