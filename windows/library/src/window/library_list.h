// CLibraryList: the list of one library kind on one side of the library window: the console's
// library in the memory model (internal mode, the list under "INTERNAL DATA") or the current
// category of the library file document (file mode). Row r shows the number r + indexOrigin;
// every operation names the entry by the operator's convertID(r) (console rows r + 1, file rows
// r). The list owns the library operator of its kind and side, through which every read and
// write of its entries goes; it carries out the window's store, recall, clear, protect and undo
// commands, renames entries in place, edits a scene's patch links from a pop-up, refuses
// operations with the library messages (library_messages.h), takes rows dragged from itself or
// from its partner (the other list of the window), and in file mode is the document that is
// opened, saved and closed through the document dialogs.
//
// Refusals: every refusal shows its message before anything is written; a command or drop that
// arrives while another runs (inside its question box or pop-up) is dropped, not queued. A file
// the document refuses is never taken: its reason is shown and the list keeps its file and
// name; a save that cannot write the whole file fails.
//
// Drags: a drag of rows starts after the pointer moved more than 2 pixels with the left button
// down; the drag carries an empty text, and only its source list counts. While a drag runs, a
// kDragTimerInterval timer draws the drop mark under the pointer and scrolls the list when the
// pointer is held above or below it.
//
// Threads: GUI thread only.
#pragma once

#include "operators/lib_operator_basic.h"

#include <memapi/docu_save_load.h>

#include <QListWidget>
#include <QPixmap>
#include <QPointer>
#include <QSemaphore>
#include <QString>
#include <QTimer>
#include <QVector>

#include <functional>
#include <memory>

class CLibListItem;
class CLibTitleEdit;
class CPopup;
class LibraryDiskData;
class QDrag;
class TMemAPIBasic;

class CLibraryList : public QListWidget,
                     public NS_Utilities::TDocuSaveLoad,
                     public TLibraryListSide {
  Q_OBJECT
  Q_PROPERTY(int rowNumber READ rowNumber WRITE setRowNumber)
  Q_PROPERTY(int indexWidth READ indexWidth WRITE setIndexWidth)
  Q_PROPERTY(QPixmap triMarkImg READ triMarkImg WRITE setTriMarkImg)
  Q_PROPERTY(QPixmap crossMarkImg READ crossMarkImg WRITE setCrossMarkImg)
  Q_PROPERTY(int indexOrigin READ indexOrigin WRITE setIndexOrigin)

 public:
  // Entry state of a row (getItemType).
  enum EItemType : int { kItemEmpty = 0, kItemNormal = 1, kItemProtected = 2, kItemReadOnly = 3 };
  // The drop mark's timer (ms), shortened by tests.
  static constexpr int kDragTimerInterval = 50;
  static int dragTimerInterval();
  static void setDragTimerInterval(int ms);
  // Runs a drag of rows until it ends; tests replace it to deliver the drag's events
  // themselves (an empty runner restores the real one).
  using TDragRunner = std::function<void(CLibraryList& source, QDrag& drag)>;
  static void setDragRunner(TDragRunner runner);
  // The pointer's global position as the drop mark reads it; tests replace it (empty: the
  // system's pointer).
  using TPointerSource = std::function<QPoint()>;
  static void setPointerSource(TPointerSource source);
  // The list-box x beyond which a press edits the input link, and the output link.
  static constexpr int kInputLinkColumn = 257;
  static constexpr int kOutputLinkColumn = 297;
  // The longest title of an entry.
  static constexpr int kTitleLength = 16;

  explicit CLibraryList(QWidget* parent = nullptr, const char* name = nullptr);
  ~CLibraryList() override;

  // ---- Properties
  int rowNumber() const { return count(); }
  void setRowNumber(int n);
  int indexWidth() const { return m_indexWidth; }
  void setIndexWidth(int width);
  const QPixmap& triMarkImg() const { return m_triMark; }
  void setTriMarkImg(const QPixmap& image);
  const QPixmap& crossMarkImg() const { return m_crossMark; }
  void setCrossMarkImg(const QPixmap& image);
  int indexOrigin() const { return m_indexOrigin; }
  void setIndexOrigin(int origin);

  // ---- Set by the window
  void setPartner(CLibraryList* partner) { m_partner = partner; }
  CLibraryList* partner() const { return m_partner; }
  void setMemAPI(TMemAPIBasic* api);
  TMemAPIBasic* memAPI() const { return m_api; }
  void setFileData(LibraryDiskData* document);
  LibraryDiskData* fileData() const { return m_document; }
  bool internalMode() const { return m_internalMode; }
  bool patchLinkShow() const { return m_patchLinkShow; }
  int libraryKind() const { return m_kind; }
  CLibOperatorBasic* libOperator() const { return m_operator.get(); }
  CLibOperatorBasic* partnerOperator() const override;
  // Switches the library kind: a new operator, and in file mode the document's category.
  void setLibTitles(int kind);

  // ---- The commands of the window's buttons
  void lib_Store(unsigned long flags);
  void lib_Recall(unsigned short row, unsigned long flags);
  void lib_Clear();
  void lib_SetProtect(bool on);
  void lib_Undo();

  // ---- The selection and its checks (each failing check shows its message)
  int numSelected() const;
  // The selected rows, ascending.
  QVector<int> selectedRows() const;
  static void selectedIndices(const CLibraryList* list, QVector<int>& rows);
  bool getProtectState();
  bool ensureSingleSelect();
  bool containsReadableLibrary();
  bool containsReadOnlyLibrary();
  bool containsProtectedLibrary();
  bool allOverwritableLibrary();
  bool isEnableChange(int row);
  bool isContinuouslySelected() const;
  int getItemType(int row);
  // The store and recall target: the console's current data this kind can reach; false after
  // its message.
  bool checkRecallStoreTarget();
  // Shows message n (0-13) in a critical box; nothing for other numbers.
  void showLibErrMessage(int n);
  // The message of an operation's result (nothing for success).
  void showResult(int result, bool storing);

  // ---- One entry, by row (without operator: false, an empty title or 0, and no change)
  bool lib_HasValidData(int row);
  bool lib_IsReadOnly(int row);
  bool lib_GetProtect(int row);
  QString lib_GetTitle(int row);
  // The title left-justified to 16 characters, blank-padded and cut after the 16th.
  void lib_SetTitle(int row, const QString& title);
  void lib_Clear(int row);
  void lib_SetProtect(int row, bool on);
  void lib_Store(int row, unsigned long flags);
  int getPatchLinkIn(int row);
  int getPatchLinkOut(int row);
  void setPatchLinkIn(int row, int link);
  void setPatchLinkOut(int row, int link);

  // ---- File mode: the document
  void openBtnClick();
  void closeBtnClick();
  void saveBtnClick();
  void saveasBtnClick();
  // Offers to save a changed file: true when the user cancelled or saving failed (false in
  // internal mode and without memory API).
  bool checkForFileAbort(bool mustDecide);
  void thisWindowClose() { (void)checkForFileAbort(true); }
  // The extension of a library kind without its dot; empty for kinds without one.
  static QString extensionOf(int kind);

  QString moduleName() const override;
  QString hostAppName() const override;
  long saveViaStream(QDataStream& stream, int mode) override;
  long loadViaStream(QDataStream& stream, int mode) override;
  long checkViaStream(QDataStream& stream, int mode, QString& reason) override;
  void updateDocumentStatus(QString& name) override;
  bool documentSaved() const override;
  TPrompter& dialogPrompter() const override;
  void enterModalDialog() const override;
  void leaveModalDialog() const override;

  // The memory API's modal-dialog count raised for a scope (a box, a chooser, a drag).
  class TModal {
   public:
    explicit TModal(const CLibraryList& list) : m_list(list) { m_list.enterModalDialog(); }
    ~TModal() { m_list.leaveModalDialog(); }
    TModal(const TModal&) = delete;
    TModal& operator=(const TModal&) = delete;

   private:
    const CLibraryList& m_list;
  };

  // ---- Title editing and the patch pop-up
  CLibTitleEdit* titleEditor() const { return m_titleEdit; }
  CPopup* patchPopup() const { return m_patchPopup; }
  bool titleEditing() const { return m_editing; }
  void enterTitleEdit(int row);
  int clickedRow() const { return m_clickedRow; }

  // ---- Drag and drop
  static bool dragging() { return s_dragging; }
  bool markShown() const { return m_markShown; }
  bool insertMark() const { return m_insert; }
  bool swapMark() const { return m_swap; }
  int markRow() const { return m_markRow; }
  // A drop of the rows selected in this list (fromItself) or in the partner onto row target:
  // a swap of one row with it, or a copy of them to it and the rows after it.
  void dropSwapCopy(bool fromItself, int target, bool swap);
  // A drop of this list's selected block before row target.
  void dropInsert(int target);
  // One tick of the drop mark's timer.
  void dragTimerTick();

  // ---- Row painting (lib_list_item.cpp)
  int rowHeight() const;
  void paintRow(QPainter& painter, const QRect& rect, int row, bool selected);

 public Q_SLOTS:
  void editCREnter();
  void editFocusOut();
  void patchSelected(int index);
  void closedPatchPopup();
  void setPatchLinkShow(bool on);
  void setInternalMode(bool on);
  void redrawLibrary(int row);
  void updateSelection(int start, int count);
  void newSession() override {}
  void eraseCurrentDocument() override;
  void dirtyDocument(int);
  // Every row repainted.
  void repaintRows();

 Q_SIGNALS:
  void getFocus(bool focus);
  void titleChange(const QString& name);
  void protectChanged();

 protected:
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dragLeaveEvent(QDragLeaveEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  // The busy semaphore for one command or drop; taken() false when another holds it.
  class TBusy {
   public:
    explicit TBusy(CLibraryList& list) : m_list(list), m_taken(list.m_busy.tryAcquire()) {}
    ~TBusy() {
      if (m_taken) m_list.m_busy.release();
    }
    TBusy(const TBusy&) = delete;
    TBusy& operator=(const TBusy&) = delete;
    bool taken() const { return m_taken; }

   private:
    CLibraryList& m_list;
    bool m_taken;
  };

  // A modal question through the prompter: Yes (0) or No (1), escape No.
  bool askYes(const QString& text, bool yesDefault);
  QString messageCaption() const;
  // The row under a viewport position; -1 for none.
  int rowAt(const QPoint& position) const;
  QRect rowRect(int row) const;
  void repaintRow(int row);
  void sizeTitleEditor();
  // The tab-change step: the editor closed, the document's category and name followed.
  void tabChanged();
  void releaseHandling(const QPoint& position, Qt::KeyboardModifiers modifiers);
  bool shiftOrControl(Qt::KeyboardModifiers modifiers) const;
  // Whether a drag event comes from a library list of the same window, and which one.
  CLibraryList* qualifyingSource(const QDropEvent& event) const;
  void eraseMark();
  void startRowDrag();

  int m_indexWidth = 20;
  bool m_dragArmed = false;
  QPixmap m_triMark;
  QPixmap m_crossMark;
  QPixmap m_padlockImg;   // a protected entry's mark
  QPixmap m_readOnlyImg;  // a read-only entry's mark
  bool m_insert = false;
  int m_markRow = -1;
  bool m_swap = false;
  bool m_markShown = false;
  CPopup* m_patchPopup = nullptr;     // a child
  QPointer<CLibraryList> m_partner;
  bool m_patchLinkShow = false;
  bool m_internalMode = true;
  int m_clickedRow = -1;
  CLibTitleEdit* m_titleEdit = nullptr;  // a child
  bool m_editing = false;
  QPoint m_pressPosition;
  int m_indexOrigin = 1;
  bool m_linkColumnIn = true;
  int m_kind = 0;
  bool m_dropSource = false;
  bool m_previousInsert = false;
  int m_previousMarkRow = -1;
  int m_hoveredRow = -1;
  int m_previousClickRow = -1;
  LibraryDiskData* m_document = nullptr;
  TMemAPIBasic* m_api = nullptr;
  std::unique_ptr<CLibOperatorBasic> m_operator;
  QSemaphore m_busy{1};
  QTimer m_dragTimer;

  static bool s_dragging;
  // The list a drag of rows started from, while it runs.
  static QPointer<CLibraryList> s_dragSource;
};

// The memory API of the library window that holds w; null when w is in none.
TMemAPIBasic* memAPI(QWidget* w);
