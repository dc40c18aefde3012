#include <memapi/prompter.h>

#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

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
  for (const QString& label : labels) made.push_back(box.addButton(label, QMessageBox::ActionRole));
  if (defaultButton >= 0 && defaultButton < int(made.size()))
    box.setDefaultButton(made[size_t(defaultButton)]);
  if (escapeButton >= 0 && escapeButton < int(made.size()))
    box.setEscapeButton(made[size_t(escapeButton)]);
  box.exec();
  for (size_t i = 0; i < made.size(); ++i)
    if (box.clickedButton() == made[i]) return int(i);
  return escapeButton;
}

int TScriptedPrompter::message(QWidget*, Kind kind, const QString& caption, const QString& text,
                               const QStringList& buttons, int defaultButton, int) {
  m_questions.push_back({kind, caption, text, buttons});
  if (m_answers.empty()) return defaultButton;
  const int answer = m_answers.front();
  m_answers.pop_front();
  return answer;
}

QString TMessageBoxPrompter::chooseFile(FileDialog dialog, const QString& caption,
                                        const QString& start, const QString& filter,
                                        QString* selectedFilter) {
  if (dialog == FileDialog::Save)
    return QFileDialog::getSaveFileName(nullptr, caption, start, filter, selectedFilter,
                                        QFileDialog::DontConfirmOverwrite);
  return QFileDialog::getOpenFileName(nullptr, caption, start, filter, selectedFilter);
}

QString TScriptedPrompter::chooseFile(FileDialog dialog, const QString& caption,
                                      const QString& start, const QString& filter,
                                      QString* selectedFilter) {
  m_fileQuestions.push_back(
      {dialog, caption, start, filter, selectedFilter ? *selectedFilter : QString()});
  if (m_fileAnswers.empty()) return QString();
  FileAnswer answer = m_fileAnswers.front();
  m_fileAnswers.pop_front();
  if (selectedFilter && !answer.filter.isNull()) *selectedFilter = answer.filter;
  return answer.path;
}
