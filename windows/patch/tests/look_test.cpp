// The window-look check on every page of the patch editor: every picture at its widget's size,
// every text inside its place, every child inside its parent.
#include "patch_fixture.h"

#include <windowlook/window_look.h>

namespace patchtest {
namespace {

class PatchLook : public PatchFixture {};

TEST_F(PatchLook, EveryPagePassesTheLookCheck) {
  PatchMatrix& w = open();
  for (int n = 0; n < PatchMatrix::kPages; ++n) {
    showPage(n);
    const QList<windowlook::Finding> findings =
        windowlook::checkWindow(w, QStringLiteral("page %1").arg(n));
    EXPECT_TRUE(findings.isEmpty()) << windowlook::report(findings).toStdString();
  }
}

}  // namespace
}  // namespace patchtest
