// The compressor editors' forms: the tables of widgets, addresses and value-label links, and
// the meter positions. Geometry is x, y, width, height in the form (the mode buttons in their
// group).
#include "sscomp.h"

#include <widgets/form_builder.h>

namespace {

using compressor::TMeterPlace;
using compressor::TMeterSwitch;
using effectcontrols::TFormAddress;
using widgets::FormRow;

// Shared by the value labels of both editors, so a change here recolours them all.
constexpr char kLabel[] = "fg=255,255,255 bg=0,0,0";

// The property macros rely on the joining of adjacent string literals, so their arguments must be
// literals too. SSC_DIAL("SSCompVo_Input.png", "-101") becomes one string ending in "nSubImages=51
// imageList=SSCompVo_Input.png tableId=-101".
#define SSC_DIAL(image, table) "pathPrefix=images/ imageLookup=1 nSubImages=51 imageList=" image " tableId=" table
// The ratio knob has 5 sub-images where the other knobs have 51, and it names no table.
#define SSC_RATIO "pathPrefix=images/ imageLookup=1 nSubImages=5 imageList=SSCompVo_Ratio.png"
// The three pictures are listed in the order Off, Down, On and separated by semicolons; kind is
// pasted into each file name, so "Side" gives SSCompSwitchSideOff.png first.
#define SSC_SWITCH(kind) \
  "pathPrefix=images/ operation=VerticalSwitch imageList=SSCompSwitch" kind "Off.png;SSCompSwitch" kind "Down.png;SSCompSwitch" kind "On.png"
// Same picture order as the switches, but separated by slashes and without a pathPrefix.
#define SSC_MODE(kind) "images=SSComp" kind "Off.png/SSComp" kind "Down.png/SSComp" kind "On.png"
// The count and the table are passed as quoted text, because they are joined into the string and
// not used as numbers.
#define SSC_METER(image, count, table) \
  "pathPrefix=images/ imageList=" image " nSubImages=" count " subDirection=ColImages meterTableId=" table " focus=no"
// The lit meters differ in image count and table: 52 and 1101 for VU, 41 and 1100 for GR. The off
// meter has a single image and table 0.
#define SSC_VU SSC_METER("sscmp_VU_on.png", "52", "1101")
#define SSC_GR SSC_METER("sscmp_VU_gr.png", "41", "1100")
#define SSC_OFF SSC_METER("sscmp_VU_off.png", "1", "0")

// The object names are the keys by which the address, switch and text tables below find these
// widgets, so a rename must be made in all of them. The VU, GR and off meters of one place share
// one rectangle, at y 44 for L and y 118 for R; move them together. The mode buttons fill their
// group from top to bottom as GR, 10, 20 and off: 4 x 29 = 116, the group's height.
const FormRow kSingleRows[] = {
    {"background", "QLabel", "", {0, 0, 530, 200}, "bgpix=SSCompback_stereo.png"},
    {"buttonGroup", "QButtonGroup", "", {478, 52, 29, 116}, ""},
    {"sscmp_Push_10Radio", "CRadioButton", "buttonGroup", {0, 29, 29, 29}, SSC_MODE("Push-6")},
    {"sscmp_OffRadio", "CRadioButton", "buttonGroup", {0, 87, 29, 29}, SSC_MODE("OFF")},
    {"sscmp_Push_20Radio", "CRadioButton", "buttonGroup", {0, 58, 29, 29}, SSC_MODE("Push-16")},
    {"sscmp_GRRadio", "CRadioButton", "buttonGroup", {0, 0, 29, 29}, SSC_MODE("GR")},
    {"sscmp_ratioDial", "CDial", "", {126, 46, 47, 49}, SSC_RATIO},
    {"sscmp_inputDial", "CDial", "", {38, 46, 49, 44}, SSC_DIAL("SSCompVo_Input.png", "-101")},
    {"sscmp_outputDial", "CDial", "", {38, 120, 49, 44}, SSC_DIAL("SSCompVo_Output.png", "-102")},
    {"sscmp_attackDial", "CDial", "", {216, 50, 40, 40}, SSC_DIAL("SSCompVo_Attack.png", "-103")},
    {"sscmp_releaseDial", "CDial", "", {216, 124, 40, 40}, SSC_DIAL("SSCompVo_Release.png", "-104")},
    {"sscmp_inputLabel", "CLabelDisplay", "", {43, 92, 36, 9}, kLabel},
    {"sscmp_attackLabel", "CLabelDisplay", "", {217, 92, 36, 9}, kLabel},
    {"sscmp_releaseLabel", "CLabelDisplay", "", {217, 166, 36, 9}, kLabel},
    {"sscmp_outputLabel", "CLabelDisplay", "", {43, 166, 36, 9}, kLabel},
    {"sscmp_sideToggle", "CToggleControl", "", {160, 124, 37, 58}, SSC_SWITCH("Side")},
    {"sscmp_autoToggle", "CToggleControl", "", {111, 124, 37, 58}, SSC_SWITCH("Auto")},
    {"sscmp_VUMeter_R", "CPixmapMeter", "", {329, 118, 127, 43}, SSC_VU},
    {"sscmp_VUMeter_L", "CPixmapMeter", "", {329, 44, 127, 43}, SSC_VU},
    {"sscmp_OffMeter_R", "CPixmapMeter", "", {329, 118, 127, 43}, SSC_OFF},
    {"sscmp_OffMeter_L", "CPixmapMeter", "", {329, 44, 127, 43}, SSC_OFF},
    {"sscmp_GRMeter_L", "CPixmapMeter", "", {329, 44, 127, 43}, SSC_GR},
    {"sscmp_GRMeter_R", "CPixmapMeter", "", {329, 118, 127, 43}, SSC_GR},
};

// Channel 2 repeats channel 1 with y 200 pixels lower, which is the height of one background: the
// input dial goes from 46 to 246 and the mode group from 52 to 252. Buttons keep the same
// coordinates in both channels, since they count from their own group. The dial tables of channel
// 2 are numbered 8 further down, so input uses -101 and -109.
const FormRow kDualRows[] = {
    {"background", "QLabel", "", {0, 0, 530, 200}, "bgpix=SSCompback_mono.png"},
    {"buttonGroup", "QButtonGroup", "", {478, 52, 29, 116}, ""},
    {"sscmp_Push_10Radio_1", "CRadioButton", "buttonGroup", {0, 29, 29, 29}, SSC_MODE("Push-6")},
    {"sscmp_Push_20Radio_1", "CRadioButton", "buttonGroup", {0, 58, 29, 29}, SSC_MODE("Push-16")},
    {"sscmp_OffRadio_1", "CRadioButton", "buttonGroup", {0, 87, 29, 29}, SSC_MODE("OFF")},
    {"sscmp_GRRadio_1", "CRadioButton", "buttonGroup", {0, 0, 29, 29}, SSC_MODE("GR")},
    {"background_2", "QLabel", "", {0, 200, 530, 200}, "bgpix=SSCompback_mono.png"},
    {"buttonGroup_2", "QButtonGroup", "", {478, 252, 29, 116}, ""},
    {"sscmp_GRRadio_2", "CRadioButton", "buttonGroup_2", {0, 0, 29, 29}, SSC_MODE("GR")},
    {"sscmp_Push_10Radio_2", "CRadioButton", "buttonGroup_2", {0, 29, 29, 29}, SSC_MODE("Push-6")},
    {"sscmp_Push_20Radio_2", "CRadioButton", "buttonGroup_2", {0, 58, 29, 29}, SSC_MODE("Push-16")},
    {"sscmp_OffRadio_2", "CRadioButton", "buttonGroup_2", {0, 87, 29, 29}, SSC_MODE("OFF")},
    {"sscmp_ratioDial_2", "CDial", "", {126, 246, 47, 49}, SSC_RATIO},
    {"sscmp_inputDial_1", "CDial", "", {38, 46, 49, 44}, SSC_DIAL("SSCompVo_Input.png", "-101")},
    {"sscmp_outputDial_1", "CDial", "", {38, 120, 49, 44}, SSC_DIAL("SSCompVo_Output.png", "-102")},
    {"sscmp_attackDial_1", "CDial", "", {216, 50, 40, 40}, SSC_DIAL("SSCompVo_Attack.png", "-103")},
    {"sscmp_releaseDial_1", "CDial", "", {216, 124, 40, 40}, SSC_DIAL("SSCompVo_Release.png", "-104")},
    {"sscmp_ratioDial_1", "CDial", "", {126, 46, 47, 49}, SSC_RATIO},
    {"sscmp_inputDial_2", "CDial", "", {38, 246, 49, 44}, SSC_DIAL("SSCompVo_Input.png", "-109")},
    {"sscmp_outputDial_2", "CDial", "", {38, 320, 49, 44}, SSC_DIAL("SSCompVo_Output.png", "-110")},
    {"sscmp_attackDial_2", "CDial", "", {216, 250, 40, 40}, SSC_DIAL("SSCompVo_Attack.png", "-111")},
    {"sscmp_releaseDial_2", "CDial", "", {216, 324, 40, 40}, SSC_DIAL("SSCompVo_Release.png", "-112")},
    {"sscmp_inputLabel_1", "CLabelDisplay", "", {43, 92, 36, 9}, kLabel},
    {"sscmp_attackLabel_1", "CLabelDisplay", "", {217, 92, 36, 9}, kLabel},
    {"sscmp_outputLabel_1", "CLabelDisplay", "", {43, 166, 36, 9}, kLabel},
    {"sscmp_releaseLabel_1", "CLabelDisplay", "", {217, 166, 36, 9}, kLabel},
    {"sscmp_inputLabel_2", "CLabelDisplay", "", {43, 292, 36, 9}, kLabel},
    {"sscmp_attackLabel_2", "CLabelDisplay", "", {217, 292, 36, 9}, kLabel},
    {"sscmp_releaseLabel_2", "CLabelDisplay", "", {217, 366, 36, 9}, kLabel},
    {"sscmp_outputLabel_2", "CLabelDisplay", "", {42, 366, 36, 9}, kLabel},
    {"sscmp_sideToggle_1", "CToggleControl", "", {160, 124, 37, 58}, SSC_SWITCH("Side")},
    {"sscmp_autoToggle_1", "CToggleControl", "", {111, 124, 37, 58}, SSC_SWITCH("Auto")},
    {"sscmp_sideToggle_2", "CToggleControl", "", {160, 324, 37, 58}, SSC_SWITCH("Side")},
    {"sscmp_autoToggle_2", "CToggleControl", "", {111, 324, 37, 58}, SSC_SWITCH("Auto")},
    {"sscmp_OffMeter_1", "CPixmapMeter", "", {329, 75, 127, 43}, SSC_OFF},
    {"sscmp_OffMeter_2", "CPixmapMeter", "", {329, 275, 127, 43}, SSC_OFF},
    {"sscmp_VUMeter_1", "CPixmapMeter", "", {329, 75, 127, 43}, SSC_VU},
    {"sscmp_VUMeter_2", "CPixmapMeter", "", {329, 275, 127, 43}, SSC_VU},
    {"sscmp_GRMeter_1", "CPixmapMeter", "", {329, 75, 127, 43}, SSC_GR},
    {"sscmp_GRMeter_2", "CPixmapMeter", "", {329, 275, 127, 43}, SSC_GR},
};

#undef SSC_DIAL
#undef SSC_RATIO
#undef SSC_SWITCH
#undef SSC_MODE
#undef SSC_METER
#undef SSC_VU
#undef SSC_GR
#undef SSC_OFF

// QT_TRANSLATE_NOOP leaves the address text as it is and only names the translation context, here
// the single editor's class name.
#define SSC_SINGLE(widget, address) {widget, QT_TRANSLATE_NOOP("SSCompSingle", address)}
// The VU meters are left out because applyMode() gives them their address when a VU mode is
// chosen; the off meters show no reading and have none. One set of seven parameters serves this
// editor, while the L and R meters read separate GR sources.
const TFormAddress kSingleAddresses[] = {
    SSC_SINGLE("sscmp_inputDial", "FEkEffect/kEffectParam1"),
    SSC_SINGLE("sscmp_ratioDial", "FEkEffect/kEffectParam2"),
    SSC_SINGLE("sscmp_attackDial", "FEkEffect/kEffectParam3"),
    SSC_SINGLE("sscmp_releaseDial", "FEkEffect/kEffectParam4"),
    SSC_SINGLE("sscmp_outputDial", "FEkEffect/kEffectParam5"),
    SSC_SINGLE("sscmp_autoToggle", "FEkEffect/kEffectParam6"),
    SSC_SINGLE("sscmp_sideToggle", "FEkEffect/kEffectParam7"),
    SSC_SINGLE("sscmp_GRMeter_L", "FEkMeterEffectRaw/kMeterGR1"),
    SSC_SINGLE("sscmp_GRMeter_R", "FEkMeterEffectRaw/kMeterGR2"),
};
#undef SSC_SINGLE

// Same form as SSC_SINGLE, with the dual editor's class name as the context.
#define SSC_DUAL(widget, address) {widget, QT_TRANSLATE_NOOP("SSComp", address)}
// Each channel takes seven parameters in the same order, so a channel 2 control has its channel 1
// number plus 7: attack is kEffectParam3 and kEffectParam10. A parameter added to channel 1 would
// shift the whole second block.
const TFormAddress kDualAddresses[] = {
    SSC_DUAL("sscmp_inputDial_1", "FEkEffect/kEffectParam1"),
    SSC_DUAL("sscmp_ratioDial_1", "FEkEffect/kEffectParam2"),
    SSC_DUAL("sscmp_attackDial_1", "FEkEffect/kEffectParam3"),
    SSC_DUAL("sscmp_releaseDial_1", "FEkEffect/kEffectParam4"),
    SSC_DUAL("sscmp_outputDial_1", "FEkEffect/kEffectParam5"),
    SSC_DUAL("sscmp_autoToggle_1", "FEkEffect/kEffectParam6"),
    SSC_DUAL("sscmp_sideToggle_1", "FEkEffect/kEffectParam7"),
    SSC_DUAL("sscmp_inputDial_2", "FEkEffect/kEffectParam8"),
    SSC_DUAL("sscmp_ratioDial_2", "FEkEffect/kEffectParam9"),
    SSC_DUAL("sscmp_attackDial_2", "FEkEffect/kEffectParam10"),
    SSC_DUAL("sscmp_releaseDial_2", "FEkEffect/kEffectParam11"),
    SSC_DUAL("sscmp_outputDial_2", "FEkEffect/kEffectParam12"),
    SSC_DUAL("sscmp_autoToggle_2", "FEkEffect/kEffectParam13"),
    SSC_DUAL("sscmp_sideToggle_2", "FEkEffect/kEffectParam14"),
    SSC_DUAL("sscmp_GRMeter_1", "FEkMeterEffectRaw/kMeterGR1"),
    SSC_DUAL("sscmp_GRMeter_2", "FEkMeterEffectRaw/kMeterGR2"),
};
#undef SSC_DUAL

// The VU sources pair up by place, not by reading: the first place uses VU1 in the 10 mode and VU3
// in the 20 mode, the second place VU2 and VU4. They are named arrays so that the constexpr place
// tables of both editors can share them.
constexpr char kVU1[] = QT_TRANSLATE_NOOP("SSComp", "FEkMeterEffectRaw/kMeterVU1");
constexpr char kVU2[] = QT_TRANSLATE_NOOP("SSComp", "FEkMeterEffectRaw/kMeterVU2");
constexpr char kVU3[] = QT_TRANSLATE_NOOP("SSComp", "FEkMeterEffectRaw/kMeterVU3");
constexpr char kVU4[] = QT_TRANSLATE_NOOP("SSComp", "FEkMeterEffectRaw/kMeterVU4");

// The upper meter first: it is readdressed first.
constexpr TMeterPlace kSinglePlaces[] = {
    {"sscmp_VUMeter_L", "sscmp_GRMeter_L", "sscmp_OffMeter_L", kVU1, kVU3},
    {"sscmp_VUMeter_R", "sscmp_GRMeter_R", "sscmp_OffMeter_R", kVU2, kVU4},
};
// A switch takes a span of places, so a channel with one meter position still needs an array. The
// span only points at it, which works because these tables live as long as the program.
constexpr TMeterPlace kChannel1Place[] = {
    {"sscmp_VUMeter_1", "sscmp_GRMeter_1", "sscmp_OffMeter_1", kVU1, kVU3}};
constexpr TMeterPlace kChannel2Place[] = {
    {"sscmp_VUMeter_2", "sscmp_GRMeter_2", "sscmp_OffMeter_2", kVU2, kVU4}};

// One switch drives both places, so L and R always show the same kind of meter.
const TMeterSwitch kSingleSwitch[] = {
    {"sscmp_Push_10Radio", "sscmp_Push_20Radio", "sscmp_GRRadio", "sscmp_OffRadio", kSinglePlaces}};
// The position here is the switch number passed to connectModeButtons() and applyMode(): 0 is
// channel 1 and 1 is channel 2. Each switch has its own buttons and place, so the channels can
// show different modes. A third entry would be dropped by the form's constructor.
const TMeterSwitch kDualSwitches[] = {
    {"sscmp_Push_10Radio_1", "sscmp_Push_20Radio_1", "sscmp_GRRadio_1", "sscmp_OffRadio_1", kChannel1Place},
    {"sscmp_Push_10Radio_2", "sscmp_Push_20Radio_2", "sscmp_GRRadio_2", "sscmp_OffRadio_2", kChannel2Place},
};

// The labelled knobs (the ratio knobs have no label).
struct TextLink {
  // Object name of the knob that sends its value as text.
  const char* dial;
  // Object name of the display that receives the text.
  const char* label;
};
// The order has no effect on the result, since each pair is connected on its own.
constexpr TextLink kSingleTexts[] = {{"sscmp_inputDial", "sscmp_inputLabel"},
                                     {"sscmp_outputDial", "sscmp_outputLabel"},
                                     {"sscmp_attackDial", "sscmp_attackLabel"},
                                     {"sscmp_releaseDial", "sscmp_releaseLabel"}};
// Both channels are listed in full; a knob left out here would keep working but its label would
// get no text from it.
constexpr TextLink kDualTexts[] = {
    {"sscmp_inputDial_1", "sscmp_inputLabel_1"},     {"sscmp_outputDial_1", "sscmp_outputLabel_1"},
    {"sscmp_attackDial_1", "sscmp_attackLabel_1"},   {"sscmp_releaseDial_1", "sscmp_releaseLabel_1"},
    {"sscmp_inputDial_2", "sscmp_inputLabel_2"},     {"sscmp_outputDial_2", "sscmp_outputLabel_2"},
    {"sscmp_attackDial_2", "sscmp_attackLabel_2"},   {"sscmp_releaseDial_2", "sscmp_releaseLabel_2"}};

// The array is taken by reference so that its length N is deduced, 4 for the single and 8 for the
// dual table. Signal and slot are matched by signature text at run time, so a wrong name still
// compiles; it shows up as an entry in problems, and the remaining links are still made.
template <typename Form, size_t N>
void linkTexts(Form& form, const TextLink (&links)[N], QStringList& problems) {
  for (const TextLink& t : links)
    if (!widgets::connectByName(form.widget(QLatin1String(t.dial)), "textualValueChange(QString)",
                                form.widget(QLatin1String(t.label)), "setTextNoUnit(QString)"))
      problems << QStringLiteral("%1: no text for %2").arg(QLatin1String(t.dial), QLatin1String(t.label));
}

}  // namespace

// The spec is built on the first call and then shared by every form of this class. It refers to
// the row and address tables above, and its height of 200 matches the one background.
const effectcontrols::TEditorFormSpec& SSCompSingle::formSpec() {
  static const effectcontrols::TEditorFormSpec spec{
      "SSCompSingle", QT_TRANSLATE_NOOP("SSCompSingle", "Druvans"), kOwnEffectType, QSize(530, 200),
      kSingleRows, kSingleAddresses};
  return spec;
}

// The base constructor gets the spec first, so the widgets can be looked up by name in this body.
// The mode buttons are connected before the GR button is turned on, so that this first change
// already runs its slot.
SSCompSingle::SSCompSingle(QWidget* parent, const char* name, Qt::WindowFlags flags)
    : TCompressorForm(formSpec(), kSingleSwitch, parent, name, flags) {
  QStringList problems;
  linkTexts(*this, kSingleTexts, problems);
  for (const QString& p : problems) addBuildProblem(p);
  // The slots go in the order 10, 20, GR, off, the same as the buttons in TMeterSwitch. Swapping
  // two would connect buttons to the wrong modes without any build problem.
  connectModeButtons(0, "VU10MeterChanged()", "VU20MeterChanged()", "VUGRMeterChanged()",
                     "VUMeterOff()");
  startInGainReduction();
}

// Same pattern as the single editor's spec, with a height of 400 for two backgrounds of 200.
const effectcontrols::TEditorFormSpec& SSComp::formSpec() {
  static const effectcontrols::TEditorFormSpec spec{
      "SSComp", QT_TRANSLATE_NOOP("SSComp", "Druvan"), kOwnEffectType, QSize(530, 400), kDualRows,
      kDualAddresses};
  return spec;
}

// Runs the same steps as the single editor, with one connectModeButtons() call for each entry of
// kDualSwitches.
SSComp::SSComp(QWidget* parent, const char* name, Qt::WindowFlags flags)
    : TCompressorForm(formSpec(), kDualSwitches, parent, name, flags) {
  QStringList problems;
  linkTexts(*this, kDualTexts, problems);
  for (const QString& p : problems) addBuildProblem(p);
  connectModeButtons(0, "VU10Meter1Changed()", "VU20Meter1Changed()", "VUGRMeter1Changed()",
                     "VUMeter1Off()");
  // The first argument and the digit in the slot names must agree: switch 1 belongs to the slots
  // of channel 2.
  connectModeButtons(1, "VU10Meter2Changed()", "VU20Meter2Changed()", "VUGRMeter2Changed()",
                     "VUMeter2Off()");
  // One call starts both channels in GR, as it goes through all switches; it comes after both have
  // been connected.
  startInGainReduction();
}
