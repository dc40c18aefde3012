// The meter window's widget tree, pages, connections, bindings and meter blocks.
//
// Geometry is x, y, width, height within the parent. Each page of the stack is a plain widget
// holding one frame with the page's background; the page's widgets lie in that frame. The
// template meters are 7 x 72, the size of their meter image.
#include "meter_form.h"

namespace mixer {

namespace {

// The three images of a key: off, pressed, on.
#define PEAK_HOLD "images=MeterPeakHoldOff.png/MeterPeakHoldDown.png/MeterPeakHoldOn.png"
// The key texts are macros so that a row can append its own settings by literal concatenation, as
// in GATE_KEY " onValue=2"; the appended part needs its leading space to stay a separate setting.
// Plain COnOffButton rows use the text alone.
#define GATE_KEY "images=MeterGateGROff.png/MeterGateGRDown.png/MeterGateGROn.png"
// In both mode groups the key with these images has onValue=1, so the input and the master mode
// parameter share this number.
#define COMP_KEY "images=MeterCompGROff_2.png/MeterCompGRDown.png/MeterCompGROn.png"
// The mode keys with these images have onValue=0. The ST IN page's levelButton1_3 has checked=1 in
// its place and gets no parameter in kBindings, as that page has no mode to choose.
#define LEVEL_KEY "images=MeterLevelOff.png/MeterLevelDown.png/MeterLevelOn.png"
// A group of mode keys: no frame line, the page's background through it.
#define MODE_GROUP "frameShadow=Plain lineWidth=0 origin=ancestor"
// The window copies both images from a template to its clones, so a change here reaches whole
// rows. The stereo page's pair does not use this text: its meters are horizontal and name one
// image of their own, without a reduction image.
#define TEMPLATE_METER "meterImage=Meter_Small_Vertical.png reductionImage=Meter_SampleGreen.png"
// The label size repeats the 56 x 14 of the three pop-up rows; change them together.
#define POINT_POPUP "displaycolours font=3 flat=1 columnsCount=1 labelSize=56,14"
// This ends in an open "bgpix=", so the image name must follow directly as the next literal, with
// no space in front. The input and master images named in the rows are also the ones the window
// sets again when the mode returns to level, so a renamed image has to be changed in both places.
#define PAGE_FRAME "frameShadow=Raised bgpix="

// clang-format off
constexpr widgets::FormRow kRows[] = {
    {"tabSwitcher", "CPixmapSwitcher", "", {0, 0, 422, 41}, "usesPalleteBitmap=1 tabbed=1 tabArea=18,27,384,13"},
    {"meterWidgetStack", "QStackedWidget", "", {0, 40, 422, 564}, ""},
    // Input CH (stack identifier 0)
    {"WPageInputCH", "QWidget", "meterWidgetStack", {0, 0, 422, 564}, ""},
    {"input_meter_frame", "QFrame", "WPageInputCH", {0, 0, 422, 564}, PAGE_FRAME "MeterSorvikInputCH.png"},
    {"peakHoldButton1", "COnOffButton", "input_meter_frame", {341, 27, 59, 14}, PEAK_HOLD},
    {"buttonGroup1", "QButtonGroup", "input_meter_frame", {14, 21, 164, 25}, MODE_GROUP},
    {"gateGRButton1", "CRadioButton", "buttonGroup1", {6, 6, 46, 14}, GATE_KEY " onValue=2"},
    {"compGRButton1", "CRadioButton", "buttonGroup1", {59, 6, 46, 14}, COMP_KEY " onValue=1"},
    {"levelButton1", "CRadioButton", "buttonGroup1", {112, 6, 46, 14}, LEVEL_KEY " onValue=0"},
    {"meter_25", "CMeter", "input_meter_frame", {62, 181, 7, 72}, TEMPLATE_METER},
    {"cPopup1", "CPopup", "input_meter_frame", {181, 27, 56, 14}, POINT_POPUP},
    {"meter_01", "CMeter", "input_meter_frame", {62, 57, 7, 72}, TEMPLATE_METER},
    // Master (1)
    {"WPageMaster", "QWidget", "meterWidgetStack", {0, 0, 422, 564}, ""},
    {"master_meter_frame", "QFrame", "WPageMaster", {0, 0, 422, 564}, PAGE_FRAME "MeterHalvernMaster_2.png"},
    {"peakHoldButton2", "COnOffButton", "master_meter_frame", {341, 27, 59, 14}, PEAK_HOLD},
    {"levelButton2", "COnOffButton", "master_meter_frame", {126, 27, 46, 14}, LEVEL_KEY},
    {"compGRButton2", "COnOffButton", "master_meter_frame", {73, 27, 46, 14}, COMP_KEY},
    {"gateGRButton2", "COnOffButton", "master_meter_frame", {20, 27, 46, 14}, GATE_KEY},
    {"positionDisplay2", "CLabelDisplay", "master_meter_frame", {185, 29, 50, 12}, "fg=236,236,236 origin=parent lineWidth=0"},
    {"master_peekHold", "COnOffButton", "master_meter_frame", {341, 27, 59, 14}, PEAK_HOLD},
    {"master_button_group", "QButtonGroup", "master_meter_frame", {14, 27, 164, 16}, MODE_GROUP},
    {"compGRButton1_2", "CRadioButton", "master_button_group", {59, 0, 46, 14}, COMP_KEY " onValue=1"},
    {"levelButton1_2", "CRadioButton", "master_button_group", {112, 0, 46, 14}, LEVEL_KEY " onValue=0"},
    {"meter_AUX_1", "CMeter", "master_meter_frame", {62, 181, 7, 72}, TEMPLATE_METER},
    {"cPopup1_2", "CPopup", "master_meter_frame", {181, 27, 56, 14}, POINT_POPUP},
    {"meter_bus_1", "CMeter", "master_meter_frame", {62, 58, 7, 72}, TEMPLATE_METER},
    {"meter_stereo_l", "CMeter", "master_meter_frame", {364, 181, 7, 72}, TEMPLATE_METER},
    {"meter_stereo_r", "CMeter", "master_meter_frame", {374, 181, 7, 72}, TEMPLATE_METER},
    // Effect 1-4 (2)
    {"WPageEffect1_2", "QWidget", "meterWidgetStack", {0, 0, 422, 564}, ""},
    {"effectInOut1_4_frame", "QFrame", "WPageEffect1_2", {0, 0, 422, 564}, PAGE_FRAME "MeterSorvikEffect1-4.png"},
    {"peakHoldButton1_2_2", "COnOffButton", "effectInOut1_4_frame", {341, 27, 59, 14}, PEAK_HOLD},
    {"effect_1_output", "CMeter", "effectInOut1_4_frame", {62, 182, 7, 72}, TEMPLATE_METER},
    {"effect_1_input", "CMeter", "effectInOut1_4_frame", {62, 58, 7, 72}, TEMPLATE_METER},
    {"effect_2_output", "CMeter", "effectInOut1_4_frame", {76, 182, 7, 72}, TEMPLATE_METER},
    {"effect_2_input", "CMeter", "effectInOut1_4_frame", {76, 58, 7, 72}, TEMPLATE_METER},
    // Stereo (3)
    {"WPageStereo", "QWidget", "meterWidgetStack", {0, 0, 422, 564}, ""},
    {"frame4", "QFrame", "WPageStereo", {0, 0, 422, 564}, PAGE_FRAME "Meter_Stereo.png"},
    {"peakHoldButton1_2", "COnOffButton", "frame4", {341, 27, 59, 14}, PEAK_HOLD},
    {"stereo_meterR", "CMeter", "frame4", {41, 114, 320, 7}, "meterImage=Meter_Horiz2.png"},
    {"stereo_meterL", "CMeter", "frame4", {41, 101, 320, 7}, "meterImage=Meter_Horiz2.png"},
    // ST IN (4)
    {"WPageStIn", "QWidget", "meterWidgetStack", {0, 0, 422, 564}, ""},
    {"stIn_meter_frame", "QFrame", "WPageStIn", {0, 0, 422, 564}, PAGE_FRAME "MeterSorvikST_IN.png"},
    {"peakHoldButton1_3", "COnOffButton", "stIn_meter_frame", {341, 27, 59, 14}, PEAK_HOLD},
    {"gateGRButton2_2", "COnOffButton", "stIn_meter_frame", {20, 27, 46, 14}, GATE_KEY},
    {"compGRButton2_2", "COnOffButton", "stIn_meter_frame", {73, 27, 46, 14}, COMP_KEY},
    {"levelButton2_2", "COnOffButton", "stIn_meter_frame", {126, 27, 46, 14}, LEVEL_KEY},
    {"stIn_button_group", "QButtonGroup", "stIn_meter_frame", {14, 21, 164, 25}, MODE_GROUP},
    {"levelButton1_3", "CRadioButton", "stIn_button_group", {112, 6, 46, 14}, LEVEL_KEY " checked=1"},
    {"meter_49_2", "CMeter", "stIn_meter_frame", {62, 57, 7, 72}, TEMPLATE_METER},
    {"cPopup1_3", "CPopup", "stIn_meter_frame", {181, 27, 56, 14}, POINT_POPUP},
};

// The order is the rule here: the window adds the pages to the stack in this order, and the
// resulting index is the number kTabPages refers to. Moving a row means renumbering kTabPages. For
// example, tab 1 holds 4, which is the last row, the ST IN page.
constexpr MeterPage kPages[] = {
    {"WPageInputCH", "input_meter_frame"},
    {"WPageMaster", "master_meter_frame"},
    {"WPageEffect1_2", "effectInOut1_4_frame"},
    {"WPageStereo", "frame4"},
    {"WPageStIn", "stIn_meter_frame"},
};

// Input CH, ST IN, Master, Effect 1-4, Stereo.
constexpr int kTabPages[] = {0, 4, 1, 2, 3};

// An empty name stands for the window itself. The two links form a ring: a click on the switcher
// reaches tabChanged, which emits changeTab, which sets the switcher's image. The ring ends
// because tabChanged returns at once for the tab that is already current.
constexpr FormLink kLinks[] = {
    {"", "changeTab(int)", "tabSwitcher", "setCurrentImage(int)"},
    {"tabSwitcher", "indexChanged(int)", "", "tabChanged(int)"},
};

// One key on each of the five pages is bound to this single parameter, so peak hold is common to
// the whole window and not kept per page.
constexpr char kPeakHold[] = "FEkSetupMeterSetup/kMeterSetupPeakHold";
// The three keys of the input page's group share this parameter and differ by their onValue. The
// window follows the same address through its own constant kModeInputAddress; the two texts must
// stay equal, or the keys would set a parameter that no longer switches the meters.
constexpr char kModeInput[] = "00kSetupMeterSetup/kMeterSetupModeInput";
// The same pairing holds with the window's kModeMasterAddress. Only a compressor and a level key
// are bound to it, as the master group has no gate key.
constexpr char kModeMaster[] = "00kSetupMeterSetup/kMeterSetupModeMaster";
// Shared by the pop-ups of the input and the ST IN page, so both pages have one metering point.
constexpr char kInputPoint[] = "00kSetupMeterSetup/kMeterSetupInpPoint";
// Used by the master page's pop-up alone.
constexpr char kOutputPoint[] = "00kSetupMeterSetup/kMeterSetupOutPoint";

// Rows are matched to widgets by name, so a widget renamed in kRows must be renamed here too. The
// tab images are listed in tab order, the order of kTabPages, not in the order of the stack. The
// address given to a template meter also serves its clones, which copy it, so clones need no row
// here.
constexpr FormBinding kBindings[] = {
    {"tabSwitcher", nullptr, "MeterSorvikInputCH_tab.png;MeterSorvikST_IN_tab.png;MeterSorvikMaster_tab.png;MeterSorvikEffect1-4_tab.png;MeterSorvikStereo_tab.png", "images/", nullptr},
    // Input CH
    {"peakHoldButton1", kPeakHold, nullptr, nullptr, ""},
    {"gateGRButton1", kModeInput, nullptr, nullptr, ""},
    {"compGRButton1", kModeInput, nullptr, nullptr, ""},
    {"levelButton1", kModeInput, nullptr, nullptr, ""},
    {"meter_25", kLevelAddress, nullptr, nullptr, nullptr},
    {"cPopup1", kInputPoint, nullptr, nullptr, "Pre EQ"},
    {"meter_01", kLevelAddress, nullptr, nullptr, nullptr},
    // Master: the first peak-hold key and the three mode pictures are keys without a parameter.
    {"peakHoldButton2", nullptr, nullptr, nullptr, ""},
    {"levelButton2", nullptr, nullptr, nullptr, ""},
    {"compGRButton2", nullptr, nullptr, nullptr, ""},
    {"gateGRButton2", nullptr, nullptr, nullptr, ""},
    {"master_peekHold", kPeakHold, nullptr, nullptr, ""},
    {"compGRButton1_2", kModeMaster, nullptr, nullptr, ""},
    {"levelButton1_2", kModeMaster, nullptr, nullptr, ""},
    {"meter_AUX_1", kLevelAddress, nullptr, nullptr, nullptr},
    {"cPopup1_2", kOutputPoint, nullptr, nullptr, "Pre EQ"},
    {"meter_bus_1", kLevelAddress, nullptr, nullptr, nullptr},
    {"meter_stereo_l", kLevelAddress, nullptr, nullptr, nullptr},
    {"meter_stereo_r", kLevelAddress, nullptr, nullptr, nullptr},
    // Effect 1-4
    {"peakHoldButton1_2_2", kPeakHold, nullptr, nullptr, ""},
    {"effect_1_output", "FEkMeterEffectRaw/kMeterOut1", nullptr, nullptr, nullptr},
    {"effect_1_input", "FEkMeterEffectRaw/kMeterIn1", nullptr, nullptr, nullptr},
    {"effect_2_output", "FEkMeterEffectRaw/kMeterOut2", nullptr, nullptr, nullptr},
    {"effect_2_input", "FEkMeterEffectRaw/kMeterIn2", nullptr, nullptr, nullptr},
    // Stereo
    {"peakHoldButton1_2", kPeakHold, nullptr, nullptr, ""},
    {"stereo_meterR", kStereoLevelAddress, nullptr, nullptr, nullptr},
    {"stereo_meterL", kStereoLevelAddress, nullptr, nullptr, nullptr},
    // ST IN: only the checked level key is real.
    {"peakHoldButton1_3", kPeakHold, nullptr, nullptr, ""},
    {"gateGRButton2_2", nullptr, nullptr, nullptr, ""},
    {"compGRButton2_2", nullptr, nullptr, nullptr, ""},
    {"levelButton2_2", nullptr, nullptr, nullptr, ""},
    {"levelButton1_3", nullptr, nullptr, nullptr, ""},
    {"meter_49_2", kLevelAddress, nullptr, nullptr, nullptr},
    {"cPopup1_3", kInputPoint, nullptr, nullptr, "Pre EQ"},
};

// These pop-ups also have rows in kBindings; languageChange sets their labels in a second step,
// after the bindings are applied.
constexpr const char* kPointPopups[] = {"cPopup1", "cPopup1_2", "cPopup1_3"};

// In the order the window clones them.
constexpr MeterBlock kBlocks[] = {
    {"meter_01", MeterRule::kInputRow, 0, 16},
    {"meter_25", MeterRule::kInputRow, 16, 16},
    {"meter_49_2", MeterRule::kInputRow, 32, 8},
    {"meter_AUX_1", MeterRule::kMasterRow, 40, 8},
    {"meter_bus_1", MeterRule::kMasterRow, 48, 8},
    {"meter_stereo_l", MeterRule::kMasterRow, 56, 1},
    {"meter_stereo_r", MeterRule::kMasterRow, 57, 1},
    {"stereo_meterL", MeterRule::kBoundOnly, 56, 1},
    {"stereo_meterR", MeterRule::kBoundOnly, 57, 1},
    {"effect_1_input", MeterRule::kEffectRow, 0, 4},
    {"effect_2_input", MeterRule::kEffectRow, 0, 4},
    {"effect_1_output", MeterRule::kEffectRow, 0, 4},
    {"effect_2_output", MeterRule::kEffectRow, 0, 4},
};
// clang-format on

#undef PEAK_HOLD
#undef GATE_KEY
#undef COMP_KEY
#undef LEVEL_KEY
#undef MODE_GROUP
#undef TEMPLATE_METER
#undef POINT_POPUP
#undef PAGE_FRAME

}  // namespace

// Like the other tables, this is a view of a constexpr array with static storage, so it stays
// valid for the whole run and callers need no copy. Each parent's row stands before the rows of
// its children.
std::span<const widgets::FormRow> meterFormRows() {
  return kRows;
}

std::span<const FormLink> meterFormLinks() {
  return kLinks;
}

std::span<const FormBinding> meterFormBindings() {
  return kBindings;
}

std::span<const char* const> meteringPointPopups() {
  return kPointPopups;
}

// The three labels are one string that goes through tr() as a whole, so a translation must keep
// the semicolons as well as the number and order of the labels.
const char* meteringPointLabels() {
  return "Pre EQ;Pre Fader;Post Fader";
}

std::span<const MeterPage> meterPages() {
  return kPages;
}

// The number of entries also sets the valid tab indexes, 0 to 4: tabChanged drops an index outside
// the list the window copies from here.
std::span<const int> meterTabPages() {
  return kTabPages;
}

// The blocks of the input, ST IN and master pages cover channels 0 to 57 without a gap: 0-15,
// 16-31, 32-39, 40-47, 48-55, then 56 and 57 for the stereo pair. A changed count therefore moves
// the first channel of the blocks after it. The stereo page's large pair repeats 56 and 57, and
// the four effect rows each start again at 0 because each has an address of its own.
std::span<const MeterBlock> meterBlocks() {
  return kBlocks;
}

}  // namespace mixer
