// The effect editor form as the three phaser editors live it, online: found again by their unit,
// following the unit's effect type and utility flag (closed, greyed, normal), changes from other
// threads taken on the GUI thread, a hidden form left alone.
#include "phaser_fixture.h"

#include "dual_phaser.h"
#include "pelmar.h"
#include "vintage_phaser.h"

#include <effectcontrols/indicator.h>

#include <memapi/module_utilities.h>
#include <memapi/notifiers.h>

#include <QMdiSubWindow>

#include <functional>
#include <set>
#include <thread>
#include <vector>

namespace phasertest {
namespace {

using effectcontrols::TEffectEditorForm;

// The tests drive a real editor form in a workspace by changing what the unit holds and then
// letting the form read it again. A change comes either through the simulated console, which tells
// the form by itself, or straight into the scene, where the test picks the trigger. Posted events
// and closings need a pump, console stores a settle, before the outcome is checked. What is
// checked is whether the form still exists, whether it is greyed, and which of its children show.
class EditorForm : public PhaserFixture {
 protected:
  // Changes the unit's type and utility flag past the model's rules, telling nobody.
  void storeQuietly(int unit, int type, int utility) {
    // Because nobody is told, an open form keeps its state until the test triggers a reading
    // through effectChanged, a posted event or the effectLoaded signal. Only the scene's side is
    // written, so it may differ from the console afterwards.
    sceneStores(mem::kEffect, mem::kEffectType, unit, type);
    sceneStores(mem::kEffect, mem::kEffectUtility, unit, utility);
  }
  // Counts over the open and the locked editors together, since an editor may stand in either
  // list. Null entries are skipped before the class is asked.
  int editorsOfClass(const char* windowClass) const {
    int n = 0;
    for (const QWidgetList* list : {&api->editorList(), &api->lockedEditorList()})
      for (QWidget* w : *list) n += w && memapi::isEditorOfClass(w, windowClass) ? 1 : 0;
    return n;
  }
  static QWidget* cover(QWidget& w) {
    // Null while the form has no cover. Only direct children count, so a cover of that name deeper
    // down is not taken for the form's own.
    return w.findChild<QWidget*>(QLatin1String(NS_Utilities::kDisabledCoverName),
                                 Qt::FindDirectChildrenOnly);
  }
  // The children that show now, by name (the cover left out).
  static std::set<QString> shownChildren(QWidget& w) {
    std::set<QString> out;
    // isVisibleTo asks whether the child would show if the form did, so the form's own visibility
    // plays no part. Children sharing a name fall together into one entry of the set.
    for (QWidget* c : w.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      if (c->isVisibleTo(&w) && c != cover(w)) out.insert(c->objectName());
    return out;
  }
};

struct EditorCase {
  const char* windowClass;
  int type;
  // The editor class is a template argument of open, so each case wraps its own call to let one
  // loop serve all three.
  std::function<QWidget*(EditorForm&, int)> open;
  const char* caption;
  QSize size;
  int identifier;
};

TEST_F(EditorForm, EachEditorOpensOncePerUnitWithItsCaptionSizeAndUnit) {
  const EditorCase cases[] = {
      {"DualPhaser", kDualType, [](EditorForm& f, int u) { return f.open<DualPhaser>(u); },
       "Dual Phaser", {530, 210}, 35},
      {"VintagePhaser", kVintageType,
       [](EditorForm& f, int u) { return f.open<VintagePhaser>(u); }, "Vintage Phaser",
       {330, 250}, 34},
      {"Pelmar", kPelmarType, [](EditorForm& f, int u) { return f.open<Pelmar>(u); }, "Pelmar",
       {200, 250}, 33},
  };
  for (const EditorCase& c : cases) {
    SCOPED_TRACE(c.windowClass);
    // The type must be loaded before opening, as a form on a unit of another type closes at once.
    consoleLoads(2, c.type);
    QWidget* w = c.open(*this, 2);
    ASSERT_NE(w, nullptr);
    auto* form = qobject_cast<TEffectEditorForm*>(w);
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->buildProblems().isEmpty())
        << form->buildProblems().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(c.open(*this, 2), w) << "the unit's open editor is found again";
    EXPECT_EQ(editorsOfClass(c.windowClass), 1);
    // Units count from 0 in the code and from 1 in the caption, so unit 2 reads "Unit 3".
    EXPECT_EQ(w->windowTitle(), QLatin1String(c.caption) + QLatin1String(" [Unit 3] [Locked]"));
    EXPECT_EQ(w->property("effectUnitId"), QVariant(2));
    EXPECT_EQ(w->property("objectName").toString(), QStringLiteral("Sorvik;%1").arg(c.identifier))
        << "any other name answers as the object's own property";
    EXPECT_EQ(w->size(), c.size);
    EXPECT_EQ(w->minimumSize(), c.size);
    // With minimum and maximum both equal to the size, the user cannot resize the form.
    EXPECT_EQ(w->maximumSize(), c.size);
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(form->greyed());

    // Given the memory API once more, the form makes no second pair of notifiers.
    const auto notifiers = w->findChildren<CSimpleNotifier*>(Qt::FindDirectChildrenOnly).size();
    form->postInitialize(*api);
    EXPECT_EQ(w->findChildren<CSimpleNotifier*>(Qt::FindDirectChildrenOnly).size(), notifiers);
    // All three cases use unit 2, so the editor has to be gone before the next type is loaded
    // there.
    api->window_closeAllAlsoDelete(false, true);
    pump();
  }
}

TEST_F(EditorForm, TheUnitsMenuCommandOpensTheEditorOfItsLoadedType) {
  const struct {
    int unit;
    int type;
    void (TMemAPIBasic::*command)();
    const char* windowClass;
  } cases[] = {
      {0, kDualType, &TMemAPIBasic::editor_open_unit1, "DualPhaser"},
      {1, kVintageType, &TMemAPIBasic::editor_open_unit2, "VintagePhaser"},
      {2, kPelmarType, &TMemAPIBasic::editor_open_unit3, "Pelmar"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.windowClass);
    consoleLoads(c.unit, c.type);
    // A recall on the console can open an editor by itself. Closing everything after the load
    // leaves the command as the only source of the window found below.
    api->window_closeAllAlsoDelete(false, true);
    pump();
    ASSERT_TRUE(area->subWindowList().isEmpty());
    ((*api).*c.command)();
    pump();
    ASSERT_EQ(area->subWindowList().size(), 1);
    QWidget* w = area->subWindowList().front()->widget();
    EXPECT_TRUE(memapi::isEditorOfClass(w, c.windowClass));
    EXPECT_EQ(w->property("effectUnitId"), QVariant(c.unit));
    EXPECT_TRUE(w->isVisible());
  }
}

// Opening pops no indicator up, whatever values the unit holds; the first change after it does.
TEST_F(EditorForm, EveryIndicatorIsQuietOnOpeningAndShowsTheFirstChangeAfter) {
  // Ties an indicator's object name to the number of the effect parameter whose change should pop
  // it up.
  struct Pair {
    const char* indicator;
    int param;
  };
  const struct {
    int type;
    std::function<TEffectEditorForm*(EditorForm&)> open;
    std::vector<Pair> pairs;
  } cases[] = {
      {kDualType, [](EditorForm& f) { return f.open<DualPhaser>(1); },
       {{"cIndicator_LFO1_RATE", 1}, {"cIndicator_LFO2_RATE", 3},
        {"cIndicator_Phaser_A_DEPTH", 5}, {"cIndicator_Phaser_A_FEEDBACK", 6},
        {"cIndicator_Phaser_B_DEPTH", 8}, {"cIndicator_Phaser_B_FEEDBACK", 9}}},
      {kVintageType, [](EditorForm& f) { return f.open<VintagePhaser>(1); },
       {{"cIndicator_SPEED", 1}, {"cIndicator_MANUAL", 2}, {"cIndicator_DEPTH", 3},
        {"cIndicator_FEEDBACK", 4}, {"cIndicator_COLOR", 5}}},
      {kPelmarType, [](EditorForm& f) { return f.open<Pelmar>(1); },
       {{"cIndicator_MODE", 1}, {"cIndicator_SPEED", 2}}},
  };
  for (const auto& c : cases) {
    consoleLoads(1, c.type);
    TEffectEditorForm* w = c.open(*this);
    ASSERT_NE(w, nullptr);
    for (const Pair& pair : c.pairs) {
      SCOPED_TRACE(pair.indicator);
      auto* indicator = w->widgetAs<CIndicator>(pair.indicator);
      ASSERT_NE(indicator, nullptr);
      EXPECT_FALSE(indicator->isVisible()) << "popped up on opening";
      const long before = stored(mem::kEffect, effectParam(pair.param), 1);
      // The new value must differ from the stored one to count as a change: a stored 2 becomes 1,
      // any other value, such as 0, becomes 2.
      consoleSets(mem::kEffect, effectParam(pair.param), 1, before == 2 ? 1 : 2);
      EXPECT_TRUE(indicator->isVisible()) << "the first change after opening shows";
      EXPECT_EQ(indicator->value(), before == 2 ? 1 : 2);
      indicator->hide();
    }
    api->window_closeAllAlsoDelete(false, true);
    pump();
  }
}

// The type is judged before the utility flag: another type closes the form even with utility 0,
// which would grey a form of the right type.
TEST_F(EditorForm, TheUnitsTypeAndUtilityCloseGreyOrShowTheForm) {
  enum Outcome { kClosed, kGreyed, kNormal };
  const struct {
    int type;
    int utility;
    Outcome outcome;
  } cases[] = {
      {kDualType, 1, kNormal},
      {kDualType, 0, kGreyed},
      {kDualType | 0x100, 1, kNormal},  // the type counts by its low 8 bits
      {kReverbHallType, 1, kClosed},
      {kReverbHallType, 0, kClosed},
      {kVintageType, 1, kClosed},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << c.type << ", utility " << c.utility);
    consoleLoads(1, kDualType);
    // A QPointer turns null when its object is deleted, so the closed outcome can be checked
    // without touching a dead form.
    QPointer<DualPhaser> w = open<DualPhaser>(1);
    ASSERT_TRUE(w);
    // The frame is taken now because it can't be reached through the form once that is closed.
    QPointer<QWidget> frame = w->parentWidget();
    ASSERT_TRUE(qobject_cast<QMdiSubWindow*>(frame.data()));
    const std::set<QString> shown = shownChildren(*w);
    storeQuietly(1, c.type, c.utility);
    w->effectChanged();
    pump();
    switch (c.outcome) {
      case kClosed:
        EXPECT_FALSE(w) << "the form closed";
        EXPECT_FALSE(frame) << "and its frame with it";
        break;
      case kGreyed:
        ASSERT_TRUE(w);
        EXPECT_TRUE(w->greyed());
        EXPECT_TRUE(shownChildren(*w).empty()) << "the cover alone shows";
        EXPECT_EQ(cover(*w)->geometry(), w->rect());
        break;
      case kNormal:
        ASSERT_TRUE(w);
        EXPECT_FALSE(w->greyed());
        EXPECT_EQ(shownChildren(*w), shown);
        break;
    }
    api->window_closeAllAlsoDelete(false, true);
    pump();
    // The quiet store bypassed the console, so the scene is put back to a dual phaser with utility
    // 1 before the next case loads.
    storeQuietly(1, kDualType, 1);
  }
}

TEST_F(EditorForm, GreyingTwiceTakesOnePictureAndTheConsoleBringsTheFormBack) {
  consoleLoads(0, kVintageType);
  VintagePhaser* w = open<VintagePhaser>(0);
  ASSERT_NE(w, nullptr);
  const std::set<QString> shown = shownChildren(*w);
  ASSERT_FALSE(shown.empty());

  consoleStores(mem::kEffect, mem::kEffectUtility, 0, 0);
  settle();
  ASSERT_TRUE(w->greyed());
  QWidget* first = cover(*w);
  // The cache key identifies the pixmap's content, so an unchanged key later shows that the same
  // picture is still in use.
  const qint64 picture = first->palette().brush(QPalette::Window).texture().cacheKey();
  w->effectChanged();
  w->effectUtilityChanged(0);
  EXPECT_EQ(cover(*w), first);
  // This search goes through all levels, so a second cover nested inside the first would be
  // counted too.
  EXPECT_EQ(w->findChildren<QWidget*>(QLatin1String(NS_Utilities::kDisabledCoverName)).size(), 1);
  EXPECT_EQ(first->palette().brush(QPalette::Window).texture().cacheKey(), picture)
      << "the picture is not taken again from the greyed form";

  consoleStores(mem::kEffect, mem::kEffectUtility, 0, 1);
  settle();
  EXPECT_FALSE(w->greyed());
  EXPECT_EQ(shownChildren(*w), shown) << "every child shows again";
}

TEST_F(EditorForm, AChangeLearntOnAnotherThreadAppliesOnTheGuiThread) {
  consoleLoads(3, kPelmarType);
  Pelmar* w = open<Pelmar>(3);
  ASSERT_NE(w, nullptr);
  // Stored quietly, so that the call from the other thread is the only thing that can grey the
  // form.
  storeQuietly(3, kPelmarType, 0);
  std::thread other([w] { w->effectChanged(); });
  // After the join the other thread's call has finished, yet no event has been processed here, so
  // the form must still look normal.
  other.join();
  EXPECT_FALSE(w->greyed()) << "nothing changes on the other thread";
  pump();
  EXPECT_TRUE(w->greyed()) << "the custom event greys it on the GUI thread";

  // The event is the form's own: posted by anyone, it runs effectChanged.
  storeQuietly(3, kPelmarType, 1);
  // postEvent takes ownership of the event, so it has to come from new and is not deleted here.
  QCoreApplication::postEvent(w, new QEvent(TEffectEditorForm::effectChangedEventType()));
  pump();
  EXPECT_FALSE(w->greyed());
}

TEST_F(EditorForm, AChangePostedToAFormThatClosesMeanwhileIsDropped) {
  consoleLoads(0, kDualType);
  QPointer<DualPhaser> w = open<DualPhaser>(0);
  ASSERT_TRUE(w);
  std::thread other([form = w.data()] { form->effectChanged(); });
  other.join();
  // The frame owns the form, so deleting it deletes the form too, and Qt drops the events still
  // posted to a destroyed object.
  delete w->parentWidget();  // the user closes the window before the event arrives
  ASSERT_FALSE(w);
  pump();  // nothing left to deliver it to
  EXPECT_TRUE(area->subWindowList().isEmpty());
}

TEST_F(EditorForm, AHiddenFormIgnoresChangesUntilShown) {
  consoleLoads(1, kDualType);
  QPointer<DualPhaser> w = open<DualPhaser>(1);
  ASSERT_TRUE(w);
  w->hide();
  consoleStores(mem::kEffect, mem::kEffectUtility, 1, 0);
  settle();
  // The hidden form now has two changes to miss: the utility flag, which would grey it, and the
  // type, which would close it.
  consoleLoads(1, kReverbHallType);
  ASSERT_TRUE(w) << "a hidden form stays";
  EXPECT_FALSE(w->greyed());
  w->show();
  pump();
  ASSERT_TRUE(w) << "showing it changes nothing by itself";
  const long utility = stored(mem::kEffect, mem::kEffectUtility, 1);
  // The flag is flipped from whatever is stored, so this is a real change: 0 becomes 1 and
  // anything else 0. Only the flag changes, yet the form reads the type again as well.
  consoleStores(mem::kEffect, mem::kEffectUtility, 1, utility ? 0 : 1);
  settle();
  pump();
  EXPECT_FALSE(w) << "the next change finds another type loaded and closes it";
}

TEST_F(EditorForm, TheMemoryApisEffectLoadedSignalReadsTheUnitAgain) {
  consoleLoads(2, kDualType);
  QPointer<DualPhaser> w = open<DualPhaser>(2);
  ASSERT_TRUE(w);
  storeQuietly(2, kDualType, 0);
  Q_EMIT api->effectLoaded();
  // Greying is expected as soon as the signal returns, while the closing below is checked after a
  // pump.
  EXPECT_TRUE(w->greyed());
  storeQuietly(2, kPelmarType, 1);
  Q_EMIT api->effectLoaded();
  pump();
  EXPECT_FALSE(w) << "another type is loaded: the form closed";
}

TEST_F(EditorForm, AnEditorOpenedOnAUnitOfAnotherTypeClosesAtOnce) {
  consoleLoads(0, kReverbHallType);
  EXPECT_EQ(open<DualPhaser>(0), nullptr);
  // Both the editor lists and the workspace are checked, as either could keep a trace of the
  // closed form.
  EXPECT_EQ(editorsOfClass("DualPhaser"), 0);
  EXPECT_TRUE(area->subWindowList().isEmpty()) << "no empty frame stays behind";
}

TEST_F(EditorForm, ARecallOnTheConsoleReplacesTheEditorOfTheTypeBefore) {
  consoleLoads(2, kVintageType);
  QPointer<VintagePhaser> w = open<VintagePhaser>(2);
  ASSERT_TRUE(w);
  consoleLoads(2, kPelmarType);
  EXPECT_FALSE(w) << "the vintage phaser's editor closed";
  // The recall opens the editor of the type it brought, in a frame of its own.
  ASSERT_EQ(area->subWindowList().size(), 1);
  auto* next = qobject_cast<Pelmar*>(area->subWindowList().front()->widget());
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(next->windowTitle(), QStringLiteral("Pelmar [Unit 3] [Locked]"));
  // Opening the unit's editor by hand finds the one the recall opened instead of making a second.
  EXPECT_EQ(open<Pelmar>(2), next);
}

}  // namespace
}  // namespace phasertest
