// The vintage phaser's editor: its form table, bindings, knob and indicator pairs, lookups and
// the colour knob's look. Geometry is x, y, width, height in the form; a rectangle setting is x,
// y, width, height in the widget (the stage knob's scopes in the form).
#include "vintage_phaser.h"

#include "phaser_tables.h"

#include <effectcontrols/dial_high_precision.h>
#include <effectcontrols/indicator.h>
#include <effectcontrols/toggle_control_images.h>

#include <widgets/param_control.h>

namespace {

using effectcontrols::TDialPair;
using effectcontrols::TFormCaption;
using effectcontrols::TFormAddress;
using effectcontrols::TIndicatorLookup;
using widgets::FormRow;

// These macros are string literals that the compiler joins with the settings after them. The blank
// at the end of each is needed: without it the last setting and the next would run together, as in
// "highPrecision=1minValue=0".
#define VPH_KNOB "pathPrefix=./images/VintagePhaser/ imageLookup=1 mouseTracking=1 highPrecision=1 "
// The range 0..250 matches the 251 entries of kZeroToTenTexts, so every position of these knobs
// has a text. A wider range needs a longer table.
#define VPH_LEVEL VPH_KNOB "minValue=0 maxValue=250 nSubImages=51 minDegree=-150 maxDegree=150 "
// Dividing by 25 gives the same scale as the 0..10 table: 1 becomes 0.04 and 250 becomes 10.00,
// which fills the five characters of the format.
#define VPH_INDICATOR "valueFormat=%5.2f valueDiv=25 fontOffset=5,3 ignoreFirstSet=1 "

// The first column is the key by which the tables below and the widgetAs calls find a widget, so a
// name changed here must change there too, including the odd "1" in cDialHighPrecision1_DEPTH. The
// speed knob ends at 251, the last index of the 252-entry speed table. The stage knob's 0..3 are
// the values IsEnableColorDial compares with.
const FormRow kRows[] = {
    {"textLabel1", "QLabel", "", {0, 0, 330, 250}, "bgpix=vph_Back.png"},
    {"cToggleControlImages_MODE", "CToggleControlImages", "", {53, 108, 49, 15},
     "image=vph_Sw_Mode.png"},
    {"cDialHighPrecision_MANUAL", "CDialHighPrecision", "", {85, 49, 48, 44},
     VPH_LEVEL "effective=0,0,45,45 imageList=vph_Vo_Manual.png"},
    {"cDialHighPrecision1_DEPTH", "CDialHighPrecision", "", {143, 49, 48, 44},
     VPH_LEVEL "effective=0,0,45,45 imageList=vph_Vo_Depth.png"},
    {"cDialHighPrecision_FEEDBACK", "CDialHighPrecision", "", {201, 49, 48, 44},
     VPH_LEVEL "effective=0,0,45,45 imageList=vph_Vo_Feedback.png"},
    {"cDialHighPrecision_COLOR", "CDialHighPrecision", "", {259, 38, 48, 55},
     VPH_LEVEL "size=48,55 effective=0,8,45,45 imageList=vph_Vo_Color.png"},
    {"cDialSwitch_SPEED", "CDialSwitch", "", {27, 49, 48, 52},
     VPH_KNOB "size=48,52 maxValue=251 nSubImages=52 effective=0,0,45,45 minDegree=-132 "
     "maxDegree=150 offDegree=-156 imageList=vph_Vo_Speed.png"},
    {"cIndicator_SPEED", "CIndicator", "", {26, 95, 46, 16},
     VPH_INDICATOR "bgpix=vph_Fontback_hz.png image=vph_Fontback_Sync.png fontImage=vph_Font.png"},
    {"cIndicator_MANUAL", "CIndicator", "", {89, 95, 36, 16},
     VPH_INDICATOR "bgpix=vph_Fontback.png fontImage=vph_Font.png"},
    {"cIndicator_DEPTH", "CIndicator", "", {147, 95, 36, 16},
     VPH_INDICATOR "bgpix=vph_Fontback.png fontImage=vph_Font.png"},
    {"cIndicator_COLOR", "CIndicator", "", {263, 95, 36, 16},
     VPH_INDICATOR "bgpix=vph_Fontback.png fontImage=vph_Font.png enabled=1"},
    {"cOnOffButtonImages_FOOT", "COnOffButtonImages", "", {196, 106, 59, 123},
     "nSubImages=4 image=vph_Sw_Foot4.png reverse=1 effective=1,55,54,67 clickDelay=0 text="},
    {"cIndicator_FEEDBACK", "CIndicator", "", {205, 95, 36, 16},
     VPH_INDICATOR "bgpix=vph_Fontback.png fontImage=vph_Font.png minimumSize=0,0"},
    {"cDialHighPrecision_STAGE", "CDialHighPrecision", "", {32, 152, 89, 83},
     "pathPrefix=./images/VintagePhaser/ imageList=vph_Vo_Stage.png size=89,83 minValue=0 "
     "maxValue=3 pageStep=1 nSubImages=4 imageLookup=1 effective=0,0,79,83 minDegree=-150 "
     "maxDegree=-60 opposite=1 effectivescope1=51,215,19,17 effectivescope2=37,201,19,14 "
     "effectivescope3=32,184,20,17 effectivescope4=35,167,21,17"},
};

#undef VPH_KNOB
#undef VPH_LEVEL
#undef VPH_INDICATOR

// The macro only marks a string for the translation tools and yields it unchanged, so these are
// plain addresses. The indicators have no entry here; their knobs are tied to them in kPairs.
const TFormAddress kAddresses[] = {
    {"cDialSwitch_SPEED", QT_TRANSLATE_NOOP("VintagePhaser", "FEkEffect/kEffectParam1")},
    {"cDialHighPrecision_MANUAL", QT_TRANSLATE_NOOP("VintagePhaser", "FEkEffect/kEffectParam2")},
    {"cDialHighPrecision1_DEPTH", QT_TRANSLATE_NOOP("VintagePhaser", "FEkEffect/kEffectParam3")},
    {"cDialHighPrecision_FEEDBACK", QT_TRANSLATE_NOOP("VintagePhaser", "FEkEffect/kEffectParam4")},
    {"cDialHighPrecision_COLOR", QT_TRANSLATE_NOOP("VintagePhaser", "FEkEffect/kEffectParam5")},
    {"cToggleControlImages_MODE", QT_TRANSLATE_NOOP("VintagePhaser", "FEkEffect/kEffectParam6")},
    {"cDialHighPrecision_STAGE", QT_TRANSLATE_NOOP("VintagePhaser", "FEkEffect/kEffectParam7")},
    {"cOnOffButtonImages_FOOT", QT_TRANSLATE_NOOP("VintagePhaser", "FEkEffect/kEffectBypass")},
};

// The mode switch, the stage knob and the foot switch have no indicator and so no pair.
const TDialPair kPairs[] = {
    {"cDialSwitch_SPEED", "cIndicator_SPEED"},
    {"cDialHighPrecision_MANUAL", "cIndicator_MANUAL"},
    {"cDialHighPrecision1_DEPTH", "cIndicator_DEPTH"},
    {"cDialHighPrecision_FEEDBACK", "cIndicator_FEEDBACK"},
    {"cDialHighPrecision_COLOR", "cIndicator_COLOR"},
};

// Four indicators share one function because their knobs share one range and one table. Speed
// needs its own: its value 251 lies past the 251 entries of the level table.
const TIndicatorLookup kLookups[] = {
    {"cIndicator_SPEED", modulation::Speed_LookupFunc},
    {"cIndicator_MANUAL", modulation::Manual_Depth_Feedback_Color_LookupFunc},
    {"cIndicator_DEPTH", modulation::Manual_Depth_Feedback_Color_LookupFunc},
    {"cIndicator_FEEDBACK", modulation::Manual_Depth_Feedback_Color_LookupFunc},
    {"cIndicator_COLOR", modulation::Manual_Depth_Feedback_Color_LookupFunc},
};

// The names of the controls and the ends of the mode switch.
const TFormCaption kCaptions[] = {
    {QT_TRANSLATE_NOOP("VintagePhaser", "SPEED"), {27, 28, 48, 9}},
    {QT_TRANSLATE_NOOP("VintagePhaser", "MANUAL"), {85, 28, 48, 9}},
    {QT_TRANSLATE_NOOP("VintagePhaser", "DEPTH"), {143, 28, 48, 9}},
    {QT_TRANSLATE_NOOP("VintagePhaser", "FEEDBACK"), {201, 28, 48, 9}},
    {QT_TRANSLATE_NOOP("VintagePhaser", "COLOR"), {259, 28, 48, 9}},
    {QT_TRANSLATE_NOOP("VintagePhaser", "OFF"), {28, 112, 24, 9}},
    {QT_TRANSLATE_NOOP("VintagePhaser", "ON"), {103, 112, 20, 9}},
    {QT_TRANSLATE_NOOP("VintagePhaser", "MODE"), {53, 125, 49, 9}},
    {QT_TRANSLATE_NOOP("VintagePhaser", "STAGE"), {32, 141, 89, 9}},
    {QT_TRANSLATE_NOOP("VintagePhaser", "BYPASS"), {196, 232, 59, 9}},
};

}  // namespace

// Static because the constructor needs it for the base class, before this object's own part
// exists.
const effectcontrols::TEditorFormSpec& VintagePhaser::formSpec() {
  // Built on the first call and kept for the life of the program, as are the tables it is given.
  // The arguments go by position, and the size repeats that of the textLabel1 row, so the two
  // change together.
  static const effectcontrols::TEditorFormSpec spec{
      "VintagePhaser", QT_TRANSLATE_NOOP("VintagePhaser", "Vintage Phaser"), kOwnEffectType,
      QSize(330, 250), kRows, kAddresses, kPairs, kLookups, {}, "textLabel1", kCaptions};
  return spec;
}

// The base constructor comes first with the form table; only then can the mode switch and the
// stage knob be looked up by name.
VintagePhaser::VintagePhaser(QWidget* parent, const char* name, Qt::WindowFlags flags)
    : TEffectEditorForm(formSpec(), parent, name, flags) {
  auto* mode = widgetAs<CToggleControlImages>("cToggleControlImages_MODE");
  auto* stage = widgetAs<CDialHighPrecision>("cDialHighPrecision_STAGE");
  // A missing widget is recorded as a build problem and the constructor returns without
  // connecting, so neither control would then change the look.
  if (!mode || !stage) {
    addBuildProblem(QStringLiteral("the colour look has no mode switch or stage knob"));
    return;
  }
  // These connections are matched by text at run time, so a renamed slot still compiles but no
  // longer connects. The slot drops the signal's argument and reads both controls afresh, since
  // the look depends on the pair.
  connect(mode, SIGNAL(stateChanged(bool)), this, SLOT(ChageColorDialImage()));
  connect(stage, SIGNAL(valueChanged(int)), this, SLOT(ChageColorDialImage()));
}

VintagePhaser::~VintagePhaser() = default;

// Works from the widgets' present values and keeps no copy. Stage 3 with the mode on gives false,
// with the mode off true; stage 0 gives false either way.
bool VintagePhaser::IsEnableColorDial() const {
  const auto* mode = widgetAs<CToggleControlImages>("cToggleControlImages_MODE");
  const auto* stage = widgetAs<CDialHighPrecision>("cDialHighPrecision_STAGE");
  // Without both controls the answer is the enabled look, which is also what the rows start with.
  if (!mode || !stage) return true;
  const int s = stage->value();
  return mode->getState() ? (s == 1 || s == 2) : s == 3;
}

void VintagePhaser::ChageColorDialImage() {
  auto* indicator = widgetAs<CIndicator>("cIndicator_COLOR");
  auto* dial = widgetAs<CDialHighPrecision>("cDialHighPrecision_COLOR");
  if (!indicator || !dial) return;
  // The pictures stand in disabled and enabled pairs, so look 0 takes entries 0, 2 and 4, and look
  // 1 takes 1, 3 and 5. A new picture pair must keep that order.
  const int look = IsEnableColorDial() ? 1 : 0;
  // The indicator is switched off only while the pictures change and is switched on again in both
  // looks. The disabled look is therefore just pictures, and the knob's own enabled state is not
  // touched.
  indicator->setEnabled(false);
  dial->setImageList(QLatin1String(kColorLookImages[look]));
  widgets::setBackgroundPixmap(*indicator, QLatin1String(kColorLookImages[2 + look]));
  indicator->setFontImage(widgets::loadControlPixmap(QLatin1String(kColorLookImages[4 + look])));
  indicator->setEnabled(true);
}

void VintagePhaser::postInitialize(TMemAPIBasic& memAPI) {
  // The base goes first, because the look is worked out from the values the mode and stage widgets
  // hold when it returns.
  TEffectEditorForm::postInitialize(memAPI);
  // The look as the loaded mode and stage say: nothing else sets it when they load as the form
  // starts.
  ChageColorDialImage();
}
