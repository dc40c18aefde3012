/*
 * Asks the yes/no question that precedes a patch change and reads the preference for it. The
 * question itself never looks at the preference, so a caller has to check that first.
 */
#include "patch_question.h"

#include <memapi/mem_api_basic.h>
#include <memapi/prompter.h>
#include <memapi/system_preferences.h>

#include <QCoreApplication>

namespace patchgrid {

namespace {
// These are positions in the button list, so a change in the order of the buttons must be matched
// here.
constexpr int kYes = 0;
constexpr int kNo = 1;
}  // namespace

bool askChangePatch(QWidget* parent, const TMemAPIBasic& api) {
  // A named object, so that it lasts until the answer is back.
  const TMemAPIBasic::TModalDialog modal(api);
  const QStringList buttons = {QCoreApplication::translate("QMessageBox", "&Yes"),
                               QCoreApplication::translate("QMessageBox", "&No")};
  return api.prompter().message(parent, TPrompter::Kind::Question, api.componentName(),
                                QCoreApplication::translate("CPatchMatrix", "Change Patch?"),
                                buttons, kNo, kNo) == kYes;
}

bool confirmPatchChanges(const TMemAPIBasic& api) {
  return api.preferences().getProperty(TSystemPreferences::kPatchConfirmation).toInt() != 0;
}

}  // namespace patchgrid
