// The GRENL160 editors' forms: widgets, addresses and value-label links. Geometry is x, y,
// width, height in the form; the dual form's channel-2 widgets lie 60 pixels below channel 1's.
#include "grenl160.h"

#include <memapi/mem_api_basic.h>

#include <widgets/form_builder.h>
#include <widgets/label_display.h>
#include <widgets/on_off_button.h>
#include <widgets/state_display.h>
#include <widgets/toggle_control.h>

#include <QStringList>

namespace {

using effectcontrols::TFormAddress;
using widgets::FormRow;

constexpr char kLabel[] = "fg=255,255,255 bg=44,43,40";

// The arguments must be string literals, since the compiler joins them with their neighbours:
// "Ratio" and "-105" end up as GRENL160Vo_Ratio.png and tableId=-105.
#define GR_DIAL(image, table) \
  "pathPrefix=images/ imageLookup=1 nSubImages=51 imageList=GRENL160Vo_" image ".png tableId=" table
// The dual form appends a size to this text, and the space that begins the appended part keeps the
// two settings apart.
#define GR_KNEE_SWITCH                                                                    \
  "pathPrefix=images/ imageList=GRENL160SWKneeOn.png;GRENL160SWKneeOff.png operation=Push " \
  "memLinkMode=OutState outStateNum=3"
// Three pictures, in line with outStateNum=3 on the knee switch: lamp and switch are bound to the
// same effect parameter.
#define GR_KNEE_LAMP "pathPrefix=images/ lineWidth=0 imageList=Grenl_kneeyellow.png;Grenl_kneered.png;Grenl_kneenone.png"
// The link buttons take one slash-separated images list with no pathPrefix, unlike the
// semicolon-separated imageList of the other controls.
#define GR_LINK_SWITCH "images=GRENL160SWKneeOn.png/GRENL160SWKneeOff.png/GRENL160SWKneeOn.png"
// Two pictures for the two values that updateLinkDisplay sets, 0 and 1.
#define GR_LINK_LAMP "pathPrefix=images/ lineWidth=0 imageList=GRENL160LinkBlackLED.png;GRENL160LinkRedLED.png"
// Gain reduction and level meters differ in their picture only; both use 20 sub-images in columns
// and the same meter table.
#define GR_METER(image) \
  "pathPrefix=images/ imageList=GrenlMeter_" image ".png nSubImages=20 subDirection=ColImages meterTableId=1110 focus=no"

// The names in the first column are the keys that the address table, the text links and the
// constructor use to find widgets, so a rename has to be made in all of them. Each channel 2 dial
// has the tableId of its channel 1 partner less 8: the thresholds are -101 and -109, the ratios
// -105 and -113.
const FormRow kDualRows[] = {
    {"background_2", "QLabel", "", {0, 60, 530, 60}, "bgpix=GRENL160Back.png"},
    {"background", "QLabel", "", {0, 0, 530, 60}, "bgpix=GRENL160Back.png"},
    {"GrenlLvlMeter_1", "CPixmapMeter", "", {391, 24, 117, 7}, GR_METER("Lvl")},
    {"GrenlLvlMeter_2", "CPixmapMeter", "", {391, 84, 117, 7}, GR_METER("Lvl")},
    {"Grenl_outputLabel_2", "CLabelDisplay", "", {332, 107, 30, 8}, kLabel},
    {"Grenl_attackLabel_1", "CLabelDisplay", "", {183, 47, 25, 8}, kLabel},
    {"Grenl_attackLabel_2", "CLabelDisplay", "", {183, 107, 25, 8}, kLabel},
    {"Grenl_releaseLabel_2", "CLabelDisplay", "", {232, 107, 30, 8}, kLabel},
    {"Grenl_ratioLabel_2", "CLabelDisplay", "", {287, 107, 25, 8}, kLabel},
    {"Grenl_thresholdLabel_1", "CLabelDisplay", "", {58, 47, 30, 8}, kLabel},
    {"Grenl_outputDial_2", "CDial", "", {327, 75, 39, 32}, GR_DIAL("Output", "-110")},
    {"GrenlGRMeter_1", "CPixmapMeter", "", {391, 16, 117, 7}, GR_METER("GR")},
    {"GrenlGRMeter_2", "CPixmapMeter", "", {391, 76, 117, 7}, GR_METER("GR")},
    {"Grenl_ratioLabel_1", "CLabelDisplay", "", {287, 47, 25, 8}, kLabel},
    {"Grenl_outputLabel_1", "CLabelDisplay", "", {332, 47, 30, 8}, kLabel},
    {"Grenl_releaseLabel_1", "CLabelDisplay", "", {232, 47, 30, 8}, kLabel},
    {"Grenl_attackDial_2", "CDial", "", {176, 75, 39, 32}, GR_DIAL("Attack", "-111")},
    {"Grenl_releaseDial_2", "CDial", "", {227, 75, 39, 32}, GR_DIAL("Release", "-112")},
    {"Grenl_thresholdDial_1", "CDial", "", {53, 15, 39, 32}, GR_DIAL("Threshold", "-101")},
    {"Grenl_outputDial_1", "CDial", "", {327, 15, 39, 32}, GR_DIAL("Output", "-102")},
    {"Grenl_thresholdLabel_2", "CLabelDisplay", "", {58, 107, 30, 8}, kLabel},
    {"Grenl_ratioDial_2", "CDial", "", {279, 75, 39, 32}, GR_DIAL("Ratio", "-113")},
    {"Grenl_swKneeButton_2", "CToggleControl", "", {144, 101, 27, 16}, GR_KNEE_SWITCH " size=27,16"},
    {"Grenl_swLinkButton_2", "COnOffButton", "", {108, 101, 27, 16}, GR_LINK_SWITCH},
    {"Grenl_swLinkButton_1", "COnOffButton", "", {108, 41, 27, 16}, GR_LINK_SWITCH},
    {"Grenl_swKneeButton_1", "CToggleControl", "", {144, 41, 27, 16}, GR_KNEE_SWITCH " size=27,16"},
    {"Grenl_thresholdDial_2", "CDial", "", {53, 75, 39, 32}, GR_DIAL("Threshold", "-109")},
    {"Grenl_releaseDial_1", "CDial", "", {227, 15, 39, 32}, GR_DIAL("Release", "-104")},
    {"Grenl_ratioDial_1", "CDial", "", {279, 15, 39, 32}, GR_DIAL("Ratio", "-105")},
    {"Grenl_attackDial_1", "CDial", "", {176, 15, 39, 32}, GR_DIAL("Attack", "-103")},
    {"linkLED", "StateDisplayWidget", "", {106, 24, 9, 9}, GR_LINK_LAMP},
    {"linkLED_2", "StateDisplayWidget", "", {106, 84, 9, 9}, GR_LINK_LAMP},
    {"stateDisplayWidget1", "StateDisplayWidget", "", {141, 18, 9, 21}, GR_KNEE_LAMP},
    {"stateDisplayWidget2", "StateDisplayWidget", "", {141, 78, 9, 21}, GR_KNEE_LAMP},
};

// One set of controls serves both sides, with the same positions and tableIds as channel 1 of the
// dual form. The level meters for L and R lie 8 pixels apart under a single gain reduction meter,
// and there are no link controls.
const FormRow kStereoRows[] = {
    {"background", "QLabel", "", {0, 0, 530, 60}, "bgpix=GRENL_background2.png"},
    {"Grenl_ratioLabel", "CLabelDisplay", "", {287, 47, 25, 8}, kLabel},
    {"Grenl_ratioDial", "CDial", "", {279, 15, 39, 32}, GR_DIAL("Ratio", "-105")},
    {"Grenl_thresholdDial", "CDial", "", {53, 15, 39, 32}, GR_DIAL("Threshold", "-101")},
    {"Grenl_attackLabel", "CLabelDisplay", "", {183, 47, 25, 8}, kLabel},
    {"Grenl_releaseLabel", "CLabelDisplay", "", {232, 47, 30, 8}, kLabel},
    {"Grenl_releaseDial", "CDial", "", {227, 15, 39, 32}, GR_DIAL("Release", "-104")},
    {"Grenl_outputLabel", "CLabelDisplay", "", {332, 47, 30, 8}, kLabel},
    {"Grenl_swKneeButton", "CToggleControl", "", {144, 41, 27, 16}, GR_KNEE_SWITCH},
    {"Grenl_thresholdLabel", "CLabelDisplay", "", {58, 47, 30, 8}, kLabel},
    {"GrenlGRMeter", "CPixmapMeter", "", {391, 16, 117, 7}, GR_METER("GR")},
    {"Grenl_outputDial", "CDial", "", {327, 15, 39, 32}, GR_DIAL("Output", "-102")},
    {"GrenlLvlMeter_L", "CPixmapMeter", "", {391, 24, 117, 7}, GR_METER("Lvl")},
    {"GrenlLvlMeter_R", "CPixmapMeter", "", {391, 32, 117, 7}, GR_METER("Lvl")},
    {"stateDisplayWidget", "StateDisplayWidget", "", {141, 18, 9, 21}, GR_KNEE_LAMP},
    {"Grenl_attackDial", "CDial", "", {176, 15, 39, 32}, GR_DIAL("Attack", "-103")},
};

#undef GR_DIAL
#undef GR_KNEE_SWITCH
#undef GR_KNEE_LAMP
#undef GR_LINK_SWITCH
#undef GR_LINK_LAMP
#undef GR_METER

// QT_TRANSLATE_NOOP leaves the literal as it is and marks it for translation, so the table holds
// the plain address text. The context is the form's name, which is why each form has its own
// macro.
#define GR_DUAL(widget, address) {widget, QT_TRANSLATE_NOOP("GRENL160", address)}
// Parameters 1-6 belong to channel 1, 7-12 to channel 2 in the same order, and 13 to the link. One
// address may serve several widgets: a knee switch shares its parameter with its lamp, and both
// link buttons and both link lamps share 13. The value labels have no address, because they get
// their text from the dials through kDualTexts.
const TFormAddress kDualAddresses[] = {
    GR_DUAL("GrenlLvlMeter_1", "FEkMeterEffectRaw/kMeterVU1"),
    GR_DUAL("GrenlLvlMeter_2", "FEkMeterEffectRaw/kMeterVU2"),
    GR_DUAL("GrenlGRMeter_1", "FEkMeterEffectRaw/kMeterGR1"),
    GR_DUAL("GrenlGRMeter_2", "FEkMeterEffectRaw/kMeterGR2"),
    GR_DUAL("Grenl_thresholdDial_1", "FEkEffect/kEffectParam1"),
    GR_DUAL("Grenl_swKneeButton_1", "FEkEffect/kEffectParam2"),
    GR_DUAL("stateDisplayWidget1", "FEkEffect/kEffectParam2"),
    GR_DUAL("Grenl_attackDial_1", "FEkEffect/kEffectParam3"),
    GR_DUAL("Grenl_releaseDial_1", "FEkEffect/kEffectParam4"),
    GR_DUAL("Grenl_ratioDial_1", "FEkEffect/kEffectParam5"),
    GR_DUAL("Grenl_outputDial_1", "FEkEffect/kEffectParam6"),
    GR_DUAL("Grenl_thresholdDial_2", "FEkEffect/kEffectParam7"),
    GR_DUAL("Grenl_swKneeButton_2", "FEkEffect/kEffectParam8"),
    GR_DUAL("stateDisplayWidget2", "FEkEffect/kEffectParam8"),
    GR_DUAL("Grenl_attackDial_2", "FEkEffect/kEffectParam9"),
    GR_DUAL("Grenl_releaseDial_2", "FEkEffect/kEffectParam10"),
    GR_DUAL("Grenl_ratioDial_2", "FEkEffect/kEffectParam11"),
    GR_DUAL("Grenl_outputDial_2", "FEkEffect/kEffectParam12"),
    GR_DUAL("Grenl_swLinkButton_1", "FEkEffect/kEffectParam13"),
    GR_DUAL("Grenl_swLinkButton_2", "FEkEffect/kEffectParam13"),
    GR_DUAL("linkLED", "FEkEffect/kEffectParam13"),
    GR_DUAL("linkLED_2", "FEkEffect/kEffectParam13"),
};
#undef GR_DUAL

#define GR_STEREO(widget, address) {widget, QT_TRANSLATE_NOOP("GRENL160s", address)}
// The six controls use the same parameters as channel 1 of the dual form. Meter VU1 feeds the L
// side and VU2 the R side, while gain reduction is taken from GR1 alone.
const TFormAddress kStereoAddresses[] = {
    GR_STEREO("Grenl_thresholdDial", "FEkEffect/kEffectParam1"),
    GR_STEREO("Grenl_swKneeButton", "FEkEffect/kEffectParam2"),
    GR_STEREO("stateDisplayWidget", "FEkEffect/kEffectParam2"),
    GR_STEREO("Grenl_attackDial", "FEkEffect/kEffectParam3"),
    GR_STEREO("Grenl_releaseDial", "FEkEffect/kEffectParam4"),
    GR_STEREO("Grenl_ratioDial", "FEkEffect/kEffectParam5"),
    GR_STEREO("Grenl_outputDial", "FEkEffect/kEffectParam6"),
    GR_STEREO("GrenlGRMeter", "FEkMeterEffectRaw/kMeterGR1"),
    GR_STEREO("GrenlLvlMeter_L", "FEkMeterEffectRaw/kMeterVU1"),
    GR_STEREO("GrenlLvlMeter_R", "FEkMeterEffectRaw/kMeterVU2"),
};
#undef GR_STEREO

// A knob, its label and whether the label drops the unit: attack and release, and threshold and
// output, whose whole texts ("- 20.0dB") are wider than their labels.
struct TextLink {
  // Both names must match rows of the form's widget table. They are looked up at run time, so a
  // misspelt name compiles and shows up as a build problem.
  const char* dial;
  const char* label;
  // Chooses the slot that receives the dial's text: setTextNoUnit when true, setText when false.
  bool noUnit;
};
// The two ratio labels are the ones that keep the whole text.
constexpr TextLink kDualTexts[] = {
    {"Grenl_thresholdDial_1", "Grenl_thresholdLabel_1", true}, {"Grenl_attackDial_1", "Grenl_attackLabel_1", true},
    {"Grenl_releaseDial_1", "Grenl_releaseLabel_1", true},      {"Grenl_ratioDial_1", "Grenl_ratioLabel_1", false},
    {"Grenl_outputDial_1", "Grenl_outputLabel_1", true},       {"Grenl_thresholdDial_2", "Grenl_thresholdLabel_2", true},
    {"Grenl_attackDial_2", "Grenl_attackLabel_2", true},        {"Grenl_releaseDial_2", "Grenl_releaseLabel_2", true},
    {"Grenl_ratioDial_2", "Grenl_ratioLabel_2", false},         {"Grenl_outputDial_2", "Grenl_outputLabel_2", true},
};
constexpr TextLink kStereoTexts[] = {
    {"Grenl_thresholdDial", "Grenl_thresholdLabel", true}, {"Grenl_attackDial", "Grenl_attackLabel", true},
    {"Grenl_releaseDial", "Grenl_releaseLabel", true},      {"Grenl_ratioDial", "Grenl_ratioLabel", false},
    {"Grenl_outputDial", "Grenl_outputLabel", true},
};

// Connects each dial's text signal to its label. The array length N is deduced, so a link added to
// a table needs no change here. Signals and slots are given as text, so a wrong signature appears
// when the form is built, not when it is compiled.
template <size_t N>
QStringList linkTexts(const effectcontrols::TEffectEditorForm& form, const TextLink (&links)[N]) {
  // Failures are collected instead of ending the loop, so one bad link does not leave the later
  // labels without text.
  QStringList problems;
  for (const TextLink& t : links)
    if (!widgets::connectByName(form.widget(QLatin1String(t.dial)), "textualValueChange(QString)",
                                form.widget(QLatin1String(t.label)),
                                t.noUnit ? "setTextNoUnit(QString)" : "setText(QString)"))
      problems << QStringLiteral("%1: no text for %2").arg(QLatin1String(t.dial), QLatin1String(t.label));
  return problems;
}

// The value labels: centred across, at the top.
void alignLabels(QWidget& form) {
  // findChildren searches the form's whole widget tree, so a label added to a row table is aligned
  // without being listed here.
  for (CLabelDisplay* label : form.findChildren<CLabelDisplay*>()) label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
}

// The knee lamp at 0 and the knee switch released, as every new panel starts.
void startKnee(effectcontrols::TEffectEditorForm& form, const char* lamp, const char* knee) {
  // A widget that is not found under its name and type is skipped, so the form still opens. This
  // sets the widgets alone; no memory parameter is written directly here.
  if (auto* l = form.widgetAs<StateDisplayWidget>(lamp)) l->setValue(0);
  if (auto* k = form.widgetAs<CToggleControl>(knee)) k->setState(false);
}

// Assigns the named meters to the server channel of the given unit. Names without a widget are
// skipped and the result of the assignment is dropped.
void bindAgain(effectcontrols::TEffectEditorForm& form, TMemAPIBasic& api, int unit,
               std::initializer_list<const char*> meters) {
  for (const char* name : meters)
    if (QWidget* meter = form.widget(QLatin1String(name))) (void)api.assignServerChannel(meter, unit);
}

}  // namespace

// The function is static because the constructor needs the specification for its base class,
// before the object itself is complete. The local static is built at the first call and then
// shared by later forms. The height of 120 holds two panels of 60.
const effectcontrols::TEditorFormSpec& GRENL160::formSpec() {
  static const effectcontrols::TEditorFormSpec spec{"GRENL160", QT_TRANSLATE_NOOP("GRENL160", "Tresk"),
                                                    kOwnEffectType, QSize(530, 120), kDualRows,
                                                    kDualAddresses};
  return spec;
}

// The base class constructor receives the specification with the widget rows, so the lookups by
// name belong in the body, after it has run. Problems are recorded with addBuildProblem and
// construction goes on.
GRENL160::GRENL160(QWidget* parent, const char* name, Qt::WindowFlags flags)
    : TEffectEditorForm(formSpec(), parent, name, flags) {
  for (const QString& p : linkTexts(*this, kDualTexts)) addBuildProblem(p);
  alignLabels(*this);
  // Button 1 alone is connected, because linkButtonPushed reads that button and both buttons carry
  // the address of parameter 13. Qt allows a slot to take fewer arguments than its signal, so the
  // int is dropped.
  if (!widgets::connectByName(widget(QStringLiteral("Grenl_swLinkButton_1")), "stateChanged(int)", this,
                              "linkButtonPushed()"))
    addBuildProblem(QStringLiteral("Grenl_swLinkButton_1: not connected"));
  startKnee(*this, "stateDisplayWidget1", "Grenl_swKneeButton_1");
  startKnee(*this, "stateDisplayWidget2", "Grenl_swKneeButton_2");
  // Flag and lamps start together in the off state, before a state signal has arrived.
  m_linkDisplay = false;
  updateLinkDisplay(false);
}

void GRENL160::postInitialize(TMemAPIBasic& memAPI) {
  // The comparison has to come before the base call, which can store the new pointer in api;
  // afterwards the two would be equal and the meters would not be bound. A repeated call with the
  // same API gives false and leaves the meters alone.
  const bool fresh = api != &memAPI;
  TEffectEditorForm::postInitialize(memAPI);
  if (fresh && api)
    bindAgain(*this, *api, unit, {"GrenlGRMeter_1", "GrenlGRMeter_2", "GrenlLvlMeter_1", "GrenlLvlMeter_2"});
}

void GRENL160::linkButtonPushed() {
  // The lamps show link switch 1's state itself: a flag inverted at each change would disagree
  // with the model whenever the switch did not start released.
  const auto* link = widgetAs<COnOffButton>("Grenl_swLinkButton_1");
  // If the button is not found, the link counts as off.
  m_linkDisplay = link && link->isOn();
  updateLinkDisplay(m_linkDisplay);
}

// Both lamps get the same value, since one link setting covers both channels.
void GRENL160::updateLinkDisplay(bool on) {
  for (const char* lamp : {"linkLED", "linkLED_2"})
    if (auto* l = widgetAs<StateDisplayWidget>(lamp)) l->setValue(on ? 1 : 0);
}

// Same scheme as the dual form, with its own tables and translation context, and a height of 60
// for the single panel.
const effectcontrols::TEditorFormSpec& GRENL160s::formSpec() {
  static const effectcontrols::TEditorFormSpec spec{"GRENL160s", QT_TRANSLATE_NOOP("GRENL160s", "Tresks"),
                                                    kOwnEffectType, QSize(530, 60), kStereoRows,
                                                    kStereoAddresses};
  return spec;
}

// Follows the dual constructor without the link part, as this form has no link button or lamp, and
// with one knee to start.
GRENL160s::GRENL160s(QWidget* parent, const char* name, Qt::WindowFlags flags)
    : TEffectEditorForm(formSpec(), parent, name, flags) {
  for (const QString& p : linkTexts(*this, kStereoTexts)) addBuildProblem(p);
  alignLabels(*this);
  startKnee(*this, "stateDisplayWidget", "Grenl_swKneeButton");
}

// As in GRENL160, the pointer is compared before the base call so that the three meters are bound
// again only when the memory API has changed.
void GRENL160s::postInitialize(TMemAPIBasic& memAPI) {
  const bool fresh = api != &memAPI;
  TEffectEditorForm::postInitialize(memAPI);
  if (fresh && api) bindAgain(*this, *api, unit, {"GrenlGRMeter", "GrenlLvlMeter_L", "GrenlLvlMeter_R"});
}
