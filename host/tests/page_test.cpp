// The property page: its activation inside a host main window or a wrapper window, the
// workspace, showing, moving, deactivation, the page information and the key delivery.
#include "com/plugin_factory.h"
#include "components/comp_property_page.h"
#include "host_fixture.h"

#include <testsupport/workspace_windows.h>

#include <memapi/foreign_window_wrapper.h>
#include <memapi/mem_api_basic.h>
#include <platform/host_events.h>

#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMenuBar>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <thread>

namespace {

// The caller owns the one reference of the new page.
CompIPropertyPage* newPage() {
  const CFUUID type{IID_IPropertyPage};
  return static_cast<CompIPropertyPage*>(
      static_cast<IUnknown*>(MyFactoryFunction(kCFAllocatorDefault, &type)));
}

// Null and an empty string both come out empty, so a test that cares about the difference has to
// check the pointer itself.
QString textOf(const unsigned short* wide) {
  return wide ? QString::fromUtf16(reinterpret_cast<const char16_t*>(wide)) : QString();
}

// Counts hidden wrappers as well, since Qt lists top-level widgets whether or not they are shown.
int wrapperWindows() {
  int n = 0;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (qobject_cast<CForeignWindowWrapper*>(w)) ++n;
  return n;
}

const tagRECT kRect{0, 0, 996, 716};

// A connected main component, a page showing it and a host main window.
class Page : public HostFixture {
 protected:
  // The component is connected before the page gets it, because an activation fails as long as the
  // component has no memory API. The host's own menu lets the tests tell it from what the page
  // adds.
  void SetUp() override {
    HostFixture::SetUp();
    ASSERT_EQ(connect(), S_OK);
    page = newPage();
    IUnknown* objects[] = {main};
    ASSERT_EQ(page->SetObjects(1, objects), S_OK);
    window = std::make_unique<QMainWindow>();
    hostMenu = window->menuBar()->addMenu("Host");
    // Asking for winId() makes Qt create the native window, so the handle is valid although the
    // window has not been shown.
    handle = reinterpret_cast<void*>(window->winId());
  }
  void TearDown() override {
    // The page is still null when SetUp stopped before making it.
    if (page) {
      (void)page->Deactivate();
      // Queued records hold references on the page, so they have to be gone before the final
      // Release can be expected to answer 0.
      EXPECT_TRUE(pumpUntil([] { return TSimpleMarshaller::liveRecords() == 0; }));
      EXPECT_EQ(page->SetObjects(0, nullptr), S_OK);
      EXPECT_EQ(page->Release(), 0u);
    }
    // Goes after the page, which may have worked in this window until now. The pump that follows
    // gives events left over from the closing a turn before the base fixture is taken down.
    window.reset();
    pumpOnce();
    HostFixture::TearDown();
  }

  // Hands over the address of the fixture's handle, as a host passes a variable that holds its
  // window.
  HRESULT activate() { return page->Activate(&handle, &kRect, false); }
  void activateDeactivateActivate(bool wrapper);

  CompIPropertyPage* page = nullptr;
  std::unique_ptr<QMainWindow> window;
  QMenu* hostMenu = nullptr;
  void* handle = nullptr;
};

TEST_F(Page, ActivationPutsTheWorkspaceIntoTheHostsMainWindowOnce) {
  ASSERT_EQ(activate(), S_OK);
  auto* workspace = qobject_cast<QMdiArea*>(window->centralWidget());
  ASSERT_NE(workspace, nullptr);
  EXPECT_EQ(workspace->objectName(), "Sorvik");
  EXPECT_EQ(api()->workspace(), workspace) << "the memory API works in the page's workspace";
  EXPECT_EQ(page->mainWindow(), window.get());
  EXPECT_TRUE(window->isVisible());
  // A wrapper here would mean that the page did not recognise the host's handle as a Qt main
  // window.
  EXPECT_EQ(wrapperWindows(), 0);

  EXPECT_EQ(activate(), S_OK) << "a second activation finds the workspace";
  EXPECT_EQ(window->centralWidget(), workspace) << "and builds nothing";
}

TEST_F(Page, DeactivationTakesTheWorkspaceAwayAndTheNextActivationBuildsItAgain) {
  ASSERT_EQ(activate(), S_OK);
  // A QPointer becomes null when its widget is deleted, so the check below tells a deleted
  // workspace from one that was merely detached.
  QPointer<QWidget> first = window->centralWidget();
  ASSERT_EQ(page->Deactivate(), S_OK);
  EXPECT_TRUE(first.isNull()) << "the workspace went with the page";
  EXPECT_EQ(api()->workspace(), nullptr);
  EXPECT_FALSE(window->isVisible()) << "the host's window closed";
  // One entry is left, so whatever menus the page added are gone.
  EXPECT_EQ(window->menuBar()->actions().count(), 1) << "the host's own menu stays";
  EXPECT_EQ(window->menuBar()->actions().first(), hostMenu->menuAction());

  ASSERT_EQ(activate(), S_OK);
  auto* second = qobject_cast<QMdiArea*>(window->centralWidget());
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(api()->workspace(), second);
  EXPECT_TRUE(window->isVisible());
}

// Activate, Deactivate, Activate, in the host's main window or a wrapper window: the mixer
// window opens after the first activation, and the second brings back the windows open at the
// deactivation, where they were, and no default window beside them.
void Page::activateDeactivateActivate(bool wrapper) {
  // A valid pointer to a null window: the page finds no host window behind it and makes a wrapper.
  void* none = nullptr;
  const auto activateHere = [&] {
    return wrapper ? page->Activate(&none, &kRect, false) : activate();
  };
  ASSERT_EQ(activateHere(), S_OK);
  // The default window need not be open yet when Activate returns, hence the wait.
  ASSERT_TRUE(pumpUntil([&] { return openWindows(page->workspace()).size() == 1; }));
  EXPECT_EQ(openWindows(page->workspace())[0].windowClass, "MainMixerLayerWindow")
      << "the default window";

  QWidget* patch = api()->editor_patch_helper(-1);
  ASSERT_NE(patch, nullptr);
  // Inside the workspace: a window reaching past it would be moved in when it opens again.
  patch->parentWidget()->setGeometry(10, 30, 500, 400);
  const std::vector<OpenWindow> before = openWindows(page->workspace());
  ASSERT_EQ(before.size(), 2u);
  EXPECT_EQ(before[1].windowClass, "PatchMatrixHelper");

  ASSERT_EQ(page->Deactivate(), S_OK);
  EXPECT_EQ(page->workspace(), nullptr);
  EXPECT_TRUE(api()->editorList().isEmpty()) << "the windows closed with the page";
  // Lets what the deactivation left in the event queue run, so that it cannot interfere with the
  // next activation.
  pumpOnce();

  ASSERT_EQ(activateHere(), S_OK);
  // Waits for two or more, not exactly two, so that a surplus default window ends the wait and is
  // caught by the comparison. The extra pump gives a late window the chance to appear before it.
  ASSERT_TRUE(pumpUntil([&] { return openWindows(page->workspace()).size() >= 2; }));
  pumpOnce();
  // Compares the whole lists, so a changed order or position fails as much as a missing window.
  EXPECT_EQ(openWindows(page->workspace()), before);
}

TEST_F(Page, AnotherActivationInTheHostsWindowReopensTheWindowsOpenAtTheDeactivation) {
  activateDeactivateActivate(false);
}

TEST_F(Page, AnotherActivationInAWrapperReopensTheWindowsOpenAtTheDeactivation) {
  activateDeactivateActivate(true);
}

// A host that activates the page from a thread of its own hands its window in a variable of
// its own, which is gone once its call returned: the activation still finds the host's window.
TEST_F(Page, AnActivationFromAHostThreadFindsTheHostsWindowAfterTheCallReturned) {
  std::thread([&] {
    void* parent = handle;
    EXPECT_EQ(page->Activate(&parent, &kRect, false), S_OK);
    // Clears the variable before the GUI thread has run, so an activation that kept its address
    // would find no window and build a wrapper.
    parent = nullptr;
  }).join();
  EXPECT_EQ(page->workspace(), nullptr) << "nothing happened on the host's thread";
  ASSERT_TRUE(pumpUntil([&] { return page->workspace() != nullptr; }));
  EXPECT_EQ(page->mainWindow(), window.get());
  EXPECT_EQ(window->centralWidget(), page->workspace());
  EXPECT_EQ(wrapperWindows(), 0);
}

TEST_F(Page, WithoutAToolkitMainWindowAWrapperHoldsTheWorkspace) {
  void* none = nullptr;
  ASSERT_EQ(page->Activate(&none, &kRect, false), S_OK);
  auto* wrapper = qobject_cast<CForeignWindowWrapper*>(page->mainWindow());
  ASSERT_NE(wrapper, nullptr);
  EXPECT_EQ(wrapper->centralWidget(), page->workspace());
  // The size is taken from the rectangle of the activation.
  EXPECT_EQ(wrapper->size(), QSize(996, 716));
  QPointer<CForeignWindowWrapper> first = wrapper;

  ASSERT_EQ(page->Deactivate(), S_OK);
  // The page forgets the workspace at once, while the wrapper object goes during a later pump.
  // That is why the deletion is waited for separately.
  EXPECT_EQ(page->workspace(), nullptr);
  ASSERT_TRUE(pumpUntil([&] { return first.isNull(); })) << "a wrapper deletes itself on close";

  ASSERT_EQ(page->Activate(&none, &kRect, false), S_OK);
  EXPECT_NE(page->mainWindow(), nullptr);
  EXPECT_NE(page->workspace(), nullptr) << "a new wrapper and workspace";
  EXPECT_EQ(api()->workspace(), page->workspace());
}

// Move takes the size from the edges and stores it with the memory API, from where the page
// information reports it.
TEST_F(Page, ShowAndMoveActOnTheMainWindowAndMoveIsRemembered) {
  EXPECT_EQ(page->Show(CompIPropertyPage::kShow), E_UNEXPECTED) << "before activation";
  ASSERT_EQ(activate(), S_OK);
  EXPECT_EQ(page->Show(3), E_INVALIDARG);
  EXPECT_EQ(page->Show(CompIPropertyPage::kShowHide), S_OK);
  EXPECT_FALSE(window->isVisible());
  EXPECT_EQ(page->Show(CompIPropertyPage::kShowNormal), S_OK);
  EXPECT_TRUE(window->isVisible());

  EXPECT_EQ(page->Move(nullptr), E_FAIL);
  // The width is 810 - 10 = 800 and the height 620 - 20 = 600.
  const tagRECT moved{10, 20, 810, 620};
  ASSERT_EQ(page->Move(&moved), S_OK);
  EXPECT_EQ(window->size(), QSize(800, 600));
  EXPECT_EQ(api()->editor_mixer_size(), QSize(800, 600));
  tagPROPPAGEINFO info{};
  ASSERT_EQ(page->GetPageInfo(&info), S_OK);
  EXPECT_EQ(info.width, 800);
  EXPECT_EQ(info.height, 600);
  // The strings were allocated for the caller, who has to free them.
  std::free(info.title);
  std::free(info.docString);
  std::free(info.helpFile);
}

// The S_OK answers of the host's thread mean that the calls were queued; their effects are checked
// after the records have gone.
TEST_F(Page, CallsFromAHostThreadRunOnTheGuiThreadAndTouchNoWidgetThere) {
  ASSERT_EQ(activate(), S_OK);
  HRESULT hide = E_FAIL, move = E_FAIL;
  const tagRECT moved{0, 0, 640, 480};
  std::thread([&] {
    hide = page->Show(CompIPropertyPage::kShowHide);
    move = page->Move(&moved);
    page->removeUI();
  }).join();
  EXPECT_EQ(hide, S_OK);
  EXPECT_EQ(move, S_OK);
  EXPECT_TRUE(window->isVisible()) << "nothing happened on the host's thread";
  EXPECT_NE(window->centralWidget(), nullptr);
  ASSERT_TRUE(pumpUntil([] { return TSimpleMarshaller::liveRecords() == 0; }));
  // Hidden by the Show, which ran although its answer had been given long before.
  EXPECT_FALSE(window->isVisible());
  EXPECT_EQ(api()->editor_mixer_size(), QSize(640, 480)) << "the move ran";
  EXPECT_EQ(window->centralWidget(), nullptr) << "the workspace went on the GUI thread";
}

TEST_F(Page, TranslateAcceleratorDeliversTheKeyToTheWidgetThatTakesTheKeyboard) {
  auto* edit = new QLineEdit;
  window->setCentralWidget(edit);
  window->show();
  // Grabbing the keyboard makes the field the target of keys without depending on which window the
  // system has made active.
  edit->grabKeyboard();
  const platform::HostKeyParameters a{'a', 0x00, 0};
  const platform::HostEvent keyDown{platform::kEventClassKeyboard, platform::kEventRawKeyDown, &a};
  // The message is an array whose first entry points to the event. The entries are not const,
  // hence the cast; the event itself is declared const.
  void* message[] = {const_cast<platform::HostEvent*>(&keyDown)};
  EXPECT_EQ(page->TranslateAccelerator(message), S_OK);
  EXPECT_EQ(edit->text(), "a");

  const platform::HostEvent mouse{platform::kEventClassMouse, 1};
  void* other[] = {const_cast<platform::HostEvent*>(&mouse)};
  EXPECT_EQ(page->TranslateAccelerator(other), S_FALSE) << "not a key";

  // Starts as the opposite of the expected answer. The call cannot be waiting for the GUI thread,
  // since that is blocked in join().
  HRESULT fromHostThread = S_OK;
  std::thread([&] { fromHostThread = page->TranslateAccelerator(message); }).join();
  EXPECT_EQ(fromHostThread, S_FALSE) << "no widget is touched off the GUI thread";
  // Still a single letter, so the key from the host's thread was not delivered late either.
  EXPECT_EQ(edit->text(), "a");

  edit->setEnabled(false);
  EXPECT_EQ(page->TranslateAccelerator(message), S_FALSE) << "a disabled target takes nothing";
  edit->releaseKeyboard();
}

// ---- Without a connected component --------------------------------------------------------------

class UnconnectedPage : public ::testing::Test {
 protected:
  // Expects the test's reference to be the last, so each test has to take back what it gave the
  // page.
  void TearDown() override {
    EXPECT_EQ(page->Release(), 0u);
    EXPECT_TRUE(pumpUntil([] { return TSimpleMarshaller::liveRecords() == 0; }));
  }
  CompIPropertyPage* page = newPage();
  UseTestMemAPI useTestMemAPI;
};

// Goes through the two early states, a page without a component and one whose component is not
// connected. Neither may leave a window behind.
TEST_F(UnconnectedPage, ActivationWithoutAMemoryAPIBuildsNothing) {
  QMainWindow window;
  void* handle = reinterpret_cast<void*>(window.winId());
  EXPECT_EQ(page->Activate(&handle, &kRect, false), E_UNEXPECTED) << "no component";

  CompIMPInitialise* main = newMainComponent();
  IUnknown* objects[] = {main};
  ASSERT_EQ(page->SetObjects(1, objects), S_OK);
  // Compared afterwards, to notice a wrapper that was made before the activation gave up.
  const int windowsBefore = QApplication::topLevelWidgets().count();
  EXPECT_EQ(page->Activate(&handle, &kRect, false), E_UNEXPECTED) << "not connected yet";
  EXPECT_EQ(window.centralWidget(), nullptr);
  EXPECT_EQ(QApplication::topLevelWidgets().count(), windowsBefore);
  EXPECT_EQ(page->Show(CompIPropertyPage::kShow), E_UNEXPECTED);
  EXPECT_EQ(page->Deactivate(), S_OK) << "nothing to take away";
  // Makes the page drop its reference, so that the release below is the last one on the component.
  EXPECT_EQ(page->SetObjects(0, nullptr), S_OK);
  main->Release();
}

TEST_F(UnconnectedPage, PageInformationBeforeAnyConnection) {
  EXPECT_EQ(page->GetPageInfo(nullptr), E_INVALIDARG);
  tagPROPPAGEINFO info{};
  ASSERT_EQ(page->GetPageInfo(&info), S_OK);
  EXPECT_EQ(info.size, 28u);
  EXPECT_EQ(textOf(info.title), "Sorvik");
  // Checked apart from the text, because textOf shows a null pointer as empty too. The page must
  // hand out real, empty strings that the caller can free.
  ASSERT_NE(info.docString, nullptr);
  ASSERT_NE(info.helpFile, nullptr);
  EXPECT_EQ(textOf(info.docString), "");
  EXPECT_EQ(textOf(info.helpFile), "");
  // The default size, reported although no activation or move has set one.
  EXPECT_EQ(info.width, 996);
  EXPECT_EQ(info.height, 716);
  EXPECT_EQ(info.helpContext, 0u);
  std::free(info.title);
  std::free(info.docString);
  std::free(info.helpFile);
}

TEST_F(UnconnectedPage, TheRestOfThePageAnswersFixedResults) {
  EXPECT_EQ(page->IsPageDirty(), S_OK);
  EXPECT_EQ(page->Apply(), S_OK);
  EXPECT_EQ(page->Help(nullptr), E_NOTIMPL);
  void* message[] = {nullptr};
  EXPECT_EQ(page->TranslateAccelerator(message), S_FALSE) << "no component: the host's key";
}

class FakeSite : public FakeObject<IPropertyPageSite> {
 public:
  FakeSite() : FakeObject<IPropertyPageSite>(IID_IUnknown) {}
};

TEST_F(UnconnectedPage, ThePageSiteIsHeldOnceAndGivenBack) {
  auto* site = new FakeSite;
  auto* other = new FakeSite;
  // The steps work on one page and build on each other, so their order matters: a site can be set
  // when none is held, and taken back when one is.
  struct Step {
    IPropertyPageSite* site;
    HRESULT result;
    ULONG siteCount;  // the site's count after the step
  };
  const Step steps[] = {
      {nullptr, E_UNEXPECTED, 1},  // none held
      {site, S_OK, 2},             // held, with a reference
      {other, E_UNEXPECTED, 2},    // one is held already
      {nullptr, S_OK, 1},          // given back
  };
  for (const Step& s : steps) {
    EXPECT_EQ(page->SetPageSite(s.site), s.result);
    EXPECT_EQ(site->count(), static_cast<int>(s.siteCount));
  }
  EXPECT_EQ(site->Release(), 0u);
  // Answers 0 because the refused site was given no reference.
  EXPECT_EQ(other->Release(), 0u);
}

}  // namespace
