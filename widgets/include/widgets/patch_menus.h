// The menus of the patch pop-ups on a channel's strips (the selected-channel window, the mixer
// strips): the console family's generic list of sources or destinations, trimmed to this
// console's ports and renumbered as this console numbers them. After shapePatchMenu a pop-up
// holds the labels and the value of each entry (CPopup's value mapping); a caller may rely on
// the entries coming out the same however often the menu is shaped again.
#pragma once

class CPopup;

namespace widgets {

enum class EPatchMenu {
  kInputPatch,    // a channel's input source: 51 entries (NONE = 0, AD1 = 1 … 2TD-R = 150)
  kInsertInput,   // the insert's return
  kInsertOutput,  // the insert's send (the destinations it may feed, in search order)
  kDirectOut,     // the direct out's destination: 31 entries (NONE = 0, S1-1 = 1 … 2TDR = 106)
};

// Replaces popup's labels and value mapping by those of the menu; its columns, kind and
// binding stay as they are.
void shapePatchMenu(CPopup& popup, EPatchMenu menu);

}  // namespace widgets
