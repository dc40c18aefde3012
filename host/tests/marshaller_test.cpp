// Host calls made on other threads and performed on the GUI thread.
#include "com/plugin_factory.h"
#include "components/comp_initialise.h"
#include "components/comp_property_page.h"
#include "fake_host.h"
#include "marshall/simple_marshaller.h"

#include <testsupport/gui_pump.h>

#include <guiserver/app_server.h>

#include <QMainWindow>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

using namespace std::chrono_literals;
using testsupport::pumpOnce;
using testsupport::pumpUntil;

// Puts a window straight into the page, so that Show can be tried without an activation, which
// would need the memory API and a workspace. Passing null takes the window away again and brings
// back the answer of a page without a window.
struct CompIPropertyPagePeer {
  static void setMainWindow(CompIPropertyPage& page, QMainWindow* window) {
    page.m_mainWindow = window;
  }
};

struct CompIMPInitialisePeer {
  // Stands in for a connect by setting the two members directly. The assignment takes a reference
  // on the host, as the count of 2 in the disconnect test shows, so the disconnect has something
  // to give back.
  static void holdHost(CompIMPInitialise& component, IUnknown* host, IMPAsyncOutput* output) {
    component.m_host = host;
    component.m_output = output;
  }
  // True while either pointer is set, so a false answer means that the disconnect dropped both the
  // host and its output.
  static bool holdsHost(const CompIMPInitialise& component) {
    return component.m_host || component.m_output;
  }
};

namespace {

// One call a recording target received.
struct Call {
  // Left implicit because record({"Show"}) builds its argument from a braced string, which an
  // explicit constructor would not allow.
  Call(const char* op) : operation(op) {}  // NOLINT: recorded by name
  std::string operation;
  // Filled in by RecordingPage::record, on the thread that performs the call.
  std::thread::id thread;
  // Tells a null parent argument from a pointer to a null window; parent is null in both cases.
  bool hasParent = false;
  void* parent = nullptr;  // the parent window the call was given
  tagRECT rect{};
  bool modal = false;
  unsigned int command = 0;
};

// A page that records what it is asked to do.
class RecordingPage : public FakeObject<IPropertyPage> {
 public:
  RecordingPage() : FakeObject<IPropertyPage>(IID_IPropertyPage) {}

  HRESULT SetPageSite(IPropertyPageSite*) override { return record({"SetPageSite"}); }
  // The window is read out of the host's variable during the call, since the variable may be gone
  // later. The parent may be null, but the rectangle is read unchecked and must be given.
  HRESULT Activate(void** parent, const tagRECT* rect, bool modal) override {
    Call c{"Activate"};
    c.hasParent = parent != nullptr;
    c.parent = parent ? *parent : nullptr;
    c.rect = *rect;
    c.modal = modal;
    return record(c);
  }
  HRESULT Deactivate() override { return record({"Deactivate"}); }
  HRESULT GetPageInfo(tagPROPPAGEINFO*) override { return record({"GetPageInfo"}); }
  HRESULT SetObjects(ULONG, IUnknown**) override { return record({"SetObjects"}); }
  HRESULT Show(unsigned int command) override {
    Call c{"Show"};
    c.command = command;
    return record(c);
  }
  HRESULT Move(const tagRECT* rect) override {
    Call c{"Move"};
    c.rect = *rect;
    return record(c);
  }
  HRESULT IsPageDirty() override { return record({"IsPageDirty"}); }
  HRESULT Apply() override { return record({"Apply"}); }
  HRESULT Help(const unsigned short*) override { return record({"Help"}); }
  HRESULT TranslateAccelerator(void**) override { return record({"TranslateAccelerator"}); }

  // Gives out a copy made under the lock, so a test can go through the calls while another thread
  // is still recording.
  std::vector<Call> calls() const {
    std::lock_guard<std::mutex> lock(m_lock);
    return m_calls;
  }

 private:
  // Notes the calling thread before taking the lock, then appends, so the order of m_calls is the
  // order in which the calls were performed.
  HRESULT record(Call c) {
    c.thread = std::this_thread::get_id();
    std::lock_guard<std::mutex> lock(m_lock);
    m_calls.push_back(c);
    return S_OK;
  }
  // Mutable so that the const calls() can lock it.
  mutable std::mutex m_lock;
  std::vector<Call> m_calls;
};

// A main component of the host's making that records where its disconnect ran.
class RecordingInitialise : public FakeObject<IMPInitialise> {
 public:
  RecordingInitialise() : FakeObject<IMPInitialise>(IID_IMPInitialise) {}
  // Not used by these tests, which give this target disconnects alone.
  HRESULT MPConnect(IUnknown*, IMPAsyncOutput*, _MPINITIALISE_MODE, ULONG, ULONG*) override {
    return E_NOTIMPL;
  }
  HRESULT MPDisconnect() override {
    disconnectThread = std::this_thread::get_id();
    return S_FALSE;  // an answer the poster can tell from a default
  }
  // Needs no lock: the disconnect is meant to run on the GUI thread, and that is the thread on
  // which the tests read this.
  std::thread::id disconnectThread;
};

// The thread that runs the test is the GUI thread here, and nothing queued is performed until the
// test pumps. A test can therefore look at the state between the post and the performance of a
// call. The server is taken before the test and given back after it.
class Marshalling : public ::testing::Test {
 protected:
  void SetUp() override { server = CAppServer::Instance(); }
  void TearDown() override {
    // Has to come before the server is released, because records are deleted while the GUI thread
    // pumps. A record still alive would also keep its reference on the target.
    EXPECT_TRUE(pumpUntil([] { return TSimpleMarshaller::liveRecords() == 0; }))
        << "a record outlived its call";
    // Puts the default back for the next test, as one of the tests shortens the delay. It follows
    // the wait above, so that the records of this test go under the delay they were posted with.
    TSimpleMarshaller::setDeleteDelay(TSimpleMarshaller::kDeleteDelay);
    server->release();
  }

  // The factory's result is taken as IUnknown first and then cast down, so that the compiler can
  // adjust the pointer to the component. The caller owns the one reference and has to release it.
  static CompIPropertyPage* newPage() {
    const CFUUID type{IID_IPropertyPage};
    return static_cast<CompIPropertyPage*>(
        static_cast<IUnknown*>(MyFactoryFunction(kCFAllocatorDefault, &type)));
  }
  static CompIMPInitialise* newMainComponent() {
    const CFUUID type{IID_IMPInitialise};
    return static_cast<CompIMPInitialise*>(
        static_cast<IUnknown*>(MyFactoryFunction(kCFAllocatorDefault, &type)));
  }

  CAppServer* server = nullptr;
  // Taken when the fixture is built, on the thread that later pumps, and compared with the threads
  // the targets recorded.
  const std::thread::id gui = std::this_thread::get_id();
};

}  // namespace

TEST_F(Marshalling, RecordsCarryTheirCallsToTheGuiThread) {
  auto* page = new RecordingPage;
  // A made-up window value. The recording page copies and compares it but does not look behind it.
  void* const parent = reinterpret_cast<void*>(0x5A17);
  std::vector<HRESULT> results;
  // The GUI thread is blocked in join() while this runs, so the three posts must return without
  // waiting for it; otherwise the test would hang. The join also makes results readable without a
  // lock.
  std::thread([&] {
    // The host's own variable holds the parent window only while the host's call lasts.
    void* window = parent;
    results.push_back(TSimpleMarshaller::post(
        new IPropertyPage_Activate_params(page, &window, tagRECT{1, 2, 997, 718}, true)));
    window = reinterpret_cast<void*>(0xDEAD);
    results.push_back(TSimpleMarshaller::post(new IPropertyPage_Show_params(page, 5)));
    results.push_back(
        TSimpleMarshaller::post(new IPropertyPage_Move_params(page, tagRECT{10, 20, 30, 40})));
  }).join();
  EXPECT_EQ(results, (std::vector<HRESULT>{S_OK, S_OK, S_OK}));
  EXPECT_TRUE(page->calls().empty()) << "nothing runs before the GUI thread does";
  // One reference is the test's own and three belong to the queued records, which makes 4.
  EXPECT_EQ(page->count(), 4) << "each queued record holds a reference";

  // The three calls must come out in the order in which they were posted; the checks by index
  // below rely on that.
  ASSERT_TRUE(pumpUntil([&] { return page->calls().size() == 3; }));
  const auto calls = page->calls();
  for (const auto& c : calls) EXPECT_EQ(c.thread, gui) << c.operation;
  EXPECT_EQ(calls[0].operation, "Activate");
  EXPECT_TRUE(calls[0].hasParent);
  EXPECT_EQ(calls[0].parent, parent) << "the window the host gave, not what its variable held later";
  EXPECT_EQ(calls[0].rect.right, 997);
  EXPECT_EQ(calls[0].rect.bottom, 718);
  EXPECT_TRUE(calls[0].modal);
  EXPECT_EQ(calls[1].operation, "Show");
  EXPECT_EQ(calls[1].command, 5u);
  EXPECT_EQ(calls[2].operation, "Move");
  EXPECT_EQ(calls[2].rect.left, 10);
  EXPECT_EQ(calls[2].rect.top, 20);

  // A record may outlive the call it performed, so the page's count is read once the records are
  // gone.
  ASSERT_TRUE(pumpUntil([] { return TSimpleMarshaller::liveRecords() == 0; }));
  EXPECT_EQ(page->count(), 1) << "a performed record gives its reference back";
  page->Release();
}

// Here the pointer to the window is itself null, so the record has nothing to copy at posting
// time. It must hand the page a null pointer again, not a pointer to a null window. The last
// Release answering 0 shows that the record gave its reference back.
TEST_F(Marshalling, AnActivationWithoutAParentWindowIsPerformedWithoutOne) {
  auto* page = new RecordingPage;
  std::thread([&] {
    EXPECT_EQ(TSimpleMarshaller::post(
                  new IPropertyPage_Activate_params(page, nullptr, tagRECT{0, 0, 10, 10}, false)),
              S_OK);
  }).join();
  ASSERT_TRUE(pumpUntil([&] { return page->calls().size() == 1; }));
  EXPECT_FALSE(page->calls()[0].hasParent);
  ASSERT_TRUE(pumpUntil([] { return TSimpleMarshaller::liveRecords() == 0; }));
  EXPECT_EQ(page->Release(), 0u);
}

// Calls marshall directly on the GUI thread, without post. Null, a plain QObject and a record of
// another class must be passed over without touching the page.
TEST_F(Marshalling, MarshallPerformsOnlyARecordOfItsOwnClass) {
  auto* page = new RecordingPage;
  IPropertyPage_Show_params::marshall(nullptr);
  QObject stranger;
  IPropertyPage_Show_params::marshall(&stranger);
  auto* move = new IPropertyPage_Move_params(page, tagRECT{3, 4, 5, 6});
  // A Move record given to the Show class is neither performed nor used up: the next call still
  // finds it intact.
  IPropertyPage_Show_params::marshall(move);
  EXPECT_TRUE(page->calls().empty());
  // The call is performed inside marshall, so the page has it before any pumping. The record
  // itself is not deleted by the test and goes by the time the wait below ends.
  IPropertyPage_Move_params::marshall(move);
  ASSERT_EQ(page->calls().size(), 1u);
  EXPECT_EQ(page->calls()[0].operation, "Move");
  ASSERT_TRUE(pumpUntil([] { return TSimpleMarshaller::liveRecords() == 0; }));
  EXPECT_EQ(page->Release(), 0u);
}

// Called off the GUI thread, Show answers S_OK for having queued the call, which says nothing
// about its outcome. On the GUI thread the answer is the outcome itself.
TEST_F(Marshalling, ShowFromAHostThreadReturnsAtOnceAndShowsOnTheGuiThread) {
  CompIPropertyPage* page = newPage();
  QMainWindow window;
  CompIPropertyPagePeer::setMainWindow(*page, &window);

  // Both variables start with the value the test does not expect, so a thread that failed to set
  // them would be noticed.
  HRESULT rc = -1;
  bool shownWhenReturned = true;
  std::thread([&] {
    rc = page->Show(CompIPropertyPage::kShow);
    // Reading the window from this thread is possible here because the GUI thread is standing
    // still in join().
    shownWhenReturned = window.isVisible();
  }).join();
  EXPECT_EQ(rc, S_OK);
  EXPECT_FALSE(shownWhenReturned);
  EXPECT_FALSE(window.isVisible());
  ASSERT_TRUE(pumpUntil([&] { return window.isVisible(); }));

  std::thread([&] { rc = page->Show(CompIPropertyPage::kShowHide); }).join();
  EXPECT_EQ(rc, S_OK);
  ASSERT_TRUE(pumpUntil([&] { return !window.isVisible(); }));

  // On the GUI thread the command is checked and acted on at once.
  EXPECT_EQ(page->Show(CompIPropertyPage::kShowNormal), S_OK);
  EXPECT_TRUE(window.isVisible());
  // A command that is not one of the known ones is refused, and the window is left as it was.
  EXPECT_EQ(page->Show(3), E_INVALIDARG);
  // Also detaches the page from the local window before that window is destroyed at the end of the
  // test.
  CompIPropertyPagePeer::setMainWindow(*page, nullptr);
  EXPECT_EQ(page->Show(CompIPropertyPage::kShow), E_UNEXPECTED) << "no window yet";
  page->Release();
}

// The queued Show and Move each hold a reference on the page. The page was given no window, so
// what counts here is how long it lives and not what the calls do.
TEST_F(Marshalling, APageReleasedWhileItsCallIsQueuedLivesUntilTheCallRan) {
  CompIPropertyPage* page = newPage();
  // The new page is already in this number. After the host's release it must therefore be
  // unchanged, and after the calls ran it must be one less.
  const int pagesBefore = CompIPropertyPage::liveObjects();
  std::thread([&] {
    EXPECT_EQ(page->Show(CompIPropertyPage::kShow), S_OK);
    const tagRECT rect{0, 0, 800, 600};
    EXPECT_EQ(page->Move(&rect), S_OK);
    page->Release();  // the host lets go before the GUI thread got to the calls
  }).join();
  EXPECT_EQ(CompIPropertyPage::liveObjects(), pagesBefore);
  ASSERT_TRUE(pumpUntil([&] { return CompIPropertyPage::liveObjects() == pagesBefore - 1; }));
  EXPECT_EQ(TSimpleMarshaller::liveRecords(), 0);
}

// Unlike the page's calls, a disconnect is posted with a wait: post returns once the GUI thread
// has performed it, and hands back its result.
TEST_F(Marshalling, DisconnectFromAHostThreadWaitsForTheGuiThread) {
  // The timing below relies on the default delay, so a value left over from another test would be
  // caught here.
  ASSERT_EQ(TSimpleMarshaller::deleteDelay(), 2000ms);
  auto* target = new RecordingInitialise;
  // Atomic because the GUI thread polls it while the poster runs. The plain rc is read after the
  // join.
  std::atomic<bool> returned{false};
  HRESULT rc = -1;
  std::thread poster([&] {
    rc = TSimpleMarshaller::post(new IMPInitialise_MPDisconnect_params(target));
    returned = true;
  });
  // Sleeps without pumping, so the call cannot be performed and a poster that did not wait would
  // have returned by now.
  std::this_thread::sleep_for(150ms);
  EXPECT_FALSE(returned) << "the poster waits while the GUI thread has not run the call";
  const auto guiRuns = std::chrono::steady_clock::now();  // the wait ends after this
  // The GUI thread has to pump until the poster is back before it joins. Joining first would leave
  // the two threads waiting for each other.
  ASSERT_TRUE(pumpUntil([&] { return returned.load(); }));
  poster.join();
  EXPECT_EQ(rc, S_FALSE) << "the performed call's result";
  EXPECT_EQ(target->disconnectThread, gui);

  // The record goes about two seconds after the wait, and its reference on the target with it.
  EXPECT_EQ(target->count(), 2);
  ASSERT_TRUE(pumpUntil([] { return TSimpleMarshaller::liveRecords() == 0; }));
  // The start was noted before the wait ended, so the measured span includes the whole delay and
  // cannot come out shorter than it.
  EXPECT_GE(std::chrono::steady_clock::now() - guiRuns, TSimpleMarshaller::kDeleteDelay);
  EXPECT_EQ(target->Release(), 0u);
}

// The same course through the component's own MPDisconnect instead of a bare record. The host and
// its output must be let go on the GUI thread, although the call came from another one.
TEST_F(Marshalling, TheMainComponentsDisconnectRunsOnTheGuiThreadAndItsRecordGoesLater) {
  // Keeps the test short; TearDown restores the default.
  TSimpleMarshaller::setDeleteDelay(300ms);
  CompIMPInitialise* main = newMainComponent();
  auto* host = new FakeHost;
  auto* output = new FakeOutput;
  CompIMPInitialisePeer::holdHost(*main, host, output);
  // The test's reference and the component's.
  ASSERT_EQ(host->count(), 2);

  std::atomic<bool> returned{false};
  HRESULT rc = -1;
  std::thread poster([&] {
    rc = main->MPDisconnect();
    returned = true;
  });
  std::this_thread::sleep_for(100ms);
  EXPECT_FALSE(returned);
  EXPECT_TRUE(CompIMPInitialisePeer::holdsHost(*main));
  const auto guiRuns = std::chrono::steady_clock::now();
  ASSERT_TRUE(pumpUntil([&] { return returned.load(); }));
  poster.join();
  EXPECT_EQ(rc, S_OK);
  EXPECT_FALSE(CompIMPInitialisePeer::holdsHost(*main));
  EXPECT_EQ(host->count(), 1);
  EXPECT_EQ(host->releaseThread(), gui);
  EXPECT_EQ(output->releaseThread(), gui);

  EXPECT_EQ(TSimpleMarshaller::liveRecords(), 1) << "the record stays a while after the wait";
  ASSERT_TRUE(pumpUntil([] { return TSimpleMarshaller::liveRecords() == 0; }));
  EXPECT_GE(std::chrono::steady_clock::now() - guiRuns, 300ms);

  // Comes after the record has gone, so this is the last reference on the component and the live
  // count can reach 0.
  main->Release();
  host->Release();
  output->Release();
  EXPECT_EQ(CompIMPInitialise::liveObjects(), 0);
}

// removeUI works with the page and with the component the page shows. The queued call must keep
// both alive, although the page has been told to forget the component in the meantime.
TEST_F(Marshalling, RemoveUIKeepsThePagesComponentAliveUntilItRan) {
  CompIPropertyPage* page = newPage();
  CompIMPInitialise* main = newMainComponent();
  IUnknown* objects[] = {main};
  ASSERT_EQ(page->SetObjects(1, objects), S_OK);
  std::thread([&] { page->removeUI(); }).join();
  // The host lets go of everything before the GUI thread ran the call.
  EXPECT_EQ(page->SetObjects(0, nullptr), S_OK);
  main->Release();
  page->Release();
  // Nobody outside the queue holds either object now, so the counts of 1 come from the queued
  // call.
  EXPECT_EQ(CompIMPInitialise::liveObjects(), 1);
  EXPECT_EQ(CompIPropertyPage::liveObjects(), 1);
  ASSERT_TRUE(pumpUntil([] {
    return CompIMPInitialise::liveObjects() == 0 && CompIPropertyPage::liveObjects() == 0;
  }));
}

// Missing rectangles are refused on the calling thread, before a record is made.
TEST_F(Marshalling, CallsThatCannotBePerformedPostNothing) {
  CompIPropertyPage* page = newPage();
  // Zero is S_OK, so each of the three has to be changed to a failure by its call.
  HRESULT move = 0, activate = 0, activateWithoutRect = 0;
  std::thread([&] {
    move = page->Move(nullptr);
    activateWithoutRect = page->Activate(nullptr, nullptr, false);
  }).join();
  const tagRECT rect{0, 0, 996, 716};
  activate = page->Activate(nullptr, &rect, false);
  EXPECT_EQ(move, E_FAIL);
  EXPECT_EQ(activateWithoutRect, E_UNEXPECTED) << "no workspace exists";
  EXPECT_EQ(activate, E_UNEXPECTED) << "no workspace is built without the memory API";
  // Checked without pumping first, so a record that had been queued would still be counted.
  EXPECT_EQ(TSimpleMarshaller::liveRecords(), 0);
  page->Release();
}

// Four threads make 100 rounds of a Show and a Move, 800 calls in all, while the GUI thread
// performs them. The queue is filled and emptied at the same time.
TEST_F(Marshalling, ManyHostThreadsCallAPageWhileTheGuiThreadRuns) {
  CompIPropertyPage* page = newPage();
  QMainWindow window;
  CompIPropertyPagePeer::setMainWindow(*page, &window);
  std::atomic<int> running{4};
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    // The thread number is captured by value, because the loop variable changes while the threads
    // run.
    threads.emplace_back([&, t] {
      for (int n = 0; n < 100; ++n) {
        // This rectangle ends with its round, usually before the GUI thread gets to the Move, so
        // the queued call has to carry a copy.
        const tagRECT rect{0, 0, 400 + n, 300 + t};
        EXPECT_EQ(page->Show(n % 2 ? CompIPropertyPage::kShow : CompIPropertyPage::kShowHide),
                  S_OK);
        EXPECT_EQ(page->Move(&rect), S_OK);
      }
      // Counted down after the last post, so that 0 means that no thread will post again and the
      // joins below are short.
      --running;
    });
  }
  ASSERT_TRUE(pumpUntil([&] { return running.load() == 0; }));
  for (auto& t : threads) t.join();
  page->Release();
  // Records still queued hold the page after the test's release. Waiting for its end runs them
  // while the local window still exists.
  ASSERT_TRUE(pumpUntil([] { return CompIPropertyPage::liveObjects() == 0; }));
}

// Uses no fixture, since the fixture would start the server whose absence is tested.
TEST(MarshallingWithoutGuiServer, CallsAnswerUnexpectedAndLeaveNoRecord) {
  // Fails if an earlier test did not give its server back.
  ASSERT_EQ(CAppServer::CurrentInstance(), nullptr);
  auto* page = new RecordingPage;
  auto* target = new RecordingInitialise;
  HRESULT show = 0, disconnect = 0;
  std::thread([&] {
    show = TSimpleMarshaller::post(new IPropertyPage_Show_params(page, 5));
    disconnect = TSimpleMarshaller::post(new IMPInitialise_MPDisconnect_params(target));
  }).join();
  EXPECT_EQ(show, E_UNEXPECTED);
  EXPECT_EQ(disconnect, E_UNEXPECTED) << "no wait for a call that nothing will perform";
  // There is no loop that could delete a record later, so post must have disposed of the refused
  // ones itself. The two releases below then find the test's references to be the last.
  EXPECT_EQ(TSimpleMarshaller::liveRecords(), 0);
  EXPECT_EQ(page->Release(), 0u);
  EXPECT_EQ(target->Release(), 0u);
}
