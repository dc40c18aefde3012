// The three reverb editor forms as their constructors leave them, without a memory API: the
// widget tree of each (names, classes, parents, places), the named addresses and readout texts,
// the pictures, what differs between the three, and the nine connections.
#include "reverb_editor_fixture.h"

#include <widgets/fader.h>
#include <widgets/on_off_button.h>
#include <widgets/param_control.h>
#include <widgets/pixmap_meter.h>
#include <widgets/pixmap_switcher.h>
#include <widgets/pull_down_menu.h>
#include <widgets/text_slider.h>
#include <widgets/toggle_control.h>

#include <QSignalSpy>

#include <functional>
#include <memory>

namespace unittest {
namespace {

// Adds nothing to FormFixture but the suite's name. The tests share no window: they build their
// own through make() and look widgets up in it by object name or by Role.
class ReverbForm : public FormFixture {};

// Builds the concrete helper class of a kind and hands it to the caller, who owns it. The loops
// below call it once per kind, so what one pass does to a window is gone with it before the next
// kind is tried.
std::unique_ptr<ReverbEditorWindow> make(ReverbKind kind) {
  switch (kind) {
    case ReverbKind::kHall: return std::make_unique<ReverbHallHelper>();
    case ReverbKind::kRoom: return std::make_unique<ReverbRoomHelper>();
    case ReverbKind::kPlate: return std::make_unique<ReverbPlateHelper>();
  }
  // Reached only by a value outside the three kinds. The callers use the result without a check,
  // so a new kind needs its own case above.
  return nullptr;
}

// Loads an expected picture from the "images/" prefix, the one Pictures also expects in the
// widgets' pathPrefix. It is returned as a QImage because QImage compares by content, which
// QPixmap does not offer.
QImage picture(const QString& name) {
  return widgets::loadControlPixmap(name, QStringLiteral("images/")).toImage();
}

// These widgets carry their background as the texture of the palette's Window brush, so it can be
// read without showing or painting them. A brush without a texture gives a null image.
QImage backgroundOf(const QWidget& w) {
  return w.palette().brush(QPalette::Window).texture().toImage();
}

// The pixels where two pictures of one size differ, outside the places given.
int differencesOutside(const QImage& a, const QImage& b, const QList<QRect>& allowed) {
  // Both pictures are brought to one format without an alpha channel, so pixel() compares colours
  // alike whatever format each was made or loaded in.
  const QImage x = a.convertToFormat(QImage::Format_RGB32);
  const QImage y = b.convertToFormat(QImage::Format_RGB32);
  // Pictures of different sizes have no common pixels to count. The callers expect 0, so -1 fails
  // them and can't pass for a match. Two null pictures have the same size and give 0; in Pictures
  // the EXPECT_NE that follows fails in that case.
  if (x.size() != y.size()) return -1;
  int n = 0;
  for (int r = 0; r < x.height(); ++r)
    for (int c = 0; c < x.width(); ++c) {
      bool free = false;
      // QRect::contains takes x before y, hence column before row, and counts the edges as inside:
      // QRect(30, 420, 470, 30) frees columns 30 to 499 and rows 420 to 449. Overlapping places do
      // no harm, as a pixel is free once one of them holds it.
      for (const QRect& place : allowed) free = free || place.contains(c, r);
      if (!free && x.pixel(c, r) != y.pixel(c, r)) ++n;
    }
  return n;
}

// One expected widget. The name is the exact object name it is looked up by, and the class is the
// exact class, not a base of it.
struct WidgetRow {
  const char* name;
  const char* widgetClass;
  const char* parent;  // "" for the window
  // Relative to the parent, not to the window. The hall's largeHallDecZoomTgl at (67, 14) lies in
  // a group at (434, 373), and so at (501, 387) in the window, since the background and the page
  // above it start at (0, 0).
  QRect geometry;
};

// Checks the tree from both sides: each row must find its widget, and then the named widgets are
// counted so that none is left without a row. It has to return void, because ASSERT_NE leaves the
// function with a plain return.
void expectTree(ReverbKind kind, std::initializer_list<WidgetRow> rows) {
  auto w = make(kind);
  // The form's own list of build problems must be empty; it is printed one problem to a line,
  // which helps to explain rows that fail further down.
  EXPECT_TRUE(w->buildProblems().isEmpty())
      << w->buildProblems().join(QLatin1Char('\n')).toStdString();
  int count = 0;
  for (const WidgetRow& row : rows) {
    QWidget* widget = w->widget(QLatin1String(row.name));
    ASSERT_NE(widget, nullptr) << row.name;
    ++count;
    // The meta-object gives the most derived class that has Q_OBJECT. A subclass put in the place
    // of an expected control fails here, where inherits() would let it through.
    EXPECT_STREQ(widget->metaObject()->className(), row.widgetClass) << row.name;
    const QWidget* parent = widget->parentWidget();
    // An empty parent in the row stands for the window, whose object name differs between the
    // kinds and is therefore taken from the window itself.
    EXPECT_EQ(parent->objectName(), *row.parent ? QLatin1String(row.parent) : w->objectName())
        << row.name;
    EXPECT_EQ(widget->geometry(), row.geometry) << row.name;
  }
  // Guards the table rather than the form: 14 frames and controls, 10 readouts and 2 meters make
  // 26, so a row lost from a table is noticed.
  EXPECT_EQ(count, 26);
  // Every widget of the tree is one of the rows (the window's own children: the tree's top).
  int widgetsBelow = 0;
  for (QWidget* child : w->findChildren<QWidget*>()) {
    // Widgets without an object name are passed over, so an unnamed addition to the form does not
    // show up in this count.
    if (child->objectName().isEmpty() || child->inherits("QMenu")) continue;  // pop-up menus
    ++widgetsBelow;
  }
  // All 26 rows have been found by now, so one more named widget in the form would make this 27
  // and fail.
  EXPECT_EQ(widgetsBelow, 26);
}

// The hall's page is 460 high in a window of 450, and its meters are children of that page, while
// those of the room and the plate belong to the window. The zoom group is filled without gaps: the
// menu takes 50, each key 17, and 50 + 17 + 17 is the group's 84.
TEST_F(ReverbForm, HallTree) {
  expectTree(ReverbKind::kHall, {
      {"largeHallPage", "QWidget", "", {0, 0, 530, 460}},
      {"largeHallBG", "QFrame", "largeHallPage", {0, 0, 530, 450}},
      {"largeHallGraph", "CPixmapSwitcher", "largeHallBG", {13, 30, 504, 372}},
      {"largeHallReverbGraph", "CReverbGraph", "largeHallGraph", {0, 0, 504, 372}},
      {"largeHallZoomCtrlGroup", "QFrame", "largeHallBG", {434, 373, 84, 29}},
      {"largeHallZoomPDMenu", "CPullDownMenu", "largeHallZoomCtrlGroup", {0, 14, 50, 15}},
      {"largeHallDecZoomTgl", "CToggleControl", "largeHallZoomCtrlGroup", {67, 14, 17, 15}},
      {"largeHallIncZoomTgl", "CToggleControl", "largeHallZoomCtrlGroup", {50, 14, 17, 15}},
      {"largeHallAutoZoomButton", "COnOffButton", "largeHallZoomCtrlGroup", {0, 0, 84, 14}},
      {"largeHallAnimMenu", "CAnimMenu", "largeHallBG", {215, 24, 298, 92}},
      {"largeHallOpenCloseLabel", "CPixmapSwitcher", "largeHallBG", {215, 2, 296, 23}},
      {"largeHallMixFader", "CFader", "largeHallBG", {351, 425, 140, 20}},
      {"largeHallAnimDial", "CToggleControl", "largeHallBG", {513, 2, 15, 23}},
      {"largeHallParams", "QFrame", "largeHallPage", {215, 25, 298, 92}},
      {"largeHallParamReverbTime", "CTextSlider", "largeHallParams", {100, 7, 42, 9}},
      {"largeHallParamInitialDelay", "CTextSlider", "largeHallParams", {100, 22, 42, 9}},
      {"largeHallParamDecay", "CTextSlider", "largeHallParams", {100, 37, 42, 9}},
      {"largeHallParamRoomSize", "CTextSlider", "largeHallParams", {100, 52, 42, 9}},
      {"largeHallParamDiffusion", "CTextSlider", "largeHallParams", {100, 67, 42, 9}},
      {"largeHallParamHPF", "CTextSlider", "largeHallParams", {237, 7, 42, 9}},
      {"largeHallParamLPF", "CTextSlider", "largeHallParams", {237, 22, 42, 9}},
      {"largeHallParamHiRatio", "CTextSlider", "largeHallParams", {237, 37, 42, 9}},
      {"largeHallParamLowRatio", "CTextSlider", "largeHallParams", {237, 52, 42, 9}},
      {"largeHallParamLowFreq", "CTextSlider", "largeHallParams", {237, 67, 42, 9}},
      {"ZenthraHallMeter_R", "CPixmapMeter", "largeHallPage", {102, 435, 156, 5}},
      {"ZenthraHallMeter_L", "CPixmapMeter", "largeHallPage", {102, 430, 156, 5}},
  });
}

// The panel's readouts in the order each kind makes them (the order of the panel's children):
// the hall by its columns, the room and the plate with the reverb time, decay and room size last.
TEST_F(ReverbForm, ReadoutsInTheOrderEachKindMakesThem) {
  // The left column of the panel from top to bottom, then the right one, as the places in HallTree
  // show.
  const QStringList hall = {"ReverbTime", "InitialDelay", "Decay",    "RoomSize", "Diffusion",
                            "HPF",        "LPF",          "HiRatio",  "LowRatio", "LowFreq"};
  // The same ten names in another order; the lists are compared entry by entry, so a readout made
  // at another moment fails even when its place on the panel is right.
  const QStringList later = {"InitialDelay", "Diffusion",  "HPF",   "LPF",     "HiRatio",
                             "LowRatio",     "LowFreq",    "ReverbTime", "Decay", "RoomSize"};
  for (ReverbKind kind : reverbeditor::kReverbKinds) {
    auto w = make(kind);
    // For the hall this is "largeHallParam", 14 characters, so cutting it off
    // "largeHallParamDecay" leaves "Decay" and one list can serve more than one kind.
    const QString prefix = QLatin1String(reverbeditor::formInfo(kind).prefix) + "Param";
    QStringList made;
    // children() holds the direct children in the order they were added, which is what makes the
    // order of creation visible. Qt changes that order when a child widget is raised or lowered,
    // so such a call on a readout would show up here too.
    for (QObject* child : w->widget(Role::kParamFrame)->children())
      if (child->inherits("CTextSlider")) made << child->objectName().mid(prefix.size());
    EXPECT_EQ(made, kind == ReverbKind::kHall ? hall : later) << prefix.toStdString();
  }
}

// The names are matched letter for letter, so "warmRoomDecZomTgl" has to stay spelt this way in
// both the form and the table. The meters hang on the window here, yet their places equal the
// hall's, because the page starts at (0, 0).
TEST_F(ReverbForm, RoomTree) {
  expectTree(ReverbKind::kRoom, {
      {"warmRoomPage", "QWidget", "", {0, 0, 530, 450}},
      {"warmRoomBG", "QFrame", "warmRoomPage", {0, 0, 530, 450}},
      {"warmRoomGraph", "CPixmapSwitcher", "warmRoomBG", {13, 30, 504, 372}},
      {"warmRoomReverbGraph", "CReverbGraph", "warmRoomGraph", {0, 0, 504, 372}},
      {"warmRoomZoomCtrlGroup", "QFrame", "warmRoomBG", {434, 373, 84, 29}},
      {"warmRoomZoomPDMenu", "CPullDownMenu", "warmRoomZoomCtrlGroup", {0, 14, 50, 15}},
      {"warmRoomDecZomTgl", "CToggleControl", "warmRoomZoomCtrlGroup", {67, 14, 17, 15}},
      {"warmRoomIncZoomTgl", "CToggleControl", "warmRoomZoomCtrlGroup", {50, 14, 17, 15}},
      {"warmRoomAutoZoomButton", "COnOffButton", "warmRoomZoomCtrlGroup", {0, 0, 84, 14}},
      {"warmRoomAnimMenu", "CAnimMenu", "warmRoomBG", {215, 24, 298, 92}},
      {"warmRoomOpenCloseLabel", "CPixmapSwitcher", "warmRoomBG", {215, 2, 296, 23}},
      {"warmRoomMixFader", "CFader", "warmRoomBG", {351, 425, 140, 20}},
      {"warmRoomAnimDial", "CToggleControl", "warmRoomBG", {513, 2, 15, 23}},
      {"warmRoomParams", "QFrame", "warmRoomPage", {215, 25, 298, 92}},
      {"warmRoomParamReverbTime", "CTextSlider", "warmRoomParams", {100, 7, 42, 9}},
      {"warmRoomParamInitialDelay", "CTextSlider", "warmRoomParams", {100, 22, 42, 9}},
      {"warmRoomParamDecay", "CTextSlider", "warmRoomParams", {100, 37, 42, 9}},
      {"warmRoomParamRoomSize", "CTextSlider", "warmRoomParams", {100, 52, 42, 9}},
      {"warmRoomParamDiffusion", "CTextSlider", "warmRoomParams", {100, 67, 42, 9}},
      {"warmRoomParamHPF", "CTextSlider", "warmRoomParams", {237, 7, 42, 9}},
      {"warmRoomParamLPF", "CTextSlider", "warmRoomParams", {237, 22, 42, 9}},
      {"warmRoomParamHiRatio", "CTextSlider", "warmRoomParams", {237, 37, 42, 9}},
      {"warmRoomParamLowRatio", "CTextSlider", "warmRoomParams", {237, 52, 42, 9}},
      {"warmRoomParamLowFreq", "CTextSlider", "warmRoomParams", {237, 67, 42, 9}},
      {"ZenthraRoomMeter_R", "CPixmapMeter", "", {102, 435, 156, 5}},
      {"ZenthraRoomMeter_L", "CPixmapMeter", "", {102, 430, 156, 5}},
  });
}

// The plate's background is 610 by 530, larger than the page of 530 by 450 that holds it and clips
// it. Pictures compares the background's size with the face picture's, so the two have to change
// together.
TEST_F(ReverbForm, PlateTree) {
  expectTree(ReverbKind::kPlate, {
      {"plate1Page", "QWidget", "", {0, 0, 530, 450}},
      {"plate1BG", "QFrame", "plate1Page", {0, 0, 610, 530}},
      {"plate1Graph", "CPixmapSwitcher", "plate1BG", {13, 30, 504, 372}},
      {"plate1ReverbGraph", "CReverbGraph", "plate1Graph", {0, 0, 504, 372}},
      {"plate1ZoomCtrlGroup", "QFrame", "plate1BG", {434, 373, 84, 29}},
      {"plate1ZoomPDMenu", "CPullDownMenu", "plate1ZoomCtrlGroup", {0, 14, 50, 15}},
      {"plate1DecZoomTgl", "CToggleControl", "plate1ZoomCtrlGroup", {67, 14, 17, 15}},
      {"plate1IncZoomTgl", "CToggleControl", "plate1ZoomCtrlGroup", {50, 14, 17, 15}},
      {"plate1AutoZoomButton", "COnOffButton", "plate1ZoomCtrlGroup", {0, 0, 84, 14}},
      {"plate1AnimMenu", "CAnimMenu", "plate1BG", {215, 24, 298, 92}},
      {"plate1OpenCloseLabel", "CPixmapSwitcher", "plate1BG", {215, 2, 296, 23}},
      {"plate1MixFader", "CFader", "plate1BG", {351, 425, 140, 20}},
      {"plate1AnimDial", "CToggleControl", "plate1BG", {513, 2, 15, 23}},
      {"plate1Params", "QFrame", "plate1Page", {215, 25, 298, 92}},
      {"plate1ParamReverbTime", "CTextSlider", "plate1Params", {100, 7, 42, 9}},
      {"plate1ParamInitialDelay", "CTextSlider", "plate1Params", {100, 22, 42, 9}},
      {"plate1ParamDecay", "CTextSlider", "plate1Params", {100, 37, 42, 9}},
      {"plate1ParamRoomSize", "CTextSlider", "plate1Params", {100, 52, 42, 9}},
      {"plate1ParamDiffusion", "CTextSlider", "plate1Params", {100, 67, 42, 9}},
      {"plate1ParamHPF", "CTextSlider", "plate1Params", {237, 7, 42, 9}},
      {"plate1ParamLPF", "CTextSlider", "plate1Params", {237, 22, 42, 9}},
      {"plate1ParamHiRatio", "CTextSlider", "plate1Params", {237, 37, 42, 9}},
      {"plate1ParamLowRatio", "CTextSlider", "plate1Params", {237, 52, 42, 9}},
      {"plate1ParamLowFreq", "CTextSlider", "plate1Params", {237, 67, 42, 9}},
      {"ZenthraPlateMeter_R", "CPixmapMeter", "", {102, 435, 156, 5}},
      {"ZenthraPlateMeter_L", "CPixmapMeter", "", {102, 430, 156, 5}},
  });
}

// The window itself and what differs between the three.
TEST_F(ReverbForm, WindowAndDifferences) {
  // One row per kind with the values that set it apart from the others; what the three have in
  // common is written out in the loop instead.
  const struct {
    ReverbKind kind;
    const char* name;
    const char* caption;
    CReverbGraph::revType graphType;
    QColor text;
    // An index into the zoom menu's entries, not a time: in the list that Pictures expects, 4 is
    // "4s", 1 is "1s" and 3 is "3s". It holds for the unbound form; opening an editor on a unit
    // can choose another.
    int zoom;
    const char* menuOff;
    const char* menuOn;
  } cases[] = {
      {ReverbKind::kHall, "reverbEffect", "Zenthra Hall", CReverbGraph::Large_Hall,
       QColor(220, 221, 215), 4, "ReverbDial4.png", "ReverbDial5.png"},
      {ReverbKind::kRoom, "reverbRoomEffect", "Zenthra Room", CReverbGraph::Warm_Room,
       QColor(0, 204, 255), 1, "ReverbDial2.png", "ReverbDial3.png"},
      {ReverbKind::kPlate, "reverbPlateEffect", "Zenthra Plate", CReverbGraph::Plate_1,
       QColor(255, 0, 0), 3, "ReverbDial1.png", "ReverbDial6.png"},
  };
  for (const auto& c : cases) {
    auto w = make(c.kind);
    EXPECT_EQ(w->objectName(), QLatin1String(c.name));
    EXPECT_EQ(w->windowTitle(), QLatin1String(c.caption));
    EXPECT_EQ(w->size(), QSize(530, 450)) << c.name;
    // Equal minimum and maximum sizes are what keep the user and the layout of a surrounding
    // window from resizing it.
    EXPECT_EQ(w->minimumSize(), QSize(530, 450)) << "a fixed size";
    EXPECT_EQ(w->maximumSize(), QSize(530, 450));
    EXPECT_TRUE(w->windowFlags() & Qt::WindowStaysOnTopHint) << "until the workspace takes it";
    // family() returns the name that was asked for, not the font found for it, so this also holds
    // on a machine without the font.
    EXPECT_EQ(w->font().family(), QStringLiteral("Meridane Dot Font 1"));
    EXPECT_EQ(w->font().pointSize(), 8);
    // Units count from 0, so an unbound form stands on the first one. The table ids expected in
    // AddressesAndReadouts are that unit's as well.
    EXPECT_EQ(w->property("effectUnitId"), QVariant(0));
    EXPECT_EQ(w->graph()->reverbType(), c.graphType) << c.name;
    // Graph, menu and grid each keep a zoom of their own, and the constructor has to leave all
    // three on the same one.
    EXPECT_EQ(w->graph()->zoom(), c.zoom) << c.name;
    EXPECT_EQ(w->widgetAs<CPullDownMenu>(Role::kZoomMenu)->currentImage(), c.zoom);
    EXPECT_EQ(w->widgetAs<CPixmapSwitcher>(Role::kGraphFrame)->getCurrentImageID(), c.zoom);
    for (const reverbeditor::ReadoutRow& row : reverbeditor::readoutRows()) {
      const QWidget* readout = w->widget(reverbeditor::readoutName(c.kind, row));
      EXPECT_EQ(readout->palette().color(QPalette::WindowText), c.text) << row.name;
      EXPECT_EQ(readout->palette().color(QPalette::Window), QColor(0, 0, 0)) << row.name;
    }
    QStringList menuImages;
    // The off and on pictures alternate seven times, 14 names in all; the order counts, as the
    // joined string is compared whole.
    for (int n = 0; n < 7; ++n) menuImages << QLatin1String(c.menuOff) << QLatin1String(c.menuOn);
    EXPECT_EQ(w->widget(Role::kMenuButton)->property("imageList").toString(),
              menuImages.join(QLatin1Char(';')));
    // Constructed with a name, the window keeps it.
    EXPECT_EQ(reverbEffect(nullptr, "named").objectName(), QStringLiteral("named"));
  }
}

// The named addresses and the readouts' texts: a plain number for the decay, the room size and
// the diffusion; the console's display text of the others.
TEST_F(ReverbForm, AddressesAndReadouts) {
  // What each readout is tied to, found by the last part of its object name and the same for all
  // three kinds.
  const struct {
    const char* readout;
    const char* address;
    bool plain;
    // The parameter's number less one: kEffectParam10 has slot 9. For the plain readouts it is
    // given for completeness and not compared.
    int slot;
  } readouts[] = {
      {"ReverbTime", "FEkEffect/kEffectParam1", false, 0},
      {"InitialDelay", "FEkEffect/kEffectParam2", false, 1},
      {"Decay", "FEkEffect/kEffectParam7", true, 6},
      {"RoomSize", "FEkEffect/kEffectParam6", true, 5},
      {"Diffusion", "FEkEffect/kEffectParam5", true, 4},
      {"HPF", "FEkEffect/kEffectParam9", false, 8},
      {"LPF", "FEkEffect/kEffectParam10", false, 9},
      {"HiRatio", "FEkEffect/kEffectParam3", false, 2},
      {"LowRatio", "FEkEffect/kEffectParam4", false, 3},
      {"LowFreq", "FEkEffect/kEffectParam8", false, 7},
  };
  for (ReverbKind kind : reverbeditor::kReverbKinds) {
    auto w = make(kind);
    const QString prefix = QLatin1String(reverbeditor::formInfo(kind).prefix);
    for (const auto& r : readouts) {
      // The cast gives null both for a missing widget and for one of another class, so the ASSERT
      // below covers the two cases together.
      auto* s = qobject_cast<CTextSlider*>(w->widget(prefix + "Param" + QLatin1String(r.readout)));
      ASSERT_NE(s, nullptr) << r.readout;
      EXPECT_EQ(s->namedAddress(), QLatin1String(r.address)) << r.readout;
      EXPECT_EQ(s->pageStep(), 441) << r.readout;
      // A readout takes its text either from a display table or from its own number format, and
      // the branches below check the settings of the way it uses.
      EXPECT_EQ(s->useTableId(), !r.plain) << r.readout;
      if (r.plain) {
        // No decimals, padded to three characters: a value of 28 is shown as " 28", the text the
        // bound editor's test expects for the room size.
        EXPECT_EQ(s->formatLabel(), QStringLiteral("%3.0f")) << r.readout;
        EXPECT_EQ(s->valueLabel(), QString()) << r.readout;
        EXPECT_EQ(s->rangeDiv(), 1) << r.readout;
      } else {
        // The slot is added to the start of the unit's display texts, so the LPF in slot 9 has
        // 0x1009. In an editor opened on unit 2 the ids are expected 512 higher.
        EXPECT_EQ(s->tableId(), 0x1000 + r.slot) << r.readout << ": the effect display of unit 0";
      }
    }
    // The zoom and panel controls have an empty address because they change the window's view and
    // stand for no console value. The graph's address stops at the slash, naming the element and
    // no single parameter.
    const struct {
      Role role;
      const char* address;
    } others[] = {{Role::kGraph, "FEkEffect/"},
                  {Role::kMixFader, "FEkEffect/kEffectMix"},
                  {Role::kLeftMeter, "FEkMeterEffectRaw/kMeterOut1"},
                  {Role::kRightMeter, "FEkMeterEffectRaw/kMeterOut2"},
                  {Role::kZoomMenu, ""},
                  {Role::kPlusButton, ""},
                  {Role::kMinusButton, ""},
                  {Role::kAutoZoomButton, ""},
                  {Role::kMenuButton, ""}};
    // A role added to this table has to name a widget that derives from TMemProxy, as the result
    // of the cast is used directly.
    for (const auto& o : others)
      EXPECT_EQ(dynamic_cast<TMemProxy*>(w->widget(o.role))->namedAddress(),
                QLatin1String(o.address))
          << reverbeditor::objectName(kind, o.role).toStdString();
  }
}

// The pictures each widget shows, by the reverb's word in their names; the window writes its
// captions (and the fader's slot) only where its readouts, fader and meters lie.
TEST_F(ReverbForm, Pictures) {
  for (ReverbKind kind : reverbeditor::kReverbKinds) {
    auto w = make(kind);
    const QString word = QLatin1String(reverbeditor::formInfo(kind).word);
    const auto list = [&](Role role) { return w->widget(role)->property("imageList").toString(); };
    // Reads a picture held as a pixmap property. A property name the widget doesn't have gives a
    // null image, which does not equal a loaded picture.
    const auto image = [&](Role role, const char* property) {
      return w->widget(role)->property(property).value<QPixmap>().toImage();
    };
    // The zoom index picks the grid, counted from 0, while the file names count from 1: zoom 4
    // shows ReverbGrid5.png.
    EXPECT_EQ(list(Role::kGraphFrame),
              QStringLiteral("ReverbGrid1.png;ReverbGrid2.png;ReverbGrid3.png;ReverbGrid4.png;"
                             "ReverbGrid5.png;ReverbGrid6.png;ReverbGrid7.png;ReverbGrid8.png;"
                             "ReverbGrid9.png"));
    EXPECT_EQ(list(Role::kZoomMenu), QStringLiteral("Reverb%1ZoomText.png").arg(word));
    // Nine entries for the nine grids above, in the same order: index 6 is "10s" and goes with
    // ReverbGrid7.png. An entry added to one list needs its partner in the other.
    EXPECT_EQ(w->widget(Role::kZoomMenu)->property("menuItemList").toString(),
              QStringLiteral("500ms;1s;2s;3s;4s;5s;10s;25s;50s"));
    // arg() replaces each %1 in the string, so a single word fills both file names. The on picture
    // comes first in the list.
    EXPECT_EQ(list(Role::kPlusButton),
              QStringLiteral("Reverb%1ZoomPlusOn.png;Reverb%1ZoomPlusOff.png").arg(word));
    EXPECT_EQ(list(Role::kMinusButton),
              QStringLiteral("Reverb%1ZoomMinusOn.png;Reverb%1ZoomMinusOff.png").arg(word));
    // Indexed by the panel's state, as the editor tests read it from the tab: 0 closed, 1 opening,
    // 2 open, 3 closing. A closed panel offers to open; the other three states share the close
    // label.
    EXPECT_EQ(list(Role::kOpenCloseLabel),
              QStringLiteral("Reverb%1OpenLabel.png;Reverb%1CloseLabel.png;Reverb%1CloseLabel.png;"
                             "Reverb%1CloseLabel.png")
                  .arg(word));
    for (Role meter : {Role::kLeftMeter, Role::kRightMeter}) {
      EXPECT_EQ(list(meter), QStringLiteral("ZenthraMeter.png"));
      EXPECT_EQ(w->widget(meter)->property("boundList").toString(), QString());
      EXPECT_EQ(w->widget(meter)->property("nSubImages").toInt(), 51);
    }
    for (Role role : {Role::kGraphFrame, Role::kZoomMenu, Role::kPlusButton, Role::kMinusButton,
                      Role::kOpenCloseLabel, Role::kMenuButton, Role::kLeftMeter})
      EXPECT_EQ(w->widget(role)->property("pathPrefix").toString(), QStringLiteral("images/"));
    EXPECT_EQ(image(Role::kAutoZoomButton, "offState"),
              picture(QStringLiteral("Reverb%1AZOff.png").arg(word)));
    EXPECT_EQ(image(Role::kAutoZoomButton, "onState"),
              picture(QStringLiteral("Reverb%1AZOn.png").arg(word)));
    // While the key is held it already shows its on picture; there is no third one.
    EXPECT_EQ(image(Role::kAutoZoomButton, "trackingState"),
              picture(QStringLiteral("Reverb%1AZOn.png").arg(word)));
    EXPECT_EQ(image(Role::kMenuAnimation, "closeImage"),
              picture(QStringLiteral("Reverb%1ParamsClose.png").arg(word)));
    // In this name and the slider's below the word comes last, not after "Reverb" as in the
    // others.
    EXPECT_EQ(image(Role::kMenuAnimation, "moveImage"),
              picture(QStringLiteral("ReverbParamsMove%1.png").arg(word)));
    EXPECT_EQ(image(Role::kMixFader, "thumbImage"),
              picture(QStringLiteral("ReverbSlider%1.png").arg(word)));

    // The face: its own picture but for the bottom band of the fader's slot and the captions.
    const QImage face = picture(QStringLiteral("ReverbBack_%1.png").arg(word));
    // Checked first because differencesOutside() answers -1 for unequal sizes, which would not
    // tell what is wrong.
    EXPECT_EQ(face.size(), w->widget(Role::kBackground)->size());
    // Columns 30 to 499 and rows 420 to 449. That takes in the fader (351 to 490, 425 to 444), the
    // meters (102 to 257, 430 to 439) and the words to the left of both.
    EXPECT_EQ(differencesOutside(backgroundOf(*w->widget(Role::kBackground)), face,
                                 {QRect(30, 420, 470, 30)}),
              0)
        << word.toStdString();
    // The check before this would also pass if the window drew nothing at all, so something has to
    // differ.
    EXPECT_NE(backgroundOf(*w->widget(Role::kBackground)), face) << "with the window's marks";
    // "MIX" and "OUTPUT" stand on one line: the fader's height and the meter pair's share their
    // middle.
    const QImage marked = backgroundOf(*w->widget(Role::kBackground)).convertToFormat(QImage::Format_RGB32);
    const QImage plain = face.convertToFormat(QImage::Format_RGB32);
    // Lists the rows in which the window has drawn something between two columns, the right one
    // excluded. The break enters a row once however many of its pixels differ, so two words can be
    // compared by the rows they fill.
    const auto rows = [&](int left, int right) {
      QList<int> found;
      for (int y = 415; y < plain.height(); ++y)
        for (int x = left; x < right; ++x)
          if (marked.pixel(x, y) != plain.pixel(x, y)) {
            found << y;
            break;
          }
      return found;
    };
    const QRect fader = w->widget(Role::kMixFader)->geometry();
    // With the fader at 351 this searches columns 289 to 346, the space for "MIX", and stops short
    // of the fader's own slot. The line below searches 40 to 97, ending before the meters at 102.
    const QList<int> mix = rows(fader.left() - 62, fader.left() - 4);
    const QList<int> output = rows(40, 98);
    // Two empty lists would be equal, so a missing caption has to be caught before the comparison.
    ASSERT_FALSE(mix.isEmpty()) << word.toStdString();
    // The same rows from top to bottom mean one line and one height. The fader spans 425 to 445
    // and the pair of meters 430 to 440, so both have their middle at 435.
    EXPECT_EQ(output, mix) << word.toStdString();
    // The panel: its picture but left of each readout, where the readout's caption goes.
    QList<QRect> captions;
    // The 96 pixels that end where the readout begins, as high as the readout: for one at (100, 7)
    // columns 4 to 99 and rows 7 to 15. The area under the readout itself is not freed and must
    // match the picture.
    for (const reverbeditor::ReadoutRow& row : reverbeditor::readoutRows())
      captions << QRect(row.x - 96, row.y, 96, 9);
    const QImage panel = picture(QStringLiteral("Reverb%1ParamsOpen.png").arg(word));
    EXPECT_EQ(differencesOutside(backgroundOf(*w->widget(Role::kParamFrame)), panel, captions), 0);
    EXPECT_NE(backgroundOf(*w->widget(Role::kParamFrame)), panel) << "with the captions";
  }
}

// The nine connections, each seen at its receiver when its sender's signal is emitted.
TEST_F(ReverbForm, Connections) {
  for (ReverbKind kind : reverbeditor::kReverbKinds) {
    auto w = make(kind);
    auto* menu = w->widgetAs<CPullDownMenu>(Role::kZoomMenu);
    auto* grid = w->widgetAs<CPixmapSwitcher>(Role::kGraphFrame);
    auto* anim = w->widgetAs<CAnimMenu>(Role::kMenuAnimation);
    auto* label = w->widgetAs<CPixmapSwitcher>(Role::kOpenCloseLabel);
    // Its state is read with isHidden(), which tells whether the frame itself was hidden. The
    // window is not shown in this test, and isVisible() would be false for a child of it in either
    // case.
    QWidget* params = w->widget(Role::kParamFrame);
    CReverbGraph* graph = w->graph();
    // Invoking a signal through the meta-object emits it without the sender's own state changing,
    // so what the receiver shows comes from the connection. The ASSERT leaves only this lambda,
    // and the test goes on to the link's own check.
    const auto emitFrom = [&](Role role, const char* signal, QGenericArgument arg = {}) {
      ASSERT_TRUE(QMetaObject::invokeMethod(w->widget(role), signal, Qt::DirectConnection, arg))
          << signal;
    };
    // Ten rows for nine connections, since showing and hiding the panel go through the same one.
    // The zooms sent to the grid and the graph, 6 and 2, are not the start value of any kind (4, 1
    // and 3), so an unconnected receiver can't pass by chance.
    const struct {
      const char* what;
      std::function<void()> act;
      std::function<bool()> seen;
    } links[] = {
        {"zoom menu to grid", [&] { emitFrom(Role::kZoomMenu, "valueChanged", Q_ARG(int, 6)); },
         [&] { return grid->getCurrentImageID() == 6; }},
        {"zoom menu to graph", [&] { emitFrom(Role::kZoomMenu, "valueChanged", Q_ARG(int, 2)); },
         [&] { return graph->zoom() == 2; }},
        {"minus key to the next entry",
         [&] {
           // Starts from the middle of the entries 0 to 8, since the keys stop at the ends. Minus
           // goes to the longer span, from 4 to 5.
           menu->indexChanged(4);
           emitFrom(Role::kMinusButton, "pushed");
         },
         [&] { return menu->currentImage() == 5; }},
        {"plus key to the entry before",
         [&] {
           // Set again because the row before left the menu on 5; from 4, plus goes to the shorter
           // span at 3.
           menu->indexChanged(4);
           emitFrom(Role::kPlusButton, "pushed");
         },
         [&] { return menu->currentImage() == 3; }},
        {"graph's zoom to the menu", [&] { emitFrom(Role::kGraph, "zoomUpdated", Q_ARG(int, 7)); },
         [&] { return menu->currentImage() == 7; }},
        {"auto-zoom key to the graph",
         [&] { emitFrom(Role::kAutoZoomButton, "toggled", Q_ARG(bool, true)); },
         [&] { return graph->autoZoom(); }},
        {"menu key to the panel's movement", [&] { emitFrom(Role::kMenuButton, "pushed"); },
         [&] { return anim->animating(); }},
        {"panel's state to the tab",
         [&] {
           // The tab may already show the open state, so it is first put on another picture;
           // reaching 2 then needs the signal.
           label->setCurrentImage(1);
           // The type inside Q_ARG is matched by its name against the signal's signature, so the
           // enum has to be written with its class.
           emitFrom(Role::kMenuAnimation, "stateChanged",
                    Q_ARG(CAnimMenu::AnimWindowStatus, CAnimMenu::kOpen));
         },
         [&] { return label->getCurrentImageID() == 2; }},
        {"panel shown", [&] { emitFrom(Role::kMenuAnimation, "showMenu", Q_ARG(bool, true)); },
         [&] { return !params->isHidden(); }},
        {"panel hidden", [&] { emitFrom(Role::kMenuAnimation, "showMenu", Q_ARG(bool, false)); },
         [&] { return params->isHidden(); }},
    };
    // The rows run in table order on one window and carry their effects along. The panel is shown
    // before it is hidden, so the last row sees a real change.
    for (const auto& link : links) {
      // No event loop runs between the two steps: the connections are expected to have delivered
      // by the time the signal's call returns.
      link.act();
      EXPECT_TRUE(link.seen()) << link.what;
    }
  }
}

}  // namespace
}  // namespace unittest
