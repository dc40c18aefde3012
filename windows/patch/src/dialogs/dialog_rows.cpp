// The five dialogs' forms and connections as data (dialog_form.h).
#include "dialog_form.h"

#include <QObject>

namespace dialogform {

namespace {

// ---- System Setup ---------------------------------------------------------------------------

constexpr FormRow kSystemSetup[] = {
    {"SystemSetupLayout", "grid", "", "", "", "margin=11 spacing=6"},
    {"textLabel2", "QLabel", "SystemSetupLayout", "0,0,1,2", "Input port", ""},
    {"combobox_inp_item", "QComboBox", "SystemSetupLayout", "0,2,1,3", "", ""},
    {"textLabel2_2", "QLabel", "SystemSetupLayout", "1,0,1,2", "Output port", ""},
    {"combobox_iout_tem", "QComboBox", "SystemSetupLayout", "1,2,1,3", "", ""},
    {"console_device_id", "QGroupBox", "SystemSetupLayout", "2,0,1,5", "Console Device ID", "box=h"},
    {"radio_1", "QRadioButton", "console_device_id", "", "1", "id=0 checked=1"},
    {"radio_2", "QRadioButton", "console_device_id", "", "2", "id=1"},
    {"radio_3", "QRadioButton", "console_device_id", "", "3", "id=2"},
    {"radio_4", "QRadioButton", "console_device_id", "", "4", "id=3"},
    {"radio_5", "QRadioButton", "console_device_id", "", "5", "id=4"},
    {"radio_6", "QRadioButton", "console_device_id", "", "6", "id=5"},
    {"radio_7", "QRadioButton", "console_device_id", "", "7", "id=6"},
    {"radio_8", "QRadioButton", "console_device_id", "", "8", "id=7"},
    {"layout4", "vbox", "SystemSetupLayout", "3,0,4,1", "", "margin=0 spacing=6"},
    {"ChannelSelect", "QGroupBox", "layout4", "", "Channel Select", "box=v"},
    {"cs_pc2console", "QCheckBox", "ChannelSelect", "", "PC -> Console", ""},
    {"cs_console2pc", "QCheckBox", "ChannelSelect", "", "Console -> PC", "checked=1"},
    {"LayerSelect", "QGroupBox", "layout4", "", "Layer Select", "box=v"},
    {"ls_pc2console", "QCheckBox", "LayerSelect", "", "PC -> Console", "checked=1"},
    {"ls_console2pc", "QCheckBox", "LayerSelect", "", "Console -> PC", "checked=1"},
    {"spacer3_1", "spacer", "SystemSetupLayout", "3,1,1,3", "", "size=170,16 h=Expanding"},
    {"Confirmation", "QGroupBox", "SystemSetupLayout", "3,4", "Confirmation", "box=v"},
    {"confirmation_store", "QCheckBox", "Confirmation", "", "Store Confirmation", ""},
    {"confirmation_recall", "QCheckBox", "Confirmation", "", "Recall Confirmation", ""},
    {"confirmation_patch", "QCheckBox", "Confirmation", "", "Patch Confirmation", "checked=1"},
    {"spacer4_4", "spacer", "SystemSetupLayout", "4,4", "", "size=21,16 v=Expanding"},
    {"spacer5_1", "spacer", "SystemSetupLayout", "5,1,1,2", "", "size=150,16 h=Expanding"},
    {"ss_wc_group", "QGroupBox", "SystemSetupLayout", "5,3,1,2", "Window Control From Console",
     "box=v"},
    {"window_control_from_console", "QCheckBox", "ss_wc_group", "", "Enable", ""},
    {"spacer6_1", "spacer", "SystemSetupLayout", "6,1,1,2", "", "size=141,16 h=Expanding"},
    {"ss_lm_group", "QGroupBox", "SystemSetupLayout", "6,3,1,2", "Level Meter", "box=v"},
    {"level_meter", "QCheckBox", "ss_lm_group", "", "Enable", ""},
    {"Layout1", "hbox", "SystemSetupLayout", "7,0,1,5", "", "margin=0 spacing=6"},
    {"buttonHelp", "QPushButton", "Layout1", "", "&Help", "autoDefault=1 shortcut=F1"},
    {"spacer_buttons", "spacer", "Layout1", "", "", "size=20,20 h=Fixed"},
    {"buttonOk", "QPushButton", "Layout1", "", "&OK", "autoDefault=1 default=1 shortcut=none"},
    {"buttonCancel", "QPushButton", "Layout1", "", "&Cancel", "autoDefault=1 shortcut=none"},
};

// SIGNAL() and SLOT() make strings that the toolkit looks up at run time, so a misspelled name
// still compiles; connect() then adds the link to problems(). The empty receiver is the form,
// whose class must have accept() and reject() as slots, as QDialog does.
const FormLink kSystemSetupLinks[] = {
    {"buttonOk", SIGNAL(clicked()), "", SLOT(accept())},
    {"buttonCancel", SIGNAL(clicked()), "", SLOT(reject())},
};

// ---- Console Setup ----------------------------------------------------------------------------

constexpr FormRow kConsoleSetup[] = {
    {"consoleSetupLayout", "grid", "", "", "", "margin=11 spacing=6"},
    {"frame4", "QFrame", "consoleSetupLayout", "0,0", "", "frameShape=NoFrame frameShadow=Raised"},
    {"frame4Layout", "grid", "frame4", "", "", "margin=11 spacing=6"},
    {"cs_surround_item", "QGroupBox", "frame4Layout", "0,0", "Surround Mode:", "box=h"},
    {"cs_radio_0", "QRadioButton", "cs_surround_item", "", "Stereo", "id=0 checked=1"},
    {"cs_radio_1", "QRadioButton", "cs_surround_item", "", "3-1", "id=1"},
    {"cs_radio_2", "QRadioButton", "cs_surround_item", "", "5.1", "id=2"},
    {"cs_radio_3", "QRadioButton", "cs_surround_item", "", "6.1", "id=3"},
    {"cs_pair_item", "QGroupBox", "frame4Layout", "1,0", "Pair Mode (1-48)", "box=h"},
    {"cs_pair_Hor", "QRadioButton", "cs_pair_item", "", "Horizontal", "id=0 checked=1"},
    {"cs_pair_Ver", "QRadioButton", "cs_pair_item", "", "Vertical", "id=1"},
    {"cs_pair_brevic", "QGroupBox", "frame4Layout", "2,0", "Pair Mode (49-96)", "box=h"},
    {"cs_pair_Hor_2", "QRadioButton", "cs_pair_brevic", "", "Horizontal", "id=0 checked=1"},
    {"cs_pair_Ver_2", "QRadioButton", "cs_pair_brevic", "", "Vertical", "id=1"},
    {"cs_ch_copy", "QGroupBox", "frame4Layout", "3,0", "Channel Copy Parameter", "box=h"},
    {"cs_ch_copy_all", "QCheckBox", "cs_ch_copy", "", "ALL : ", "focus=no"},
    {"cs_ch_copy_fader", "QCheckBox", "cs_ch_copy", "", "Fader", "focus=no"},
    {"cs_ch_copy_on", "QCheckBox", "cs_ch_copy", "", "ON", "focus=no"},
    {"cs_ch_copy_pan", "QCheckBox", "cs_ch_copy", "", "PAN", "focus=no"},
    {"cs_ch_copy_surr", "QCheckBox", "cs_ch_copy", "", "SURR", "focus=no"},
    {"cs_ch_copy_aux", "QCheckBox", "cs_ch_copy", "", "AUX", "focus=no"},
    {"cs_ch_copy_aux_on", "QCheckBox", "cs_ch_copy", "", "AUX ON", "focus=no"},
    {"cs_ch_copy_eq", "QCheckBox", "cs_ch_copy", "", "EQ", "focus=no"},
    {"layout3", "hbox", "consoleSetupLayout", "1,0", "", "margin=0 spacing=6"},
    {"spacer_ok", "spacer", "layout3", "", "", "size=96,16 h=Expanding"},
    {"ok_item", "QPushButton", "layout3", "", "OK", "default=1"},
    {"cancel_item", "QPushButton", "layout3", "", "Cancel", ""},
};

// Row order matters where a button has two links: direct connections run in the order they were
// made, so accept() has returned before handle_ok() starts, and reject() before handle_cancel().
// clicked() is emitted for a click and not for setChecked(), so the copy slots can set one
// another's boxes without setting off further calls. Seven boxes share one slot that takes no
// argument, so the call itself doesn't say which box was clicked.
const FormLink kConsoleSetupLinks[] = {
    {"cancel_item", SIGNAL(clicked()), "", SLOT(reject())},
    {"cancel_item", SIGNAL(clicked()), "", SLOT(handle_cancel())},
    {"ok_item", SIGNAL(clicked()), "", SLOT(accept())},
    {"ok_item", SIGNAL(clicked()), "", SLOT(handle_ok())},
    {"cs_ch_copy_all", SIGNAL(clicked()), "", SLOT(cs_ch_copy_all_clicked())},
    {"cs_ch_copy_fader", SIGNAL(clicked()), "", SLOT(cs_ch_copy_else_clicked())},
    {"cs_ch_copy_on", SIGNAL(clicked()), "", SLOT(cs_ch_copy_else_clicked())},
    {"cs_ch_copy_pan", SIGNAL(clicked()), "", SLOT(cs_ch_copy_else_clicked())},
    {"cs_ch_copy_surr", SIGNAL(clicked()), "", SLOT(cs_ch_copy_else_clicked())},
    {"cs_ch_copy_aux", SIGNAL(clicked()), "", SLOT(cs_ch_copy_else_clicked())},
    {"cs_ch_copy_aux_on", SIGNAL(clicked()), "", SLOT(cs_ch_copy_else_clicked())},
    {"cs_ch_copy_eq", SIGNAL(clicked()), "", SLOT(cs_ch_copy_else_clicked())},
};

// ---- Synchronize --------------------------------------------------------------------------------

constexpr FormRow kSynchronization[] = {
    {"synchronizationLayout", "grid", "", "", "", "margin=11 spacing=6"},
    {"frame4", "QFrame", "synchronizationLayout", "0,0,1,2", "",
     "frameShape=NoFrame frameShadow=Raised"},
    {"frame4Layout", "hbox", "frame4", "", "", "margin=0 spacing=0"},
    {"allLibs_item", "QCheckBox", "frame4Layout", "", "All Libs", "checked=1"},
    {"direction_item", "QGroupBox", "frame4Layout", "", "Direction", "box=h"},
    {"console2pc_item", "QRadioButton", "direction_item", "", "Console -> PC", "id=0 checked=1"},
    {"pc2console_item", "QRadioButton", "direction_item", "", "PC -> Console", "id=1"},
    {"ok_item", "QPushButton", "synchronizationLayout", "1,0", "OK", "default=1"},
    {"cancel_item", "QPushButton", "synchronizationLayout", "1,1", "Cancel", ""},
};

// One click on cancel_item runs reject() and then close(), in row order; swapping the rows would
// let close() act on a dialog not yet rejected. The radio buttons and allLibs_item have no link in
// this table, but their state can be read through get() or buttons("direction_item").
const FormLink kSynchronizationLinks[] = {
    {"cancel_item", SIGNAL(clicked()), "", SLOT(reject())},
    {"cancel_item", SIGNAL(clicked()), "", SLOT(close())},
    {"ok_item", SIGNAL(clicked()), "", SLOT(accept())},
};

// ---- Pairing mode -------------------------------------------------------------------------------

constexpr FormRow kPairing[] = {
    {"SelectedEffectUnitLayout", "grid", "", "", "", "margin=11 spacing=6"},
    {"groupBox1", "QGroupBox", "SelectedEffectUnitLayout", "0,0", "Choose a pairing mode",
     "box=grid policy=Preferred,Fixed"},
    {"left2right_button", "QPushButton", "groupBox1", "0,0", "%1 -> %2", "policy=Fixed,Fixed"},
    {"right2left_button", "QPushButton", "groupBox1", "1,0", "%2 -> %1", ""},
    {"resetBoth_button", "QPushButton", "groupBox1", "2,0", "Reset Both", ""},
    {"spacer_cancel", "spacer", "groupBox1", "1,1,2,1", "", "size=71,19 h=Expanding"},
    {"cancel_button", "QPushButton", "groupBox1", "2,2", "Cancel", "policy=Fixed,Fixed"},
};

// reject() comes from QDialog; the other three are slots of SelectedEffectUnit, and each stores
// its choice before accepting. Renaming one means changing its string here too, since the compiler
// doesn't compare them. The cancel link leaves the stored kind as it is.
const FormLink kPairingLinks[] = {
    {"cancel_button", SIGNAL(clicked()), "", SLOT(reject())},
    {"left2right_button", SIGNAL(clicked()), "", SLOT(setLeft2Right())},
    {"right2left_button", SIGNAL(clicked()), "", SLOT(setRight2Left())},
    {"resetBoth_button", SIGNAL(clicked()), "", SLOT(setResetBoth())},
};

// ---- About --------------------------------------------------------------------------------------

constexpr FormRow kAbout[] = {
    {"OKButton", "QPushButton", "", "340,11,90,32", "OK", ""},
    {"about_editor_icon", "QLabel", "", "11,11,32,32", "", "min=32,32 max=32,32 scaledContents=1"},
    // A margin of one pixel keeps the first letter's overhang inside the label.
    {"VersionTextLabel", "QLabel", "", "49,11,239,32", "Torvane %1 Editor %2", "margin=1"},
    {"line1", "QFrame", "", "25,136,390,20", "", "frameShape=HLine frameShadow=Sunken"},
    {"QPX2_icon", "QLabel", "", "180,165,64,39", "",
     "min=64,39 max=64,39 scaledContents=1 picture=QPX2_icon.png"},
    {"line2", "QFrame", "", "25,240,390,20", "", "frameShape=HLine frameShadow=Sunken"},
    {"LmwRecall_icon", "QLabel", "", "180,275,64,37", "",
     "min=64,37 max=64,37 scaledContents=1 picture=LmwRecall_icon.png"},
};

// close() is a slot of QWidget, so this link asks nothing more of the form than being a widget.
const FormLink kAboutLinks[] = {
    {"OKButton", SIGNAL(clicked()), "", SLOT(close())},
};

}  // namespace

// The span takes its length from the array, so a new row needs no count changed, and static
// storage keeps it valid for the whole run. The grid uses columns 0 to 4 and rows 0 to 7: layout4
// at "3,0,4,1" fills column 0 of rows 3 to 6, beside Confirmation in column 4 of row 3 and
// ss_wc_group in columns 3 and 4 of row 5. Check the neighbours' cells before moving a place. The
// device buttons are captioned 1 to 8 but have ids 0 to 7.
std::span<const FormRow> systemSetupRows() { return kSystemSetup; }
// Links go to connect() after build() has made the rows: objects are found by name, and one not
// made yet is reported instead of connected.
std::span<const FormLink> systemSetupLinks() { return kSystemSetupLinks; }
// Ids start again at 0 in each box because each group box has its own button group: cs_pair_Ver
// and cs_pair_Ver_2 are both id 1, and choosing one doesn't clear the other. frame4Layout becomes
// the layout of frame4, so the group boxes are placed in the frame's cells and not in those of the
// outer grid.
std::span<const FormRow> consoleSetupRows() { return kConsoleSetup; }
std::span<const FormLink> consoleSetupLinks() { return kConsoleSetupLinks; }
// frame4 and ok_item are names in the console form too. They don't clash as long as each form has
// its own DialogFormBuilder, whose maps hold one widget per name. allLibs_item names a layout as
// its parent, so its parent widget is the one that layout belongs to, frame4.
std::span<const FormRow> synchronizationRows() { return kSynchronization; }
std::span<const FormLink> synchronizationLinks() { return kSynchronizationLinks; }
// The captions hold %1 and %2 until setChannelNames() fills them. With left "A" and right "B" the
// two buttons read "A -> B" and "B -> A". The spacer at "1,1,2,1" covers column 1 in rows 1 and 2
// and holds cancel_button, in column 2, away from the buttons in column 0.
std::span<const FormRow> pairingRows() { return kPairing; }
std::span<const FormLink> pairingLinks() { return kPairingLinks; }
// No row makes a layout for the form, so each place is a rectangle: "340,11,90,32" puts the button
// at x 340, y 11, 90 wide and 32 high, and nothing moves when a text grows. margin=1 is a property
// of QLabel here, not a layout's margin. applyTexts() writes the version label's %1 and %2 as they
// stand, so they need filling in after each call. about_editor_icon has neither caption nor
// picture, so applyTexts() doesn't touch what it shows.
std::span<const FormRow> aboutRows() { return kAbout; }
std::span<const FormLink> aboutLinks() { return kAboutLinks; }

}  // namespace dialogform
