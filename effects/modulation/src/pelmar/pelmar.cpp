// The single phaser's editor: its form table, bindings, knob and indicator pairs and lookup.
// Geometry is x, y, width, height in the form; a rectangle setting is x, y, width, height in the
// widget (the mode knob's scopes in the form).
#include "pelmar.h"

#include "phaser_tables.h"

namespace {

using effectcontrols::TDialPair;
using effectcontrols::TFormCaption;
using effectcontrols::TFormAddress;
using effectcontrols::TIndicatorLookup;
using widgets::FormRow;

// The widget names are the keys by which the tables below and formSpec() refer to these rows, so a
// rename has to be made in each of them. The mode range 0 to 3 goes with four sub-images on both
// dial and indicator and with four scopes, which adjoin at x 40, 54 and 71. Since the scopes are
// in form coordinates, moving the dial means moving them too: scope 1 at 26,64 lies at 0,41 in the
// dial.
const FormRow kRows[] = {
    {"textLabel4", "QLabel", "", {0, 0, 200, 250}, "bgpix=pel1_Back.png"},
    {"cOnOffButtonImages_Foot", "COnOffButtonImages", "", {84, 146, 46, 67},
     "nSubImages=4 image=pel1_Sw_Foot4.png reverse=1 effective=1,23,31,31 text="},
    {"cDialSwitch_SPEED", "CDialSwitch", "", {119, 23, 62, 66},
     "pathPrefix=./images/Pelmar/ imageList=pel1_Vo_Speed.png size=62,66 mouseTracking=1 "
     "maxValue=251 imageLookup=1 nSubImages=52 effective=0,0,51,51 minDegree=-132 maxDegree=150 "
     "offDegree=-156 highPrecision=1"},
    {"cIndicator_SPEED", "CIndicator", "", {124, 88, 44, 13},
     "bgpix=pel1_Fontback_hz.png image=pel1_Fontback_Sync.png fontImage=pel1_Font.png "
     "valueFormat=%5.2f valueDiv=25 fontOffset=4,2 nSubImages=1 ignoreFirstSet=1"},
    {"cDialHighPrecision_MODE", "CDialHighPrecision", "", {26, 23, 65, 66},
     "pathPrefix=./images/Pelmar/ imageList=pel1_Vo_Mode.png size=65,66 mouseTracking=1 "
     "minValue=0 maxValue=3 pageStep=1 imageLookup=1 nSubImages=4 effective=0,0,51,51 "
     "clockwise=0 effectivescope1=26,64,14,20 effectivescope2=40,72,14,17 "
     "effectivescope3=54,72,17,17 effectivescope4=71,64,18,20"},
    {"cIndicator_MODE", "CIndicator", "", {20, 88, 72, 13},
     "image=pel1_Fontback_Mode.png nSubImages=4 ignoreFirstSet=1"},
};

// Only the controls have addresses; the indicators are tied to their dials through kPairs.
const TFormAddress kAddresses[] = {
    {"cDialHighPrecision_MODE", QT_TRANSLATE_NOOP("Pelmar", "FEkEffect/kEffectParam1")},
    {"cDialSwitch_SPEED", QT_TRANSLATE_NOOP("Pelmar", "FEkEffect/kEffectParam2")},
    {"cOnOffButtonImages_Foot", QT_TRANSLATE_NOOP("Pelmar", "FEkEffect/kEffectBypass")},
};

// The dial comes first in each pair, then its indicator.
const TDialPair kPairs[] = {
    {"cDialHighPrecision_MODE", "cIndicator_MODE"},
    {"cDialSwitch_SPEED", "cIndicator_SPEED"},
};

// The mode indicator has no entry, as its row sets sub-images and no value format.
const TIndicatorLookup kLookups[] = {
    {"cIndicator_SPEED", modulation::SpeedLookupFunc},
};

// The names of the controls, below them.
const TFormCaption kCaptions[] = {
    {QT_TRANSLATE_NOOP("Pelmar", "MODE"), {20, 104, 72, 9}},
    {QT_TRANSLATE_NOOP("Pelmar", "SPEED"), {119, 104, 62, 9}},
    {QT_TRANSLATE_NOOP("Pelmar", "BYPASS"), {84, 216, 46, 9}},
};

}  // namespace

// The spec is built on the first call and shared by later ones. Its fields are positional, so the
// empty braces must keep their place between the lookups and the background's name. The size
// repeats that of the textLabel4 row.
const effectcontrols::TEditorFormSpec& Pelmar::formSpec() {
  static const effectcontrols::TEditorFormSpec spec{
      "Pelmar", QT_TRANSLATE_NOOP("Pelmar", "Pelmar"), kOwnEffectType, QSize(200, 250), kRows,
      kAddresses, kPairs, kLookups, {}, "textLabel4", kCaptions};
  return spec;
}

// formSpec() is static, so it can be called here before the base class is constructed.
Pelmar::Pelmar(QWidget* parent, const char* name, Qt::WindowFlags flags)
    : TEffectEditorForm(formSpec(), parent, name, flags) {}

Pelmar::~Pelmar() = default;
