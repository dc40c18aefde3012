// The dual phaser's editor: its form table, bindings, knob and indicator pairs and lookups.
// Geometry is x, y, width, height in the form; a rectangle setting is x, y, width, height in the
// widget (the scopes of the mode knob in the form).
#include "dual_phaser.h"

#include "phaser_tables.h"

namespace {

using effectcontrols::TDialPair;
using effectcontrols::TFormCaption;
using effectcontrols::TFormAddress;
using effectcontrols::TIndicatorLookup;
using widgets::FormRow;

// The row macros rely on adjacent string literals being joined. Each ends with a space; without it
// the next setting would run into the last value.
#define DPH_KNOB "pathPrefix=./images/DualPhaser/ imageLookup=1 nSubImages=51 mouseTracking=1 highPrecision=1 "
// The rate knobs reach 251, one step more than the 250 of the level knobs, and their offDegree of
// -156 lies outside the turning range of -132 to 150.
#define DPH_RATE DPH_KNOB "maxValue=251 effective=0,0,61,61 minDegree=-132 maxDegree=150 offDegree=-156 "
// Leaves the angles to the rows, because the depth knobs turn from -144 to 144 and the feedback
// knobs from -150 to 150.
#define DPH_LEVEL DPH_KNOB "minValue=0 maxValue=250 effective=0,0,61,59 "
#define DPH_SWITCH "nSubImages=3 operation=VerticalSwitch "
// By these settings a raw 250 divided by 25 gives 10.00. The six indicators that use them also
// have a function in kLookups.
#define DPH_INDICATOR "valueFormat=%5.2f valueDiv=25 fontOffset=4,2 ignoreFirstSet=1 "

// The names in the first column are the keys by which kAddresses, kPairs, kLookups and the form
// spec refer to these widgets, so a rename must be made in each of them. textLabel1 covers the
// whole 530 x 210 form and has to follow the size given in formSpec. ModeDial counts from 1 to 4,
// and its range, its four sub-images and its four effectivescope rectangles belong together:
// moving the knob means moving the rectangles too, as they do not follow its position.
const FormRow kRows[] = {
    {"textLabel1", "QLabel", "", {0, 0, 530, 210}, "bgpix=dph_Back.png"},
    {"Phaser_A_ON_OFF", "CToggleControlImages", "", {384, 50, 22, 50},
     DPH_SWITCH "image=dph_Sw_onoff_A.png effective=0,15,22,35"},
    {"Phaser_B_ON_OFF", "CToggleControlImages", "", {384, 138, 22, 50},
     DPH_SWITCH "image=dph_Sw_onoff_B.png effective=0,15,22,35"},
    {"LFO1_RATE", "CDialSwitch", "", {36, 50, 60, 58}, DPH_RATE "imageList=dph_Vo_Rate_1.png"},
    {"LFO2_RATE", "CDialSwitch", "", {36, 137, 60, 58}, DPH_RATE "imageList=dph_Vo_Rate_2.png"},
    {"Phaser_A_DEPTH", "CDialHighPrecision", "", {150, 50, 60, 57},
     DPH_LEVEL "minDegree=-144 maxDegree=144 imageList=dph_Vo_Depth_A.png"},
    {"Phaser_B_DEPTH", "CDialHighPrecision", "", {151, 137, 60, 57},
     DPH_LEVEL "minDegree=-144 maxDegree=144 imageList=dph_Vo_Depth_B.png"},
    {"Phaser_A_FEEDBACK", "CDialHighPrecision", "", {217, 50, 60, 57},
     DPH_LEVEL "minDegree=-150 maxDegree=150 imageList=dph_Vo_Feedback_A.png"},
    {"Phaser_B_FEEDBACK", "CDialHighPrecision", "", {217, 137, 60, 57},
     DPH_LEVEL "minDegree=-150 maxDegree=150 imageList=dph_Vo_Feedback_B.png"},
    {"cIndicator_LFO1_RATE", "CIndicator", "", {44, 105, 44, 13},
     DPH_INDICATOR "bgpix=dph_Fontback_hz_1.png image=dph_Fontback_Sync_1.png fontImage=dph_Font_top.png"},
    {"cIndicator_Phaser_A_DEPTH", "CIndicator", "", {164, 105, 34, 13},
     DPH_INDICATOR "bgpix=dph_Fontback_top.png fontImage=dph_Font_top.png"},
    {"cIndicator_Phaser_A_FEEDBACK", "CIndicator", "", {230, 105, 34, 13},
     DPH_INDICATOR "bgpix=dph_Fontback_top.png fontImage=dph_Font_top.png"},
    {"cIndicator_LFO2_RATE", "CIndicator", "", {44, 193, 44, 13},
     DPH_INDICATOR "bgpix=dph_Fontback_hz_2.png image=dph_Fontback_Sync_2.png fontImage=dph_Font_under.png"},
    {"cIndicator_Phaser_B_DEPTH", "CIndicator", "", {164, 193, 34, 13},
     DPH_INDICATOR "bgpix=dph_Fontback_under.png fontImage=dph_Font_under.png"},
    {"cIndicator_Phaser_B_FEEDBACK", "CIndicator", "", {230, 193, 34, 13},
     DPH_INDICATOR "bgpix=dph_Fontback_under.png fontImage=dph_Font_under.png"},
    {"Phaser_B_SWEEP_LFO_LFO2", "CToggleControlImages", "", {297, 135, 28, 54},
     DPH_SWITCH "image=dph_Sw_Lfo.png swReverse=1"},
    {"Phaser_B_SWEEP_NORM_REV", "CToggleControlImages", "", {329, 135, 28, 54},
     DPH_SWITCH "image=dph_Sw_Synk.png swReverse=1"},
    {"LFO1_SHAPE", "CToggleControlImages", "", {106, 55, 21, 52},
     DPH_SWITCH "image=dph_Sw_Shape_1.png turnoverOrder=1"},
    {"LFO2_SHAPE", "CToggleControlImages", "", {106, 143, 21, 52},
     DPH_SWITCH "image=dph_Sw_Shape_2.png turnoverOrder=1"},
    {"ModeDial", "CDialHighPrecision", "", {439, 135, 52, 60},
     "pathPrefix=./images/DualPhaser/ imageList=dph_Vo_Mode.png minValue=1 maxValue=4 nSubImages=4 "
     "imageLookup=1 effective=0,0,47,61 minDegree=-45 maxDegree=45 opposite=1 "
     "effectivescope1=439,141,13,14 effectivescope2=452,135,11,15 "
     "effectivescope3=463,135,13,15 effectivescope4=476,141,15,14"},
};

#undef DPH_KNOB
#undef DPH_RATE
#undef DPH_LEVEL
#undef DPH_SWITCH
#undef DPH_INDICATOR

// Binds each control to one of the parameters 1 to 13, with no parameter shared. The indicators
// have no address of their own; kPairs ties them to their knobs instead. QT_TRANSLATE_NOOP only
// marks a text for the translation tools and yields the literal itself, so the address arrives
// unchanged.
const TFormAddress kAddresses[] = {
    {"LFO1_RATE", QT_TRANSLATE_NOOP("DualPhaser", "FEkEffect/kEffectParam1")},
    {"LFO1_SHAPE", QT_TRANSLATE_NOOP("DualPhaser", "FEkEffect/kEffectParam2")},
    {"LFO2_RATE", QT_TRANSLATE_NOOP("DualPhaser", "FEkEffect/kEffectParam3")},
    {"LFO2_SHAPE", QT_TRANSLATE_NOOP("DualPhaser", "FEkEffect/kEffectParam4")},
    {"Phaser_A_DEPTH", QT_TRANSLATE_NOOP("DualPhaser", "FEkEffect/kEffectParam5")},
    {"Phaser_A_FEEDBACK", QT_TRANSLATE_NOOP("DualPhaser", "FEkEffect/kEffectParam6")},
    {"Phaser_A_ON_OFF", QT_TRANSLATE_NOOP("DualPhaser", "FEkEffect/kEffectParam7")},
    {"Phaser_B_DEPTH", QT_TRANSLATE_NOOP("DualPhaser", "FEkEffect/kEffectParam8")},
    {"Phaser_B_FEEDBACK", QT_TRANSLATE_NOOP("DualPhaser", "FEkEffect/kEffectParam9")},
    {"Phaser_B_ON_OFF", QT_TRANSLATE_NOOP("DualPhaser", "FEkEffect/kEffectParam10")},
    {"Phaser_B_SWEEP_LFO_LFO2", QT_TRANSLATE_NOOP("DualPhaser", "FEkEffect/kEffectParam11")},
    {"Phaser_B_SWEEP_NORM_REV", QT_TRANSLATE_NOOP("DualPhaser", "FEkEffect/kEffectParam12")},
    {"ModeDial", QT_TRANSLATE_NOOP("DualPhaser", "FEkEffect/kEffectParam13")},
};

// The knob comes first, its indicator second. The switches and ModeDial have no indicator and so
// no entry.
const TDialPair kPairs[] = {
    {"LFO1_RATE", "cIndicator_LFO1_RATE"},
    {"LFO2_RATE", "cIndicator_LFO2_RATE"},
    {"Phaser_A_DEPTH", "cIndicator_Phaser_A_DEPTH"},
    {"Phaser_B_DEPTH", "cIndicator_Phaser_B_DEPTH"},
    {"Phaser_A_FEEDBACK", "cIndicator_Phaser_A_FEEDBACK"},
    {"Phaser_B_FEEDBACK", "cIndicator_Phaser_B_FEEDBACK"},
};

// Each rate indicator has its own function, while stages A and B share the ones for depth and
// feedback. A change to DepthLookupFunc therefore shows on both stages.
const TIndicatorLookup kLookups[] = {
    {"cIndicator_LFO1_RATE", modulation::Lfo1RateLookupFunc},
    {"cIndicator_LFO2_RATE", modulation::Lfo2RateLookupFunc},
    {"cIndicator_Phaser_A_DEPTH", modulation::DepthLookupFunc},
    {"cIndicator_Phaser_B_DEPTH", modulation::DepthLookupFunc},
    {"cIndicator_Phaser_A_FEEDBACK", modulation::FeedbackLookupFunc},
    {"cIndicator_Phaser_B_FEEDBACK", modulation::FeedbackLookupFunc},
};

// The names of the controls, above them.
const TFormCaption kCaptions[] = {
    {QT_TRANSLATE_NOOP("DualPhaser", "LFO 1 RATE"), {36, 40, 60, 9}},
    {QT_TRANSLATE_NOOP("DualPhaser", "SHAPE"), {97, 40, 40, 9}},
    {QT_TRANSLATE_NOOP("DualPhaser", "DEPTH A"), {150, 40, 60, 9}},
    {QT_TRANSLATE_NOOP("DualPhaser", "FEEDBACK A"), {217, 40, 60, 9}},
    {QT_TRANSLATE_NOOP("DualPhaser", "A ON"), {373, 40, 44, 9}},
    {QT_TRANSLATE_NOOP("DualPhaser", "LFO 2 RATE"), {36, 125, 60, 9}},
    {QT_TRANSLATE_NOOP("DualPhaser", "SHAPE"), {97, 131, 40, 9}},
    {QT_TRANSLATE_NOOP("DualPhaser", "DEPTH B"), {151, 125, 60, 9}},
    {QT_TRANSLATE_NOOP("DualPhaser", "FEEDBACK B"), {217, 125, 60, 9}},
    {QT_TRANSLATE_NOOP("DualPhaser", "SWEEP"), {297, 112, 60, 9}},
    {QT_TRANSLATE_NOOP("DualPhaser", "LFO"), {297, 124, 28, 9}},
    {QT_TRANSLATE_NOOP("DualPhaser", "REV"), {329, 124, 28, 9}},
    {QT_TRANSLATE_NOOP("DualPhaser", "B ON"), {373, 127, 44, 9}},
    {QT_TRANSLATE_NOOP("DualPhaser", "MODE"), {439, 124, 52, 9}},
};

}  // namespace

// The spec is a local static, built on the first call and then shared by every editor of this
// kind; the returned reference stays valid until the program ends. The entries are positional. The
// empty braces stand where a form lists its edits' lookup and setup functions, and there are none
// here because the form has no edit fields.
const effectcontrols::TEditorFormSpec& DualPhaser::formSpec() {
  static const effectcontrols::TEditorFormSpec spec{
      "DualPhaser", QT_TRANSLATE_NOOP("DualPhaser", "Dual Phaser"), kOwnEffectType,
      QSize(530, 210), kRows, kAddresses, kPairs, kLookups, {}, "textLabel1", kCaptions};
  return spec;
}

// The base class gets the whole form as data. There is nothing to connect or look up afterwards,
// so a change to this editor is normally a change to the tables above.
DualPhaser::DualPhaser(QWidget* parent, const char* name, Qt::WindowFlags flags)
    : TEffectEditorForm(formSpec(), parent, name, flags) {}

DualPhaser::~DualPhaser() = default;
