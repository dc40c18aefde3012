// The tape deck editor's form: widgets, addresses and connections, the deck looks, the record
// switch, the meter sources and the VU adjust mode. Geometry is x, y, width, height in the form.
#include "raskel.h"

#include <memapi/mem_api_basic.h>
#include <memapi/mem_proxy.h>

#include <memory/element_ids.h>
#include <memory/param_ids.h>

#include <widgets/dial.h>
#include <widgets/form_builder.h>
#include <widgets/label_display.h>
#include <widgets/movie_widget.h>
#include <widgets/pixmap_meter.h>
#include <widgets/pixmap_switcher.h>
#include <widgets/pull_down_menu.h>
#include <widgets/toggle_control.h>

namespace {

using effectcontrols::TFormAddress;
using widgets::FormRow;

constexpr char kLabel[] = "fg=255,255,255 bg=0,0,0";

// Two groups of four pictures, the _nr_ ones and then the _r_ ones, each group in the deck order
// of kDeckNames. handleRecord() switches the group and the deck type picks the picture, so a new
// deck needs an entry at the same place in both groups. The side must be a string literal, as it
// is joined to its neighbours at compile time.
#define RK_SIDE(side)                                                                              \
  "pathPrefix=images/ imageList=RaskSwiss70_nr_" side ".png;RaskSwiss78_nr_" side                 \
  ".png;RaskSwiss85_nr_" side ".png;RaskAmerica70_nr_" side ".png;RaskSwiss70_r_" side            \
  ".png;RaskSwiss78_r_" side ".png;RaskSwiss85_r_" side ".png;RaskAmerica70_r_" side ".png"
#define RK_MENU \
  "pathPrefix=images/ undoEnable=1 imageList=RaskPDMenuSwiss70.png;RaskPDMenuSwiss78.png;RaskPDMenuSwiss85.png;RaskPDMenuAmerica70.png"
// The four image categories stand for the four deck looks, which the view signals select through
// setCurrentImage(int).
#define RK_DIAL(image, table) \
  "pathPrefix=images/ imageLookup=1 nSubImages=51 nImageCategories=4 imageList=" image " tableId=" table
#define RK_SWITCH(off, on) "pathPrefix=images/ operation=HorizontalSwitch imageList=" off ";" on
// The stem expands to four files, one per deck look: "RaskVuMeter1" gives RaskVuMeter1_1.png to
// RaskVuMeter1_4.png. updateVUControls() picks among them.
#define RK_METER(stem, count, table)                                                               \
  "pathPrefix=images/ subDirection=ColImages focus=no nSubImages=" count " meterTableId=" table   \
  " imageList=" stem "_1.png;" stem "_2.png;" stem "_3.png;" stem "_4.png"

// The first column is the key by which kAddresses, kLinks and the widget lookups find a control,
// so a renamed row must be renamed there too. Some places are shared on purpose: vuAdjustDial
// covers y 126 to 168, across LevelMeter2 (102 to 133) and VuMeter2 (134 to 192), and
// updateVUControls() shows either the knob or the two meters.
const FormRow kRows[] = {
    {"Background", "QLabel", "", {0, 0, 530, 270}, "pixmap=RaskBack.png"},
    {"leftPixmapSwitcher", "CPixmapSwitcher", "", {24, 23, 318, 177}, RK_SIDE("left")},
    {"rightPixmapSwitcher", "CPixmapSwitcher", "", {342, 23, 164, 177}, RK_SIDE("right")},
    {"leftPullDownMenu", "CPullDownMenu", "", {113, 6, 68, 12}, RK_MENU},
    {"rightPullDownMenu", "CPullDownMenu", "", {349, 6, 68, 12}, RK_MENU},
    {"farLeftDial", "CDial", "", {45, 83, 59, 48}, RK_DIAL("RaskVoB_L.png", "-105")},
    {"leftTopDial", "CDial", "", {116, 54, 47, 43}, RK_DIAL("RaskVoS_LHigh.png", "-109")},
    {"bottomLeftDial", "CDial", "", {116, 129, 47, 43}, RK_DIAL("RaskVoS_LBias.png", "-113")},
    {"farRightDial", "CDial", "", {426, 83, 59, 48}, RK_DIAL("RaskVoB_R.png", "-106")},
    {"rightTopDial", "CDial", "", {367, 54, 47, 43}, RK_DIAL("RaskVoS_RHigh.png", "-110")},
    {"lowDial", "CDial", "", {367, 126, 47, 43}, RK_DIAL("RaskVoS_RLow.png", "-114")},
    {"vuAdjustDial", "CDial", "", {242, 126, 47, 43}, RK_DIAL("RaskVoS_VUad.png", "-10")},
    {"recordToggleControl", "CToggleControl", "", {251, 6, 28, 15}, RK_SWITCH("RaskrecordOff.png", "RaskrecordOn.png")},
    {"speedToggleControl", "CToggleControl", "", {287, 254, 58, 15}, RK_SWITCH("RaskspeedOff.png", "RaskspeedOn.png")},
    {"oldNewToggleControl", "CToggleControl", "", {428, 254, 70, 15}, RK_SWITCH("RaskoldNewOff.png", "RaskoldNewOn.png")},
    {"MakeUpToggle", "CToggleControl", "", {48, 169, 52, 11},
     "pathPrefix=images/ operation=HorizontalSwitch nImageCategories=4 imageList=RaskMUSwiss70Off.png;RaskMUSwiss70On.png;"
     "RaskMUSwiss78Off.png;RaskMUSwiss78On.png;RaskMUSwiss85Off.png;RaskMUSwiss85On.png;RaskMUAmerica70Off.png;"
     "RaskMUAmerica70On.png"},
    {"vuAdjustToggle", "CToggleControl", "", {34, 254, 11, 11},
     "pathPrefix=images/ operation=Push imageList=RaskvuAdjustOn.png;RaskvuAdjustOff.png"},
    {"tapeMovie", "CMovieWidget", "", {0, 210, 530, 37}, ""},
    {"LevelMeter1", "CPixmapMeter", "", {206, 47, 119, 7}, RK_METER("RaskLevelMeter1", "18", "1120")},
    {"LevelMeter2", "CPixmapMeter", "", {203, 102, 127, 32}, RK_METER("RaskLevelMeter2", "18", "1120")},
    {"VuMeter1", "CPixmapMeter", "", {206, 55, 118, 47}, RK_METER("RaskVuMeter1", "60", "1121")},
    {"VuMeter2", "CPixmapMeter", "", {206, 134, 118, 59}, RK_METER("RaskVuMeter2", "60", "1121")},
    {"lHighDisplay_2_2", "CLabelDisplay", "", {60, 136, 29, 8}, kLabel},
    {"lHighDisplay", "CLabelDisplay", "", {124, 100, 29, 8}, kLabel},
    {"lHighDisplay_2", "CLabelDisplay", "", {124, 172, 29, 8}, kLabel},
    {"lHighDisplay_2_2_2", "CLabelDisplay", "", {260, 172, 11, 8}, kLabel},
    {"lHighDisplay_2_2_2_2_2", "CLabelDisplay", "", {375, 100, 29, 8}, kLabel},
    {"lHighDisplay_2_2_2_2", "CLabelDisplay", "", {378, 172, 24, 8}, kLabel},
    {"lHighDisplay_2_2_2_2_2_2", "CLabelDisplay", "", {441, 136, 29, 8}, kLabel},
};

#undef RK_SIDE
#undef RK_MENU
#undef RK_DIAL
#undef RK_SWITCH
#undef RK_METER

#define RK_ADDRESS(widget, address) {widget, QT_TRANSLATE_NOOP("Raskel", address)}
// The deck controls are bound to the unit's effect parameters, the VU adjust knob and the record
// switch to the backup effect. The level meters start on VU3 and VU4, which is what
// meterModeChange(0) would give them. vuAdjustToggle has no address: its mode lives only in
// m_vuAdjustMode.
const TFormAddress kAddresses[] = {
    RK_ADDRESS("leftPullDownMenu", "FEkEffect/kEffectParam1"),
    RK_ADDRESS("farLeftDial", "FEkEffect/kEffectParam2"),
    RK_ADDRESS("leftTopDial", "FEkEffect/kEffectParam3"),
    RK_ADDRESS("bottomLeftDial", "FEkEffect/kEffectParam4"),
    RK_ADDRESS("rightPullDownMenu", "FEkEffect/kEffectParam5"),
    RK_ADDRESS("farRightDial", "FEkEffect/kEffectParam6"),
    RK_ADDRESS("rightTopDial", "FEkEffect/kEffectParam7"),
    RK_ADDRESS("lowDial", "FEkEffect/kEffectParam8"),
    RK_ADDRESS("speedToggleControl", "FEkEffect/kEffectParam9"),
    RK_ADDRESS("oldNewToggleControl", "FEkEffect/kEffectParam10"),
    RK_ADDRESS("MakeUpToggle", "FEkEffect/kEffectParam11"),
    RK_ADDRESS("vuAdjustDial", "FEkBackupEffect/kEffectVUAdjust"),
    RK_ADDRESS("recordToggleControl", "FEkBackupEffect/kEffectVUType"),
    RK_ADDRESS("LevelMeter1", "FEkMeterEffectRaw/kMeterVU3"),
    RK_ADDRESS("LevelMeter2", "FEkMeterEffectRaw/kMeterVU4"),
    RK_ADDRESS("VuMeter1", "FEkMeterEffectRaw/kMeterVU1"),
    RK_ADDRESS("VuMeter2", "FEkMeterEffectRaw/kMeterVU2"),
};
#undef RK_ADDRESS

// One string holds the whole list, so a translation must keep the four entries, their order and
// the semicolons: an entry's position is the deck type that selects the pictures.
constexpr char kDeckNames[] = QT_TRANSLATE_NOOP("Raskel", "Swiss 70;Swiss 78;Swiss 85;America 70");
// The tape strip's animations, old tape and new. Qt 6 reads no MNG, so they are GIF.
constexpr char kTapeAnimations[] = "tapeAnimOld.gif;tapeAnimNew.gif";

// One connection by widget name; a null sender also means the form. Signals and slots are plain
// signatures resolved at run time, so a misspelt one still compiles and shows up only as a build
// problem.
struct Link {
  const char* sender;
  const char* signal;
  const char* receiver;  // null: the form
  const char* slot;
};
// A deck chosen in a menu goes to setLeftImage() or setRightImage(), whose view signal fans out to
// that side's picture, knobs and menu. The VU adjust knob is linked to the left view only;
// updateVUControls() gives it the look of the side in use afterwards.
constexpr Link kLinks[] = {
    {nullptr, "updateLeftView(int)", "leftPixmapSwitcher", "setCurrentImage(int)"},
    {nullptr, "updateLeftView(int)", "farLeftDial", "setCurrentImage(int)"},
    {nullptr, "updateLeftView(int)", "leftTopDial", "setCurrentImage(int)"},
    {nullptr, "updateLeftView(int)", "bottomLeftDial", "setCurrentImage(int)"},
    {nullptr, "updateLeftView(int)", "vuAdjustDial", "setCurrentImage(int)"},
    {nullptr, "updateLeftView(int)", "MakeUpToggle", "setCurrentImage(int)"},
    {nullptr, "updateLeftView(int)", "leftPullDownMenu", "indexChanged(int)"},
    {nullptr, "updateRightView(int)", "rightPixmapSwitcher", "setCurrentImage(int)"},
    {nullptr, "updateRightView(int)", "farRightDial", "setCurrentImage(int)"},
    {nullptr, "updateRightView(int)", "rightTopDial", "setCurrentImage(int)"},
    {nullptr, "updateRightView(int)", "lowDial", "setCurrentImage(int)"},
    {nullptr, "updateRightView(int)", "rightPullDownMenu", "indexChanged(int)"},
    {"leftPullDownMenu", "valueChanged(int)", nullptr, "setLeftImage(int)"},
    {"rightPullDownMenu", "valueChanged(int)", nullptr, "setRightImage(int)"},
    {"recordToggleControl", "stateChanged(bool)", nullptr, "handleRecord(bool)"},
    {"vuAdjustToggle", "pushed()", nullptr, "doVUChange()"},
    {"oldNewToggleControl", "stateChanged(bool)", "tapeMovie", "toggleMovie(bool)"},
    {"speedToggleControl", "stateChanged(bool)", "tapeMovie", "playBackSpeed(bool)"},
    {"farLeftDial", "textualValueChange(QString)", "lHighDisplay_2_2", "setTextNoUnit(QString)"},
    {"leftTopDial", "textualValueChange(QString)", "lHighDisplay", "setTextNoUnit(QString)"},
    {"rightTopDial", "textualValueChange(QString)", "lHighDisplay_2_2_2_2_2", "setTextNoUnit(QString)"},
    {"farRightDial", "textualValueChange(QString)", "lHighDisplay_2_2_2_2_2_2", "setTextNoUnit(QString)"},
    {"lowDial", "textualValueChange(QString)", "lHighDisplay_2_2_2_2", "setTextNoUnit(QString)"},
    {"bottomLeftDial", "textualValueChange(QString)", "lHighDisplay_2", "setText(QString)"},
    {"vuAdjustDial", "textualValueChange(QString)", "lHighDisplay_2_2_2", "setText(QString)"},
};

// Makes the class name in the tapeMovie row known to the builder; formSpec() hands this function
// over with the rows.
void addTapeClasses(widgets::FormBuilder& builder) {
  builder.addClass(QStringLiteral("CMovieWidget"), [](QWidget* parent, const char* name) {
    return new CMovieWidget(parent, name);
  });
}

}  // namespace

// Built on the first call and kept until the program ends, so the reference stays valid for every
// form made from it.
const effectcontrols::TEditorFormSpec& Raskel::formSpec() {
  static const effectcontrols::TEditorFormSpec spec{"Raskel",
                                                    QT_TRANSLATE_NOOP("Raskel", "Raskel"),
                                                    kOwnEffectType,
                                                    QSize(533, 270),
                                                    kRows,
                                                    kAddresses,
                                                    {},
                                                    {},
                                                    {},
                                                    nullptr,
                                                    {},
                                                    addTapeClasses};
  return spec;
}

// The base constructor builds the widgets from the spec, so they can be looked up by name here.
// The links must be made before setCurrentImage(1), which reaches the pictures and knobs only
// through the view signals; deck 1 is "Swiss 78".
Raskel::Raskel(QWidget* parent, const char* name, Qt::WindowFlags flags)
    : TEffectEditorForm(formSpec(), parent, name, flags) {
  for (const char* menu : {"leftPullDownMenu", "rightPullDownMenu"})
    if (auto* m = widgetAs<CPullDownMenu>(menu)) m->setMenuItemList(translated(kDeckNames));
  if (auto* movie = widgetAs<CMovieWidget>("tapeMovie")) movie->setImageFileNameList(QLatin1String(kTapeAnimations));
  // A link that cannot be made is recorded with both its ends and the loop goes on, so one bad row
  // does not cost the others.
  for (const Link& l : kLinks) {
    QObject* from = l.sender ? widget(QLatin1String(l.sender)) : this;
    QObject* to = l.receiver ? widget(QLatin1String(l.receiver)) : this;
    if (!widgets::connectByName(from, l.signal, to, l.slot))
      addBuildProblem(QStringLiteral("%1 %2 -> %3 %4: not connected")
                          .arg(QLatin1String(l.sender ? l.sender : "form"), QLatin1String(l.signal),
                               QLatin1String(l.receiver ? l.receiver : "form"), QLatin1String(l.slot)));
  }

  // The value texts stand at the top of their 8-pixel labels (the form font is enlarged to 10
  // points when the window opens).
  for (CLabelDisplay* label : findChildren<CLabelDisplay*>()) label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

  // The rest of the initialisation: every side in the second deck's look, the tape's first
  // animation, the switches off, the meters in their playing view.
  setCurrentImage(1);
  if (auto* movie = widgetAs<CMovieWidget>("tapeMovie")) movie->init();
  for (const char* toggle : {"recordToggleControl", "oldNewToggleControl", "speedToggleControl"})
    if (auto* t = widgetAs<CToggleControl>(toggle)) t->setState(false);
  m_vuAdjustMode = false;
  updateVUControls();
  m_recordMode = false;
  // Returns at once while there is no memory API; the level meters then keep the VU3 and VU4
  // addresses of kAddresses.
  meterModeChange(0);
  // setCurrentImage() changes only the pictures, so the deck types that the text colours depend on
  // are stored here to match.
  m_leftDeckType = m_rightDeckType = 1;
}

// The comparison has to come before the base call, which may set api to the new memory API and so
// hide the change. A repeated call with the same API gets the base class's steps only, and the
// record state and speed are left as they are.
void Raskel::postInitialize(TMemAPIBasic& memAPI) {
  const bool fresh = api != &memAPI;
  TEffectEditorForm::postInitialize(memAPI);
  if (!fresh || !api) return;
  handleRecord(api->getIndParam(mem::kBackupEffect, mem::kEffectVUType, unit, 0) != 0);
  // Reads the switch and writes the same state back; the point is the second half of
  // setPlaybackSpeed(), which gives the movie that speed.
  setPlaybackSpeed(playbackSpeed());
}

// The base class's part runs on whatever thread calls; the widgets are touched below only on the
// main thread, with the form shown and not greyed.
void Raskel::effectChanged() {
  TEffectEditorForm::effectChanged();
  // Shown normally, the form has shown every child: the knob or the lower meters that share
  // one place go back to the VU adjust mode's choice.
  if (!api || !mainThreadRunning() || isHidden() || greyed()) return;
  // Only the low byte is compared, so a stored 0x139 counts as type 0x39 too.
  const long type = api->getIndParam(mem::kEffect, mem::kEffectType, unit, 0);
  if ((type & 0xFF) == kOwnEffectType) updateVUControls();
}

bool Raskel::playbackSpeed() const {
  const auto* speed = widgetAs<CToggleControl>("speedToggleControl");
  return speed && speed->getState();
}

// The movie is told directly as well as through the switch's link, so it gets the speed even if
// the switch emits nothing for a state it already has.
void Raskel::setPlaybackSpeed(bool normal) {
  if (auto* speed = widgetAs<CToggleControl>("speedToggleControl")) speed->setState(normal);
  if (auto* movie = widgetAs<CMovieWidget>("tapeMovie")) movie->playBackSpeed(normal);
}

// Changes the look of both sides without storing a deck type or recolouring the value texts;
// setLeftImage() and setRightImage() do that for their own side.
bool Raskel::setCurrentImage(int deck) {
  Q_EMIT updateLeftView(deck);
  Q_EMIT updateRightView(deck);
  updateVUControls();
  return true;
}

// The signal goes first because updateVUControls() reads the deck back from the left picture,
// which must already show the new one. The deck type is kept so that handleRecord() can colour the
// texts again later.
void Raskel::setLeftImage(int deck) {
  Q_EMIT updateLeftView(deck);
  updateVUControls();
  m_leftDeckType = deck;
  setLeftFontColor(deck);
}

void Raskel::setRightImage(int deck) {
  Q_EMIT updateRightView(deck);
  updateVUControls();
  m_rightDeckType = deck;
  setRightFontColor(deck);
}

// m_recordMode is set before the colours because both colour methods read it: exactly one of them
// then colours the VU adjust text.
void Raskel::handleRecord(bool on) {
  m_recordMode = on;
  setLeftFontColor(m_leftDeckType);
  setRightFontColor(m_rightDeckType);
  meterModeChange(on ? 1 : 0);
  // This call looks at the state of recordToggleControl itself, not at m_recordMode.
  updateVUControls();
  auto* left = widgetAs<CPixmapSwitcher>("leftPixmapSwitcher");
  auto* right = widgetAs<CPixmapSwitcher>("rightPixmapSwitcher");
  if (!left || !right) return;
  // The right picture is not painted while it is resized and moved, so it does not appear at a
  // half-finished place.
  right->setUpdatesEnabled(false);
  for (CPixmapSwitcher* side : {left, right}) {
    side->setImageGroup(on);
    const QPixmap shown = side->shownImage();
    // With no picture to show, the side keeps its size instead of shrinking to nothing.
    if (!shown.isNull()) side->resize(shown.size());
    side->update();
  }
  // QRect::right() is x + width - 1, hence the 1: a left side at x 24 and 318 wide ends at 341,
  // and the right side starts at 342 with no gap. The pictures of the two groups may differ in
  // width, so the seam is worked out again each time.
  right->move(left->geometry().right() + 1, left->y());
  right->setUpdatesEnabled(true);
  right->repaint();
}

void Raskel::doVUChange() {
  m_vuAdjustMode = !m_vuAdjustMode;
  updateVUControls();
}

// Shows either the VU adjust knob or the two lower meters, then gives all four meters and the knob
// the deck look of the side in use. It reads that look from the side's picture, so callers that
// change a picture must do so first.
void Raskel::updateVUControls() {
  if (QWidget* dial = widget(QStringLiteral("vuAdjustDial"))) {
    dial->setEnabled(m_vuAdjustMode);
    dial->setVisible(m_vuAdjustMode);
  }
  for (const char* lower : {"LevelMeter2", "VuMeter2"})
    if (QWidget* meter = widget(QLatin1String(lower))) meter->setVisible(!m_vuAdjustMode);
  // With the record switch on, the meters follow the right side's deck, otherwise the left's; a
  // missing switch counts as off.
  const auto* record = widgetAs<CToggleControl>("recordToggleControl");
  const auto* side = widgetAs<CPixmapSwitcher>(record && record->getState() ? "rightPixmapSwitcher"
                                                                            : "leftPixmapSwitcher");
  if (!side) return;
  const int deck = side->getCurrentImageID();
  for (const char* meter : {"LevelMeter1", "LevelMeter2", "VuMeter1", "VuMeter2"})
    if (auto* m = widgetAs<CPixmapMeter>(meter)) m->setCurrentImage(deck);
  // Replaces the left look that updateLeftView() gave the knob, which matters while the right side
  // is in use.
  if (auto* dial = widgetAs<CDial>("vuAdjustDial")) dial->setCurrentImage(deck);
}

void Raskel::colourLabels(std::initializer_list<const char*> labels, int deck) {
  // The test is unsigned: the first two deck types are red, every other value white.
  const QColor colour(static_cast<unsigned>(deck) > 1 ? kWhiteText : kRedText);
  for (const char* name : labels) {
    auto* label = widgetAs<CLabelDisplay>(name);
    if (!label) continue;
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, colour);
    p.setColor(QPalette::Text, colour);
    label->setPalette(p);
    // The text is copied before clear() empties the label. Clearing first makes setText() a real
    // change, where setting the text already held could be skipped without a redraw.
    const QString text = label->text();
    label->clear();
    label->setText(text);
  }
}

void Raskel::setLeftFontColor(int deck) {
  colourLabels({"lHighDisplay", "lHighDisplay_2", "lHighDisplay_2_2"}, deck);
  // The VU adjust text takes the left deck's colour unless recording, and setRightFontColor()
  // takes it over while recording. This is the same choice of side as the meters' look in
  // updateVUControls().
  if (!m_recordMode) colourLabels({"lHighDisplay_2_2_2"}, deck);
}

void Raskel::setRightFontColor(int deck) {
  colourLabels({"lHighDisplay_2_2_2_2", "lHighDisplay_2_2_2_2_2", "lHighDisplay_2_2_2_2_2_2"}, deck);
  if (m_recordMode) colourLabels({"lHighDisplay_2_2_2"}, deck);
}

// Moves the two level meters to other sources; VuMeter1 and VuMeter2 keep VU1 and VU2 in both
// modes. Without a memory API nothing changes, which is why postInitialize() calls handleRecord()
// only once there is one.
void Raskel::meterModeChange(int mode) {
  if (!api) return;
  const bool recording = mode == 1;
  const std::pair<const char*, const char*> sources[] = {
      {"LevelMeter1", recording ? "FEkMeterEffectRaw/kMeterVU5" : "FEkMeterEffectRaw/kMeterVU3"},
      {"LevelMeter2", recording ? "FEkMeterEffectRaw/kMeterVU6" : "FEkMeterEffectRaw/kMeterVU4"},
  };
  for (const auto& [name, address] : sources) {
    auto* meter = widgetAs<CPixmapMeter>(name);
    if (!meter) continue;
    // Read before the meter is disconnected, so that it is assigned to the same unit again under
    // its new address.
    const int channel = meter->channel();
    meter->disconnectMemAPI();
    meter->setNamedAddress(translated(address));
    (void)api->assignServerChannel(meter, channel);
  }
}
