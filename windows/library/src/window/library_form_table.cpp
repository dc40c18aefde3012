// The library window's widget tree, one row per widget in creation order: object name, class,
// parent (empty: the window itself), geometry within the parent and settings (library_form.h).
// The panels and the tab widget follow the window's height through their anchors; the command
// column stands in the decoration panel's right-hand strip, each key in its switch guard.
#include "window/library_form.h"

namespace librarywindow {

namespace {

constexpr TFormRow kRows[] = {
    {"cDecorationPanel1", "CDecorationPanel", "", 0, 0, 874, 627,
     "focus=no alignClient=1 storeSwVisible=1"},
    {"cMDTabWidget2", "CMDTabWidget", "cDecorationPanel1", 12, 16, 792, 595,
     "font=3 tabWidth=78 anchorMarginRight=70 anchorMarginBottom=16 anchor=1"},
    {"librarypanel_left", "CLibraryPanel", "cMDTabWidget2", 11, 33, 380, 546,
     "fixedwidth fileInfoShow=1 protectShow=1 patchLinkShow=1 listY=80 rowNumber=99 "
     "triMarkImg=LIB_TriMark.png crossMarkImg=LIB_CrossMark.png indexOrigin=1 "
     "anchorMarginRight=401 anchorMarginBottom=16 anchor=1"},
    {"cOnOffButton21", "COnOffButton", "librarypanel_left", 11, 27, 40, 14,
     "push images=LIB_OpenOff.png/LIB_OpenDown.png/LIB_OpenOn.png"},
    {"cOnOffButton22", "COnOffButton", "librarypanel_left", 60, 27, 40, 14,
     "push images=LIB_CloseOff.png/LIB_CloseDown.png/LIB_CloseOn.png"},
    {"cOnOffButton23", "COnOffButton", "librarypanel_left", 109, 27, 40, 14,
     "push images=LIB_SaveOff.png/LIB_SaveDown.png/LIB_SaveOn.png"},
    {"cOnOffButton24", "COnOffButton", "librarypanel_left", 158, 27, 40, 14,
     "push images=LIB_SaveAsOff.png/LIB_SaveAsDown.png/LIB_SaveAsOn.png"},
    {"textLabel1_7", "QLabel", "librarypanel_left", 8, 9, 193, 14, "bg=222,223,222"},
    {"librarypanel_right", "CLibraryPanel", "cMDTabWidget2", 401, 33, 380, 546,
     "fixedwidth protectShow=1 patchLinkShow=1 listY=80 rowNumber=100 "
     "triMarkImg=LIB_TriMark.png crossMarkImg=LIB_CrossMark.png indexOrigin=0 "
     "anchorMarginRight=11 anchorMarginBottom=16 anchor=1"},
    {"textLabel_ch", "QLabel", "cDecorationPanel1", 827, 52, 38, 18,
     "fixed bg=222,223,222 box=2 center"},
    {"store_button", "COnOffButton", "cDecorationPanel1", 827, 84, 38, 18,
     "push images=LIB_StoreOff.png/LIB_StoreDown.png/LIB_StoreOn.png"},
    {"recall_button", "COnOffButton", "cDecorationPanel1", 827, 116, 38, 18,
     "push images=LIB_RecallOff.png/LIB_RecallDown.png/LIB_RecallOn.png"},
    {"clear_button", "COnOffButton", "cDecorationPanel1", 827, 191, 38, 18,
     "push images=LIB_ClearOff.png/LIB_ClearDown.png/LIB_ClearOn.png"},
    {"undo_button", "COnOffButton", "cDecorationPanel1", 827, 224, 38, 18,
     "push images=LIB_UndoOff.png/LIB_UndoDown.png/LIB_UndoOn.png"},
    {"protect_button", "COnOffButton", "cDecorationPanel1", 820, 268, 53, 21,
     "images=LIB_ProtectOff.png/LIB_ProtectDown.png/LIB_ProtectOn.png"},
};

}  // namespace

std::span<const TFormRow> libraryFormRows() {
  return kRows;
}

}  // namespace librarywindow
