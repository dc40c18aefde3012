// The memory API's modal questions: every message box the module shows goes through one
// prompter, so a headless run (tests, tools) answers them without a window. The memory API owns
// its prompter (TMemAPIBasic::setPrompter); the default shows real message boxes.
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
};

// Real message boxes (GUI thread only).
class TMessageBoxPrompter : public TPrompter {
 public:
  int message(QWidget* parent, Kind kind, const QString& caption, const QString& text,
              const QStringList& buttons, int defaultButton, int escapeButton) override;
};

// Answers from a script and records every question, for tests. Without a scripted answer it
// takes the default button.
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

  void answer(int button) { m_answers.push_back(button); }
  const std::vector<Question>& questions() const { return m_questions; }

 private:
  std::deque<int> m_answers;
  std::vector<Question> m_questions;
};
