// The patch editor online: the editor at one end of the cable, the simulated console at the
// other.
#include "matrix_canvas.h"
#include "patch_effect.h"
#include "patch_fixture.h"

#include <console/console_link.h>
#include <console/console_sim.h>

#include <memory/element.h>
#include <memory/element_ids.h>
#include <memory/mixer_memory.h>
#include <memory/param_ids.h>

#include <widgets/popup.h>

namespace patchtest {
namespace {

class LinkTransport : public TMIDIProxyInOut {
 public:
  explicit LinkTransport(console::CConsoleLink& link) : m_link(link) {}
  bool write(int length, const void* bytes) override {
    return length > 0 && m_link.write(static_cast<const uint8_t*>(bytes), size_t(length));
  }

 private:
  console::CConsoleLink& m_link;
};

console::CConsoleSim::Timing quietConsole() {
  console::CConsoleSim::Timing t;
  t.pingInterval = console::SimDuration::zero();
  return t;
}

class LivePatch : public PatchFixture {
 protected:
  void SetUp() override {
    PatchFixture::SetUp();
    link = std::make_unique<console::CConsoleLink>(std::make_shared<console::CSteadyClock>(),
                                                   quietConsole());
    api->assignTransport(new LinkTransport(*link));
    link->setReceiver([this](const uint8_t* b, size_t n) { api->read(int(n), b); });
  }
  void TearDown() override {
    page.reset();
    controltest::runPosted();
    link->settle();
    link->setReceiver({});
    link->settle();
    api.reset();
    link.reset();
    PatchFixture::TearDown();
  }
  int32_t console(int element, int param, int channel) {
    int32_t v = 0;
    link->settle();
    link->withConsole([&](console::CConsoleSim& c) {
      v = c.memory().GetElement(uint32_t(element))->GetIndParam(uint32_t(channel), uint32_t(param));
    });
    return v;
  }

  std::unique_ptr<console::CConsoleLink> link;
};

TEST_F(LivePatch, APatchSetOnTheGridReachesTheConsole) {
  open();
  CPatchMatrix& input = grid(1);
  const CPatchCommon& c = input.common();
  const QPoint cell((c.cellLeft(17) + c.cellRight(17)) / 2, (c.cellTop(6) + c.cellBottom(6)) / 2);
  controltest::press(input.matrixCanvas(), cell);
  controltest::release(input.matrixCanvas(), cell);
  settle();
  EXPECT_TRUE(controltest::runUntil([&] { return console(mem::kChannelInput, mem::kChannelIn, 6) == 42; }));
  // The direct out of channel 3 to SLOT 1 (cell 8 of the direct-out grid).
  grid(5).matrixCanvas()->connectionChange(8, 2);
  settle();
  EXPECT_TRUE(controltest::runUntil([&] { return console(mem::kDirectOut, 0, 2) == 1; }));
}

TEST_F(LivePatch, AnEffectOutputPickedOnThePageReachesTheConsole) {
  PatchMatrix& w = open();
  auto* fx = w.effectPage();
  CPopup* out = fx->effOutWidgets().value(122);
  ASSERT_NE(out, nullptr);
  out->setSelection(out->positionOfValue(8));  // CH8
  settle();
  EXPECT_TRUE(controltest::runUntil([&] { return console(mem::kChannelInput, mem::kChannelIn, 7) == 122; }));
}

}  // namespace
}  // namespace patchtest
