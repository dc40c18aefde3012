/*
 * Builds a dialog from row and link tables, loads console settings into its buttons and boxes, and
 * writes them back on OK. postInitialize must come first: it stores the API pointer, and without
 * that pointer OK and the copy-box handlers return at once. Loading, saving and the rule between
 * the first copy box and the others walk the same table of box names.
 */
#include "console_setup.h"

#include <memory/element_ids.h>
#include <memory/param_ids.h>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>

namespace {

// The copy flags of the channel copy: channels 23 ("ALL") to 30 of the setup preferences.
constexpr int kCopyAllChannel = 23;
// The order is fixed: entry i belongs to preference channel 23 + i, so cs_ch_copy_pan, entry 3, is
// channel 26, and entry 0 has to stay the ALL box.
constexpr const char* kCopyBoxes[] = {"cs_ch_copy_all",  "cs_ch_copy_fader", "cs_ch_copy_on",
                                      "cs_ch_copy_pan",  "cs_ch_copy_surr",  "cs_ch_copy_aux",
                                      "cs_ch_copy_aux_on", "cs_ch_copy_eq"};
constexpr int kSurroundModes = 4;

// Checks the button of that id, or none when the group has no such button.
void checkButton(QButtonGroup& group, int id) {
  if (QAbstractButton* b = group.button(id)) {
    b->setChecked(true);
  } else if (QAbstractButton* checked = group.checkedButton()) {
    // An exclusive group does not let its checked button be unchecked, so exclusivity is lifted
    // for that one call.
    group.setExclusive(false);
    checked->setChecked(false);
    group.setExclusive(true);
  }
}

}  // namespace

consoleSetup::consoleSetup(QWidget* parent, const char* name, bool modal, Qt::WindowFlags flags)
    : QDialog(parent, flags), m_form(*this) {
  setObjectName(QLatin1String(name ? name : "consoleSetup"));
  setModal(modal);
  m_form.build(dialogform::consoleSetupRows());
  languageChange();
  resize(QSize(kDesignedWidth, kDesignedHeight).expandedTo(minimumSizeHint()));
  m_form.connect(dialogform::consoleSetupLinks());
  QWidget* cancel = widget("cancel_item");
  QWidget* ok = widget("ok_item");
  if (cancel && ok) setTabOrder(cancel, ok);
}

void consoleSetup::languageChange() {
  setWindowTitle(tr("Console Setup"));
  m_form.applyTexts(dialogform::consoleSetupRows(), "consoleSetup");
}

void consoleSetup::postInitialize(TMemAPIBasic& api) {
  if (m_api) return;
  m_api = &api;
  if (QButtonGroup* surround = m_form.buttons(QStringLiteral("cs_surround_item"))) {
    // Modes 0 to 3 pass through; a value such as 4 becomes -1, an id no button has, so checkButton
    // clears the group.
    const long mode = api.getIndParam(mem::kSceneSurroundMode, mem::kSurroundMode, 0, 0);
    checkButton(*surround, mode >= 0 && mode < kSurroundModes ? int(mode) : -1);
  }
  if (QButtonGroup* pair = m_form.buttons(QStringLiteral("cs_pair_item")))
    checkButton(*pair, api.getIndParam(mem::kScenePairMode, mem::kPairMode, 0, 0) == 1 ? 1 : 0);
  // The console has one pair mode for inputs 1-32.
  delete widget("cs_pair_brevic");
  if (auto* pairs = m_form.get<QGroupBox>("cs_pair_item")) pairs->setTitle(tr("Pair Mode (1-32)"));

  bool flags[std::size(kCopyBoxes)];
  for (size_t i = 0; i < std::size(kCopyBoxes); ++i)
    flags[i] = api.getIndParam(mem::kSetupPreference, mem::kPreference,
                               kCopyAllChannel + int(i), 0) == 1;
  // ALL wins on loading: when flags[0] is set, the single boxes are shown clear even where their
  // own flags are 1.
  for (size_t i = 0; i < std::size(kCopyBoxes); ++i)
    if (auto* box = m_form.get<QCheckBox>(kCopyBoxes[i]))
      box->setChecked(i == 0 ? flags[0] : !flags[0] && flags[i]);
}

void consoleSetup::handle_cancel() {}

void consoleSetup::handle_ok() {
  if (!m_api) return;
  TMemAPIBasic& api = *m_api;
  // The result is dropped, so a write that fails does not stop the ones after it.
  const auto write = [&](int global, int param, int channel, long value) {
    (void)api.setIndParam(global, param, channel, value, api.dirtyAllFlags(), kPostToConsole);
  };
  // No button checked (a mode outside the form's) leaves the mode as it is.
  if (QButtonGroup* surround = m_form.buttons(QStringLiteral("cs_surround_item")))
    if (surround->checkedId() >= 0)
      write(mem::kSceneSurroundMode, mem::kSurroundMode, 0, surround->checkedId());
  if (QButtonGroup* pair = m_form.buttons(QStringLiteral("cs_pair_item")))
    if (pair->checkedId() >= 0) write(mem::kScenePairMode, mem::kPairMode, 0, pair->checkedId());
  // Clear boxes are written too, as 0, so flags set earlier on the console do not survive; a box
  // the form lacks leaves its flag alone.
  for (size_t i = 0; i < std::size(kCopyBoxes); ++i)
    if (auto* box = m_form.get<QCheckBox>(kCopyBoxes[i]))
      write(mem::kSetupPreference, mem::kPreference, kCopyAllChannel + int(i),
            box->isChecked() ? 1 : 0);
}

void consoleSetup::cs_ch_copy_all_clicked() {
  if (!m_api) return;
  for (size_t i = 0; i < std::size(kCopyBoxes); ++i)
    if (auto* box = m_form.get<QCheckBox>(kCopyBoxes[i])) box->setChecked(i == 0);
}

// Looks at the single boxes from entry 1 on: clearing the last checked one brings ALL back, and
// checking one of them takes ALL off.
void consoleSetup::cs_ch_copy_else_clicked() {
  if (!m_api) return;
  bool single = false;
  for (size_t i = 1; i < std::size(kCopyBoxes); ++i)
    if (auto* box = m_form.get<QCheckBox>(kCopyBoxes[i])) single = single || box->isChecked();
  if (auto* all = m_form.get<QCheckBox>(kCopyBoxes[0])) all->setChecked(!single);
}
