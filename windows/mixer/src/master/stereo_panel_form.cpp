// The stereo master panel's widget tree, connections, bindings and surround meters.
//
// Geometry is x, y, width, height within the parent. Every widget but the container lies in
// m_container, the panel's face; the four meter sets lie on top of each other, and the panel
// shows one of them.
#include "stereo_panel_form.h"

namespace mixer {

namespace {

// A radio key's three images, the off image its background too.
#define RADIO(off, down, on) "images=" off "/" down "/" on " bgpix=" off
// A set's meters: 224 high, 32 points, their minimum size their size.
#define ST_METER "meterImage=OVm_1-2.png points32Mode=1 minimumSize=8,224"
// Half the width of a stereo meter, so that seven fit on the 64-wide face: the 6.1 set places them
// 7 apart, from x = 2 to x = 44. The minimum size repeats the width and height in the rows, so
// change both together. It must stay a plain string literal, since the other macros here rely on
// adjacent literals joining and a row may do the same.
#define SURR_METER "meterImage=OVm_101-2.png points32Mode=1 minimumSize=4,224"

// clang-format off
constexpr widgets::FormRow kRows[] = {
    {"m_container", "QFrame", "", {0, 0, 77, 650}, "bgpix=Sorvik-master.png frameShadow=Raised lineWidth=0"},
    {"HARDWARE", "CHardwareWidget", "m_container", {59, 406, 1, 1}, "origin=ancestor"},
    {"buttonGroup", "QButtonGroup", "m_container", {3, 359, 69, 11}, "origin=ancestor"},
    {"stereoRadioButton", "CRadioButton", "buttonGroup", {1, 0, 33, 11}, RADIO("1310_OVm_10-1_2.png", "1311_OVm_10-2_2.png", "1312_OVm_10-3_2.png")},
    {"surrRadioButton", "CRadioButton", "buttonGroup", {35, 0, 33, 11}, RADIO("1320_OVm_11-1_2.png", "1321_OVm_11-2_2.png", "1322_OVm_11-3_2.png")},
    {"buttonGroup2", "QButtonGroup", "m_container", {4, 294, 69, 55}, "origin=ancestor frameShadow=Plain lineWidth=0"},
    {"layer2", "CRadioButton", "buttonGroup2", {0, 12, 33, 11}, RADIO("MS_17_32Off.png", "MS_17_32Down.png", "MS_17_32On.png") " onValue=1"},
    {"layer3", "CRadioButton", "buttonGroup2", {0, 22, 33, 11}, RADIO("MS_MasterOff.png", "MS_MasterDown.png", "MS_MasterOn.png") " onValue=2"},
    {"layer1", "CRadioButton", "buttonGroup2", {0, 2, 33, 11}, RADIO("MS_1_16Off.png", "MS_1_16Down.png", "MS_1_16On.png") " onValue=0"},
    {"layer4", "CRadioButton", "buttonGroup2", {35, 2, 33, 11}, RADIO("MS_remoteOff_2.png", "MS_remoteDown_2.png", "MS_remoteOn_2.png") " onValue=3"},
    {"master_stereo_fader", "CFader", "m_container", {29, 454, 20, 186}, "policy=minimum cursor=arrow maxValue=255 value=0 thumbImage=12071_OVc_45-2.png flipValues=1 tableId=5"},
    {"master_select", "COnOffButton", "m_container", {24, 413, 27, 9}, "minimumSize=27,9 images=CS_SelectOff.png/CS_Selecttrack.png/CS_SelectOn.png selectMode=1"},
    {"on", "COnOffButton", "m_container", {24, 433, 27, 9}, "images=CS_OnOff.png/CS_Ontrack.png/CS_OnOn.png onStateTrigger=buttonPush"},
    {"onGray", "COnOffButton", "m_container", {24, 433, 27, 9}, "images=CS_OnOff.png/CS_Ontrack.png/CS_OnOnGray.png onStateTrigger=buttonPush"},
    {"scene_display", "QLabel", "m_container", {9, 371, 58, 29}, "fg=255,85,0 bg=0,0,0 alignment=center"},
    {"fader_display", "CLabelDisplay", "m_container", {6, 638, 65, 11}, "display textFormat=PlainText"},
    {"StSurrMeter1", "StateDisplayWidget", "m_container", {6, 23, 64, 260}, "bgpix=OVm_110-a.png"},
    {"meter_st_L", "CMeter", "StSurrMeter1", {8, 7, 8, 224}, ST_METER},
    {"meter_st_R", "CMeter", "StSurrMeter1", {48, 7, 8, 224}, ST_METER},
    {"StSurrMeter2", "StateDisplayWidget", "m_container", {6, 23, 64, 260}, "bgpix=OVm_110-b.png"},
    {"meter_3_1_L", "CMeter", "StSurrMeter2", {8, 7, 4, 224}, SURR_METER},
    {"meter_3_1_C", "CMeter", "StSurrMeter2", {17, 7, 4, 224}, SURR_METER},
    {"meter_3_1_R", "CMeter", "StSurrMeter2", {26, 7, 4, 224}, SURR_METER},
    {"meter_3_1_S", "CMeter", "StSurrMeter2", {35, 7, 4, 224}, SURR_METER},
    {"StSurrMeter3", "StateDisplayWidget", "m_container", {6, 23, 64, 260}, "bgpix=OVm_110-c.png"},
    {"meter_5_1_L", "CMeter", "StSurrMeter3", {3, 7, 4, 224}, SURR_METER},
    {"meter_5_1_C", "CMeter", "StSurrMeter3", {11, 7, 4, 224}, SURR_METER},
    {"meter_5_1_R", "CMeter", "StSurrMeter3", {19, 7, 4, 224}, SURR_METER},
    {"meter_5_1_LS", "CMeter", "StSurrMeter3", {27, 7, 4, 224}, SURR_METER},
    {"meter_5_1_RS", "CMeter", "StSurrMeter3", {35, 7, 4, 224}, SURR_METER},
    {"meter_5_1_LFE", "CMeter", "StSurrMeter3", {43, 7, 4, 224}, SURR_METER},
    {"StSurrMeter4", "StateDisplayWidget", "m_container", {6, 23, 64, 260}, "bgpix=OVm_110-d.png"},
    {"meter_6_1_L", "CMeter", "StSurrMeter4", {2, 7, 4, 224}, SURR_METER},
    {"meter_6_1_C", "CMeter", "StSurrMeter4", {9, 7, 4, 224}, SURR_METER},
    {"meter_6_1_LS", "CMeter", "StSurrMeter4", {23, 7, 4, 224}, SURR_METER},
    {"meter_6_1_BS", "CMeter", "StSurrMeter4", {30, 7, 4, 224}, SURR_METER},
    {"meter_6_1_RS", "CMeter", "StSurrMeter4", {37, 7, 4, 224}, SURR_METER},
    {"meter_6_1_LFE", "CMeter", "StSurrMeter4", {44, 7, 4, 224}, SURR_METER},
    {"meter_6_1_R", "CMeter", "StSurrMeter4", {16, 7, 4, 224}, SURR_METER},
    {"master_online_indicator", "COnOffButton", "m_container", {6, 5, 64, 14}, "images=1710_OVm_20-1.png/OVm_20-1_down.png/1711_OVm_20-2.png"},
    {"surrRadioButtonDisable", "QLabel", "m_container", {38, 359, 33, 11}, "bg=83,94,116 pixmap=1323_OVm_11-4_2.png"},
};

// Sender, signal, receiver and slot, all matched by name at run time, so a misspelt one still
// compiles. The fader's text goes straight to its label, which therefore has no entry in
// kBindings. The two keys use clicked(), which setChecked() does not emit: when the panel checks a
// key to follow the console, no sound mode is sent back.
constexpr FormLink kLinks[] = {
    {"master_stereo_fader", "textualValueChange(QString)", "fader_display", "setText(QString)"},
    {"stereoRadioButton", "clicked()", "", "setStereoMode()"},
    {"surrRadioButton", "clicked()", "", "setSurroundMode()"},
};

// Shared by the four layer keys. What tells them apart is onValue in their rows: layer1 has 0,
// layer2 1, layer3 2 and layer4 3, which is not the order in which the rows stand.
constexpr char kLayerKey[] = "00kBackupKeySelect/kKeySelectLayer";
// Shared by "on" and "onGray", which have the same rectangle and differ in their lit image, so the
// key on screen is bound to the same value whichever is shown. Which one that is depends on
// another parameter, kStereoChannelDSPOn, in handleGroupMasterMuteChanged().
constexpr char kStereoOn[] = "00kStereoChannelOn/kChannelOn";

// Names must match those in kRows. The surround meters' addresses here are starting values in the
// order the meters stand on the face; handle_surroundModeChanged() replaces them for the mode in
// use. meter_5_1_C starts on bus 1, but it shows surround channel 4, so with each bus assigned to
// its own number it moves to bus 4. The two stereo meters keep the addresses given here, as
// kSurroundMeters has no entry for mode 0.
constexpr FormBinding kBindings[] = {
    {"stereoRadioButton", nullptr, nullptr, nullptr, ""},
    {"surrRadioButton", nullptr, nullptr, nullptr, ""},
    {"layer2", kLayerKey, nullptr, nullptr, ""},
    {"layer3", kLayerKey, nullptr, nullptr, ""},
    {"layer1", kLayerKey, nullptr, nullptr, ""},
    {"layer4", kLayerKey, nullptr, nullptr, ""},
    {"master_stereo_fader", "FEkInputFader;08FEkBusFader;0CFEkAUXFader;08FEkMatrixFader;02FEkStereoFader", nullptr, nullptr, nullptr},
    {"master_select", "38kBackupKeySelect/kKeySelectSelCh", nullptr, nullptr, ""},
    {"on", kStereoOn, nullptr, nullptr, ""},
    {"onGray", kStereoOn, nullptr, nullptr, ""},
    {"scene_display", nullptr, nullptr, nullptr, "00"},
    {"meter_st_L", "00kMeterStereoRaw/kMeterChannel", nullptr, nullptr, nullptr},
    {"meter_st_R", "01kMeterStereoRaw/kMeterChannel", nullptr, nullptr, nullptr},
    {"meter_3_1_L", "00kMeterBusRaw/kMeterChannel", nullptr, nullptr, nullptr},
    {"meter_3_1_C", "01kMeterBusRaw/kMeterChannel", nullptr, nullptr, nullptr},
    {"meter_3_1_R", "02kMeterBusRaw/kMeterChannel", nullptr, nullptr, nullptr},
    {"meter_3_1_S", "03kMeterBusRaw/kMeterChannel", nullptr, nullptr, nullptr},
    {"meter_5_1_L", "00kMeterBusRaw/kMeterChannel", nullptr, nullptr, nullptr},
    {"meter_5_1_C", "01kMeterBusRaw/kMeterChannel", nullptr, nullptr, nullptr},
    {"meter_5_1_R", "02kMeterBusRaw/kMeterChannel", nullptr, nullptr, nullptr},
    {"meter_5_1_LS", "03kMeterBusRaw/kMeterChannel", nullptr, nullptr, nullptr},
    {"meter_5_1_RS", "04kMeterBusRaw/kMeterChannel", nullptr, nullptr, nullptr},
    {"meter_5_1_LFE", "05kMeterBusRaw/kMeterChannel", nullptr, nullptr, nullptr},
    {"meter_6_1_L", "00kMeterBusRaw/kMeterChannel", nullptr, nullptr, nullptr},
    {"meter_6_1_C", "01kMeterBusRaw/kMeterChannel", nullptr, nullptr, nullptr},
    {"meter_6_1_LS", "03kMeterBusRaw/kMeterChannel", nullptr, nullptr, nullptr},
    {"meter_6_1_BS", "04kMeterBusRaw/kMeterChannel", nullptr, nullptr, nullptr},
    {"meter_6_1_RS", "05kMeterBusRaw/kMeterChannel", nullptr, nullptr, nullptr},
    {"meter_6_1_LFE", "06kMeterBusRaw/kMeterChannel", nullptr, nullptr, nullptr},
    {"meter_6_1_R", "02kMeterBusRaw/kMeterChannel", nullptr, nullptr, nullptr},
    {"master_online_indicator", nullptr, nullptr, nullptr, ""},
};

// 3-1: L R C S; 5.1: L R LS RS C LFE; 6.1: L R LS RS C BS LFE.
constexpr SurroundMeter kSurroundMeters[] = {
    {1, "meter_3_1_L", 0},  {1, "meter_3_1_R", 1},   {1, "meter_3_1_C", 2},
    {1, "meter_3_1_S", 3},  {2, "meter_5_1_L", 0},   {2, "meter_5_1_R", 1},
    {2, "meter_5_1_LS", 2}, {2, "meter_5_1_RS", 3},  {2, "meter_5_1_C", 4},
    {2, "meter_5_1_LFE", 5}, {3, "meter_6_1_L", 0},  {3, "meter_6_1_R", 1},
    {3, "meter_6_1_LS", 2}, {3, "meter_6_1_RS", 3},  {3, "meter_6_1_C", 4},
    {3, "meter_6_1_BS", 5}, {3, "meter_6_1_LFE", 6},
};

// The position is the bus number, so the entries must stay in order. An entry left out at the end
// would compile and read as null, which meterNameAddress() takes as no address.
constexpr const char* kMeterAddresses[kBuses] = {
    "00kMeterBusRaw/kMeterChannel", "01kMeterBusRaw/kMeterChannel",
    "02kMeterBusRaw/kMeterChannel", "03kMeterBusRaw/kMeterChannel",
    "04kMeterBusRaw/kMeterChannel", "05kMeterBusRaw/kMeterChannel",
    "06kMeterBusRaw/kMeterChannel", "07kMeterBusRaw/kMeterChannel",
};
// clang-format on

#undef RADIO
#undef ST_METER
#undef SURR_METER

}  // namespace

// Row order matters: a parent must come before the rows that name it, and of two overlapping
// siblings the later lies on top. surrRadioButtonDisable, at x = 38, y = 359, covers exactly the
// place of surrRadioButton, which is 3 + 35 across and 359 + 0 down through its group. A new
// widget also needs a name of its own, since the panel finds widgets by name.
std::span<const widgets::FormRow> stereoPanelRows() {
  return kRows;
}

// Used once, in the panel's constructor, after the rows are built, because both ends are looked up
// among the finished widgets.
std::span<const FormLink> stereoPanelLinks() {
  return kLinks;
}

// Read each time languageChange() runs, not just at construction, so an entry should bear being
// applied more than once.
std::span<const FormBinding> stereoPanelBindings() {
  return kBindings;
}

// Holds 4 + 6 + 7 = 17 entries for modes 1 to 3; the panel picks those of its mode. Channel
// numbers belong to a mode: the centre is 2 in 3-1 but 4 in 5.1 and 6.1. Each number indexes the
// 8-entry table from surroundBusTable(), so it must stay within 0-7. In 6.1, if bus 6 is assigned
// to channel 5, table[5] is 6 and meter_6_1_BS is bound to bus 6.
std::span<const SurroundMeter> surroundMeters() {
  return kSurroundMeters;
}

const char* meterAddressOfBus(int bus) {
  // The range test comes before the index: bus 5 gives "05kMeterBusRaw/kMeterChannel", while -1
  // and 8 give null, which the caller must test for.
  return bus >= 0 && bus < kBuses ? kMeterAddresses[bus] : nullptr;
}

}  // namespace mixer
