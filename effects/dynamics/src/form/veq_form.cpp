// The vintage EQ's editor: its form table, bindings and connections, the folding bar, the flat
// button and the outer bands' gain knobs. Geometry is x, y, width, height in the form (the
// background frame covers it whole); a rectangle setting is x, y, width, height in the widget.
#include "veq_form.h"

#include "hotspot_label.h"

#include <dynamics/veq_graph.h>

#include <memapi/mem_api_basic.h>
#include <memapi/mem_proxy.h>

#include <memory/element_ids.h>
#include <memory/param_ids.h>

#include <widgets/dial.h>
#include <widgets/form_builder.h>
#include <widgets/label_display.h>
#include <widgets/toggle_control.h>

#include <QBuffer>
#include <QMdiSubWindow>
#include <QTimer>

#include <array>

namespace {

using effectcontrols::TFormAddress;
using widgets::FormRow;

constexpr char kLabel[] = "fg=236,236,236 bg=59,80,94 alignment=hcenter";

// The macro arguments must be string literals, since the setting is put together by literal
// concatenation.
#define VEQ_DIAL(image, table) "pathPrefix=images/ imageLookup=1 nSubImages=51 imageList=" image " tableId=" table
// Adds the picture for a disabled knob; outerGain() disables only the knobs of bands 1 and 6.
#define VEQ_GAIN(image, table) VEQ_DIAL(image, table) " disabledState=VEQVo_G1Disabled.png"
#define VEQ_SWITCH(colour)                                                                    \
  "pathPrefix=images/ operation=Simple2 frameDelay=20 trackingStateIndex=2 imageList=VEQ" colour \
  "Off.png;VEQ" colour "Down2.png;VEQ" colour "Down1.png;VEQ" colour "On.png"
#define VEQ_METER(image) \
  "pathPrefix=images/ imageList=" image " nSubImages=12 subDirection=ColImages meterTableId=1130"

// The names are the keys for the address table, the text links, the undo list and the lookups in
// the constructor, so a renamed row must be renamed there too. The bar ends at 381 + 19 = 400, the
// bottom of the form, and moves up by kFoldHeight when folded.
const FormRow kRows[] = {
    {"backGround", "QFrame", "", {0, 0, 530, 400}, "bgpix=EQBack.png"},
    {"closeBarLabel", "CHotspotLabel", "backGround", {0, 381, 530, 19},
     "pixmap=veqClosedBar.png hotSpot=200,0,128,20"},
    {"VEQGraphBG", "CVEQGraph", "backGround", {9, 197, 512, 179},
     "pixmap=VEQGraphbackground.png"},
    {"zoomInButton", "CToggleControl", "", {490, 203, 21, 11},
     "pathPrefix=images/ imageList=VEQZoomInOff.png;VEQZoomInTracking.png operation=Push"},
    {"zoomOutButton", "CToggleControl", "", {466, 203, 21, 11},
     "pathPrefix=images/ imageList=VEQZoomOutOff.png;VEQZoomOutTracking.png operation=Push"},
    {"flatToggle", "CToggleControl", "backGround", {152, 166, 18, 18},
     "pathPrefix=images/ imageList=VEQFlatSWOn.png;VEQFlatSWOff.png operation=Push"},
    {"typeToggle", "CToggleControl", "backGround", {113, 59, 32, 19},
     "pathPrefix=images/ imageList=VEQTypeSWOff.png;VEQTypeSWOn.png operation=Push "
     "memLinkMode=OutState outStateNum=2"},
    {"driveCleanToggle", "CToggleControl", "backGround", {31, 47, 64, 29},
     "pathPrefix=images/ imageList=VEQTypeLEDOn.png;VEQTypeLEDOff.png operation=VerticalSwitch "
     "memLinkMode=OutState"},
    {"volumeDialLC", "CDial", "backGround", {174, 17, 45, 43},
     "pathPrefix=images/ imageLookup=1 nSubImages=4 imageList=VEQVo_LC.png"},
    {"volumeDialHC", "CDial", "backGround", {459, 17, 45, 43},
     "pathPrefix=images/ imageLookup=1 nSubImages=4 imageList=VEQVo_HC.png"},
    {"volumeDialQ1", "CDial", "backGround", {236, 16, 35, 35}, VEQ_DIAL("VEQVo_Q2.png", "-101")},
    {"volumeDialQ2", "CDial", "backGround", {293, 16, 35, 35}, VEQ_DIAL("VEQVo_Q3.png", "-105")},
    {"volumeDialQ3", "CDial", "backGround", {350, 16, 35, 35}, VEQ_DIAL("VEQVo_Q4.png", "-109")},
    {"volumeDialQ4", "CDial", "backGround", {407, 16, 35, 35}, VEQ_DIAL("VEQVo_Q5.png", "-113")},
    {"volumeDialF1", "CDial", "backGround", {179, 63, 35, 35}, VEQ_DIAL("VEQVo_F1.png", "-118")},
    {"volumeDialF2", "CDial", "backGround", {236, 63, 35, 35}, VEQ_DIAL("VEQVo_F2.png", "-102")},
    {"volumeDialF3", "CDial", "backGround", {293, 63, 35, 35}, VEQ_DIAL("VEQVo_F3.png", "-106")},
    {"volumeDialF4", "CDial", "backGround", {350, 63, 35, 35}, VEQ_DIAL("VEQVo_F4.png", "-110")},
    {"volumeDialF5", "CDial", "backGround", {407, 63, 35, 35}, VEQ_DIAL("VEQVo_F5.png", "-114")},
    {"volumeDialF6", "CDial", "backGround", {464, 63, 35, 35}, VEQ_DIAL("VEQVo_F6.png", "-122")},
    {"volumeDialG1", "CDial", "backGround", {175, 110, 43, 42}, VEQ_GAIN("VEQVo_G1.png", "-119")},
    {"volumeDialG2", "CDial", "backGround", {232, 110, 43, 42}, VEQ_GAIN("VEQVo_G2.png", "-103")},
    {"volumeDialG3", "CDial", "backGround", {289, 110, 43, 42}, VEQ_GAIN("VEQVo_G3.png", "-107")},
    {"volumeDialG4", "CDial", "backGround", {346, 110, 43, 42}, VEQ_GAIN("VEQVo_G4.png", "-111")},
    {"volumeDialG5", "CDial", "backGround", {403, 110, 43, 42}, VEQ_GAIN("VEQVo_G5.png", "-115")},
    {"volumeDialG6", "CDial", "backGround", {460, 110, 43, 42}, VEQ_GAIN("VEQVo_G6.png", "-123")},
    {"volumeDialL", "CDial", "backGround", {20, 104, 43, 43},
     VEQ_DIAL("VEQVolumeDial.png", "-125")},
    {"volumeDialR", "CDial", "backGround", {115, 104, 43, 43},
     VEQ_DIAL("VEQVolumeDial.png", "-126")},
    {"sw1Toggle", "CToggleControl", "backGround", {187, 162, 23, 23}, VEQ_SWITCH("sw1red")},
    {"sw2Toggle", "CToggleControl", "backGround", {244, 162, 23, 23}, VEQ_SWITCH("sw2orange")},
    {"sw3Toggle", "CToggleControl", "backGround", {301, 162, 23, 23}, VEQ_SWITCH("sw3yellow")},
    {"sw4Toggle", "CToggleControl", "backGround", {358, 162, 23, 23}, VEQ_SWITCH("sw4green")},
    {"sw5Toggle", "CToggleControl", "backGround", {415, 162, 23, 23}, VEQ_SWITCH("sw5blue")},
    {"sw6Toggle", "CToggleControl", "backGround", {472, 162, 23, 23}, VEQ_SWITCH("sw6purple")},
    {"LevelMeterL", "CPixmapMeter", "backGround", {87, 88, 11, 75}, VEQ_METER("VEQLevelMeter_L.png")},
    {"LevelMeterR", "CPixmapMeter", "backGround", {98, 88, 11, 75}, VEQ_METER("VEQLevelMeter_R.png")},
    {"G1Label", "CLabelDisplay", "backGround", {178, 151, 37, 8}, kLabel},
    {"G2Label", "CLabelDisplay", "backGround", {235, 151, 37, 8}, kLabel},
    {"G3Label", "CLabelDisplay", "backGround", {292, 151, 37, 8}, kLabel},
    {"G4Label", "CLabelDisplay", "backGround", {349, 151, 37, 8}, kLabel},
    {"G5Label", "CLabelDisplay", "backGround", {406, 151, 37, 8}, kLabel},
    {"G6Label", "CLabelDisplay", "backGround", {463, 151, 37, 8}, kLabel},
    {"F1_Label", "CLabelDisplay", "backGround", {181, 98, 33, 8}, kLabel},
    {"F2Label", "CLabelDisplay", "backGround", {238, 98, 33, 8}, kLabel},
    {"F3_Label", "CLabelDisplay", "backGround", {295, 98, 33, 8}, kLabel},
    {"F4_Label", "CLabelDisplay", "backGround", {352, 98, 33, 8}, kLabel},
    {"F5_Label", "CLabelDisplay", "backGround", {409, 98, 33, 8}, kLabel},
    {"F6_Label", "CLabelDisplay", "backGround", {466, 98, 33, 8}, kLabel},
    {"Q1Label", "CLabelDisplay", "backGround", {243, 51, 21, 8}, kLabel},
    {"Q2Label", "CLabelDisplay", "backGround", {300, 51, 21, 8}, kLabel},
    {"Q3Label", "CLabelDisplay", "backGround", {357, 51, 21, 8}, kLabel},
    {"Q4Label", "CLabelDisplay", "backGround", {414, 51, 21, 8}, kLabel},
    {"volInLabel", "CLabelDisplay", "backGround", {23, 146, 37, 8}, kLabel},
    {"volOutLabel", "CLabelDisplay", "backGround", {118, 146, 37, 8}, kLabel},
};

#undef VEQ_DIAL
#undef VEQ_GAIN
#undef VEQ_SWITCH
#undef VEQ_METER

// QT_TRANSLATE_NOOP only marks the address for the translation tools in the context "VeQ"; the
// table holds the literal unchanged.
#define VEQ_ADDRESS(widget, address) {widget, QT_TRANSLATE_NOOP("VeQ", address)}
// Each band takes four parameters in a row, starting at 4 * (band - 1) + 1: filter type or Q,
// frequency, gain, switch. Band 3 starts at 9, so it has volumeDialQ2 on 9, F3 on 10, G3 on 11 and
// sw3 on 12. The Q knobs are thus numbered one below their band, as the outer bands have a filter
// type in that place. typeToggle and driveCleanToggle share parameter 27.
const TFormAddress kAddresses[] = {
    VEQ_ADDRESS("VEQGraphBG", "FEkEffect"),
    VEQ_ADDRESS("typeToggle", "FEkEffect/kEffectParam27"),
    VEQ_ADDRESS("driveCleanToggle", "FEkEffect/kEffectParam27"),
    VEQ_ADDRESS("volumeDialLC", "FEkEffect/kEffectParam1"),
    VEQ_ADDRESS("volumeDialHC", "FEkEffect/kEffectParam21"),
    VEQ_ADDRESS("volumeDialQ1", "FEkEffect/kEffectParam5"),
    VEQ_ADDRESS("volumeDialQ2", "FEkEffect/kEffectParam9"),
    VEQ_ADDRESS("volumeDialQ3", "FEkEffect/kEffectParam13"),
    VEQ_ADDRESS("volumeDialQ4", "FEkEffect/kEffectParam17"),
    VEQ_ADDRESS("volumeDialF1", "FEkEffect/kEffectParam2"),
    VEQ_ADDRESS("volumeDialF2", "FEkEffect/kEffectParam6"),
    VEQ_ADDRESS("volumeDialF3", "FEkEffect/kEffectParam10"),
    VEQ_ADDRESS("volumeDialF4", "FEkEffect/kEffectParam14"),
    VEQ_ADDRESS("volumeDialF5", "FEkEffect/kEffectParam18"),
    VEQ_ADDRESS("volumeDialF6", "FEkEffect/kEffectParam22"),
    VEQ_ADDRESS("volumeDialG1", "FEkEffect/kEffectParam3"),
    VEQ_ADDRESS("volumeDialG2", "FEkEffect/kEffectParam7"),
    VEQ_ADDRESS("volumeDialG3", "FEkEffect/kEffectParam11"),
    VEQ_ADDRESS("volumeDialG4", "FEkEffect/kEffectParam15"),
    VEQ_ADDRESS("volumeDialG5", "FEkEffect/kEffectParam19"),
    VEQ_ADDRESS("volumeDialG6", "FEkEffect/kEffectParam23"),
    VEQ_ADDRESS("volumeDialL", "FEkEffect/kEffectParam25"),
    VEQ_ADDRESS("volumeDialR", "FEkEffect/kEffectParam26"),
    VEQ_ADDRESS("sw1Toggle", "FEkEffect/kEffectParam4"),
    VEQ_ADDRESS("sw2Toggle", "FEkEffect/kEffectParam8"),
    VEQ_ADDRESS("sw3Toggle", "FEkEffect/kEffectParam12"),
    VEQ_ADDRESS("sw4Toggle", "FEkEffect/kEffectParam16"),
    VEQ_ADDRESS("sw5Toggle", "FEkEffect/kEffectParam20"),
    VEQ_ADDRESS("sw6Toggle", "FEkEffect/kEffectParam24"),
    VEQ_ADDRESS("LevelMeterL", "FEkMeterEffectRaw/kMeterVU1"),
    VEQ_ADDRESS("LevelMeterR", "FEkMeterEffectRaw/kMeterVU2"),
};
#undef VEQ_ADDRESS

// A knob and the label its value text goes to.
struct TextLink {
  const char* dial;
  const char* label;
};
// The label names are not uniform (F2Label has no underscore, F1_Label has one) and must match the
// form rows exactly, because the constructor finds both ends by name.
constexpr TextLink kTextLinks[] = {
    {"volumeDialG1", "G1Label"},   {"volumeDialG2", "G2Label"},   {"volumeDialG3", "G3Label"},
    {"volumeDialG4", "G4Label"},   {"volumeDialG5", "G5Label"},   {"volumeDialG6", "G6Label"},
    {"volumeDialF1", "F1_Label"},  {"volumeDialF2", "F2Label"},   {"volumeDialF3", "F3_Label"},
    {"volumeDialF4", "F4_Label"},  {"volumeDialF5", "F5_Label"},  {"volumeDialF6", "F6_Label"},
    {"volumeDialQ1", "Q1Label"},   {"volumeDialQ2", "Q2Label"},   {"volumeDialQ3", "Q3Label"},
    {"volumeDialQ4", "Q4Label"},   {"volumeDialL", "volInLabel"}, {"volumeDialR", "volOutLabel"},
};

// The controls whose values one press of the flat button files as one undo step, with the graph
// (the bands' frequencies and gains): every parameter of the unit.
constexpr std::array<const char*, 16> kFlatUndo = {
    "volumeDialLC", "volumeDialQ1", "volumeDialQ2", "volumeDialQ3", "volumeDialQ4", "volumeDialHC",
    "sw1Toggle",    "sw2Toggle",    "sw3Toggle",    "sw4Toggle",    "sw5Toggle",    "sw6Toggle",
    "volumeDialL",  "volumeDialR",  "typeToggle",   "VEQGraphBG"};

// Teaches the form builder the two class names in the rows that belong to this editor. The strings
// must equal the class column of kRows; formSpec() passes this function on as its last entry.
void addVeqClasses(widgets::FormBuilder& builder) {
  builder.addClass(QStringLiteral("CHotspotLabel"), [](QWidget* parent, const char* name) {
    return new CHotspotLabel(parent, name);
  });
  builder.addClass(QStringLiteral("CVEQGraph"), [](QWidget* parent, const char* name) {
    return new CVEQGraph(parent, name);
  });
}

// One value for all editors of the process, read each time a hold starts.
int s_flatHoldMs = VeQ::kFlatHoldMs;

}  // namespace

int VeQ::flatHoldMs() { return s_flatHoldMs; }
// A timer that is already running keeps its old interval; the new one counts from the next start
// in setFlatTimer().
void VeQ::setFlatHoldMs(int ms) { s_flatHoldMs = ms; }

const effectcontrols::TEditorFormSpec& VeQ::formSpec() {
  // Built once, at the first call, and shared by every VeQ. The entries go by position, so the
  // empty ones must stay in place. The size equals that of the backGround row.
  static const effectcontrols::TEditorFormSpec spec{"VeQ",
                                                    QT_TRANSLATE_NOOP("VeQ", "Pellix"),
                                                    kOwnEffectType,
                                                    QSize(530, 400),
                                                    kRows,
                                                    kAddresses,
                                                    {},
                                                    {},
                                                    {},
                                                    nullptr,
                                                    {},
                                                    addVeqClasses};
  return spec;
}

// The base class builds the widgets from the spec first; only then can the body look them up by
// name, connect them and read the form's height.
VeQ::VeQ(QWidget* parent, const char* name, Qt::WindowFlags flags)
    : TEffectEditorForm(formSpec(), parent, name, flags) {
  // Connects by signature text, so a misspelt signal or slot shows up only at run time. A failed
  // connection is noted as a build problem with its sender and signal, and the rest are still
  // made.
  const auto link = [this](const char* sender, const char* signal, QObject* receiver,
                           const char* slot) {
    QObject* from = widget(QLatin1String(sender));
    if (!widgets::connectByName(from, signal, receiver, slot))
      addBuildProblem(QStringLiteral("%1 %2: not connected").arg(QLatin1String(sender),
                                                                 QLatin1String(signal)));
  };
  QObject* curve = widget(QStringLiteral("VEQGraphBG"));
  link("closeBarLabel", "hotspotClicked()", this, "handleCloseBar()");
  // Press and release bracket the hold: the press flattens and starts the timer, the release stops
  // it.
  link("flatToggle", "pressed()", this, "startFlatSeq()");
  link("flatToggle", "released()", this, "resetFlatTimer()");
  for (const TextLink& t : kTextLinks)
    link(t.dial, "textualValueChange(QString)", widget(QLatin1String(t.label)), "setText(QString)");
  link("zoomInButton", "pushed()", curve, "doZoomIn()");
  link("zoomOutButton", "pushed()", curve, "doZoomOut()");
  // Each filter type knob has two receivers for the same number: this form, which enables or
  // disables the outer gain knob and its label, and the graph.
  link("volumeDialLC", "valueChanged(int)", this, "handleChageLowFilterType(int)");
  link("volumeDialHC", "valueChanged(int)", this, "handleChangeHighFilterType(int)");
  link("volumeDialLC", "valueChanged(int)", curve, "setG1Status(int)");
  link("volumeDialHC", "valueChanged(int)", curve, "setG6Status(int)");

  // The rest of the initialisation: the fold's heights from the form's, the switches off.
  fullHeight = height();
  // With the form 400 high this gives 400 - 192 = 208.
  closedHeight = fullHeight - kFoldHeight;
  currentHeight = fullHeight;
  barClosed = false;
  // The rows already place the bar and the background for the unfolded form, so
  // translateControls() has nothing to move yet.
  barPlaced = true;
  updateSize();
  for (const char* toggleName : {"typeToggle", "driveCleanToggle", "sw6Toggle", "sw5Toggle",
                           "sw4Toggle", "sw3Toggle", "sw2Toggle", "sw1Toggle"})
    if (auto* toggle = widgetAs<CToggleControl>(toggleName)) toggle->setState(false);
  // The outer gain knobs draw over the face without clearing it.
  for (const char* dialName : {"volumeDialG1", "volumeDialG6"})
    if (QWidget* dial = widget(QLatin1String(dialName))) dial->setAttribute(Qt::WA_OpaquePaintEvent, false);
}

// flatTimer needs no delete: it is created with this form as its parent, so QObject deletes it.
VeQ::~VeQ() = default;

// Looked up by name on every call; callers test the result for null.
CVEQGraph* VeQ::graph() const { return widgetAs<CVEQGraph>("VEQGraphBG"); }

void VeQ::postInitialize(TMemAPIBasic& memAPI) {
  TEffectEditorForm::postInitialize(memAPI);
  if (CVEQGraph* g = graph()) g->update();
}

// The base class handles the change first. The part below touches widgets, so it goes on only with
// an API present, mainThreadRunning() true and the form not hidden.
void VeQ::effectChanged() {
  TEffectEditorForm::effectChanged();
  if (!api || !mainThreadRunning() || isHidden()) return;
  // Only the low byte of the type is compared, so 0x138 would pass as 0x38. The test comes before
  // the graph is initialised, so that it does not read the parameters of another kind of effect.
  const long type = api->getIndParam(mem::kEffect, mem::kEffectType, unit, 0);
  if ((type & 0xFF) != kOwnEffectType) return;
  if (CVEQGraph* g = graph()) g->InitialiseEffect(*api);
  // With barPlaced set this moves nothing; it only applies the visibility and the background
  // property again.
  translateControls();
  updateSize();
}

// Derives the height from barClosed alone, so it can be called repeatedly without harm. The width
// stays as it is.
void VeQ::updateSize() {
  currentHeight = barClosed ? closedHeight : fullHeight;
  setFixedSize(width(), currentHeight);
  // The workspace's frame does not follow a fixed size of its window on its own.
  if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget()); frame && frame->widget() == this)
    frame->resize(size().grownBy(frame->contentsMargins()));
}

// Moves the bar and resizes the background by a relative step, so the step must be taken exactly
// once per change of barClosed; barPlaced sees to that. Folding takes the bar from y 381 to 189
// and the background from 400 to 208. A second step would put the bar at -3.
void VeQ::translateControls() {
  QWidget* bar = widget(QStringLiteral("closeBarLabel"));
  QWidget* back = widget(QStringLiteral("backGround"));
  // The sign follows the new state, so callers set barClosed before they call.
  const int shift = barClosed ? -kFoldHeight : kFoldHeight;
  if (!barPlaced && bar && back) {
    bar->move(bar->x(), bar->y() + shift);
    back->setFixedHeight(back->height() + shift);
  }
  // Folded, the background shows only the upper part of its picture, by design.
  if (back) back->setProperty("lookFrames", barClosed ? QVariant(QStringLiteral("free")) : QVariant());
  // Hiding is needed as well as shrinking: the graph starts at y 197, so its top 11 rows would
  // still lie within the folded height of 208.
  for (const char* name : {"VEQGraphBG", "zoomInButton", "zoomOutButton"})
    if (QWidget* w = widget(QLatin1String(name))) w->setVisible(!barClosed);
  barPlaced = true;
}

// The order matters: the new state first, then barPlaced cleared to allow one move, then the
// widgets, then the form's size.
void VeQ::handleCloseBar() {
  barClosed = !barClosed;
  barPlaced = false;
  translateControls();
  updateSize();
}

void VeQ::setBarStatus(bool closed) {
  // Without this return, asking for the present state would clear barPlaced and shift the bar a
  // second time.
  if (closed == barClosed) return;
  barClosed = closed;
  barPlaced = false;
  translateControls();
  updateSize();
}

// The undo record is taken before doFlat() changes the curve, so that it holds the values at the
// press. The hold timer and the flattening go ahead even when no record could be made.
void VeQ::startFlatSeq() {
  if (api) {
    std::array<TMemProxy*, kFlatUndo.size()> proxies{};
    bool complete = true;
    // driveCleanToggle is not in the list because it shares parameter 27 with typeToggle. The 15
    // single controls and the graph's 12 frequencies and gains make up the 27 parameters.
    for (std::size_t i = 0; i < kFlatUndo.size(); ++i) {
      // A widget that is missing or is no TMemProxy gives null here and clears complete.
      proxies[i] = dynamic_cast<TMemProxy*>(widget(QLatin1String(kFlatUndo[i])));
      complete = complete && proxies[i];
    }
    // All or nothing: one missing control means no undo step, rather than one that restores only
    // part of the unit, and save4undo() is never handed a null entry.
    if (complete) {
      if (QBuffer* record =
              TMemAPIBasic::save4undo(proxies.data(), static_cast<int>(proxies.size()), 0))
        (void)api->pushUndoObject(record, true, true, false);
    }
  }
  setFlatTimer();
  if (CVEQGraph* g = graph()) g->doFlat();
}

// The timer is made at the first press and kept. The connection is made along with it, because
// connecting at each press would call doDefault() several times per timeout.
void VeQ::setFlatTimer() {
  if (!flatTimer) {
    flatTimer = new QTimer(this);
    if (CVEQGraph* g = graph()) connect(flatTimer, &QTimer::timeout, g, &CVEQGraph::doDefault);
  }
  // A timer that is running is left alone, so a repeated call does not put off the next timeout.
  if (!flatTimer->isActive()) {
    // Repeats while the button is held: at 1000 ms, a hold of 3.5 seconds calls doDefault() three
    // times, and a press shorter than a second leaves just the flat curve.
    flatTimer->setSingleShot(false);
    flatTimer->start(flatHoldMs());
  }
}

void VeQ::resetFlatTimer() {
  // The timer is null until the first press.
  if (flatTimer) flatTimer->stop();
}

// Makes an outer band's gain knob and label follow the filter type: types 0 and 1 disable both and
// hide the label, 2 and 3 enable both and show it. The knob itself stays visible.
void VeQ::outerGain(const char* dialName, const char* labelName, int type) {
  QWidget* dial = widget(QLatin1String(dialName));
  auto* label = widgetAs<CLabelDisplay>(labelName);
  const bool usable = type > 1;
  if (dial) dial->setEnabled(usable);
  if (!label) return;
  label->setEnabled(usable);
  label->setVisible(usable);
  if (usable) {
    // The text is copied first because clear() drops it; setting it after clear() reaches the
    // label as a change instead of the text it already has.
    const QString text = label->text();
    label->clear();
    label->setText(text);
  }
}

// The constructor connects this slot by its spelling in a string, so a rename must change both
// places.
void VeQ::handleChageLowFilterType(int type) { outerGain("volumeDialG1", "G1Label", type); }

void VeQ::handleChangeHighFilterType(int type) { outerGain("volumeDialG6", "G6Label", type); }

int VeqHelper::ppd_save(QVariant& state) {
  state = barStatus() ? 1 : 0;
  return 0;
}

int VeqHelper::ppd_load(const QVariant& state) {
  // toInt() gives 0 for a state that does not convert to a number, so an empty one leaves the
  // editor unfolded.
  setBarStatus(state.toInt() != 0);
  return 0;
}
