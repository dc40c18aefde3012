// The reverb editors over a live memory API, opened by the window commands: following their
// unit (another type closes the window, utility 0 covers it, changes learnt on another thread),
// the parameter panel and its tab, the zoom, the readouts, the notifiers and the session.
#include "reverb_editor_fixture.h"

#include <memapi/editor_windows.h>
#include <memapi/notifiers.h>
#include <memapi/persist_private_data.h>

#include <widgets/pixmap_switcher.h>
#include <widgets/pull_down_menu.h>
#include <widgets/text_slider.h>
#include <widgets/toggle_control.h>

#include <QAction>
#include <QBuffer>
#include <QDataStream>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QSignalSpy>

#include <thread>

namespace unittest {
namespace {

class ReverbEditor : public ReverbFixture {
 protected:
  static QWidget* cover(const QWidget& w) {
    return w.findChild<QWidget*>(QLatin1String(NS_Utilities::kDisabledCoverName),
                                 Qt::FindDirectChildrenOnly);
  }
  static bool covered(const QWidget& w) {
    const QWidget* c = cover(w);
    return c && c->isVisibleTo(&w);
  }
  static QString readoutText(const ReverbEditorWindow& w, const char* name) {
    auto* s = qobject_cast<CTextSlider*>(
        w.widget(QLatin1String(w.info().prefix) + "Param" + QLatin1String(name)));
    return s ? s->valueText() : QStringLiteral("(no readout)");
  }
  // The menu key pressed and released, as a user clicks it.
  static void clickMenuKey(ReverbEditorWindow& w) {
    QWidget* key = w.widget(Role::kMenuButton);
    controltest::press(key, QPoint(5, 5));
    controltest::release(key, QPoint(5, 5));
  }
  static int tab(const ReverbEditorWindow& w) {
    return w.widgetAs<CPixmapSwitcher>(Role::kOpenCloseLabel)->getCurrentImageID();
  }
  static CAnimMenu::AnimWindowStatus panel(const ReverbEditorWindow& w) {
    return w.widgetAs<CAnimMenu>(Role::kMenuAnimation)->status();
  }
};

TEST_F(ReverbEditor, OpensOnItsUnitAndIsFoundThereAgain) {
  for (ReverbKind kind : reverbeditor::kReverbKinds) {
    ReverbEditorWindow* w = open(kind, 2);
    ASSERT_NE(w, nullptr) << nameOf(kind);
    EXPECT_TRUE(w->inherits(nameOf(kind)));
    EXPECT_EQ(w->effectUnit(), 2);
    EXPECT_EQ(w->property("effectUnitId"), QVariant(2));
    EXPECT_EQ(w->memAPI(), api.get());
    EXPECT_TRUE(w->windowTitle().contains(QLatin1String(" [Unit 3]"))) << w->windowTitle();
    EXPECT_FALSE(w->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(w->graph()->namedAddress(), QStringLiteral("FEkEffect/"));
    EXPECT_TRUE(w->graph()->knob(1)->isBound()) << "the graph's knobs on the unit";
    EXPECT_EQ(openAsIs(kind, 2), w) << "the same unit again: the same window";
    ReverbEditorWindow* other = open(kind, 1);
    ASSERT_NE(other, nullptr);
    EXPECT_NE(other, w);
    EXPECT_EQ(other->effectUnit(), 1);
    api->closeAllEditors();
    controltest::runPosted();
  }
}

// The user's way in: the Windows menu's Effect Editor item of a unit names the unit's reverb and
// opens its editor itself (not a stand-in), on that unit, zoomed to the unit's values, in its
// workspace frame; the item once more brings the same window back.
TEST_F(ReverbEditor, TheEffectEditorMenuOpensEachReverbOnItsUnit) {
  api->insertMenuBarElements(page->menuBar());
  QMenu* effects = nullptr;
  for (QAction* top : page->menuBar()->actions())
    if (top->menu() && top->text() == QLatin1String("&Windows"))
      for (QAction* a : top->menu()->actions())
        if (a->text() == QLatin1String("Effect Editor")) effects = a->menu();
  ASSERT_NE(effects, nullptr);
  const auto choose = [&](int unit) -> QAction* {
    Q_EMIT effects->aboutToShow();
    const QString start = QStringLiteral("%1 - ").arg(unit + 1);
    for (QAction* a : effects->actions())
      if (a->text().startsWith(start)) return a;
    return nullptr;
  };
  // The menu names a unit's effect as the console's type table does (12 letters); the caption is
  // the window commands' for an editor of one unit. The opening zoom is the preset's reverb time
  // on each reverb's own time scale, not the form's first entry (4, 1, 3).
  const struct {
    ReverbKind kind;
    int unit;
    const char* item;
    const char* caption;
    int zoom;
  } cases[] = {{ReverbKind::kHall, 1, "2 - ZENTHRA HALL", "Zenthra Hall [Unit 2] [Locked]", 4},
               {ReverbKind::kRoom, 2, "3 - ZENTHRA ROOM", "Zenthra Room [Unit 3] [Locked]", 5},
               {ReverbKind::kPlate, 3, "4 - ZENTHRA PLAT", "Zenthra Plate [Unit 4] [Locked]", 6}};
  for (const auto& c : cases) {
    EXPECT_TRUE(memapi::hasRegisteredEditorWindow(nameOf(c.kind)));
    loadReverb(c.unit, effectTypeOf(c.kind));
    QAction* item = choose(c.unit);
    ASSERT_NE(item, nullptr) << c.item;
    EXPECT_EQ(item->text(), QLatin1String(c.item));
    const int frames = shownFrames();
    item->trigger();
    controltest::runPosted();
    ASSERT_EQ(shownFrames(), frames + 1) << c.item;
    QMdiSubWindow* frame = area->activeSubWindow();
    ASSERT_NE(frame, nullptr);
    auto* w = qobject_cast<ReverbEditorWindow*>(frame->widget());
    ASSERT_NE(w, nullptr) << c.item << ": the editor itself, not its stand-in";
    EXPECT_TRUE(w->inherits(nameOf(c.kind)));
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), QLatin1String(c.caption));
    EXPECT_EQ(w->effectUnit(), c.unit);
    EXPECT_EQ(w->memAPI(), api.get());
    EXPECT_EQ(w->graph()->zoom(), c.zoom) << c.item;
    EXPECT_EQ(w->widgetAs<CPullDownMenu>(Role::kZoomMenu)->currentImage(), c.zoom);
    choose(c.unit)->trigger();
    controltest::runPosted();
    EXPECT_EQ(shownFrames(), frames + 1) << "found again on its unit";
    EXPECT_EQ(area->activeSubWindow(), frame);
  }
}

// A type change on the console closes the window and its workspace frame: it is gone once the
// event loop has run, whichever type the unit takes instead.
TEST_F(ReverbEditor, AnotherTypeClosesTheWindow) {
  const struct {
    ReverbKind kind;
    int other;
  } cases[] = {{ReverbKind::kHall, kZenthraRoom},
               {ReverbKind::kRoom, kZenthraPlate},
               {ReverbKind::kPlate, kPhaser}};
  for (const auto& c : cases) {
    QPointer<ReverbEditorWindow> w = open(c.kind, 1);
    ASSERT_FALSE(w.isNull());
    const int frames = shownFrames();
    consoleStores(mem::kEffect, mem::kEffectType, 1, c.other);
    settle();
    controltest::runPosted();
    EXPECT_TRUE(w.isNull()) << nameOf(c.kind);
    EXPECT_EQ(shownFrames(), frames - 1) << "no empty frame left in the workspace";
    EXPECT_EQ(area->subWindowList().size(), frames - 1);
  }
}

// Utility 0 covers the window with its pale picture and hides what lies under it; 1 takes the
// cover away and shows the same widgets again.
TEST_F(ReverbEditor, UtilityOffCoversTheWindowAndOnRestoresIt) {
  for (ReverbKind kind : reverbeditor::kReverbKinds) {
    ReverbEditorWindow* w = open(kind, 3);
    ASSERT_NE(w, nullptr);
    QWidget* graph = w->graph();
    EXPECT_FALSE(covered(*w));
    consoleStores(mem::kEffect, mem::kEffectUtility, 3, 0);
    settle();
    ASSERT_TRUE(covered(*w)) << nameOf(kind);
    EXPECT_EQ(cover(*w)->geometry(), w->rect());
    EXPECT_FALSE(w->widget(Role::kPage)->isVisibleTo(w));
    consoleStores(mem::kEffect, mem::kEffectUtility, 3, 1);
    settle();
    EXPECT_FALSE(covered(*w));
    EXPECT_TRUE(w->widget(Role::kPage)->isVisibleTo(w));
    EXPECT_TRUE(w->widget(Role::kLeftMeter)->isVisibleTo(w));
    EXPECT_EQ(w->graph(), graph) << "not rebuilt";
    EXPECT_TRUE(w->widget(Role::kParamFrame)->isVisibleTo(w)) << "the panel stays open";
    api->closeAllEditors();
    controltest::runPosted();
  }
}

// A window the user hid is left alone by its unit's changes until it is shown again and the next
// change arrives.
TEST_F(ReverbEditor, AHiddenWindowIsLeftAloneUntilShown) {
  QPointer<ReverbEditorWindow> w = open(ReverbKind::kHall, 0);
  ASSERT_FALSE(w.isNull());
  QWidget* frame = w->parentWidget();
  frame->hide();
  consoleStores(mem::kEffect, mem::kEffectUtility, 0, 0);
  settle();
  EXPECT_FALSE(covered(*w));
  consoleStores(mem::kEffect, mem::kEffectType, 0, kZenthraRoom);
  settle();
  controltest::runPosted();
  ASSERT_FALSE(w.isNull()) << "hidden: not deleted";
  consoleStores(mem::kEffect, mem::kEffectType, 0, kZenthraHall);
  settle();
  frame->show();
  EXPECT_FALSE(covered(*w)) << "nothing yet";
  w->effectChanged();
  EXPECT_TRUE(covered(*w)) << "the next change: utility 0";
}

// A change learnt on another thread touches nothing there: the window handles it when the
// posted event arrives on the GUI thread.
TEST_F(ReverbEditor, AChangeLearntOnAnotherThreadIsHandledOnTheGuiThread) {
  QPointer<ReverbEditorWindow> w = open(ReverbKind::kPlate, 2);
  ASSERT_FALSE(w.isNull());
  sceneStores(mem::kEffect, mem::kEffectUtility, 2, 0);  // nothing reported
  std::thread other([&] { w->effectChanged(); });
  other.join();
  EXPECT_FALSE(covered(*w)) << "nothing done on the other thread";
  controltest::runPosted();
  EXPECT_TRUE(covered(*w));
  // A recall on another thread, reported by the memory API's signal.
  sceneStores(mem::kEffect, mem::kEffectType, 2, kZenthraHall);
  std::thread recall([&] { Q_EMIT api->effectLoaded(); });
  recall.join();
  ASSERT_FALSE(w.isNull());
  controltest::runPosted();
  EXPECT_TRUE(w.isNull());
}

// The panel's state: 1 only while it is open, 0 closed and while it moves; the tab shows the
// state throughout, and the panel's readouts show only while it is open.
TEST_F(ReverbEditor, MenuStatusThroughTheAnimation) {
  ReverbEditorWindow* w = open(ReverbKind::kRoom, 0);
  ASSERT_NE(w, nullptr);
  w->widget(Role::kMenuButton)->setProperty("frameDelay", 1);
  ASSERT_EQ(w->menuStatus(), 1);
  ASSERT_EQ(tab(*w), 2);
  clickMenuKey(*w);
  EXPECT_EQ(panel(*w), CAnimMenu::kClosing);
  EXPECT_EQ(w->menuStatus(), 0) << "closing";
  EXPECT_EQ(tab(*w), 3);
  EXPECT_FALSE(w->widget(Role::kParamFrame)->isVisibleTo(w));
  ASSERT_TRUE(panelSettles(*w));
  EXPECT_EQ(panel(*w), CAnimMenu::kClosed);
  EXPECT_EQ(w->menuStatus(), 0);
  EXPECT_EQ(tab(*w), 0);
  clickMenuKey(*w);
  EXPECT_EQ(panel(*w), CAnimMenu::kOpening);
  EXPECT_EQ(w->menuStatus(), 0) << "opening";
  EXPECT_EQ(tab(*w), 1);
  EXPECT_FALSE(w->widget(Role::kParamFrame)->isVisibleTo(w)) << "not before it is open";
  ASSERT_TRUE(panelSettles(*w));
  EXPECT_EQ(w->menuStatus(), 1);
  EXPECT_EQ(tab(*w), 2);
  EXPECT_TRUE(w->widget(Role::kParamFrame)->isVisibleTo(w));
  auto* key = w->widgetAs<CToggleControl>(Role::kMenuButton);
  EXPECT_TRUE(controltest::runUntil([key] { return !key->animating(); }));
  EXPECT_TRUE(key->getState()) << "the key on while the panel is open";
}

// A jump of setMenuStatus is one state change: the tab and the key still show the panel's state
// afterwards (closed on a closed panel, open after open, a session's 0 after 2), and the next
// animation keeps them in step.
TEST_F(ReverbEditor, SetMenuStatusKeepsTheTabAndKeyInStep) {
  ReverbEditorWindow* w = open(ReverbKind::kHall, 1);
  ASSERT_NE(w, nullptr);
  auto* key = w->widgetAs<CToggleControl>(Role::kMenuButton);
  key->setFrameDelay(1);
  const struct {
    int status;
    CAnimMenu::AnimWindowStatus panel;
    int menuStatus;
  } jumps[] = {{0, CAnimMenu::kClosed, 0}, {0, CAnimMenu::kClosed, 0}, {2, CAnimMenu::kOpen, 1},
               {1, CAnimMenu::kOpen, 1},   {0, CAnimMenu::kClosed, 0}};
  for (const auto& j : jumps) {
    w->setMenuStatus(j.status);
    EXPECT_EQ(panel(*w), j.panel) << j.status;
    EXPECT_EQ(w->menuStatus(), j.menuStatus) << j.status;
    EXPECT_EQ(tab(*w), int(j.panel)) << "after setMenuStatus(" << j.status << ")";
    EXPECT_EQ(key->getState(), j.panel == CAnimMenu::kOpen) << j.status;
    EXPECT_EQ(w->widget(Role::kParamFrame)->isVisibleTo(w), j.panel == CAnimMenu::kOpen);
  }
  clickMenuKey(*w);
  ASSERT_TRUE(panelSettles(*w));
  EXPECT_TRUE(controltest::runUntil([key] { return !key->animating(); }));
  EXPECT_EQ(panel(*w), CAnimMenu::kOpen);
  EXPECT_EQ(tab(*w), 2);
  EXPECT_TRUE(key->getState());
}

// The zoom keys step the menu within its nine entries; the menu, the graph and the grid behind
// it always show the same zoom, whichever of them changes it.
TEST_F(ReverbEditor, ZoomMenuGraphAndGridGoTogether) {
  ReverbEditorWindow* w = open(ReverbKind::kHall, 0);
  ASSERT_NE(w, nullptr);
  auto* menu = w->widgetAs<CPullDownMenu>(Role::kZoomMenu);
  auto* grid = w->widgetAs<CPixmapSwitcher>(Role::kGraphFrame);
  CReverbGraph* graph = w->graph();
  const auto press = [&](Role key) {
    QWidget* k = w->widget(key);
    controltest::press(k, QPoint(3, 3));
    controltest::release(k, QPoint(3, 3));
  };
  const auto zoomIs = [&](int z) {
    return menu->currentImage() == z && graph->zoom() == z && grid->getCurrentImageID() == z &&
           grid->palette().brush(QPalette::Window).texture().toImage() ==
               widgets::loadControlPixmap(QStringLiteral("ReverbGrid%1.png").arg(z + 1))
                   .toImage();
  };
  // From the menu: every entry.
  for (int z : {0, 8, 3, 5}) {
    menu->indexChanged(z);
    EXPECT_TRUE(zoomIs(z)) << "menu entry " << z;
  }
  // From the keys, held at the ends.
  QSignalSpy changes(menu, &CPullDownMenu::valueChanged);
  menu->indexChanged(0);
  changes.clear();
  press(Role::kPlusButton);
  EXPECT_TRUE(zoomIs(0)) << "plus at the shortest span";
  EXPECT_TRUE(changes.isEmpty());
  press(Role::kMinusButton);
  EXPECT_TRUE(zoomIs(1));
  menu->indexChanged(8);
  changes.clear();
  press(Role::kMinusButton);
  EXPECT_TRUE(zoomIs(8)) << "minus at the longest span";
  EXPECT_TRUE(changes.isEmpty());
  press(Role::kPlusButton);
  EXPECT_TRUE(zoomIs(7));
  // From the graph: its own zoom, and the opening zoom for the unit's values (2.9 s: 4 s).
  graph->setZoom(2);
  EXPECT_TRUE(zoomIs(2));
  ASSERT_TRUE(QMetaObject::invokeMethod(w, "HallOpeningAutoZoom"));
  EXPECT_TRUE(zoomIs(4));
  // The auto-zoom key: a longer reverb time zooms out with it on.
  QWidget* autoZoom = w->widget(Role::kAutoZoomButton);
  controltest::press(autoZoom, QPoint(5, 5));
  controltest::release(autoZoom, QPoint(5, 5));
  ASSERT_TRUE(graph->autoZoom());
  editorStores(mem::kEffect, mem::kEffectParam1, 0, 50);
  settle();
  EXPECT_GT(graph->zoom(), 4);
  EXPECT_TRUE(zoomIs(graph->zoom()));
}

// Each readout shows its parameter as the console writes it; the reverb time follows the room
// size, which scales it.
TEST_F(ReverbEditor, ReadoutsShowTheConsolesTexts) {
  ReverbEditorWindow* w = open(ReverbKind::kHall, 1);
  ASSERT_NE(w, nullptr);
  const struct {
    const char* readout;
    const char* text;
  } cases[] = {{"ReverbTime", "2.90s"}, {"InitialDelay", "20.0ms"}, {"Decay", " 51"},
               {"RoomSize", " 28"},     {"Diffusion", " 10"},       {"HPF", "Thru"},
               {"LPF", "2.80kHz"},      {"HiRatio", "0.8"},         {"LowRatio", "1.2"},
               {"LowFreq", "800 Hz"}};
  for (const auto& c : cases)
    EXPECT_EQ(readoutText(*w, c.readout), QLatin1String(c.text)) << c.readout;
  editorStores(mem::kEffect, mem::kEffectParam6, 1, 10);
  settle();
  EXPECT_EQ(readoutText(*w, "RoomSize"), QStringLiteral(" 10"));
  EXPECT_NE(readoutText(*w, "ReverbTime"), QStringLiteral("2.90s")) << "a smaller room";
  // Another unit's readouts show that unit's values, from its own effect display (not unit 0's,
  // which holds another type), also after the captions are made again.
  sceneStores(mem::kEffect, mem::kEffectType, 0, kStereoDelay);
  settle();
  ReverbEditorWindow* other = open(ReverbKind::kHall, 2);
  ASSERT_NE(other, nullptr);
  EXPECT_EQ(readoutText(*other, "ReverbTime"), QStringLiteral("2.90s"));
  for (int pass = 0; pass < 2; ++pass) {
    for (const reverbeditor::ReadoutRow& row : reverbeditor::readoutRows()) {
      auto* s = qobject_cast<CTextSlider*>(other->widget(reverbeditor::readoutName(other->kind(), row)));
      ASSERT_NE(s, nullptr) << row.name;
      if (s->useTableId()) {
        EXPECT_EQ(s->tableId(), 0x1000 + 512 + row.displaySlot) << row.name;
      }
    }
    ASSERT_TRUE(QMetaObject::invokeMethod(other, "languageChange"));
  }
}

// The notifiers of the unit are made once: a second postInitialize with the same memory API adds
// none, one with another memory API binds the same three to it.
TEST_F(ReverbEditor, NotifiersAreMadeOnce) {
  ReverbEditorWindow* w = open(ReverbKind::kRoom, 1);
  ASSERT_NE(w, nullptr);
  const auto notifiers = [w] {
    return w->findChildren<CSimpleNotifier*>(Qt::FindDirectChildrenOnly).size();
  };
  ASSERT_EQ(notifiers(), 3);
  ASSERT_EQ(w->unitNotifiers().size(), 3);
  w->postInitialize(*api);
  EXPECT_EQ(notifiers(), 3);
  // As the window commands call it: with the unit being opened named by the memory API.
  const auto initialise = [w](TMemAPIBasic& with) {
    with.setEffectUnitOverride(1);
    w->postInitialize(with);
    with.setEffectUnitOverride(-1);
  };
  // Another memory API whose unit 1 holds the room reverb too.
  std::unique_ptr<TMemAPI> second(static_cast<TMemAPI*>(MemAPIBasicInstance(nullptr)));
  {
    QMutexLocker guard(&second->modelLock());
    ASSERT_EQ(second->mixerMemory()->GetElement(mem::kEffect)->SetIndParamCoreComp(
                  1, mem::kEffectType, kZenthraRoom, false),
              0);
  }
  QPointer<ReverbEditorWindow> alive = w;
  initialise(*second);
  controltest::runPosted();
  ASSERT_FALSE(alive.isNull());
  EXPECT_EQ(notifiers(), 3);
  EXPECT_EQ(w->memAPI(), second.get());
  for (CSimpleNotifier* n : w->unitNotifiers()) EXPECT_EQ(n->memAPI(), second.get());
  // The meters follow it too.
  for (Role meter : {Role::kLeftMeter, Role::kRightMeter})
    EXPECT_EQ(dynamic_cast<TMemProxy*>(w->widget(meter))->memAPI(), second.get());

  initialise(*api);
  EXPECT_EQ(notifiers(), 3);
  for (CSimpleNotifier* n : w->unitNotifiers()) EXPECT_EQ(n->memAPI(), api.get());
  second.reset();
  // Still following its unit through the first memory API.
  consoleStores(mem::kEffect, mem::kEffectType, 1, kZenthraHall);
  settle();
  controltest::runPosted();
  EXPECT_TRUE(alive.isNull());
}

// The hall's init() lets go of the memory API (the window then ignores its unit); binding the
// same API again makes no second set of notifiers, and the window follows its unit again.
TEST_F(ReverbEditor, InitAndBindingAgainMakeNoSecondNotifiers) {
  QPointer<ReverbEditorWindow> w = open(ReverbKind::kHall, 2);
  ASSERT_FALSE(w.isNull());
  ASSERT_TRUE(QMetaObject::invokeMethod(w, "init"));
  EXPECT_EQ(w->memAPI(), nullptr);
  consoleStores(mem::kEffect, mem::kEffectUtility, 2, 0);
  settle();
  EXPECT_FALSE(covered(*w)) << "unbound: its unit's changes do nothing";
  api->setEffectUnitOverride(2);
  w->postInitialize(*api);
  api->setEffectUnitOverride(-1);
  EXPECT_EQ(w->findChildren<CSimpleNotifier*>(Qt::FindDirectChildrenOnly).size(), 3);
  consoleStores(mem::kEffect, mem::kEffectUtility, 2, 1);
  settle();
  consoleStores(mem::kEffect, mem::kEffectUtility, 2, 0);
  settle();
  EXPECT_TRUE(covered(*w));
  consoleStores(mem::kEffect, mem::kEffectType, 2, kZenthraRoom);
  settle();
  controltest::runPosted();
  EXPECT_TRUE(w.isNull());
}

// A window not yet shown follows its unit as a shown one does: only a window the user hid is
// left alone.
TEST_F(ReverbEditor, AWindowNotYetShownFollowsItsUnit) {
  loadReverb(1, kZenthraHall);
  reverbEffect w;
  api->setEffectUnitOverride(1);
  w.postInitialize(*api);
  api->setEffectUnitOverride(-1);
  ASSERT_EQ(w.effectUnit(), 1);
  ASSERT_FALSE(covered(w));
  consoleStores(mem::kEffect, mem::kEffectUtility, 1, 0);
  settle();
  EXPECT_TRUE(covered(w));
}

// The panel's state goes into a host document with the window and comes back with it.
TEST_F(ReverbEditor, MenuStatusRoundTripThroughAHostDocument) {
  ReverbEditorWindow* hall = open(ReverbKind::kHall, 0);
  ReverbEditorWindow* plate = open(ReverbKind::kPlate, 1);
  ASSERT_TRUE(hall && plate);
  hall->setMenuStatus(0);
  QVariant saved;
  EXPECT_EQ(dynamic_cast<IPersistPrivateData*>(hall)->ppd_save(saved), 0);
  EXPECT_EQ(saved, QVariant(0));
  EXPECT_EQ(dynamic_cast<IPersistPrivateData*>(plate)->ppd_save(saved), 0);
  EXPECT_EQ(saved, QVariant(1));

  QByteArray document;
  {
    QDataStream out(&document, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_3_3);
    ASSERT_EQ(api->saveViaStream(out, -1), 0);
  }
  api->closeAllEditors();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ASSERT_EQ(shownFrames(), 0);
  {
    QDataStream in(document);
    in.setVersion(QDataStream::Qt_3_3);
    ASSERT_EQ(api->loadViaStream(in, -1), 0);
  }
  ASSERT_TRUE(controltest::runUntil([this] { return shownFrames() == 2; }));
  ReverbEditorWindow* hallAgain = nullptr;
  ReverbEditorWindow* plateAgain = nullptr;
  for (QMdiSubWindow* frame : area->subWindowList()) {
    auto* w = qobject_cast<ReverbEditorWindow*>(frame->widget());
    if (w && w->kind() == ReverbKind::kHall) hallAgain = w;
    if (w && w->kind() == ReverbKind::kPlate) plateAgain = w;
  }
  ASSERT_TRUE(hallAgain && plateAgain);
  EXPECT_EQ(hallAgain->effectUnit(), 0);
  EXPECT_EQ(plateAgain->effectUnit(), 1);
  EXPECT_EQ(hallAgain->menuStatus(), 0);
  EXPECT_EQ(tab(*hallAgain), 0) << "the tab of a closed panel";
  EXPECT_FALSE(hallAgain->widget(Role::kParamFrame)->isVisibleTo(hallAgain));
  EXPECT_EQ(plateAgain->menuStatus(), 1);
  EXPECT_EQ(tab(*plateAgain), 2);
}

}  // namespace
}  // namespace unittest
