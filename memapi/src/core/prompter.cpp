/*
 * Puts questions to the user and hands back plain values, covering message boxes, file choosers,
 * progress waits, editor dialogs and menus. One set of methods shows real Qt windows. The scripted
 * set records what was asked and takes prepared answers from the front of queues, with a fallback
 * reply once a queue is empty. The editor dialogs are built through the editor registry and driven
 * through their interfaces, so a window that is missing or of another kind yields a neutral answer
 * instead of an error.
 */
#include <memapi/prompter.h>

#include <memapi/editor_windows.h>

#include "windows/editor_registry.h"

#include <QAction>
#include <QCoreApplication>
#include <QDialog>
#include <QEventLoop>
#include <QFileDialog>
#include <QMenu>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>

#include <memory>

// Returns the position of the pressed button in the given list, not a Qt button code. An empty
// list still gives one OK button, whose index is 0.
int TMessageBoxPrompter::message(QWidget* parent, Kind kind, const QString& caption,
                                 const QString& text, const QStringList& buttons, int defaultButton,
                                 int escapeButton) {
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  switch (kind) {
    case Kind::Information:
      icon = QMessageBox::Information;
      break;
    case Kind::Warning:
      icon = QMessageBox::Warning;
      break;
    case Kind::Critical:
      icon = QMessageBox::Critical;
      break;
    case Kind::Question:
      icon = QMessageBox::Question;
      break;
  }
  QMessageBox box(icon, caption, text, QMessageBox::NoButton, parent);
  const QStringList labels = buttons.isEmpty() ? QStringList{QStringLiteral("OK")} : buttons;
  std::vector<QPushButton*> made;
  // The shared role gives Qt no hint which of several buttons Esc stands for, so that has to come
  // from the escape index below. An index outside the list, such as -1, sets nothing.
  for (const QString& label : labels) made.push_back(box.addButton(label, QMessageBox::ActionRole));
  if (defaultButton >= 0 && defaultButton < int(made.size()))
    box.setDefaultButton(made[size_t(defaultButton)]);
  if (escapeButton >= 0 && escapeButton < int(made.size()))
    box.setEscapeButton(made[size_t(escapeButton)]);
  box.exec();
  // The box owns the buttons, so the pointers are compared while it still exists. When none of
  // them matches, the caller gets its own escape index back, even if that is -1.
  for (size_t i = 0; i < made.size(); ++i)
    if (box.clickedButton() == made[i]) return int(i);
  return escapeButton;
}

int TScriptedPrompter::message(QWidget*, Kind kind, const QString& caption, const QString& text,
                               const QStringList& buttons, int defaultButton, int escapeButton) {
  m_questions.push_back({kind, caption, text, buttons, escapeButton});
  // Without a prepared answer the default button counts as pressed. The question is recorded
  // first, so it shows up in either case.
  if (m_answers.empty()) return defaultButton;
  const int answer = m_answers.front();
  m_answers.pop_front();
  return answer;
}

std::unique_ptr<QFileDialog> TMessageBoxPrompter::makeFileChooser(FileDialog dialog,
                                                                  const QString& caption,
                                                                  const QString& start,
                                                                  const QString& filter,
                                                                  const QString* selectedFilter) {
  auto chooser = std::make_unique<QFileDialog>(nullptr, caption, start, filter);
  // Makes Qt show its own widget dialog in place of the platform's.
  chooser->setOption(QFileDialog::DontUseNativeDialog);
  if (dialog == FileDialog::Save) {
    chooser->setAcceptMode(QFileDialog::AcceptSave);
    chooser->setFileMode(QFileDialog::AnyFile);
    // The document dialogs ask about overwriting themselves.
    chooser->setOption(QFileDialog::DontConfirmOverwrite);
  } else {
    chooser->setAcceptMode(QFileDialog::AcceptOpen);
    chooser->setFileMode(QFileDialog::ExistingFile);
  }
  // An absent or empty filter leaves the chooser on its own initial choice.
  if (selectedFilter && !selectedFilter->isEmpty()) chooser->selectNameFilter(*selectedFilter);
  return chooser;
}

QString TMessageBoxPrompter::chooseFile(FileDialog dialog, const QString& caption,
                                        const QString& start, const QString& filter,
                                        QString* selectedFilter) {
  const std::unique_ptr<QFileDialog> chooser =
      makeFileChooser(dialog, caption, start, filter, selectedFilter);
  // A cancelled dialog gives a null string and leaves the caller's filter untouched; the filter is
  // written back only on acceptance.
  if (chooser->exec() != QDialog::Accepted) return QString();
  if (selectedFilter) *selectedFilter = chooser->selectedNameFilter();
  // value(0) yields an empty string for an empty list, where indexing would be out of range.
  return chooser->selectedFiles().value(0);
}

QString TScriptedPrompter::chooseFile(FileDialog dialog, const QString& caption,
                                      const QString& start, const QString& filter,
                                      QString* selectedFilter) {
  m_fileQuestions.push_back(
      {dialog, caption, start, filter, selectedFilter ? *selectedFilter : QString()});
  if (m_fileAnswers.empty()) return QString();
  FileAnswer answer = m_fileAnswers.front();
  m_fileAnswers.pop_front();
  // A null filter in the answer means "leave the caller's filter alone", while an empty but
  // non-null one does overwrite it.
  if (selectedFilter && !answer.filter.isNull()) *selectedFilter = answer.filter;
  return answer.path;
}

void TPrompter::runProgress(QProgressDialog&, const std::function<bool()>& finished) {
  while (!finished()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

TPrompter::SyncChoice TPrompter::askSynchronization(QWidget* parent, const QString& caption) {
  const memapi::EditorClass* c = memapi::editorClass("synchronization");
  // The unique_ptr destroys the window on every return path, although it may also have a parent.
  // An unknown editor class gives null, which both casts below pass on, so one test of the form
  // covers a missing class, a widget that is no dialog and a dialog without the interface.
  std::unique_ptr<QWidget> made(c ? memapi::constructEditor(*c, parent, memapi::kDialogFlags)
                                  : nullptr);
  auto* dialog = qobject_cast<QDialog*>(made.get());
  const auto* form = dynamic_cast<const ISynchronizationDialog*>(dialog);
  if (!form) return {};  // a stand-in asks nothing
  dialog->setModal(true);
  dialog->setWindowTitle(caption);
  SyncChoice choice;
  choice.accepted = runDialog(*dialog) == QDialog::Accepted;
  // Direction and library choice are read after a cancel too, so callers must look at accepted
  // first. They are read here because the dialog dies when this method returns.
  choice.direction = form->direction();
  choice.allLibraries = form->allLibraries();
  return choice;
}

TPrompter::SyncChoice TScriptedPrompter::askSynchronization(QWidget*, const QString& caption) {
  m_syncQuestions.push_back(caption);
  if (m_syncAnswers.empty()) return {};
  const SyncChoice answer = m_syncAnswers.front();
  m_syncAnswers.pop_front();
  return answer;
}

void TScriptedPrompter::runProgress(QProgressDialog& dialog,
                                    const std::function<bool()>& finished) {
  ++m_progressRuns;
  // The hook gets the dialog before the waiting starts; the base loop then still runs until
  // finished() answers true.
  if (m_progressHook) m_progressHook(dialog);
  TPrompter::runProgress(dialog, finished);
}

int TPrompter::runDialog(QDialog& dialog) {
  return dialog.exec();
}

int TPrompter::askPairing(QWidget* parent, const QString& caption, const QString& first,
                          const QString& second) {
  const memapi::EditorClass* c = memapi::editorClass("SelectedEffectUnit");
  std::unique_ptr<QWidget> made(c ? memapi::constructEditor(*c, parent, {}) : nullptr);
  auto* dialog = qobject_cast<QDialog*>(made.get());
  auto* form = dynamic_cast<IPairingDialog*>(dialog);
  if (!form) return 0;  // a stand-in asks nothing
  // The names have to be in place before the dialog runs, and the action is read only after
  // acceptance. The result 0 therefore covers a cancel as well as an absent form.
  form->setChannelNames(first, second);
  dialog->setWindowTitle(caption);
  if (runDialog(*dialog) != QDialog::Accepted) return 0;
  return form->actionKind();
}

int TScriptedPrompter::runDialog(QDialog& dialog) {
  m_dialogs.push_back(dialog.objectName());
  // The hook can operate the dialog's controls, since no event loop is started here. With no
  // prepared answer the dialog counts as rejected.
  if (m_dialogHook) m_dialogHook(dialog);
  if (m_dialogAnswers.empty()) return QDialog::Rejected;
  const int answer = m_dialogAnswers.front();
  m_dialogAnswers.pop_front();
  return answer;
}

int TScriptedPrompter::askPairing(QWidget*, const QString& caption, const QString& first,
                                  const QString& second) {
  m_pairingQuestions.push_back({caption, first, second});
  if (m_pairingAnswers.empty()) return 0;
  const int answer = m_pairingAnswers.front();
  m_pairingAnswers.pop_front();
  return answer;
}

QAction* TPrompter::runMenu(QMenu& menu, const QPoint& position) {
  return menu.exec(position);
}

namespace {

// Flattens a menu into text lines, depth first, with the path as prefix: an entry "Copy" in
// submenu "Edit" becomes "Edit > Copy". The optional index pairs such paths with their actions;
// separators and submenu titles are listed but not indexed.
void listItems(const QMenu& menu, const QString& prefix, QStringList& out,
               std::vector<std::pair<QString, QAction*>>* index) {
  for (QAction* action : menu.actions()) {
    if (action->isSeparator()) {
      out << prefix + QStringLiteral("-");
      continue;
    }
    QString text = prefix + action->text();
    if (QMenu* sub = action->menu()) {
      out << text;
      listItems(*sub, text + QStringLiteral(" > "), out, index);
      continue;
    }
    // Indexed before the state marks are added, so an answer is given as "Edit > Copy" even when
    // the list shows "Edit > Copy (on)".
    if (index) index->emplace_back(text, action);
    if (!action->isEnabled()) text += QStringLiteral(" (off)");
    if (action->isChecked()) text += QStringLiteral(" (on)");
    out << text;
  }
}

}  // namespace

QStringList TScriptedPrompter::menuItems(const QMenu& menu) {
  QStringList out;
  listItems(menu, QString(), out, nullptr);
  return out;
}

QAction* TScriptedPrompter::runMenu(QMenu& menu, const QPoint&) {
  QStringList items;
  std::vector<std::pair<QString, QAction*>> index;
  listItems(menu, QString(), items, &index);
  m_menus.push_back(items);
  // No prepared answer means the menu was dismissed. An answer is used up even when nothing
  // matches it, and then null is returned too.
  if (m_menuAnswers.empty()) return nullptr;
  const QString wanted = m_menuAnswers.front();
  m_menuAnswers.pop_front();
  // The first enabled entry with the wanted path wins; a disabled one with the same text is passed
  // over.
  for (const auto& [text, action] : index)
    if (text == wanted && action->isEnabled()) {
      action->trigger();  // as a menu run by the user does
      return action;
    }
  return nullptr;
}
