// The patch editor online: the editor at one end of the cable, the simulated console at the
// other.
#include "live_fixture.h"
#include "matrix_canvas.h"
#include "patch_effect.h"

#include <memory/element.h>
#include <memory/element_ids.h>
#include <memory/mixer_memory.h>
#include <memory/param_ids.h>

#include <widgets/popup.h>

namespace patchtest {
namespace {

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
