// The question that guards a patch change made on a patch grid or by a page button: "Change
// Patch?" with Yes and No (No the default and the Escape answer), captioned with the memory API's
// component name, asked through its prompter while the console's window commands wait.
#pragma once

class QWidget;
class TMemAPIBasic;

namespace patchgrid {

// Asks the question; true for Yes.
bool askChangePatch(QWidget* parent, const TMemAPIBasic& api);
// Whether a change made by a click, a key or a pick must ask first (the patch-change
// confirmation preference).
bool confirmPatchChanges(const TMemAPIBasic& api);

}  // namespace patchgrid
