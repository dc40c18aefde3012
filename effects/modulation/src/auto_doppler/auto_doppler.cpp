// The auto doppler's editor: its form table, bindings and captions, the trajectory field and the
// pitch graph, the speed units, the surround widgets and postInitialize. The time slots are in
// auto_doppler_times.cpp. Geometry is x, y, width, height in the form (a child of a panel or a
// group in its parent); a rectangle setting is x, y, width, height in the widget.
#include "auto_doppler.h"

#include "doppler_speed_units.h"

#include <effectcontrols/auto_doppler_field.h>
#include <effectcontrols/automation_widgets.h>
#include <effectcontrols/combo_box_images.h>
#include <effectcontrols/current_time.h>
#include <effectcontrols/edit_slider.h>
#include <effectcontrols/fader_images.h>
#include <effectcontrols/on_off_button_images.h>
#include <effectcontrols/pitch_graph.h>

#include <memapi/mem_api_basic.h>
#include <memapi/notifiers.h>

#include <widgets/form_builder.h>

namespace {

using effectcontrols::TFormAddress;
using effectcontrols::TFormCaption;
using widgets::FormRow;

// The compiler joins each of these prefixes to the string literal after it, so each ends in a
// space. Without it the last value and the next key would run together, as in
// "orientation=HorizontalthumbImage=atdp_sld_spd.png".
#define ATDP_FADER "orientation=Horizontal "
#define ATDP_EDIT "formatLabel=%1.0f maxLength=3 valueLabel= "
#define ATDP_KEY "nSubImages=3 "
#define ATDP_DIGIT "digitImage=atdp_txt_tcd.png digits=2 "
#define ATDP_CAPTURE "nSubImages=2 clickDelay=0 "

// The time rows: the label's place, then the fields' columns.
constexpr int kTimeX = 616;       // hours; minutes, seconds and frames follow 22 pixels apart
// The last time column ends at 616 + 66 + 15 = 697, which leaves 19 pixels before the capture
// keys. The trigger key stands another 44 pixels to the right.
constexpr int kCaptureX = 716;    // the capture keys
// These are the tops of the 9 pixel high digits. The 18 pixel high keys of a row start 5 pixels
// higher so that they are centred on the digits: the start row's keys cover 209 to 227, its digits
// 214 to 223.
constexpr int kCurrentY = 190;
constexpr int kStartY = 214;
constexpr int kTransitY = 240;
constexpr int kEndY = 266;

// The first column is the key to everything below: the addresses, the reference lists, the
// connections and the widgetAs lookups find a widget by this name at run time. The compiler won't
// notice a renamed row, so change all of those places together. The zoom fader states its range of
// 0 to 100 here and, unlike the other faders, has no row in kAddresses.
const FormRow kRows[] = {
    {"textLabel1", "QLabel", "", {0, 0, 828, 334}, "bgpix=atdp_bak_all.png"},
    // Speed, fade time, air absorption, distance, zoom.
    {"cFaderImages_SPEED", "CFaderTune", "", {318, 52, 120, 16},
     ATDP_FADER "thumbImage=atdp_sld_spd.png center=61"},
    {"SPEED", "CEditSlider", "", {444, 54, 32, 12}, "formatLabel=%1.0f maxLength=4 valueLabel="},
    {"cComboBoxImages_SpeedUnit", "CComboBoxImages", "", {480, 54, 40, 12},
     "itemImage=atdp_pdm_kmh.png"},
    {"cFaderImages_FADE_TIME", "CFaderTune", "", {318, 86, 120, 16},
     ATDP_FADER "thumbImage=atdp_sld_fdt.png center=49"},
    {"FADETIME", "CEditSlider", "", {444, 88, 32, 12},
     "formatLabel=%1.1f rangeOffset=1 rangeDiv=10 maxLength=4 valueLabel="},
    {"cFaderImages_AIR_ABSORPTION", "CFaderImages", "", {318, 120, 120, 16},
     ATDP_FADER "thumbImage=atdp_sld_aab.png"},
    {"AIRABSORPTION", "CEditSlider", "", {444, 122, 32, 12}, ATDP_EDIT},
    {"cFaderImages_DISTANCE", "CFaderImages", "", {318, 154, 120, 16},
     ATDP_FADER "thumbImage=atdp_sld_dst.png"},
    {"DISTANCE", "CEditSlider", "", {444, 156, 32, 12}, ATDP_EDIT},
    {"cFaderImages_ZOOM", "CFaderImages", "", {318, 188, 120, 16},
     ATDP_FADER "thumbImage=atdp_sld_zom.png minValue=0 maxValue=100"},
    {"FITButton", "COnOffButtonImages", "", {444, 187, 31, 18},
     "image=atdp_psw_fit.png nSubImages=2 clickDelay=0"},
    // The keys.
    {"DopplerButton", "COnOffButtonImages", "", {318, 232, 31, 18}, ATDP_KEY "image=rmer_psw_dly.png"},
    {"AutoMuteButton", "COnOffButtonImages", "", {362, 232, 31, 18},
     ATDP_KEY "image=rmer_psw_smt.png"},
    {"PlaybackModeGroup", "CButtonGroup", "", {418, 232, 68, 18}, ""},
    {"PlaybackModeOnce", "CRadioButtonImages", "PlaybackModeGroup", {0, 0, 31, 18},
     "image=rmer_psw_pbm_fwd.png nSubImages=3 onValue=0"},
    {"PlaybackModeGoRev", "CRadioButtonImages", "PlaybackModeGroup", {37, 0, 31, 18},
     "image=rmer_psw_pbm_fbk.png nSubImages=3 onValue=1"},
    {"AutoStartGroup", "CButtonGroup", "", {318, 284, 105, 18}, ""},
    {"RTZ", "CRadioButtonImages", "AutoStartGroup", {0, 0, 31, 18},
     "image=atdp_psw_rwd.png nSubImages=3 onValue=2 trigger=buttonPush"},
    {"Play", "CRadioButtonImages", "AutoStartGroup", {37, 0, 31, 18},
     "image=atdp_psw_ply.png nSubImages=3 onValue=1 clickFixed=1 trigger=buttonPush"},
    {"Stop", "CRadioButtonImages", "AutoStartGroup", {74, 0, 31, 18},
     "image=atdp_psw_stp.png nSubImages=3 onValue=0 trigger=buttonPush"},
    // The surround divergence panel.
    {"SurroundPanel", "CSurroundPanel2", "", {696, 40, 118, 125},
     "image=issp_bak_srr.png nSubImages=3"},
    {"DivFDial", "CDialHighPrecision", "SurroundPanel", {14, 34, 23, 23},
     "pathPrefix=images/ imageList=issp_knb_dif.png size=23,23 nSubImages=101 imageLookup=1 "
     "mouseTracking=1 minDegree=-150 maxDegree=150"},
    {"DivFEdit", "CEditSlider", "SurroundPanel", {10, 62, 32, 12}, ATDP_EDIT},
    {"DivRDial", "CDialHighPrecision", "SurroundPanel", {81, 34, 23, 23},
     "pathPrefix=images/ imageList=issp_knb_dvr.png size=23,23 nSubImages=101 imageLookup=1 "
     "mouseTracking=1 minDegree=-150 maxDegree=150"},
    {"DivREdit", "CEditSlider", "SurroundPanel", {77, 62, 32, 12}, ATDP_EDIT},
    {"SurroundLink", "COnOffButtonImages", "SurroundPanel", {44, 94, 31, 18},
     ATDP_KEY "image=atdp_psw_lnk.png"},
    // The time code.
    {"CurrentH", "CShowDigit", "", {kTimeX, kCurrentY, 15, 9}, ATDP_DIGIT},
    {"CurrentM", "CShowDigit", "", {kTimeX + 22, kCurrentY, 15, 9}, ATDP_DIGIT},
    {"CurrentS", "CShowDigit", "", {kTimeX + 44, kCurrentY, 15, 9}, ATDP_DIGIT},
    {"CurrentF", "CShowDigit", "", {kTimeX + 66, kCurrentY, 15, 9}, ATDP_DIGIT},
    {"StartH", "CEditDigit", "", {kTimeX, kStartY, 15, 9}, ATDP_DIGIT},
    {"StartM", "CEditDigit", "", {kTimeX + 22, kStartY, 15, 9}, ATDP_DIGIT},
    {"StartS", "CEditDigit", "", {kTimeX + 44, kStartY, 15, 9}, ATDP_DIGIT},
    {"StartF", "CEditDigit", "", {kTimeX + 66, kStartY, 15, 9}, ATDP_DIGIT},
    {"TransitH", "CEditDigit", "", {kTimeX, kTransitY, 15, 9}, ATDP_DIGIT},
    {"TransitM", "CEditDigit", "", {kTimeX + 22, kTransitY, 15, 9}, ATDP_DIGIT},
    {"TransitS", "CEditDigit", "", {kTimeX + 44, kTransitY, 15, 9}, ATDP_DIGIT},
    {"TransitF", "CEditDigit", "", {kTimeX + 66, kTransitY, 15, 9}, ATDP_DIGIT},
    {"EndH", "CEditDigit", "", {kTimeX, kEndY, 15, 9}, ATDP_DIGIT},
    {"EndM", "CEditDigit", "", {kTimeX + 22, kEndY, 15, 9}, ATDP_DIGIT},
    {"EndS", "CEditDigit", "", {kTimeX + 44, kEndY, 15, 9}, ATDP_DIGIT},
    {"EndF", "CEditDigit", "", {kTimeX + 66, kEndY, 15, 9}, ATDP_DIGIT},
    {"TimeCodeButtonStart", "COnOffButtonImages", "", {kCaptureX, kStartY - 5, 31, 18},
     ATDP_CAPTURE "image=atdp_psw_tcs.png"},
    {"TimeCodeButtonTransit", "COnOffButtonImages", "", {kCaptureX, kTransitY - 5, 31, 18},
     ATDP_CAPTURE "image=atdp_psw_tc2.png"},
    {"TimeCodeButtonEnd", "COnOffButtonImages", "", {kCaptureX, kEndY - 5, 31, 18},
     ATDP_CAPTURE "image=atdp_psw_tce.png"},
    {"TCTrig", "COnOffButtonImages", "", {kCaptureX + 44, kStartY - 5, 31, 18},
     ATDP_KEY "image=rmer_psw_tct.png"},
    // The trajectory field and the pitch graph (at the place whose picture is its background).
    {"cAutoDopplerField1", "CAutoDopplerField", "",
     {16, 40, CAutoDopplerField::kWidth, CAutoDopplerField::kHeight}, ""},
    {"PitchGraph", "CPitchGraph", "", {536, 66, CPitchGraph::kWidth, CPitchGraph::kHeight}, ""},
};

#undef ATDP_FADER
#undef ATDP_EDIT
#undef ATDP_KEY
#undef ATDP_DIGIT
#undef ATDP_CAPTURE

// QT_TRANSLATE_NOOP yields the bare address and translates nothing, so the table stays constant
// data that needs no translator when it is set up.
#define ATDP_ADDRESS(widget, address) {widget, QT_TRANSLATE_NOOP("AutoDoppler", address)}

// Widgets that stand for the same value share an address: the SPEED field and its fader both name
// kEffectParam1, so a change made with one shows in the other. The radio keys of a group share one
// too and are told apart by their onValue: for kEffectParam9, 0 is Stop, 1 is Play and 2 is RTZ.
const TFormAddress kAddresses[] = {
    ATDP_ADDRESS("SurroundLink", "FEkEffect/kEffectParam15"),
    ATDP_ADDRESS("DivFDial", "FEkEffect/kEffectParam13"),
    ATDP_ADDRESS("DivRDial", "FEkEffect/kEffectParam14"),
    ATDP_ADDRESS("DivFEdit", "FEkEffect/kEffectParam13"),
    ATDP_ADDRESS("DivREdit", "FEkEffect/kEffectParam14"),
    ATDP_ADDRESS("PlaybackModeOnce", "FEkEffect/kEffectParam11"),
    ATDP_ADDRESS("PlaybackModeGoRev", "FEkEffect/kEffectParam11"),
    ATDP_ADDRESS("DopplerButton", "FEkEffect/kEffectParam2"),
    ATDP_ADDRESS("AutoMuteButton", "FEkEffect/kEffectParam10"),
    ATDP_ADDRESS("DISTANCE", "FEkEffect/kEffectParam4"),
    ATDP_ADDRESS("AIRABSORPTION", "FEkEffect/kEffectParam3"),
    ATDP_ADDRESS("SPEED", "FEkEffect/kEffectParam1"),
    ATDP_ADDRESS("FADETIME", "FEkEffect/kEffectParam12"),
    ATDP_ADDRESS("RTZ", "FEkEffect/kEffectParam9"),
    ATDP_ADDRESS("Play", "FEkEffect/kEffectParam9"),
    ATDP_ADDRESS("Stop", "FEkEffect/kEffectParam9"),
    ATDP_ADDRESS("cFaderImages_SPEED", "FEkEffect/kEffectParam1"),
    ATDP_ADDRESS("cFaderImages_FADE_TIME", "FEkEffect/kEffectParam12"),
    ATDP_ADDRESS("cFaderImages_AIR_ABSORPTION", "FEkEffect/kEffectParam3"),
    ATDP_ADDRESS("cFaderImages_DISTANCE", "FEkEffect/kEffectParam4"),
};

#undef ATDP_ADDRESS

// The lists of parameters the time widgets stand for (each has no address of its own).
constexpr char kAllTimes[] = QT_TRANSLATE_NOOP(
    "AutoDoppler",
    "FEkEffect/kEffectParam17;FEkEffect/kEffectParam18;FEkEffect/kEffectParam19;"
    "FEkEffect/kEffectParam20;FEkEffect/kEffectParam21;FEkEffect/kEffectParam22");
// Each time takes two neighbouring parameters: 17 and 18 for the start, 19 and 20 for the transit,
// 21 and 22 for the end. The notifiers in postInitialize use the same pairs, so a change of the
// numbers has to be made in both places.
constexpr char kTransitTime[] =
    QT_TRANSLATE_NOOP("AutoDoppler", "FEkEffect/kEffectParam19;FEkEffect/kEffectParam20");
constexpr char kEndTime[] =
    QT_TRANSLATE_NOOP("AutoDoppler", "FEkEffect/kEffectParam21;FEkEffect/kEffectParam22");
constexpr char kStartTime[] =
    QT_TRANSLATE_NOOP("AutoDoppler", "FEkEffect/kEffectParam17;FEkEffect/kEffectParam18");

// Pairs a time widget with its untranslated list; languageChange translates the list and hands it
// to the widget.
struct TReferList {
  const char* widget;
  const char* list;
};
// The start fields and the start capture key refer to all six time parameters, while the transit
// and end widgets refer to their own two. The trigger key refers to the start pair. A widget named
// here has to pass as a CEditSlider or a COnOffButtonImages, or languageChange records a build
// problem.
const TReferList kReferLists[] = {
    {"StartH", kAllTimes},          {"StartM", kAllTimes},
    {"StartS", kAllTimes},          {"StartF", kAllTimes},
    {"TimeCodeButtonStart", kAllTimes},
    {"TransitH", kTransitTime},     {"TransitM", kTransitTime},
    {"TransitS", kTransitTime},     {"TransitF", kTransitTime},
    {"TimeCodeButtonTransit", kTransitTime},
    {"EndH", kEndTime},             {"EndM", kEndTime},
    {"EndS", kEndTime},             {"EndF", kEndTime},
    {"TimeCodeButtonEnd", kEndTime},
    {"TCTrig", kStartTime},
};

// The width is given per caption, the height is 9 for all of them.
#define ATDP_CAPTION(text, x, y, w) {QT_TRANSLATE_NOOP("AutoDoppler", text), {x, y, w, 9}}
// Fader captions stand 12 pixels above their fader. The captions of the doppler and auto mute keys
// are wider than the key and start 10 pixels further left to stay centred: 308 + 51 / 2 and 318 +
// 31 / 2 are both 333.5.
const TFormCaption kCaptions[] = {
    ATDP_CAPTION("SPEED", 318, 40, 120),
    ATDP_CAPTION("FADE TIME", 318, 74, 120),
    ATDP_CAPTION("AIR ABSORPTION", 318, 108, 120),
    ATDP_CAPTION("DISTANCE", 318, 142, 120),
    ATDP_CAPTION("ZOOM", 318, 176, 120),
    ATDP_CAPTION("FIT", 444, 176, 31),
    ATDP_CAPTION("DOPPLER", 308, 220, 51),
    ATDP_CAPTION("AUTO MUTE", 352, 220, 51),
    ATDP_CAPTION("PLAYBACK", 418, 220, 68),
    ATDP_CAPTION("AUTO START", 318, 272, 105),
    ATDP_CAPTION("PITCH", 536, 54, 103),
    ATDP_CAPTION("H", kTimeX, 176, 15),
    ATDP_CAPTION("M", kTimeX + 22, 176, 15),
    ATDP_CAPTION("S", kTimeX + 44, 176, 15),
    ATDP_CAPTION("F", kTimeX + 66, 176, 15),
    ATDP_CAPTION("CURRENT", 540, kCurrentY, 70),
    ATDP_CAPTION("START", 540, kStartY, 70),
    ATDP_CAPTION("TRANSIT", 540, kTransitY, 70),
    ATDP_CAPTION("END", 540, kEndY, 70),
    ATDP_CAPTION("TRIG", kCaptureX + 44, kStartY - 16, 31),
};
#undef ATDP_CAPTION

// The doppler's own classes of the table.
void addDopplerClasses(widgets::FormBuilder& builder) {
  // The class name has to match the second column of kRows letter for letter, since that text is
  // how a row asks for its class. The new widget belongs to the parent it is given, and Qt deletes
  // it with that parent.
  builder.addClass(QStringLiteral("CAutoDopplerField"), [](QWidget* parent, const char* name) -> QWidget* {
    return new CAutoDopplerField(parent, name);
  });
  builder.addClass(QStringLiteral("CPitchGraph"), [](QWidget* parent, const char* name) -> QWidget* {
    return new CPitchGraph(parent, name);
  });
}

// The speed unit chooser's items.
struct TSpeedUnit {
  int right;  // of the speed's display rectangle (left 2, top 2, bottom 10)
  // Both functions of a row have to be of the same unit, since comboChanged installs them together
  // on the one SPEED field.
  effectcontrols::LookupFunc lookup;
  effectcontrols::SetupFunc setup;
  // Takes the place of the maxLength=4 in SPEED's form row; the m/s row allows 6 characters, the
  // mph row 5.
  int editLength;
};
// The position in this table is the chooser's item number: 0 is km/h, 1 is m/s and 2 is mph. The
// order has to stay that of the items in the chooser's picture.
const TSpeedUnit kSpeedUnits[] = {
    {27, modulation::SPEEDLookupFuncKmH, modulation::SPEEDSetupFuncKmH, 4},
    {29, modulation::SPEEDLookupFuncMSec, modulation::SPEEDSetupFuncMSec, 6},
    {27, modulation::SPEEDLookupFuncMph, modulation::SPEEDSetupFuncMph, 5},
};

}  // namespace

const effectcontrols::TEditorFormSpec& AutoDoppler::formSpec() {
  // Built at the first call and shared by all editors of this class from then on. The constructor
  // passes it to the base class before its own members exist, so nothing in it may depend on a
  // particular editor.
  static const effectcontrols::TEditorFormSpec spec{
      "AutoDoppler", QT_TRANSLATE_NOOP("AutoDoppler", "Auto Doppler"), kOwnEffectType,
      QSize(828, 334), kRows, kAddresses, {}, {}, {}, "textLabel1", kCaptions,
      addDopplerClasses};
  return spec;
}

// The base class builds the widgets from the tables; the body then looks up its own two, sets the
// reference lists and makes the connections. The memory API isn't attached until postInitialize,
// so nothing here may need a server.
AutoDoppler::AutoDoppler(QWidget* parent, const char* name, Qt::WindowFlags flags)
    : TEffectEditorForm(formSpec(), parent, name, flags) {
  // Both pointers have to be set before the connections below, which use the field as receiver.
  m_field = widgetAs<CAutoDopplerField>("cAutoDopplerField1");
  m_pitch = widgetAs<CPitchGraph>("PitchGraph");
  if (!m_field || !m_pitch) {
    // Not reached with the table above; the slots rely on both.
    addBuildProblem(QStringLiteral("no trajectory field or pitch graph"));
    // Only the missing one is replaced. As a child of the form it is deleted with it, and the
    // slots can use both pointers without a check.
    m_field = m_field ? m_field : new CAutoDopplerField(this, "cAutoDopplerField1");
    m_pitch = m_pitch ? m_pitch : new CPitchGraph(this, "PitchGraph");
  }
  // A virtual call made while the base constructor runs can't reach this class's override, so the
  // reference lists get set by this call.
  languageChange();

  // Connects by name at run time. A failure is recorded as a build problem and construction goes
  // on, so one bad row doesn't cost the whole editor.
  auto wire = [this](const char* sender, const char* signal, QObject* receiver, const char* slot) {
    if (!widgets::connectByName(widget(QLatin1String(sender)), signal, receiver, slot))
      addBuildProblem(QStringLiteral("%1: no %2").arg(QLatin1String(sender), QLatin1String(signal)));
  };
  wire("cComboBoxImages_SpeedUnit", "changed()", this, "comboChanged()");
  connectTimeFields();
  wire("cFaderImages_ZOOM", "valueChanged(int)", m_field, "setZoom(int)");
  // The lambda drops the setter's result. With the field as context object, the connection ends
  // when the field is destroyed.
  if (auto* air = widgetAs<CFaderImages>("cFaderImages_AIR_ABSORPTION"))
    connect(air, &CFaderImages::valueChanged, m_field, [this](int v) { (void)m_field->setAirAbsorption(v); });
  else
    addBuildProblem(QStringLiteral("cFaderImages_AIR_ABSORPTION: no fader"));
  // The way back from field to fader: when the field signals a zoom of its own, the slider moves
  // along with it.
  if (auto* zoom = widget(QStringLiteral("cFaderImages_ZOOM")))
    connect(m_field, SIGNAL(setZoomSlider(int)), zoom, SLOT(setValue(int)));
  wire("FITButton", "clicked()", m_field, "zoomFitAct()");
  init();
}

AutoDoppler::~AutoDoppler() = default;

// Joins the row and part names, "Start" and "H" giving "StartH", to reach all twelve fields. The
// four fields of a row share their slots, which take no argument: the new value in
// valueChanged(int) is dropped, and the slot isn't told by argument which field changed.
void AutoDoppler::connectTimeFields() {
  static const struct {
    const char* row;
    const char* update;
    const char* reset;
  } kRowsOfTimes[] = {
      {"Start", "updateStartTimeOrTrigger()", "reset2DefaultsStartTime()"},
      {"Transit", "updateTransitTime()", "reset2DefaultsTransitTime()"},
      {"End", "updateEndTime()", "reset2DefaultsEndTime()"},
  };
  for (const auto& r : kRowsOfTimes) {
    for (const char* part : {"H", "M", "S", "F"}) {
      QWidget* field = widget(QLatin1String(r.row) + QLatin1String(part));
      // If the first connection fails the second isn't tried, so a bad field is reported once.
      if (!widgets::connectByName(field, "valueChanged(int)", this, r.update) ||
          !widgets::connectByName(field, "reset2Defaults()", this, r.reset))
        addBuildProblem(QStringLiteral("%1%2: not a time field").arg(QLatin1String(r.row), QLatin1String(part)));
    }
  }
  // The trigger key runs the same slot as the start fields, in keeping with its reference list,
  // which names the start time's two parameters.
  if (!widgets::connectByName(widget(QStringLiteral("TCTrig")), "stateChanged(int)", this,
                              "updateStartTimeOrTrigger()"))
    addBuildProblem(QStringLiteral("TCTrig: no trigger key"));
  static const struct {
    const char* button;
    const char* slot;
  } kCaptures[] = {{"TimeCodeButtonStart", "captureStartTime()"},
                   {"TimeCodeButtonTransit", "captureTransitTime()"},
                   {"TimeCodeButtonEnd", "captureEndTime()"}};
  for (const auto& c : kCaptures)
    if (!widgets::connectByName(widget(QLatin1String(c.button)), "clicked()", this, c.slot))
      addBuildProblem(QStringLiteral("%1: no capture key").arg(QLatin1String(c.button)));
}

// Can run any number of times: each run translates the lists afresh and replaces the ones the
// widgets hold.
void AutoDoppler::languageChange() {
  TEffectEditorForm::languageChange();
  for (const TReferList& r : kReferLists) {
    QWidget* w = widget(QLatin1String(r.widget));
    const QString list = translated(r.list);
    // A qobject_cast of a null pointer gives null, so a missing widget ends in the last branch
    // just like one of the wrong class.
    if (auto* edit = qobject_cast<CEditSlider*>(w))
      edit->setReferNamedAddressList(list);
    else if (auto* button = qobject_cast<COnOffButtonImages*>(w))
      button->setReferNamedAddressList(list);
    else
      addBuildProblem(QStringLiteral("%1: no time widget").arg(QLatin1String(r.widget)));
  }
}

void AutoDoppler::init() {
  // The fit and capture keys are momentary; the trigger key toggles.
  for (const char* name : {"FITButton", "TimeCodeButtonStart", "TimeCodeButtonTransit",
                           "TimeCodeButtonEnd"})
    if (auto* key = widgetAs<COnOffButtonImages>(name)) key->setToggleButton(false);
  if (auto* trigger = widgetAs<COnOffButtonImages>("TCTrig")) trigger->setToggleButton(true);
  // A new form starts in km/h.
  comboChanged();
  // The doppler key shows its third frame (on) as its background.
  if (auto* doppler = widgetAs<COnOffButtonImages>("DopplerButton")) {
    const QPixmap strip = doppler->image();
    // The key's size serves as the frame size, so the form row's 31 by 18 has to match the
    // picture's frames. The third frame then starts at 2 * 18 = 36 and covers rows 36 to 53.
    const QSize size = doppler->size();
    // Without a loaded picture the palette stays as it was.
    if (!strip.isNull()) {
      QPalette palette = doppler->palette();
      palette.setBrush(QPalette::Window,
                       QBrush(strip.copy(QRect(QPoint(0, 2 * size.height()), size))));
      doppler->setPalette(palette);
    }
  }
}

int AutoDoppler::getTimeRefFrames() const {
  // Before postInitialize there is no server to ask, so callers get 30 frames.
  if (!api) return 30;
  return frameRate().fps;
}

effectcontrols::automation_time::FrameRate AutoDoppler::frameRate() const {
  // The proxy has its server only once postInitialize has run; until then the setting counts as 0.
  return effectcontrols::automation_time::frameRateOfSetting(api ? m_proxy.getTimeRefFrames() : 0);
}

// Changes how the SPEED field shows and takes its value; no parameter is written here. Called by
// init for the first unit and by the chooser after that.
void AutoDoppler::comboChanged() {
  auto* combo = widgetAs<CComboBoxImages>("cComboBoxImages_SpeedUnit");
  auto* speed = widgetAs<CEditSlider>("SPEED");
  if (!combo || !speed) return;
  const int item = combo->currentItem();
  // Keeps an item without a row, such as -1 for no choice, from reading outside the table; the
  // field then keeps its former unit.
  if (item < 0 || item >= int(std::size(kSpeedUnits))) return;
  const TSpeedUnit& unitOf = kSpeedUnits[item];
  // Both corners belong to a QRect made from two points: for km/h, 2 to 27 is 26 pixels wide and 2
  // to 10 is 9 high, inside the 32 by 12 field.
  speed->setDisplay(QRect(QPoint(2, 2), QPoint(unitOf.right, 10)));
  speed->setLookupFunc(unitOf.lookup);
  speed->setSetupFunc(unitOf.setup);
  speed->setMaxLength(unitOf.editLength);
}

void AutoDoppler::currentTimeChanged(int value) {
  m_current = effectcontrols::showTimeCode(value, *this);
}

void AutoDoppler::surroundModeChanged() {
  if (!api) return;
  effectcontrols::showSurroundMode(*api, *this);
}

// The lightest of the refresh slots: it leaves the field alone. The others bring the field up to
// date first and calculate the pitch last; keep that order.
void AutoDoppler::callPitchGraph() {
  m_pitch->calculatePitch();
}

void AutoDoppler::callAutodopplerField() {
  m_field->calcFieldArea();
  m_pitch->calculatePitch();
}

// Takes the speed path through the field, calcPoints and then setSpeed, and doesn't calculate the
// field area as callAutodopplerField does.
void AutoDoppler::callSetSpeed() {
  m_field->calcPoints();
  m_field->setSpeed();
  m_pitch->calculatePitch();
}

void AutoDoppler::refreshFieldAndGraph() {
  m_field->setTimeCode();
  m_pitch->calculatePitch();
}

// Attaches the editor to the server. For the displays, a slot is called once directly and then
// registered, so that they are right before the first change arrives. The six time parameters are
// the exception: their slots are registered without a direct call here.
void AutoDoppler::postInitialize(TMemAPIBasic& memAPI) {
  // Has to be read before the base class call, which sets api. A repeated call still reaches the
  // base class but stops below, as a second set of notifiers would run every slot twice per
  // change.
  const bool first = api == nullptr;
  TEffectEditorForm::postInitialize(memAPI);
  if (!first || !api) return;
  // Comes before the first slots run, because frameRate asks the proxy as soon as api is set.
  m_proxy.assignServer(api);
  busy = false;

  currentTimeChanged(0);
  m_follower = CCurrentTime::Create(*api, this, SLOT(currentTimeChanged(int)));

  automationChanged();
  // The time reference settings are registered with 0, while the effect parameters below use this
  // editor's own unit.
  CSimpleNotifier::Create(*api, this, QStringLiteral("00kSetupTimeReference/kTimeReference"), 0,
                          SLOT(automationChanged()));
  // Going online or offline runs the same slot as a change of the time reference.
  connect(api, SIGNAL(onlineStateChanged(bool)), this, SLOT(automationChanged()));

  timeRefFramesChanged();
  CSimpleNotifier::Create(*api, this, QStringLiteral("00kSetupTimeReference/kTimeRefFrames"), 0,
                          SLOT(timeRefFramesChanged()));

  // Both parameters of a time lead to the same slot, so a change of either one refreshes that
  // time.
  const struct {
    const char* address;
    const char* slot;
  } kTimeNotifiers[] = {
      {"FEkEffect/kEffectParam17", SLOT(startTimeOrTriggerChanged())},
      {"FEkEffect/kEffectParam18", SLOT(startTimeOrTriggerChanged())},
      {"FEkEffect/kEffectParam19", SLOT(transitTimeChanged())},
      {"FEkEffect/kEffectParam20", SLOT(transitTimeChanged())},
      {"FEkEffect/kEffectParam21", SLOT(endTimeChanged())},
      {"FEkEffect/kEffectParam22", SLOT(endTimeChanged())},
  };
  for (const auto& n : kTimeNotifiers)
    CSimpleNotifier::Create(*api, this, QLatin1String(n.address), unit, n.slot);

  surroundModeChanged();
  effectcontrols::followSurroundMode(*api, this, SLOT(surroundModeChanged()));

  callPitchGraph();
  // The doppler key's parameter affects only the graph here, so the field isn't recalculated for
  // it.
  CSimpleNotifier::Create(*api, this, QStringLiteral("FEkEffect/kEffectParam2"), unit,
                          SLOT(callPitchGraph()));
  callSetSpeed();
  CSimpleNotifier::Create(*api, this, QStringLiteral("FEkEffect/kEffectParam1"), unit,
                          SLOT(callSetSpeed()));
  // Fits the zoom after the speed has been set and before the area is calculated. The zoom
  // connections were made in the constructor, so the fader can follow.
  m_field->zoomFitAct();
  callAutodopplerField();
  // No widget in kAddresses is bound to these six parameters; a change of one shows through this
  // slot, which recalculates the field and the graph.
  for (const char* address : {"FEkEffect/kEffectParam5", "FEkEffect/kEffectParam6",
                              "FEkEffect/kEffectParam7", "FEkEffect/kEffectParam8",
                              "FEkEffect/kEffectParam27", "FEkEffect/kEffectParam28"})
    CSimpleNotifier::Create(*api, this, QLatin1String(address), unit,
                            SLOT(callAutodopplerField()));
  // The second notifier on this setting: a new frame rate runs timeRefFramesChanged and also
  // recalculates the field and the graph.
  CSimpleNotifier::Create(*api, this, QStringLiteral("00kSetupTimeReference/kTimeRefFrames"), 0,
                          SLOT(callAutodopplerField()));
}
