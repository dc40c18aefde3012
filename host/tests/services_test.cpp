// The host's recall feature and its questions: which synchronisation a recall runs, its cancel
// from another thread, the feature set, the pictures and the error texts.
#include "com/ole_string.h"
#include "components/comp_services.h"
#include "host_fixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QString>

#include <gtest/gtest.h>

#include <cstdlib>
#include <future>
#include <thread>

using namespace std::chrono_literals;

namespace {

// The host's progress handler: keeps every report.
class RecordingProgress : public FakeObject<IMPClientProgressHandler> {
 public:
  RecordingProgress() : FakeObject<IMPClientProgressHandler>(IID_IUnknown) {}
  HRESULT MPProgress(IUnknown*, int progress, int total, unsigned short*) override {
    std::lock_guard<std::mutex> lock(m_lock);
    m_reports.emplace_back(progress, total);
    return S_OK;
  }
  HRESULT MPAbort(IUnknown*, std::int32_t) override { return S_OK; }
  std::vector<std::pair<int, int>> reports() const {
    std::lock_guard<std::mutex> lock(m_lock);
    return m_reports;
  }

 private:
  mutable std::mutex m_lock;
  std::vector<std::pair<int, int>> m_reports;
};

// Takes over a wide string the module handed out.
QString takeText(unsigned short* text) {
  // Turns a missing text into a visible one, so the comparison fails with a readable message
  // instead of reading through a null pointer.
  if (!text) return QStringLiteral("<null>");
  const QString s = QString::fromUtf16(reinterpret_cast<const char16_t*>(text));
  // The caller owns the text and frees it with free, so the module has to allocate it with malloc
  // or a relative. The QString made above is a copy and stays valid.
  std::free(text);
  return s;
}

class Services : public HostFixture {
 protected:
  void SetUp() override {
    HostFixture::SetUp();
    services = interfaceOf<IMPServices>(main, IID_IMPServices);
    ASSERT_NE(services, nullptr);
  }
  void TearDown() override {
    services->Release();
    HostFixture::TearDown();
  }
  IMPServices* services = nullptr;
};

}  // namespace

TEST_F(Services, WithoutTheMemoryAPIOnlyTheFeatureSetAndThePicturesAnswer) {
  EXPECT_EQ(services->MPRecall(true, nullptr, 0), E_UNEXPECTED);
  EXPECT_EQ(services->MPTerminateRecall(), E_UNEXPECTED);
  unsigned short* text = nullptr;
  EXPECT_EQ(services->MPTranslateErrorCode(5, &text), E_UNEXPECTED);
  // A failed call hands out no text, so there is nothing for the caller to free.
  EXPECT_EQ(text, nullptr);

  // Each variable starts with a value other than the expected one, so the checks show that the
  // call wrote it.
  ULONG first = 0, third = 9, fifth = 9;
  unsigned short* features = nullptr;
  bool offline = false;
  EXPECT_EQ(services->MPRecallFeatureSet(&first, &features, &third, &offline, &fifth), S_OK);
  EXPECT_EQ(first, 1u);
  EXPECT_EQ(takeText(features), "All;Current");
  EXPECT_EQ(third, 0u);
  EXPECT_TRUE(offline) << "nothing can be recalled before the first connection";
  EXPECT_EQ(fifth, 0u);
  // Every result may be left out by passing null.
  EXPECT_EQ(services->MPRecallFeatureSet(nullptr, nullptr, nullptr, nullptr, nullptr), S_OK);

  unsigned short* picture = nullptr;
  EXPECT_EQ(services->MPImageURL(&picture, nullptr), S_OK);
  // Only the end is compared, as the folder depends on where the program lies. The second picture
  // is not asked for and may be null.
  EXPECT_TRUE(takeText(picture).endsWith("/Sorvik_01.png"));
}

TEST_F(Services, RecallRunsTheSynchronisationItsArgumentsAsk) {
  ASSERT_EQ(connect(), S_OK);
  // With this set, the synchronisation does no real transfer and stays running until finishSync,
  // so the test decides when a recall ends.
  api()->fakeSync = true;
  auto* progress = new RecordingProgress;
  struct Case {
    bool toConsole;
    ULONG flags;
    bool all;
  };
  // Flags of 0 ask for everything, while 1 and 3 do not; the direction does not change this.
  const Case cases[] = {{true, 0, true}, {true, 1, false}, {false, 0, true}, {false, 3, false}};
  for (const Case& c : cases) {
    // The lambda refers to the current case, which stays valid because get() below ends the recall
    // before the loop moves on.
    std::future<HRESULT> recall = std::async(
        std::launch::async, [&] { return services->MPRecall(c.toConsole, progress, c.flags); });
    ASSERT_TRUE(pumpUntil([&] { return api()->syncRunning(); }));
    EXPECT_EQ(recall.wait_for(50ms), std::future_status::timeout) << "the recall waits for it";
    // 0x12 is neither S_OK nor one of the module's own answers here, so getting it back proves
    // that the recall passes the result on unchanged.
    api()->finishSync(0x12);
    EXPECT_EQ(recall.get(), 0x12) << "the synchronisation's result";
  }
  const auto calls = api()->syncCalls();
  // Checked with ASSERT because the loop below uses the same index for both lists.
  ASSERT_EQ(calls.size(), std::size(cases));
  for (std::size_t i = 0; i < calls.size(); ++i) {
    EXPECT_EQ(calls[i].toConsole, cases[i].toConsole) << i;
    EXPECT_EQ(calls[i].all, cases[i].all) << i;
    EXPECT_EQ(calls[i].handler, progress) << i;
    EXPECT_FALSE(calls[i].withSelection) << i;
  }
  // Each synchronisation reports twice, so four recalls make eight reports.
  EXPECT_EQ(progress->reports().size(), 2 * std::size(cases));
  EXPECT_EQ(progress->Release(), 0u);
}

TEST_F(Services, TerminateRecallFromAnotherThreadEndsTheRecallWithTheCancelCode) {
  ASSERT_EQ(connect(), S_OK);
  api()->fakeSync = true;
  auto* progress = new RecordingProgress;
  std::future<HRESULT> recall =
      std::async(std::launch::async, [&] { return services->MPRecall(false, progress, 0); });
  ASSERT_TRUE(pumpUntil([&] { return api()->syncRunning(); }));
  HRESULT terminated = 0;
  // The join blocks the GUI thread, so MPTerminateRecall has to return without any event being
  // handled there.
  std::thread([&] { terminated = services->MPTerminateRecall(); }).join();
  // Two different results: the cancelling call itself returns E_ABORT, while the recall it ends
  // returns 1223.
  EXPECT_EQ(terminated, E_ABORT);
  // A plain wait that handles no events: the cancelled recall must finish without help from the
  // GUI thread.
  ASSERT_EQ(recall.wait_for(5s), std::future_status::ready) << "the recall ends promptly";
  EXPECT_EQ(recall.get(), 1223) << "the cancel code reached the synchronisation";
  EXPECT_EQ(progress->reports(), (std::vector<std::pair<int, int>>{{1, 2}, {2, 2}}));
  EXPECT_EQ(progress->Release(), 0u);
}

TEST_F(Services, TheFeatureSetTellsWhetherTheModuleIsOffline) {
  ASSERT_EQ(connect(), S_OK);
  for (bool online : {true, false}) {
    api()->setOnlineForTest(online);
    // Starts with the opposite of the expected answer, so a call that writes nothing fails the
    // check.
    bool offline = online;
    EXPECT_EQ(services->MPRecallFeatureSet(nullptr, nullptr, nullptr, &offline, nullptr), S_OK);
    EXPECT_EQ(offline, !online);
  }
}

TEST_F(Services, ErrorCodesReadAsTheirNumbers) {
  ASSERT_EQ(connect(), S_OK);
  // Codes are written as signed decimal numbers. -2147483640 is 0x80000008, which would read
  // 2147483656 if it were taken as unsigned.
  const std::pair<std::int32_t, const char*> cases[] = {
      {-2147483640, "-2147483640"}, {0, "0"}, {1223, "1223"}, {-1, "-1"}};
  for (auto [code, expected] : cases) {
    unsigned short* text = nullptr;
    EXPECT_EQ(services->MPTranslateErrorCode(code, &text), S_OK);
    EXPECT_EQ(takeText(text), expected);
  }
  EXPECT_EQ(services->MPTranslateErrorCode(1, nullptr), E_UNEXPECTED);
}

TEST_F(Services, ThePicturesLieInTheModulesFolder) {
  ASSERT_EQ(connect(), S_OK);
  // moduleLocation is asked of the implementing class, so the interface pointer is cast back to
  // it.
  auto* ours = dynamic_cast<CompIMPServices*>(services);
  ASSERT_NE(ours, nullptr);
  // The module's code is linked into this program: its resources folder is the program's.
  const QString location = QDir::cleanPath(QCoreApplication::applicationDirPath() + "/..");
  EXPECT_EQ(ours->moduleLocation(), location);
  // The memory API's path ends with a slash and moduleLocation does not; code that joins file
  // names must know which of the two it has.
  EXPECT_EQ(main->memAPI()->modulePath(), location + "/");

  unsigned short* first = nullptr;
  unsigned short* second = nullptr;
  EXPECT_EQ(services->MPImageURL(&first, &second), S_OK);
  EXPECT_EQ(takeText(first), "file://" + location + "/Sorvik_01.png");
  EXPECT_EQ(takeText(second), "file://" + location + "/Sorvik_02.png");
}
