// Library: the library window. Side by side, a library file (left, "FILE") and the console's
// library of the same kind (right, "INTERNAL DATA"), one library kind at a time chosen by the
// category tabs, with STORE, RECALL, CLEAR, UNDO and PROTECT in a column on the right and OPEN,
// CLOSE, SAVE and SAVE AS... on the file side. The two sides are library panels, each holding a
// library list; the window owns the library file document both lists share.
//
// The window is built from its widget table (library_form.h), gets its captions from
// languageChange(), and is bound by the memory API's window path, which then calls
// postInitialize(api). A command refused by a list's checks shows that list's message and
// changes nothing; a declined confirmation changes nothing; without a memory API the commands do
// nothing. The modal-dialog count of the memory API is raised for every command.
//
// Threads: GUI thread only.
#pragma once

#include <memapi/editor_windows.h>

#include <QHash>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <memory>

class CDecorationPanel;
class CLibraryList;
class CLibraryPanel;
class CMDTabWidget;
class COnOffButton;
class LibraryDiskData;
class QLabel;
class TMemAPIBasic;

class Library : public QWidget, public IEditorWindow {
  Q_OBJECT

 public:
  // The form's fixed width and its designed height; the window's height lies between the
  // minimum and maximum heights.
  static constexpr int kWidth = 874;
  static constexpr int kDesignedHeight = 627;
  static constexpr int kMinHeight = 310;
  static constexpr int kMaxHeight = 5000;
  static constexpr int kTabCount = 8;

  explicit Library(QWidget* parent = nullptr, const char* name = nullptr,
                   Qt::WindowFlags flags = {});
  ~Library() override;

  // A widget of the form by object name (null when gone).
  QWidget* widget(const QString& name) const;
  template <typename T>
  T* widgetAs(const char* name) const {
    return qobject_cast<T*>(widget(QString::fromLatin1(name)));
  }
  // What the widget table and the connections asked that could not be made.
  const QStringList& buildProblems() const { return m_buildProblems; }

  CLibraryPanel* filePanel() const;
  CLibraryPanel* consolePanel() const;
  CLibraryList* fileList() const;
  CLibraryList* consoleList() const;
  LibraryDiskData* document() const { return m_document.get(); }
  int currentTab() const { return m_currentTab; }

  void postInitialize(TMemAPIBasic& api) override;

  // ---- In slot order
  virtual TMemAPIBasic* memAPI() const { return m_api; }
  virtual void dispProtectButton(bool focus, int kind);
  virtual void dispStoreRecallButton(bool, int, bool) {}
  virtual void showStoreRecallButton();
  virtual void hideStoreRecallButton();
  // The file list's question about a changed file: true when the user cancelled or saving
  // failed.
  Q_INVOKABLE virtual bool checkForFileAbort(bool mustDecide);
  // The focused list that has a selected row, and its panel.
  virtual bool isHasFocusSelect(CLibraryPanel** panel, CLibraryList** list);

 public Q_SLOTS:
  void changeFileName(const QString& name);
  virtual void changeTab(int tab);
  virtual void performRecall() {}
  void listFocusProxy(bool) {}
  void listSelChangedProxy() {}
  virtual void onlineChanged(bool) {}
  virtual void mousePressed_bridge();
  virtual void handle_unitChange(int unit);
  virtual void btnStoreClick();
  virtual void btnRecallClick();
  virtual void btnClearClick();
  virtual void btnUndoClick();
  virtual void btnProtectClick();
  // Every row of both lists repainted, both panels' protect state reloaded.
  void updateList();

 Q_SIGNALS:
  void tabChanged(int tab);
  void mousePressedOnLibWindow();

 protected Q_SLOTS:
  virtual void languageChange();

 protected:
  void init();
  void destroy();
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void makeConnections();
  // The focused list with a selected row for a command, its title editor closed; null (after
  // "Library is not Selected." when there is none) when the command cannot run.
  CLibraryList* commandList();
  // A warning or question through the memory API's prompter; the question answers Yes.
  void warn(const QString& text);
  bool askYes(const QString& text, bool yesDefault);
  // Wakes the change dispatch, so that the other windows follow the changed model.
  void wakeDispatch();
  // A maximised frame fills the workspace's height and keeps its width.
  void fitMaximisedFrame();

  QHash<QString, QPointer<QWidget>> m_widgets;
  QStringList m_buildProblems;
  TMemAPIBasic* m_api = nullptr;
  int m_currentTab = -1;
  std::unique_ptr<LibraryDiskData> m_document;
  QPointer<QWidget> m_watchedFrame;
  QRect m_normalFrame;  // the frame's place while not maximised
  bool m_fittingFrame = false;
};
