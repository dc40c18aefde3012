// The vintage EQ editor opened as the module opens it (the memory API's window command, in a
// workspace) on a unit holding the vintage EQ: its form, the folding bar, the flat button, the
// outer gain knobs, its session state and its look.
#include "veq_form.h"

#include <dynamics/dynamics_windows.h>
#include <dynamics/veq_graph.h>

#include "veq_model.h"

#include <testsupport/control_fixture.h>
#include <windowlook/window_look.h>

#include <widgets/dial.h>
#include <widgets/label_display.h>
#include <widgets/toggle_control.h>

#include <memory/element_ids.h>
#include <memory/param_ids.h>

#include <QDir>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

namespace {

using controltest::press;
using controltest::release;
using controltest::runPosted;

// A unit other than 0, so a form that ignored its unit number and bound to the first one fails the
// channel checks.
constexpr int kUnit = 2;

// Each test starts with a shown workspace and the EQ loaded at its defaults in kUnit. A test calls
// open() for the form, changes parameters through edit() as an editor would, and reads the results
// back from the memory with value(). The window must be opened after SetUp has assigned the
// workspace and loaded the unit.
class VeqFormTest : public controltest::ControlFixture {
 protected:
  // This hides the base class's static method of the same name, so the base has to be called by
  // hand. The windows are registered once for the suite, before the first open().
  static void SetUpTestSuite() {
    ControlFixture::SetUpTestSuite();
    dynamics::registerWindows();
  }
  void SetUp() override {
    ControlFixture::SetUp();
    page = std::make_unique<QMainWindow>();
    area = new QMdiArea(page.get());
    page->setCentralWidget(area);
    page->resize(1200, 900);
    page->show();
    api->assignContext(area);
    loadVintageEq(kUnit);
  }
  // The flat hold time is static and outlives a form, so it is put back here for the tests that
  // follow. The page goes first, then pending deletions are run, and the context is cleared while
  // the API is still up; the base class comes last.
  void TearDown() override {
    VeQ::setFlatHoldMs(VeQ::kFlatHoldMs);
    page.reset();
    pump();
    api->assignContext(nullptr);
    ControlFixture::TearDown();
  }
  // Qt runs deleteLater() only from an event loop, and a test body has none running. Sending the
  // DeferredDelete events by hand makes closed windows really disappear before the next check.
  static void pump() {
    runPosted();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  // The vintage EQ in a unit as a scene brings it: every parameter at its default.
  void loadVintageEq(int unit) {
    // The type goes in before the parameters, because the defaults below are looked up for the
    // unit and depend on the effect it holds.
    sceneStores(mem::kEffect, mem::kEffectType, unit, VeQ::kOwnEffectType);
    sceneStores(mem::kEffect, mem::kEffectUtility, unit, 1);
    for (int p = 16; p <= 42; ++p)  // kEffectParam1-27
      sceneStores(mem::kEffect, p, unit,
                  static_cast<int>(api->getIndParamDefault(mem::kEffect, static_cast<unsigned long>(p),
                                                           unit)));
  }
  // Returns null if the window is of another class or was deleted while pump() ran; the QPointer
  // turns a deleted window into null instead of a dangling pointer.
  VeQ* open(int unit = kUnit) {
    QPointer<QWidget> w = api->editor_veq_helper(-1, unit);
    pump();
    return qobject_cast<VeQ*>(w.data());
  }
  long value(int param, int unit = kUnit) const { return stored(mem::kEffect, param, unit); }
  // Writes to kUnit only, unlike open() and value(), which take a unit. On return the posted
  // events have been run, so the form can be checked at once.
  void edit(int param, long v) {
    editorStores(mem::kEffect, param, kUnit, v);
    settle();
    pump();
  }
  static QPoint centre(QWidget* w) { return w->rect().center(); }

  std::unique_ptr<QMainWindow> page;
  // Owned by page, which deletes it in TearDown.
  QMdiArea* area = nullptr;
};

TEST_F(VeqFormTest, TheWindowCommandOpensTheFormBoundToItsUnit) {
  VeQ* form = open();
  ASSERT_NE(form, nullptr);
  EXPECT_NE(dynamic_cast<VeqHelper*>(form), nullptr);
  EXPECT_TRUE(form->buildProblems().isEmpty()) << form->buildProblems().join(QLatin1Char('\n')).toStdString();
  EXPECT_EQ(form->effectUnitId(), kUnit);
  EXPECT_EQ(form->size(), QSize(530, 400));
  EXPECT_TRUE(form->windowTitle().startsWith(QStringLiteral("Pellix"))) << form->windowTitle().toStdString();
  // There are 28 rows for the 27 parameters 16 to 42, as two toggles share 42. The Q knobs count
  // from 1 at band 2, since bands 1 and 6 have no Q: volumeDialQ1 (20) belongs with volumeDialF2
  // (21), volumeDialG2 (22) and sw2Toggle (23).
  struct Bound {
    const char* widget;
    int param;
  };
  // Effect parameter n is memory parameter 15 + n; bands 2-5 hold Q, frequency, gain, switch.
  for (const Bound b : {Bound{"volumeDialLC", 16}, Bound{"volumeDialF1", 17}, Bound{"volumeDialG1", 18},
                        Bound{"sw1Toggle", 19}, Bound{"volumeDialQ1", 20}, Bound{"volumeDialF2", 21},
                        Bound{"volumeDialG2", 22}, Bound{"sw2Toggle", 23}, Bound{"volumeDialQ2", 24},
                        Bound{"volumeDialF3", 25}, Bound{"volumeDialG3", 26}, Bound{"sw3Toggle", 27},
                        Bound{"volumeDialQ3", 28}, Bound{"volumeDialF4", 29}, Bound{"volumeDialG4", 30},
                        Bound{"sw4Toggle", 31}, Bound{"volumeDialQ4", 32}, Bound{"volumeDialF5", 33},
                        Bound{"volumeDialG5", 34}, Bound{"sw5Toggle", 35}, Bound{"volumeDialHC", 36},
                        Bound{"volumeDialF6", 37}, Bound{"volumeDialG6", 38}, Bound{"sw6Toggle", 39},
                        Bound{"volumeDialL", 40}, Bound{"volumeDialR", 41}, Bound{"typeToggle", 42},
                        Bound{"driveCleanToggle", 42}}) {
    auto* proxy = dynamic_cast<TMemProxy*>(form->widget(QLatin1String(b.widget)));
    ASSERT_NE(proxy, nullptr) << b.widget;
    EXPECT_TRUE(proxy->memAPIReady()) << b.widget;
    EXPECT_EQ(proxy->globalIndex(), mem::kEffect) << b.widget;
    EXPECT_EQ(proxy->param(), b.param) << b.widget;
    EXPECT_EQ(proxy->channel(), kUnit) << b.widget;
  }
  // The meters read another element than the knobs. The unit is still the channel, and the
  // parameter picks the side.
  for (const auto& [meter, param] : {std::pair{"LevelMeterL", int(mem::kMeterVU1)},
                                     std::pair{"LevelMeterR", int(mem::kMeterVU2)}}) {
    auto* proxy = dynamic_cast<TMemProxy*>(form->widget(QLatin1String(meter)));
    ASSERT_NE(proxy, nullptr) << meter;
    EXPECT_EQ(proxy->globalIndex(), mem::kMeterEffectRaw) << meter;
    EXPECT_EQ(proxy->param(), param) << meter;
    EXPECT_EQ(proxy->channel(), kUnit) << meter;
  }
  // One scale for each of the parameters 16 to 41; 42, the toggles' parameter, has none.
  EXPECT_EQ(form->graph()->scalingCount(), 26u);
  // Each knob's text, as the knob sends it, reaches its own label.
  struct Text {
    const char* dial;
    const char* label;
    int param;
  };
  for (const Text t : {Text{"volumeDialG1", "G1Label", 18}, Text{"volumeDialG6", "G6Label", 38},
                       Text{"volumeDialF1", "F1_Label", 17}, Text{"volumeDialF5", "F5_Label", 33},
                       Text{"volumeDialF6", "F6_Label", 37}, Text{"volumeDialQ4", "Q4Label", 32},
                       Text{"volumeDialL", "volInLabel", 40}, Text{"volumeDialR", "volOutLabel", 41}}) {
    // The signal is named as a string because the knob is known here only as a widget found by
    // name. The spy must be in place before the edit.
    QSignalSpy spy(form->widget(QLatin1String(t.dial)), SIGNAL(textualValueChange(QString)));
    // Picks whichever of 10 and 20 differs from the stored value, so that the edit is a real
    // change and the knob has something to report.
    edit(t.param, value(t.param) == 10 ? 20 : 10);
    ASSERT_FALSE(spy.isEmpty()) << t.dial;
    EXPECT_EQ(form->widgetAs<CLabelDisplay>(t.label)->text(), spy.last().at(0).toString()) << t.dial;
  }
  // The graph follows the unit.
  edit(22, 300);  // band 2 gain +12 dB
  // Gain runs in tenths of a dB around 180: (300 - 180) / 10 = 12.
  EXPECT_NEAR(form->graph()->model().GetEqLevValue(2), 12.0, 1e-5);
  // Opening it again gives the same window.
  EXPECT_EQ(open(), form);
}

TEST_F(VeqFormTest, TheBarFoldsTheGraphAwayOnlyInsideItsHotSpot) {
  VeQ* form = open();
  ASSERT_NE(form, nullptr);
  QWidget* bar = form->widget(QStringLiteral("closeBarLabel"));
  QWidget* back = form->widget(QStringLiteral("backGround"));
  ASSERT_TRUE(bar && back);
  struct Click {
    int x;
    Qt::MouseButton button;
    bool folds;
  };
  // The status carries over from row to row. 200 and 327 lie just outside the hot spot and the
  // right button does nothing, so the form stays open; 326 folds it, 201 unfolds it, and the last
  // click leaves it folded for the checks below.
  for (const Click c : {Click{200, Qt::LeftButton, false}, Click{327, Qt::LeftButton, false},
                        Click{250, Qt::RightButton, false}, Click{326, Qt::LeftButton, true},
                        Click{201, Qt::LeftButton, false}, Click{201, Qt::LeftButton, true}}) {
    press(bar, QPoint(c.x, 9), c.button);
    release(bar, QPoint(c.x, 9), c.button);
    EXPECT_EQ(form->barStatus(), c.folds) << c.x;
  }
  // Folding takes off 192 rows: 400 - 192 = 208.
  EXPECT_EQ(form->height(), 208);
  EXPECT_EQ(bar->y(), 381 - 192);
  // isVisibleTo() asks about the graph relative to the form, so the result does not depend on
  // whether the workspace itself is on screen.
  EXPECT_FALSE(form->graph()->isVisibleTo(form));
  EXPECT_FALSE(form->widget(QStringLiteral("zoomInButton"))->isVisibleTo(form));
  if (auto* frame = qobject_cast<QMdiSubWindow*>(form->parentWidget())) {
    EXPECT_LE(frame->height(), 208 + frame->contentsMargins().top() + frame->contentsMargins().bottom());
  }
  // A reload of the unit keeps it folded.
  form->effectChanged();
  EXPECT_EQ(form->height(), 208);
  EXPECT_FALSE(form->graph()->isVisibleTo(form));
  // Unfolded, folded and unfolded again: the bar back at 381, the background 400 high.
  press(bar, QPoint(260, 9));
  form->setBarStatus(true);
  // A second call with the same state must not take off another 192 rows, which would put the bar
  // at 189 - 192 = -3.
  form->setBarStatus(true);
  EXPECT_EQ(bar->y(), 381 - 192) << "folding twice moves the bar once";
  form->setBarStatus(false);
  EXPECT_EQ(bar->y(), 381);
  EXPECT_EQ(back->height(), 400);
  EXPECT_EQ(form->height(), 400);
  EXPECT_TRUE(form->graph()->isVisibleTo(form));
}

TEST_F(VeqFormTest, TheFoldIsKeptInTheSession) {
  auto* form = dynamic_cast<VeqHelper*>(open());
  ASSERT_NE(form, nullptr);
  QVariant state;
  EXPECT_EQ(form->ppd_save(state), 0);
  EXPECT_EQ(state.toInt(), 0);
  form->setBarStatus(true);
  EXPECT_EQ(form->ppd_save(state), 0);
  EXPECT_EQ(state.toInt(), 1);
  EXPECT_EQ(form->ppd_load(QVariant(0)), 0);
  EXPECT_FALSE(form->barStatus());
  // The form saves 0 or 1, but 7 also loads as folded. The load of 0 just before unfolded the
  // form, so this one has to change it.
  EXPECT_EQ(form->ppd_load(QVariant(7)), 0);
  EXPECT_TRUE(form->barStatus());
}

// Held for 2.5 intervals: one flat at the press, the defaults at 1 and 2 intervals, nothing after
// the release; one undo step brings back every parameter as it was at the press.
TEST_F(VeqFormTest, TheFlatButtonFlattensAndWhenHeldSetsTheDefaultsInOneUndoStep) {
  // Short enough to keep the test quick; the 120 ms wait further down is three of these intervals.
  VeQ::setFlatHoldMs(40);
  VeQ* form = open();
  ASSERT_NE(form, nullptr);
  const std::vector<std::pair<int, long>> changed = {{16, 3}, {17, 40}, {18, 300}, {19, 1}, {20, 30},
                                                     {22, 50}, {36, 2}, {38, 250}, {40, 200},
                                                     {41, 100}, {42, 1}};
  for (auto [p, v] : changed) edit(p, v);
  // A snapshot of all 27 parameters, parameter p at index p - 16, so index 1 is parameter 17.
  std::vector<long> before;
  for (int p = 16; p <= 42; ++p) before.push_back(value(p));

  QWidget* flat = form->widget(QStringLiteral("flatToggle"));
  press(flat, centre(flat));
  // No waiting here: the frequency check below must come before the first hold interval replaces
  // 40 with the default.
  settle();
  EXPECT_EQ(value(18), 180) << "flat: band 1's gain in the middle";
  EXPECT_EQ(value(22), 180);
  EXPECT_EQ(value(17), 40) << "flat keeps the frequencies";
  // Flat leaves parameter 17 alone, so its moving away from 40 shows that the held button has set
  // the defaults.
  controltest::runUntil([&] { return value(17) != 40; }, 2000);
  EXPECT_EQ(value(17), api->getIndParamDefault(mem::kEffect, 17, kUnit)) << "held: the defaults";
  release(flat, centre(flat));
  // A marker value: a hold timer still running after the release would overwrite the 60 during the
  // wait.
  edit(17, 60);
  QTest::qWait(120);
  pump();
  EXPECT_EQ(value(17), 60) << "nothing after the release";

  api->performUndoRedo(true);
  settle();
  pump();
  std::vector<long> after;
  for (int p = 16; p <= 42; ++p) after.push_back(value(p));
  // The frequency of band 1 was written after the step was filed, so it keeps the last write.
  before[1] = after[1];
  // Comparing the whole range also catches a parameter that flat or the defaults touched and the
  // undo missed. Band 1's gain, for one, went from 300 to 180 to its default and must be 300
  // again.
  EXPECT_EQ(after, before);
}

TEST_F(VeqFormTest, TheOuterGainsAreUsableOnlyOnShelves) {
  VeQ* form = open();
  ASSERT_NE(form, nullptr);
  auto* g1 = form->widget(QStringLiteral("volumeDialG1"));
  auto* label1 = form->widget(QStringLiteral("G1Label"));
  auto* g6 = form->widget(QStringLiteral("volumeDialG6"));
  auto* label6 = form->widget(QStringLiteral("G6Label"));
  struct Case {
    int type;
    bool usable;
  };
  // The order alternates between pass types (0 and 1) and shelves (2 and 3), so each row after the
  // first must flip the state left by the one before.
  for (const Case c : {Case{1, false}, Case{2, true}, Case{0, false}, Case{3, true}}) {
    edit(16, c.type);
    edit(36, c.type);
    EXPECT_EQ(g1->isEnabled(), c.usable) << c.type;
    EXPECT_EQ(label1->isVisibleTo(form), c.usable) << c.type;
    EXPECT_EQ(g6->isEnabled(), c.usable) << c.type;
    EXPECT_EQ(label6->isVisibleTo(form), c.usable) << c.type;
  }
}

// Each filter type knob tells the graph about its own band: a low-pass band 6 leaves band 1's
// shelf gain draggable on the graph.
TEST_F(VeqFormTest, EachTypeKnobTellsTheGraphAboutItsOwnBand) {
  VeQ* form = open();
  ASSERT_NE(form, nullptr);
  // Each type is set to another value first, so that the second write is a real change and the
  // knob reports it.
  edit(16, 0);
  edit(16, 2);  // band 1 a shelf
  edit(36, 2);
  // Band 6 is changed last on purpose: if its knob reported to band 1, the graph would now take
  // band 1 for a pass band and the drag would leave its gain alone.
  edit(36, 0);  // band 6 a low-pass
  edit(19, 1);
  edit(18, 180);
  CVEQGraph* graph = form->graph();
  const double hz = graph->model().GetEqFreqValue(1);
  // The handle's place in the graph: the plot starts at x 28, y 21 and is 474 wide. Its 140 rows
  // span +18 to -18 dB, so a gain of 180, which is 0 dB, sits at row 18 * 140 / 36 = 70.
  const QPoint at(28 + CVEQGraph::FreqToBin(hz, 20.0, graph->highFreq(), 474), 21 + 70);
  press(graph, at);
  ASSERT_EQ(graph->selectedBand(), 1);
  // 14 rows up are 14 * 36 / 140 = 3.6 dB, about 36 steps of gain.
  controltest::move(graph, at + QPoint(0, -14));
  settle();
  EXPECT_GT(value(18), 180) << "band 1's gain dragged up";
  release(graph, at + QPoint(0, -14));
}

TEST_F(VeqFormTest, AnotherEffectClosesTheForm) {
  // The QPointer turns null once the form is deleted, which is what the last check looks for.
  QPointer<VeQ> form = open();
  ASSERT_FALSE(form.isNull());
  sceneStores(mem::kEffect, mem::kEffectType, kUnit, 0);
  form->effectChanged();
  pump();
  EXPECT_TRUE(form.isNull());
}

TEST_F(VeqFormTest, ItsLook) {
  VeQ* form = open();
  ASSERT_NE(form, nullptr);
  // Gives the pictures a visible curve: band 2 at +12 dB and switched on.
  edit(22, 300);
  edit(23, 1);
  const QString dir = QStringLiteral(DYNAMICS_PICTURES_DIR);
  // Saving a picture does not create missing folders.
  QDir().mkpath(dir);
  EXPECT_TRUE(form->grab().save(dir + QStringLiteral("/veq_unfolded.png")));
  const auto findings = windowlook::checkWindow(*form, QStringLiteral("unfolded"));
  EXPECT_TRUE(findings.empty()) << windowlook::report(findings).toStdString();
  form->setBarStatus(true);
  EXPECT_TRUE(form->grab().save(dir + QStringLiteral("/veq_folded.png")));
  const auto folded = windowlook::checkWindow(*form, QStringLiteral("folded"));
  EXPECT_TRUE(folded.empty()) << windowlook::report(folded).toStdString();
}

}  // namespace
