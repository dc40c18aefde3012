// The room editor opened as the module opens it (the memory API's window command, in a
// workspace, online with the simulated console): its form, its fields' texts, what its
// postInitialize makes, the mark slots, the live view and its look.
#include "room_editor_fixture.h"

#include "mark_button.h"
#include "position_view.h"
#include "room_automation.h"
#include "room_er_rows.h"
#include "wall_graph.h"

#include <effectcontrols/edit_slider.h>
#include <effectcontrols/on_off_button_images.h>

#include <memapi/notifiers.h>

#include <windowlook/window_look.h>

#include <QDir>
#include <QEnterEvent>
#include <QSignalSpy>
#include <QTest>
#include <QPainter>
#include <QTimer>

#include <set>

namespace roomtest {
namespace {

class RoomEditor : public RoomEditorFixture {
 protected:
  // The pointer onto or off a mark button, as the toolkit tells it.
  static void enter(QWidget* w) {
    QEnterEvent e(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(w, &e);
  }
  static void leave(QWidget* w) {
    QEvent e(QEvent::Leave);
    QApplication::sendEvent(w, &e);
  }
  // The widgets of the form's table: every named descendant but the ones the controls make
  // for themselves.
  static std::vector<QWidget*> rowWidgets(const RoomER& w) {
    std::vector<QWidget*> out;
    for (QWidget* c : w.findChildren<QWidget*>())
      if (c->property(widgets::kFormGeometryProperty).isValid()) out.push_back(c);
    return out;
  }
  static QString fieldText(const RoomER& w, const char* name) {
    auto* f = w.widgetAs<CEditSlider>(name);
    return f ? f->valueText() : QStringLiteral("no field");
  }
  // The user double-clicks a field, types text and presses Return.
  static void type(RoomER& w, const char* name, const QString& text) {
    auto* f = w.widgetAs<CEditSlider>(name);
    ASSERT_NE(f, nullptr) << name;
    QTest::mouseClick(f, Qt::LeftButton, {}, QPoint(5, 6));
    QTest::mouseDClick(f, Qt::LeftButton, {}, QPoint(5, 6));
    ASSERT_TRUE(f->isEditing()) << name;
    f->editor()->selectAll();
    QTest::keyClicks(f->editor(), text);
    QTest::keyClick(f->editor(), Qt::Key_Return);
    ASSERT_FALSE(f->isEditing()) << name;
  }
};

// The form as the window command opens it: the 100 widgets of its table with their classes and
// places, each bound control on the unit's parameter.
TEST_F(RoomEditor, OpensWithItsWidgetsBoundToTheUnit) {
  RoomER* w = openOn(kUnit);
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->buildProblems().isEmpty())
      << w->buildProblems().join(QLatin1Char('\n')).toStdString();
  EXPECT_EQ(w->size(), QSize(867, 387));
  EXPECT_EQ(w->property("effectUnitId").toInt(), kUnit);
  EXPECT_TRUE(w->windowTitle().startsWith(QStringLiteral("RoomER [Unit 3]")))
      << w->windowTitle().toStdString();
  const auto rows = rowWidgets(*w);
  EXPECT_EQ(rows.size(), 100u);
  std::set<QString> names;
  for (QWidget* c : rows) names.insert(c->objectName());
  EXPECT_EQ(names.size(), 100u) << "every name once";

  struct Place {
    const char* name;
    const char* cls;
    const char* parent;
    QRect rect;
  };
  const Place places[] = {
      {"RoomERPositionView", "CRoomERPositionView", "background", {0, 0, 321, 323}},
      {"WallCharacterGraph", "CWallCharacterGraph", "background", {532, 63, 116, 114}},
      {"Mark1", "CPositionMarkButton", "background", {55, 340, 25, 25}},
      {"Mark10", "CPositionMarkButton", "background", {298, 340, 25, 25}},
      {"MarkStore", "COnOffButtonImages", "background", {11, 343, 41, 18}},
      {"ScaleFader", "CFaderImages", "background", {359, 57, 31, 188}},
      {"SourceDirectionCharacteristicsOMNI",
       "CRadioButtonImages",
       "SourceDirectionCharacteristicsGroup",
       {3, 2, 31, 18}},
      {"LisDirectionModeLis", "CRadioButtonImages", "LisDirectionModeGroup", {67, 9, 31, 18}},
      {"AutomationAssignOff", "CRadioButtonImages", "AutomationAssignGroup", {71, 10, 31, 18}},
      {"DivRDial", "CDialHighPrecision", "SurroundPanel", {74, 71, 23, 23}},
      {"DivFEdit", "CEditSlider", "SurroundPanel", {19, 102, 26, 12}},
      {"SourceFR", "CEditPan", "background", {472, 84, 32, 12}},
      {"Key1Capture", "COnOffButtonImages", "background", {728, 178, 17, 17}},
      {"CurrentF", "CShowDigit", "background", {823, 27, 11, 9}},
      {"Key2DeltaM", "CEditDigit", "background", {773, 213, 19, 12}},
      {"EndF", "CEditDigit", "background", {818, 285, 20, 12}},
      {"Play", "CRadioButtonImages", "AutoStartGroup", {68, 6, 31, 18}},
  };
  EXPECT_EQ(w->widget(QStringLiteral("background"))->parentWidget(), w);
  EXPECT_EQ(w->widget(QStringLiteral("background"))->geometry(), QRect(0, 0, 867, 387));
  for (const Place& p : places) {
    QWidget* c = w->widget(QLatin1String(p.name));
    ASSERT_NE(c, nullptr) << p.name;
    EXPECT_TRUE(c->inherits(p.cls)) << p.name;
    EXPECT_EQ(c->parentWidget()->objectName(), QLatin1String(p.parent)) << p.name;
    EXPECT_EQ(c->geometry(), p.rect) << p.name;
  }
  // Later widgets lie above earlier ones: the view above the graph, the marks above the view.
  const QObjectList& order = w->widget(QStringLiteral("background"))->children();
  EXPECT_LT(order.indexOf(w->wallGraph()), order.indexOf(w->positionView()));
  EXPECT_LT(order.indexOf(w->positionView()), order.indexOf(w->markButton(1)));

  struct Bound {
    const char* widget;
    int n;  // kEffectParamN
  };
  const Bound bound[] = {{"SourceLR", 1},    {"SourceDeg", 3}, {"ScaleFader", 9},
                         {"AspectEdit", 10}, {"LPF", 12},      {"DelayButton", 15},
                         {"RTZ", 17},        {"DivRDial", 26}, {"SurroundLink", 27}};
  for (const Bound& b : bound) {
    auto* proxy = dynamic_cast<TMemProxy*>(w->widget(QLatin1String(b.widget)));
    ASSERT_NE(proxy, nullptr) << b.widget;
    EXPECT_TRUE(proxy->memAPIReady()) << b.widget;
    EXPECT_EQ(proxy->globalIndex(), mem::kEffect) << b.widget;
    EXPECT_EQ(proxy->param(), mem::kEffectParam1 + b.n - 1) << b.widget;
    EXPECT_EQ(proxy->channel(), kUnit) << b.widget;
  }
  EXPECT_TRUE(w->positionView()->memAPIReady());
  EXPECT_TRUE(w->wallGraph()->memAPIReady());
}

// The fields show and take their values through the room's scaling and texts; what the user
// types is limited to the field's range.
TEST_F(RoomEditor, FieldsShowAndTakeTheirScaledValues) {
  RoomER* w = openOn(kUnit);
  ASSERT_NE(w, nullptr);
  struct Shown {
    int param;
    long value;
    const char* field;
    const char* text;
  };
  const Shown shown[] = {{24, 0, "ScaleEdit", "4.0"},     {24, 260, "ScaleEdit", "30.0"},
                         {18, 0, "SourceDeg", "-180"},    {18, 359, "SourceDeg", "179"},
                         {25, 31, "AspectEdit", "1.1/1"}, {27, 101, "LPF", "THRU"},
                         {27, 52, "LPF", "1.00k"}};
  for (const Shown& s : shown) {
    editEffect(s.param, s.value);
    delivered();
    EXPECT_EQ(fieldText(*w, s.field), QLatin1String(s.text)) << s.field << " " << s.value;
  }
  struct Typed {
    const char* field;
    const char* text;
    int param;
    long value;
  };
  const Typed typed[] = {{"ScaleEdit", "10.0", 24, 60}, {"SourceDeg", "0", 18, 180},
                         {"AspectEdit", "1/5", 25, 0},  {"AspectEdit", "1/3.8", 25, 2},
                         {"LPF", "1.03k", 27, 53},      {"LPF", "abc", 27, 53}};
  for (const Typed& t : typed) {
    type(*w, t.field, QLatin1String(t.text));
    delivered();
    EXPECT_EQ(effectValue(t.param), t.value) << t.field << " " << t.text;
  }
  EXPECT_EQ(fieldText(*w, "ScaleEdit"), QStringLiteral("10.0"));
  EXPECT_EQ(consoleValue(mem::kEffect, 24, kUnit), 60) << "sent to the console";

  // Every scale value's text reads back as the value.
  auto* scale = w->widgetAs<CEditSlider>("ScaleEdit");
  for (int v = 0; v <= 260; ++v) {
    scale->setValue(v);
    QString text = scale->valueText();
    EXPECT_EQ(scale->valueParse(text), v) << text.toStdString();
  }
}

// The unit's state decides the form: unusable greys it, usable again restores it, another effect
// type closes it.
TEST_F(RoomEditor, GreysWhileTheUnitIsUnusableAndClosesForAnotherType) {
  QPointer<RoomER> w = openOn(kUnit);
  ASSERT_NE(w.data(), nullptr);
  ASSERT_FALSE(w->greyed());
  editEffect(mem::kEffectUtility, 0);
  delivered();
  EXPECT_TRUE(w->greyed());
  EXPECT_FALSE(w->positionView()->isVisible());
  editEffect(mem::kEffectUtility, 1);
  delivered();
  EXPECT_FALSE(w->greyed());
  EXPECT_TRUE(w->positionView()->isVisible());
  sceneEffect(mem::kEffectType, 0x3F);
  w->effectChanged();
  pump();
  EXPECT_TRUE(w.isNull()) << "closed";
}

TEST_F(RoomEditor, FrameRateOfTheTimeReference) {
  RoomER unbound;
  EXPECT_EQ(unbound.getTimeRefFrames(), 30) << "no memory API";
  RoomER* w = openOn(kUnit);
  ASSERT_NE(w, nullptr);
  const std::pair<int, int> cases[] = {{4, 25}, {5, 24}, {0, 30}, {1, 30},
                                       {2, 30}, {3, 30}, {6, 30}};
  for (auto [code, fps] : cases) {
    sceneStores(mem::kSetupTimeReference, mem::kTimeRefFrames, 0, code);
    EXPECT_EQ(w->getTimeRefFrames(), fps) << "code " << code;
  }
}

// postInitialize makes its notifiers once: the surround mode's and the 24 bus assignments'; a
// second call with the same memory API adds none. The mark buttons start with the store's marks.
TEST_F(RoomEditor, PostInitializeFollowsTheSurroundBusesOnceAndFillsTheMarks) {
  m_positionMark.setMark(0, 10, 20);
  m_positionMark.setMark(9, 1, 2);
  m_positionMark.setMark(9, 3, 4);
  RoomER* w = openOn(kUnit);
  ASSERT_NE(w, nullptr);
  auto busNotifiers = [&] {
    int n = 0;
    for (auto* notifier : w->findChildren<CSimpleNotifier*>())
      if (notifier->namedAddress().contains(QStringLiteral("BusAssign"))) ++n;
    return n;
  };
  EXPECT_EQ(busNotifiers(), 24);
  const int all = int(w->findChildren<CSimpleNotifier*>().size());
  w->postInitialize(*api);
  EXPECT_EQ(busNotifiers(), 24);
  EXPECT_EQ(int(w->findChildren<CSimpleNotifier*>().size()), all);

  const int counts[RoomER::kMarkButtons] = {1, 0, 0, 0, 0, 0, 0, 0, 0, 2};
  for (int n = 1; n <= RoomER::kMarkButtons; ++n)
    EXPECT_EQ(w->markButton(n)->pointCount(), counts[n - 1]) << "Mark" << n;
  // An editor opened later sees the same marks.
  RoomER* other = openOn(1);
  ASSERT_NE(other, nullptr);
  EXPECT_EQ(other->markButton(10)->pointCount(), 2);
  EXPECT_EQ(other->markButton(1)->pointCount(), 1);
}

// Store mode blinks all ten buttons together; picking Mark3 stores the view's selection there,
// switches the button on and ends store mode; another editor's Mark3 follows.
TEST_F(RoomEditor, StoreModeBlinksAndStoresTheSelection) {
  RoomER::setMarkBlinkMs(20);
  RoomER* w = openOn(kUnit);
  RoomER* other = openOn(1);
  ASSERT_NE(w, nullptr);
  ASSERT_NE(other, nullptr);
  w->markStore()->setOn(true);
  EXPECT_TRUE(w->blinkTimer()->isActive());
  EXPECT_EQ(w->blinkTimer()->interval(), 20);
  for (int n = 1; n <= RoomER::kMarkButtons; ++n) {
    EXPECT_TRUE(w->markButton(n)->blinkMode()) << n;
    EXPECT_TRUE(w->markButton(n)->lightOn()) << n;
  }
  EXPECT_TRUE(runUntil([&] { return !w->markButton(1)->lightOn(); }, 1000)) << "the light goes out";
  for (int n = 1; n <= RoomER::kMarkButtons; ++n) EXPECT_FALSE(w->markButton(n)->lightOn()) << n;
  EXPECT_TRUE(runUntil([&] { return w->markButton(7)->lightOn(); }, 1000)) << "and on again";

  // In store mode the pointer over a button shows nothing.
  enter(w->markButton(5));
  EXPECT_FALSE(w->positionView()->isMarkHighlighted(4));
  EXPECT_FALSE(w->positionView()->isMarkLit(4));
  leave(w->markButton(5));

  CRoomERPositionView* view = w->positionView();
  view->model().setSelected(CRoomERPositionView::ViewKey2, true);
  view->model().setSelected(CRoomERPositionView::ViewListener, true);
  QTest::mouseClick(w->markButton(3), Qt::LeftButton, {}, QPoint(12, 12));
  ASSERT_TRUE(runUntil([&] { return !w->markStore()->isOn(); }, 1000));
  EXPECT_EQ(m_positionMark.getMarkCount(2), 2);
  EXPECT_EQ(m_positionMark.getMarkLR(2, 0), 63) << "the listener first";
  EXPECT_EQ(m_positionMark.getMarkLR(2, 1), 92);
  EXPECT_EQ(w->markButton(3)->pointCount(), 2) << "two dots";
  EXPECT_TRUE(w->markButton(3)->isOn());
  EXPECT_FALSE(w->blinkTimer()->isActive());
  for (int n = 1; n <= RoomER::kMarkButtons; ++n) {
    EXPECT_FALSE(w->markButton(n)->blinkMode()) << n;
    EXPECT_FALSE(w->markButton(n)->lightOn()) << n;
  }
  EXPECT_EQ(other->markButton(3)->pointCount(), 2) << "the other editor's button follows";
  EXPECT_FALSE(other->markButton(3)->isOn()) << "but is not switched on";
  // Once the pointer leaves the button, the new mark shows lit in the view.
  enter(w->markButton(3));
  EXPECT_TRUE(view->isMarkHighlighted(2));
  leave(w->markButton(3));
  EXPECT_TRUE(view->isMarkLit(2));
  EXPECT_FALSE(view->isMarkHighlighted(2));
}

// Outside store mode: on shows the mark, off hides it, the pointer highlights it; switched off
// under the pointer it stays highlighted until the pointer leaves.
TEST_F(RoomEditor, MarkButtonsShowAndHighlightTheirMarks) {
  m_positionMark.setMark(4, 30, 40);
  RoomER* w = openOn(kUnit);
  ASSERT_NE(w, nullptr);
  CRoomERPositionView* view = w->positionView();
  CPositionMarkButton* button = w->markButton(5);
  struct Step {
    const char* what;
    std::function<void()> act;
    bool lit, highlighted;
  };
  const Step steps[] = {
      {"switched on", [&] { button->setOn(true); }, true, false},
      {"pointer over", [&] { enter(button); }, true, true},
      {"pointer away", [&] { leave(button); }, true, false},
      {"pointer over again", [&] { enter(button); }, true, true},
      {"switched off under the pointer", [&] { button->setOn(false); }, true, true},
      {"pointer away from the off button", [&] { leave(button); }, false, false},
  };
  for (const Step& s : steps) {
    s.act();
    EXPECT_EQ(view->isMarkLit(4), s.lit) << s.what;
    EXPECT_EQ(view->isMarkHighlighted(4), s.highlighted) << s.what;
  }
}

// The source dragged in the view reaches the console's unit; the console's change moves it in
// the view; offline the capture keys are disabled.
TEST_F(RoomEditor, LiveWithTheConsole) {
  sceneEffect(20, 100);  // the listener out of the way
  RoomER* w = openOn(kUnit);
  ASSERT_NE(w, nullptr);
  consolePresent();
  page->window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(page->window.get()));
  CRoomERPositionView* view = w->positionView();
  auto at = [](int x, int y) { return QPoint(x + 1, y + 3); };
  QTest::mousePress(view, Qt::LeftButton, {}, at(161, 161));
  for (int x = 165, y = 159; x <= 201; x += 4, y = std::max(141, y - 2))
    QTest::mouseMove(view, at(x, y));
  QTest::mouseMove(view, at(201, 141));
  QTest::mouseRelease(view, Qt::LeftButton, {}, at(201, 141));
  delivered();
  EXPECT_EQ(effectValue(16), 83);
  EXPECT_EQ(consoleValue(mem::kEffect, 16, kUnit), 83);
  EXPECT_EQ(consoleValue(mem::kEffect, 17, kUnit), 73);

  const int before = view->model().pixX[size_t(CRoomERPositionView::ViewSource)];
  consoleSets(mem::kEffect, 16, kUnit, 20);
  EXPECT_EQ(effectValue(16), 20);
  EXPECT_LT(view->model().pixX[size_t(CRoomERPositionView::ViewSource)], before) << "moved left";
  EXPECT_EQ(w->widgetAs<CEditSlider>("SourceLR")->value(), 20);

  const char* keys[] = {"StartCapture", "Key1Capture", "Key2Capture", "EndCapture"};
  for (const char* k : keys) EXPECT_TRUE(w->widgetAs<COnOffButtonImages>(k)->isEnabled()) << k;
  api->setOnline(false);
  pump();
  for (const char* k : keys) EXPECT_FALSE(w->widgetAs<COnOffButtonImages>(k)->isEnabled()) << k;
}

// The whole editor, written to a picture and walked by the window-look check.
TEST_F(RoomEditor, LooksRight) {
  m_positionMark.setMark(0, 20, 100);
  m_positionMark.setMark(0, 100, 30);
  RoomER* w = openOn(kUnit);
  ASSERT_NE(w, nullptr);
  page->window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(page->window.get()));
  pump();
  QDir().mkpath(QStringLiteral(ROOM_PICTURES_DIR));
  EXPECT_TRUE(w->grab().save(QStringLiteral(ROOM_PICTURES_DIR "/room_editor.png")));
  const auto findings = windowlook::checkWindow(*w, QStringLiteral("room editor"));
  EXPECT_TRUE(findings.empty()) << windowlook::report(findings).toStdString();
}

}  // namespace
}  // namespace roomtest

namespace roomtest {
namespace {

class RoomEditorForm : public RoomEditorFixture {};

// The form's keys, radio values, ranges, digit places, pictures and refer lists as the table
// gives them.
TEST_F(RoomEditorForm, KeysRadiosRangesAndLists) {
  m_positionMark.setMark(0, 0, 126);
  RoomER* w = openOn(kUnit);
  ASSERT_NE(w, nullptr);
  for (const char* k : {"StartCapture", "Key1Capture", "Key2Capture", "EndCapture"})
    EXPECT_FALSE(w->widgetAs<COnOffButtonImages>(k)->isCheckable()) << k;
  EXPECT_TRUE(w->widgetAs<COnOffButtonImages>("TCTrig")->isCheckable());

  struct Radio {
    const char* name;
    int param;
    long value;
  };
  const Radio radios[] = {
      {"SourceDirectionCharacteristicsNarrow", 19, 2}, {"SourceDirectionCharacteristicsWide", 19, 1},
      {"SourceDirectionCharacteristicsOMNI", 19, 0},   {"SourceDirectionModeLis", 28, 2},
      {"SourceDirectionModeForward", 28, 1},           {"SourceDirectionModeManual", 28, 0},
      {"LisDirectionModeLis", 29, 2},                  {"LisDirectionModeForward", 29, 1},
      {"LisDirectionModeManual", 29, 0},               {"PlaybackModeLoop", 35, 2},
      {"PlaybackModeGoRev", 35, 1},                    {"PlaybackModeOnce", 35, 0},
      {"AutomationAssignLis", 34, 2},                  {"AutomationAssignOff", 34, 1},
      {"AutomationAssignSource", 34, 0},
  };
  for (const Radio& r : radios) {
    QWidget* radio = w->widget(QLatin1String(r.name));
    ASSERT_NE(radio, nullptr) << r.name;
    QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(5, 5));
    delivered();
    EXPECT_EQ(effectValue(r.param), r.value) << r.name;
  }

  struct Bound {
    const char* widget;
    int n;
  };
  for (const Bound& b : {Bound{"SourceDirectionCharacteristicsWide", 4}, Bound{"LisDeg", 7}}) {
    auto* proxy = dynamic_cast<TMemProxy*>(w->widget(QLatin1String(b.widget)));
    ASSERT_NE(proxy, nullptr) << b.widget;
    EXPECT_EQ(proxy->param(), mem::kEffectParam1 + b.n - 1) << b.widget;
  }
  RoomER::setMarkBlinkMs(5);
  RoomER::setMarkBlinkMs(0);
  EXPECT_EQ(RoomER::markBlinkMs(), RoomER::kMarkBlinkMs) << "0 restores the default";
  EXPECT_EQ(w->widget(QStringLiteral("ScaleFader"))->property("maxValue").toInt(), 260);
  EXPECT_EQ(w->widget(QStringLiteral("DivFDial"))->property("imageList").toString(),
            QStringLiteral("issp_knb_dif.png"));
  EXPECT_EQ(w->widget(QStringLiteral("DivRDial"))->property("imageList").toString(),
            QStringLiteral("issp_knb_dvr.png"));
  EXPECT_EQ(w->widget(QStringLiteral("Key1H"))->property("display").toRect(), QRect(4, 2, 11, 9));
  EXPECT_EQ(w->widget(QStringLiteral("Key1M"))->property("display").toRect(), QRect(5, 2, 11, 9));
  EXPECT_FALSE(w->markButton(10)->image().isNull());
  const auto refers = [&](const char* name) {
    return w->widget(QLatin1String(name))->property("referNamedAddressList").toString();
  };
  EXPECT_EQ(refers("TCTrig"), QStringLiteral("FEkEffect/kEffectParam28;FEkEffect/kEffectParam29"));
  EXPECT_EQ(refers("Key2FR"), QStringLiteral("FEkEffect/kEffectParam32"));
  EXPECT_EQ(refers("EndCapture"), QStringLiteral("FEkEffect/kEffectParam21;FEkEffect/"
                                                 "kEffectParam22;FEkEffect/kEffectParam23"));

  // Mark 1 holds the left front corner: its dot at the map's top left.
  QImage face(25, 25, QImage::Format_ARGB32);
  face.fill(Qt::black);
  QPainter p(&face);
  w->markButton(1)->drawButton(&p);
  p.end();
  EXPECT_EQ(face.pixel(4, 4), qRgb(255, 255, 255));
}

// The captions on the backdrop where they name their controls.
TEST(RoomEditorCaptions, TextsAndPlaces) {
  const std::pair<const char*, QRect> expected[] = {{"SCALE", {345, 45, 60, 9}},
                                                    {"REF", {566, 190, 36, 12}},
                                                    {"END", {676, 266, 44, 12}},
                                                    {"PLAYBACK", {740, 310, 110, 9}}};
  const auto captions = room::roomFormCaptions();
  for (const auto& [text, place] : expected) {
    const auto it = std::find_if(captions.begin(), captions.end(), [&](const auto& c) {
      return QLatin1String(c.text) == QLatin1String(text);
    });
    ASSERT_NE(it, captions.end()) << text;
    EXPECT_EQ(it->place, place) << text;
  }
}

// Storing into a mark whose button is on leaves it on.
TEST_F(RoomEditorForm, StoringIntoAnOnButtonKeepsItOn) {
  RoomER* w = openOn(kUnit);
  ASSERT_NE(w, nullptr);
  w->markButton(4)->setOn(true);
  w->markStore()->setOn(true);
  QTest::mouseClick(w->markButton(4), Qt::LeftButton, {}, QPoint(12, 12));
  ASSERT_TRUE(runUntil([&] { return !w->markStore()->isOn(); }, 1000));
  EXPECT_TRUE(w->markButton(4)->isOn());
}

}  // namespace
}  // namespace roomtest
