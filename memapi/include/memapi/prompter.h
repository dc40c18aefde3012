// The memory API's modal questions: every message box and file chooser the module shows goes
// through one prompter, so a headless run (tests, tools) answers them without a window. The
// memory API owns its prompter (TMemAPIBasic::setPrompter); the default shows real message boxes
// and file dialogs.
#pragma once

#include <QString>
#include <QStringList>

#include <deque>
#include <vector>

class QWidget;

class TPrompter {
 public:
  enum class Kind { Information, Warning, Critical, Question };

  virtual ~TPrompter() = default;

  // A modal message box with the given buttons, in order; answers the index of the button
  // chosen, or `escapeButton` when the box is dismissed without one. An empty button list shows
  // one "OK" button.
  virtual int message(QWidget* parent, Kind kind, const QString& caption, const QString& text,
                      const QStringList& buttons = {}, int defaultButton = 0,
                      int escapeButton = -1) = 0;

  enum class FileDialog { Save, Open };
  // A modal file chooser without a parent window. Answers the chosen path, or an empty text when
  // cancelled. selectedFilter (may be null) names the filter shown first and receives the one
  // chosen. A save chooser does not ask about overwriting: the document dialogs ask themselves.
  virtual QString chooseFile(FileDialog dialog, const QString& caption, const QString& start,
                             const QString& filter, QString* selectedFilter) = 0;
};

// Real message boxes (GUI thread only).
class TMessageBoxPrompter : public TPrompter {
 public:
  int message(QWidget* parent, Kind kind, const QString& caption, const QString& text,
              const QStringList& buttons, int defaultButton, int escapeButton) override;
  QString chooseFile(FileDialog dialog, const QString& caption, const QString& start,
                     const QString& filter, QString* selectedFilter) override;
};

// Answers from a script and records every question, for tests. Without a scripted answer a
// message box takes its default button and a file chooser is cancelled.
class TScriptedPrompter : public TPrompter {
 public:
  struct Question {
    Kind kind;
    QString caption;
    QString text;
    QStringList buttons;
  };

  int message(QWidget* parent, Kind kind, const QString& caption, const QString& text,
              const QStringList& buttons, int defaultButton, int escapeButton) override;

  struct FileQuestion {
    FileDialog dialog;
    QString caption;
    QString start;
    QString filter;
    QString selectedFilter;  // as the chooser was opened
  };
  QString chooseFile(FileDialog dialog, const QString& caption, const QString& start,
                     const QString& filter, QString* selectedFilter) override;

  void answer(int button) { m_answers.push_back(button); }
  // The next file chooser answers path and, when filter is not null, chooses that filter.
  void answerFile(const QString& path, const QString& filter = QString()) {
    m_fileAnswers.push_back({path, filter});
  }
  const std::vector<Question>& questions() const { return m_questions; }
  const std::vector<FileQuestion>& fileQuestions() const { return m_fileQuestions; }

 private:
  struct FileAnswer {
    QString path;
    QString filter;
  };
  std::deque<int> m_answers;
  std::vector<Question> m_questions;
  std::deque<FileAnswer> m_fileAnswers;
  std::vector<FileQuestion> m_fileQuestions;
};
