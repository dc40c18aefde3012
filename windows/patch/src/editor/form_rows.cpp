// The rows of the patch editor's two forms. A widget made later lies above earlier siblings
// where they overlap. Geometry the INSERT page's layout gives is 0, 0, 0, 0 here.
#include "form_rows.h"

namespace patchform {

namespace {

// clang-format off
const FormRow s_editor[] = {
  {"cDecorationPanel1", "CDecorationPanel", "", 0, 0, 737, 642, "area2visible=0 alignClient=1"},
  {"cMDTabWidget1", "CMDTabWidget", "cDecorationPanel1", 10, 16, 717, 611,
   "bg=170,170,170 font=3 anchor=1 anchorMarginBottom=15 widgetStackAnchor=1 widgetStackMarginBottom=10"},
  {"widgetStack1", "QStackedWidget", "cMDTabWidget1", 13, 24, 694, 577, "font=1 focus=no"},
  {"page", "QWidget", "widgetStack1", 0, 0, 694, 577, ""},
  {"page_2", "QWidget", "widgetStack1", 0, 0, 694, 577, ""},
  {"page_3", "QWidget", "widgetStack1", 0, 0, 694, 577, ""},
  {"page_4", "QWidget", "widgetStack1", 0, 0, 694, 577, ""},
  {"page_5", "QWidget", "widgetStack1", 0, 0, 694, 577, ""},
  // INPUT
  {"cPatchMatrix1", "CPatchMatrix", "page", 2, 50, 691, 526,
   "focus=click rowTitlesTableId=140 colTitlesTableId=150 matrixTableId=160 ballImg=patchballblue.png signalDirection=ColToRow anchor=1 anchorMarginRight=1 anchorMarginBottom=1"},
  {"cSwGuard1", "CSwGuard", "page", 410, 20, 69, 14, "anchorRight=1 anchorMarginRight=215"},
  {"autoSetupInputButton", "COnOffButton", "cSwGuard1", 4, 0, 61, 14, "pushbutton images=PM_AutoSetupOff.png/PM_AutoSetupOn.png/PM_AutoSetupOn.png"},
  {"cSwGuard2", "CSwGuard", "page", 490, 20, 69, 14, "anchorRight=1 anchorMarginRight=135"},
  {"allClearInputButton", "COnOffButton", "cSwGuard2", 4, 0, 61, 14, "pushbutton images=PM_AllClearOff.png/PM_AllClearOn.png/PM_AllClearOn.png"},
  {"cSwGuard3", "CSwGuard", "page", 590, 20, 46, 14, "anchorRight=1 anchorMarginRight=58"},
  {"cOnOffButton3", "COnOffButton", "cSwGuard3", 4, 0, 38, 14, "pushbutton library"},
  // OUTPUT
  {"cPatchMatrix2", "CPatchMatrix", "page_2", 2, 50, 691, 526,
   "focus=click rowTitlesTableId=141 colTitlesTableId=151 matrixTableId=161 ballImg=patchballred.png anchor=1 anchorMarginRight=1 anchorMarginBottom=1 m_OutputPatch=2"},
  {"cSwGuard4", "CSwGuard", "page_2", 410, 20, 69, 14, "anchorRight=1 anchorMarginRight=215"},
  {"autoSetupOutputButton", "COnOffButton", "cSwGuard4", 4, 0, 61, 14, "pushbutton images=PM_AutoSetupOff.png/PM_AutoSetupOn.png/PM_AutoSetupOn.png"},
  {"cSwGuard5", "CSwGuard", "page_2", 490, 20, 69, 14, "anchorRight=1 anchorMarginRight=135"},
  {"allClearOutputButton", "COnOffButton", "cSwGuard5", 4, 0, 61, 14, "pushbutton images=PM_AllClearOff.png/PM_AllClearOn.png/PM_AllClearOn.png"},
  {"cSwGuard6", "CSwGuard", "page_2", 590, 20, 46, 14, "anchorRight=1 anchorMarginRight=58"},
  {"cOnOffButton6", "COnOffButton", "cSwGuard6", 4, 0, 38, 14, "pushbutton library"},
  // INSERT: the labels, frames and grids the page's layout places
  {"textLabel1_2", "QLabel", "page_3", 0, 0, 0, 0, "text=INSERT_OUTPUT scaledContents=1 maximumWidth=70"},
  {"frame1", "QFrame", "page_3", 0, 0, 0, 0, "noframe bg=33,20,66 min=140,20"},
  {"textLabel4_2", "QLabel", "frame1", 5, 1, 70, 19, "text=OUTPUT_PATCH fg=222,223,222"},
  {"cSwGuard8", "CSwGuard", "frame1", 80, 4, 45, 14, ""},
  {"io_open_outpatch_library", "COnOffButton", "cSwGuard8", 4, 0, 38, 14, "pushbutton library"},
  {"textLabel1_3", "QLabel", "page_3", 0, 0, 0, 0, "scaledContents=1"},
  {"frame2", "QFrame", "page_3", 0, 0, 0, 0, "noframe bg=33,20,66 min=140,20"},
  {"textLabel3_2", "QLabel", "frame2", 5, 1, 70, 19, "text=INPUT_PATCH fg=222,223,222"},
  {"cSwGuard7", "CSwGuard", "frame2", 80, 4, 45, 14, ""},
  {"io_open_inpatch_library", "COnOffButton", "cSwGuard7", 4, 0, 38, 14, "pushbutton library"},
  {"textLabel2_2", "QLabel", "page_3", 0, 0, 0, 0, "text=INSERT_INPUT"},
  {"splitter1", "QSplitter", "page_3", 0, 0, 0, 0, ""},
  {"cPatchMatrix3", "CPatchMatrix", "splitter1", 0, 0, 0, 0,
   "focus=click rowTitlesTableId=142 colTitlesTableId=152 matrixTableId=162 ballImg=patchballred.png min=0,0 vScrollBarSw=AlwaysOff m_OutputPatch=3"},
  {"cPatchMatrix4", "CPatchMatrix", "splitter1", 0, 0, 0, 0,
   "focus=click rowTitlesTableId=142 colTitlesTableId=153 matrixTableId=163 ballImg=patchballblue.png signalDirection=ColToRow rowTitle1Width=0 rowTitle2Width=0 m_OutputPatch=4"},
  // DIRECT OUT
  {"cPatchMatrix5", "CPatchMatrix", "page_5", 2, 50, 691, 526,
   "focus=click rowTitlesTableId=144 colTitlesTableId=151 matrixTableId=164 ballImg=patchballred.png signalDirection=OneToOne anchor=1 anchorMarginRight=1 anchorMarginBottom=1 m_OutputPatch=5"},
  {"cSwGuard9", "CSwGuard", "page_5", 590, 20, 46, 14, "anchorRight=1 anchorMarginRight=58"},
  {"cOnOffButton9", "COnOffButton", "cSwGuard9", 4, 0, 38, 14, "pushbutton library"},
};

// Positions are relative to the parent, so the selectors inside hlvn96_unit2_4 are offset by that
// frame's 1, 96. ep_ef1_insert_2_2 at 6, 13 lies at 7, 109 in the background, level with
// ep_ef2_out1 at y 109; the other five line up with out2, out4, out5, out7 and out8 in the same
// way. Moving the frame alone breaks this, because the output selectors are children of the
// background. They start at x 271, right of the frame's edge at 262, so the frame does not cover
// them. Outputs sit 20 apart by number, and 3 and 6 leave gaps.
const FormRow s_effect[] = {
  {"ep_effectPatch_background", "QFrame", "", 10, 10, 675, 422, "noframe fg=0,0,0"},
  {"open_effect_library_button", "COnOffButton", "ep_effectPatch_background", 622, 17, 38, 14, "pushbutton library"},
  {"ep_ef1_insert", "CPopup", "ep_effectPatch_background", 7, 49, 62, 13, "selector tableId=20"},
  {"ep_ef2_insert", "CPopup", "ep_effectPatch_background", 7, 69, 62, 13, "selector tableId=20"},
  {"effect1_name", "QLabel", "ep_effectPatch_background", 129, 66, 90, 15, "unitname"},
  {"ep_ef1_out1", "CPopup", "ep_effectPatch_background", 271, 49, 62, 13, "selector tableId=2100"},
  {"ep_ef1_out2", "CPopup", "ep_effectPatch_background", 271, 69, 62, 13, "selector tableId=2100"},
  {"hlvn96_unit2_4", "QFrame", "ep_effectPatch_background", 1, 96, 261, 189, "noframe"},
  {"ep_ef1_insert_2_2", "CPopup", "hlvn96_unit2_4", 6, 13, 62, 13, "selector tableId=20"},
  {"ep_ef1_insert_3_2", "CPopup", "hlvn96_unit2_4", 6, 33, 62, 13, "selector tableId=20"},
  {"ep_ef1_insert_4_2", "CPopup", "hlvn96_unit2_4", 6, 73, 62, 13, "selector tableId=20"},
  {"ep_ef1_insert_5_2", "CPopup", "hlvn96_unit2_4", 6, 93, 62, 13, "selector tableId=20"},
  {"ep_ef1_insert_6_2", "CPopup", "hlvn96_unit2_4", 6, 133, 62, 13, "selector tableId=20"},
  {"ep_ef1_insert_7_2", "CPopup", "hlvn96_unit2_4", 6, 153, 62, 13, "selector tableId=20"},
  {"hlvn96_effect2_name", "QLabel", "hlvn96_unit2_4", 125, 30, 90, 15, "unitname"},
  {"hlvn96_effect3_name", "QLabel", "hlvn96_unit2_4", 125, 90, 90, 15, "unitname"},
  {"hlvn96_effect4_name", "QLabel", "hlvn96_unit2_4", 125, 150, 90, 15, "unitname"},
  {"ep_ef2_out1", "CPopup", "ep_effectPatch_background", 271, 109, 62, 13, "selector tableId=2100"},
  {"ep_ef2_out2", "CPopup", "ep_effectPatch_background", 271, 129, 62, 13, "selector tableId=2100"},
  {"ep_ef2_out4", "CPopup", "ep_effectPatch_background", 271, 169, 62, 13, "selector tableId=2100"},
  {"ep_ef2_out5", "CPopup", "ep_effectPatch_background", 271, 189, 62, 13, "selector tableId=2100"},
  {"ep_ef2_out7", "CPopup", "ep_effectPatch_background", 271, 229, 62, 13, "selector tableId=2100"},
  {"ep_ef2_out8", "CPopup", "ep_effectPatch_background", 271, 249, 62, 13, "selector tableId=2100"},
};
// clang-format on

}  // namespace

// The rows nest as panel, tab widget, widget stack and pages, and each parent must stay above its
// children. The five pages enter the stack in row order, so "page" gets index 0 and "page_5" index
// 4; inserting or moving a page row shifts the indexes behind it. page_4 has no children in this
// table. The two matrices in splitter1 also take their places by row order, cPatchMatrix3 before
// cPatchMatrix4.
std::span<const FormRow> patchEditorRows() {
  // The anchor margins repeat what the geometry gives, so change both together. On a page 694
  // wide, cSwGuard1 at x 410 with width 69 ends at 479, and 694 - 479 is its anchorMarginRight of
  // 215. The guards at 490 and 590 give 135 and 58 in the same way. The matrix at 2, 50 with 691 x
  // 526 ends at 693, 576 and leaves 1 to the right and below on the 694 x 577 page. Each guard is
  // 8 wider than its button, which starts at x 4.
  return s_editor;
}

// The span points at static rows made of string literals, so it stays valid for the whole run and
// the caller frees nothing. Its length comes from the array, so adding a row needs no count
// changed. Names must be unique within a table: the builder files widgets by name, and a second
// widget of the same name would replace the first in lookups and become the parent of later rows
// that name it.
std::span<const FormRow> effectPageRows() {
  // The first row has an empty parent and so hangs on the form given to the builder; the other
  // rows lie inside that background frame, directly or through hlvn96_unit2_4. In the selector
  // rows the word "selector" comes before tableId, so the general look is applied first and the
  // table number after it. The rows at the left edge use table 20 and the output rows table 2100.
  return s_effect;
}

}  // namespace patchform
