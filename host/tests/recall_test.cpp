// A recall as the host asks for it, through the host's ports to a simulated console and back:
// the console's memory fetched into the editor, and the editor's sent to the console, with the
// host's progress handler told the counts.
#include "components/comp_services.h"
#include "host_fixture.h"

#include <console/console_fill.h>
#include <memapi/mem_api_basic.h>
#include <memory/library.h>
#include <memory/mixer_memory.h>
#include <memory/scene_memory.h>

#include <gtest/gtest.h>

#include <array>
#include <future>
#include <mutex>
#include <string>
#include <vector>

using namespace std::chrono_literals;

namespace {

// The recall runs on a thread of its own, so reports are stored and read under a lock. The getters
// return copies, which the test can examine without holding it.
class CountingProgress : public FakeObject<IMPClientProgressHandler> {
 public:
  CountingProgress() : FakeObject<IMPClientProgressHandler>(IID_IUnknown) {}
  HRESULT MPProgress(IUnknown*, int progress, int total, unsigned short*) override {
    std::lock_guard<std::mutex> lock(m_lock);
    m_reports.emplace_back(progress, total);
    return S_OK;
  }
  HRESULT MPAbort(IUnknown*, std::int32_t code) override {
    std::lock_guard<std::mutex> lock(m_lock);
    m_aborts.push_back(code);
    return S_OK;
  }
  std::vector<std::pair<int, int>> reports() const {
    std::lock_guard<std::mutex> lock(m_lock);
    return m_reports;
  }
  std::vector<std::int32_t> aborts() const {
    std::lock_guard<std::mutex> lock(m_lock);
    return m_aborts;
  }

 private:
  mutable std::mutex m_lock;
  std::vector<std::pair<int, int>> m_reports;
  std::vector<std::int32_t> m_aborts;
};

// The scene memory's titles, slot by slot, with "-" for a slot without data.
std::vector<std::string> sceneTitles(mem::CMixerMemory& memory) {
  // Starts at slot 1 and stops before GetNumScene, so the first entry of the result belongs to
  // slot 1 and slot 0 is left out. Two memories compare equal only if their empty slots match too.
  mem::CSceneMemory* scenes = memory.GetSceneMemory();
  std::vector<std::string> out;
  for (std::uint16_t slot = 1; slot < scenes->GetNumScene(); ++slot) {
    if (!scenes->HasValidData(slot)) {
      out.emplace_back("-");
      continue;
    }
    // Zeroed first, so that a shorter title ends at a null character whatever GetTitle writes
    // behind it.
    std::array<char, 64> title{};
    if (scenes->GetTitle(slot, title.data()) != 0) {
      // A title that cannot be read is marked differently from an empty slot, so the two do not
      // compare as equal.
      out.emplace_back("?");
      continue;
    }
    out.emplace_back(title.data());
  }
  return out;
}

class Recall : public HostFixture {
 protected:
  void SetUp() override {
    HostFixture::SetUp();
    // The durations belong to the class and not to an object, so they outlast a test. They are
    // saved before the change, and set to zero before the test body connects.
    m_saved = TMemAPIBasic::durations();
    TMemAPIBasic::TDurations d = m_saved;
    d.bulkRequestPauseUs = 0;
    d.sysexInterval = 0;
    d.hostPortBytesPerSecond = 0;
    TMemAPIBasic::setDurations(d);
    services = interfaceOf<IMPServices>(main, IID_IMPServices);
    ASSERT_NE(services, nullptr);
  }
  void TearDown() override {
    services->Release();
    HostFixture::TearDown();
    // Restored last, after the fixture is torn down, so the values do not change under a memory
    // API that is still at work.
    TMemAPIBasic::setDurations(m_saved);
  }

  // Runs a recall on a host thread while the GUI thread turns, as the host would.
  HRESULT recall(bool toConsole, IMPClientProgressHandler* progress) {
    // The lambda takes its arguments by reference, which holds because get() below waits for the
    // thread before this function returns. The future is asked with a wait of 0 ms so that the GUI
    // thread goes on handling events between the questions.
    std::future<HRESULT> done =
        std::async(std::launch::async, [&] { return services->MPRecall(toConsole, progress, 0); });
    EXPECT_TRUE(pumpUntil([&] { return done.wait_for(0ms) == std::future_status::ready; }, 120s));
    return done.get();
  }

  IMPServices* services = nullptr;

 private:
  TMemAPIBasic::TDurations m_saved;
};

}  // namespace

TEST_F(Recall, BothWaysThroughTheHostsPortsWithTheSimulatedConsole) {
  // Created outside the block because the cable refers to it. The cable is gone when the block
  // ends, and only then can the last release bring the count to 0.
  auto* queue = new FakeEventQueue;
  {
    FakeConsoleCable cable(*output, *queue, kInACookie);
    auto* filter = interfaceOf<IMPEventFilter>(main, IID_IMPEventFilter);
    ASSERT_NE(filter, nullptr);
    // The cable gets the filter before the connection, so the console's answers have a way in from
    // the first message on.
    cable.deliverTo(filter);
    filter->Release();
    ASSERT_EQ(connect(), S_OK);
    selectPortsA();

    // Both sides are reduced to the same list of titles, so a plain comparison tells whether a
    // recall carried them over.
    const auto onConsole = [&] {
      return cable.link().withConsole(
          [](console::CConsoleSim& c) { return sceneTitles(c.memory()); });
    };
    const auto inEditor = [&] { return sceneTitles(*api()->mixerMemory()); };
    // A fill that changed nothing would leave the comparisons below without meaning.
    ASSERT_GT(cable.link().withConsole(
                  [](console::CConsoleSim& c) { return console::fillMemory(c.memory(), 5); }),
              0);
    const std::vector<std::string> filled = onConsole();
    ASSERT_NE(inEditor(), filled) << "the editor starts from its own memory";

    // From the console.
    auto* progress = new CountingProgress;
    EXPECT_EQ(recall(false, progress), S_OK);
    // Messages may still be under way when the recall returns; the cable has to come to rest
    // before the memories are compared.
    ASSERT_TRUE(cable.settle());
    EXPECT_EQ(inEditor(), filled);
    const auto reports = progress->reports();
    ASSERT_FALSE(reports.empty());
    EXPECT_EQ(reports.back().first, reports.back().second) << "the last report is the whole";
    EXPECT_TRUE(progress->aborts().empty());

    // To the console: a title changed in the editor reaches the console with the rest.
    mem::CSceneMemory* scenes = api()->mixerMemory()->GetSceneMemory();
    std::uint16_t slot = 1;
    // Looks for the first slot whose title can be changed: not read-only, holding data and not
    // protected. The assertion after the loop catches a memory without such a slot.
    while (
        slot < scenes->GetNumScene() &&
        (scenes->IsReadOnly(slot) || !scenes->HasValidData(slot) || scenes->GetProtect(slot) != 0))
      ++slot;
    ASSERT_LT(slot, scenes->GetNumScene());
    ASSERT_EQ(scenes->SetTitle(slot, "RECALLED", 0), 0);
    const std::vector<std::string> edited = inEditor();
    // Makes sure the new title differs from the filled one; otherwise the console would match
    // without having received anything.
    ASSERT_NE(edited, filled);
    EXPECT_EQ(recall(true, progress), S_OK);
    ASSERT_TRUE(cable.settle());
    EXPECT_EQ(onConsole(), edited);
    // The test held the only reference left, so neither recall kept the handler.
    EXPECT_EQ(progress->Release(), 0u);

    // Deliveries stop before the disconnection, so no record arrives while the module lets go of
    // its ports.
    cable.stopDelivering();
    EXPECT_EQ(main->MPDisconnect(), S_OK);
  }
  EXPECT_EQ(queue->Release(), 0u);
}
