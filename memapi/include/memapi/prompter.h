// The memory API's modal questions: every message box, file chooser, the synchronisation dialog
// and the running of a progress dialog go through one prompter, so a headless run (tests, tools)
// answers them without a window. The memory API owns its prompter (TMemAPIBasic::setPrompter);
// the default shows real message boxes and dialogs.
#pragma once

#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <memory>
#include <vector>

class QAction;
class QDialog;
class QFileDialog;
class QMenu;
class QPoint;
class QProgressDialog;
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

  // The synchronisation dialog: the direction (0 console to PC, 1 PC to console, -1 none
  // chosen) and whether all libraries take part, when the user accepted it. By default the
  // registered "synchronization" dialog (ISynchronizationDialog, memapi/editor_windows.h), made
  // modal with the caption and run through runDialog; a stand-in is not run and answers nothing
  // chosen.
  struct SyncChoice {
    bool accepted = false;
    int direction = -1;
    bool allLibraries = false;
  };
  virtual SyncChoice askSynchronization(QWidget* parent, const QString& caption);

  // Runs a modal progress dialog while its work goes on elsewhere, until finished() holds: the
  // GUI thread's events (the progress reports among them) go on meanwhile, and the dialog shows
  // itself once the work outlasts its minimum duration. The work posts an event to the GUI
  // thread when it ends, so that the wait for events wakes.
  virtual void runProgress(QProgressDialog& dialog, const std::function<bool()>& finished);

  // Runs a modal dialog (a setup dialog, the About box, and by default the synchronisation and
  // pairing dialogs); answers its result (QDialog::Accepted or Rejected).
  virtual int runDialog(QDialog& dialog);

  // Runs a pop-up menu at a global position; answers the item chosen, or null.
  virtual QAction* runMenu(QMenu& menu, const QPoint& position);

  // The pairing dialog "Choose a pairing mode" of two channels named first and second: answers
  // 1 first to second, 2 second to first, 3 reset both, 0 cancelled. By default the registered
  // "SelectedEffectUnit" dialog (IPairingDialog), with the caption, run through runDialog; a
  // stand-in is not run and answers 0.
  virtual int askPairing(QWidget* parent, const QString& caption, const QString& first,
                         const QString& second);
};

// Real message boxes (GUI thread only).
class TMessageBoxPrompter : public TPrompter {
 public:
  // The file chooser chooseFile runs, not yet shown: the toolkit's own, whose filters match an
  // extension in any case (a desktop's native chooser may match only the case the filter
  // spells). selectedFilter (may be null) names the filter shown first.
  static std::unique_ptr<QFileDialog> makeFileChooser(FileDialog dialog, const QString& caption,
                                                      const QString& start, const QString& filter,
                                                      const QString* selectedFilter);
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
    int escapeButton = -1;  // the answer Escape gives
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

  // Without a scripted answer the synchronisation dialog is cancelled.
  SyncChoice askSynchronization(QWidget* parent, const QString& caption) override;
  // Calls the progress hook (when set) with the dialog, then runs the dialog as the default does.
  void runProgress(QProgressDialog& dialog, const std::function<bool()>& finished) override;
  // Records the dialog, calls the dialog hook (when set) with it and answers the next scripted
  // dialog result, else QDialog::Rejected; the dialog is not shown.
  int runDialog(QDialog& dialog) override;
  // Records the question and answers the next scripted pairing choice, else 0 (cancelled).
  int askPairing(QWidget* parent, const QString& caption, const QString& first,
                 const QString& second) override;
  // Records the menu's items (texts of every level, submenus as "Sub > Item", separators as
  // "-") and chooses (triggers) the item of the next scripted text, else none.
  QAction* runMenu(QMenu& menu, const QPoint& position) override;
  void answerMenu(const QString& item) { m_menuAnswers.push_back(item); }
  const std::vector<QStringList>& menus() const { return m_menus; }
  // The items of a menu as runMenu records them; the disabled ones end in " (off)", the
  // checked ones in " (on)".
  static QStringList menuItems(const QMenu& menu);
  void answerDialog(int result) { m_dialogAnswers.push_back(result); }
  void onDialog(std::function<void(QDialog&)> hook) { m_dialogHook = std::move(hook); }
  // The object names of the dialogs run, in order.
  const std::vector<QString>& dialogs() const { return m_dialogs; }
  struct PairingQuestion {
    QString caption;
    QString first;
    QString second;
  };
  void answerPairing(int kind) { m_pairingAnswers.push_back(kind); }
  const std::vector<PairingQuestion>& pairingQuestions() const { return m_pairingQuestions; }

  void answer(int button) { m_answers.push_back(button); }
  void answerSynchronization(const SyncChoice& choice) { m_syncAnswers.push_back(choice); }
  // The captions the synchronisation dialog was shown with.
  const std::vector<QString>& syncQuestions() const { return m_syncQuestions; }
  // Called with every progress dialog as it starts to run (a test cancels it, say).
  void onProgress(std::function<void(QProgressDialog&)> hook) { m_progressHook = std::move(hook); }
  int progressRuns() const { return m_progressRuns; }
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
  std::deque<SyncChoice> m_syncAnswers;
  std::vector<QString> m_syncQuestions;
  std::function<void(QProgressDialog&)> m_progressHook;
  int m_progressRuns = 0;
  std::deque<QString> m_menuAnswers;
  std::vector<QStringList> m_menus;
  std::deque<int> m_dialogAnswers;
  std::function<void(QDialog&)> m_dialogHook;
  std::vector<QString> m_dialogs;
  std::deque<int> m_pairingAnswers;
  std::vector<PairingQuestion> m_pairingQuestions;
};
