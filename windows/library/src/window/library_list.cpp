// The library list: construction, its properties, the kind switch, the entries by row, the checks
// on the selection and the messages.
#include "window/library_list.h"

#include "disk/library_categories.h"
#include "disk/library_disk_data.h"
#include "window/lib_list_item.h"
#include "window/lib_title_edit.h"
#include "window/library_messages.h"

#include <memapi/mem_api_basic.h>
#include <memapi/prompter.h>

#include <memory/element_ids.h>

#include <widgets/param_control.h>
#include <widgets/popup.h>

#include <QBitmap>
#include <QPalette>
#include <QScrollBar>

namespace {

// The same two colours as kRowBase and kRowText in lib_list_item.cpp; change them together, or the
// painted cells will differ from the list around them.
const QColor kListBase(29, 26, 43);
const QColor kListText(165, 207, 211);

// A label's position equals the stored link that linkText shows the same way: 0 is "-", 1 is "0"
// and 33 is "32".
constexpr char kPatchLabels[] =
    "-;0;1;2;3;4;5;6;7;8;9;10;11;12;13;14;15;16;17;18;19;20;21;22;23;24;25;26;27;28;29;30;31;32";
constexpr int kPopupX = 259;
constexpr int kInitialRows = 20;

// The library kinds of the window's lists.
enum : int { kKindGate = 2, kKindComp = 3 };

int g_dragTimerInterval = CLibraryList::kDragTimerInterval;

// A mark with its border colour made transparent.
QPixmap masked(const QPixmap& image) {
  // A null image has no pixels to build a mask from. The heuristic mask works inwards from the
  // edges, so the border colour stays opaque where the mark encloses it.
  if (image.isNull()) return image;
  QPixmap out = image;
  out.setMask(QBitmap::fromImage(image.toImage().createHeuristicMask()));
  return out;
}

}  // namespace

// Shared by all lists, since a drag may end in another list than it began in. The QPointer turns
// null if the source list is deleted meanwhile.
bool CLibraryList::s_dragging = false;
QPointer<CLibraryList> CLibraryList::s_dragSource;

int CLibraryList::dragTimerInterval() {
  return g_dragTimerInterval;
}

// The constructor reads the interval when it starts its timer, so a change here does not by itself
// reach lists already made.
void CLibraryList::setDragTimerInterval(int ms) {
  g_dragTimerInterval = ms;
}

CLibraryList::CLibraryList(QWidget* parent, const char* name) : QListWidget(parent) {
  setObjectName(name ? QString::fromLatin1(name) : QStringLiteral("CLibraryList"));
  // 1. Colours, frame, drops, scroll bars, selection, focus.
  QPalette p = palette();
  // All three groups get the same colours, so the list looks alike when its window is inactive or
  // disabled.
  for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    p.setColor(g, QPalette::Base, kListBase);
    p.setColor(g, QPalette::Text, kListText);
    p.setColor(g, QPalette::Highlight, kListText);
    p.setColor(g, QPalette::HighlightedText, kListBase);
    p.setColor(g, QPalette::Window, Qt::black);
  }
  setPalette(p);
  setFrameStyle(QFrame::Box | QFrame::Plain);
  setLineWidth(1);
  setAcceptDrops(true);
  viewport()->setAcceptDrops(true);
  // A press on a selected row keeps the selection, so that the rows can be dragged; the drag
  // itself is the list's own (mouseMoveEvent).
  setDragEnabled(true);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setSelectionMode(QAbstractItemView::ExtendedSelection);
  setFocusPolicy(Qt::ClickFocus);
  // Lets Qt measure one row for all of them, which holds because the delegate gives every row the
  // same size.
  setUniformItemSizes(true);
  // The view does not own its delegate; the list is deleted with it as parent object.
  setItemDelegate(new TLibRowDelegate(this));
  m_padlockImg = widgets::loadControlPixmap(QStringLiteral("LIB_Padlock.png"));
  m_readOnlyImg = widgets::loadControlPixmap(QStringLiteral("LIB_ReadOnly.png"));
  // 2. The document's file type.
  RegisterExtension(QStringLiteral(".") + extensionOf(0), QStringLiteral("Lib File"));
  // 3. The title editor.
  m_titleEdit = new CLibTitleEdit(viewport(), "CLibTitleEdit");
  sizeTitleEditor();
  // 4. Twenty empty rows.
  setRowNumber(kInitialRows);
  // 5. The patch link pop-up.
  m_patchPopup = new CPopup(viewport(), "patchPopup");
  m_patchPopup->hide();
  m_patchPopup->setFlat(true);
  QPalette pp = m_patchPopup->palette();
  pp.setColor(QPalette::Button, kListText);
  pp.setColor(QPalette::Window, kListText);
  pp.setColor(QPalette::ButtonText, kListBase);
  m_patchPopup->setPalette(pp);
  m_patchPopup->setButtonTextColor(kListBase);
  m_patchPopup->setLabels(QLatin1String(kPatchLabels));
  m_patchPopup->setColumnsCount(6);
  m_patchPopup->setLabelSize(QSize(44, 15));
  m_patchPopup->resize(30, rowHeight());
  m_patchPopup->move(kPopupX, rowRect(0).top() + 2);
  // 6. The drop mark's timer.
  connect(&m_dragTimer, &QTimer::timeout, this, &CLibraryList::dragTimerTick);
  m_dragTimer.start(dragTimerInterval());
  // 7. Connections.
  connect(m_titleEdit, &CNameEditor::acceptEdit, this, &CLibraryList::editCREnter);
  // Abort, scrolling and a change of the current row all end in editFocusOut; only acceptEdit goes
  // to editCREnter. The connections come last, so that the row changes made during construction do
  // not arrive through them.
  connect(m_titleEdit, &CNameEditor::abortEdit, this, &CLibraryList::editFocusOut);
  connect(m_patchPopup, qOverload<int>(&CPopup::selectionChanged), this,
          &CLibraryList::patchSelected);
  connect(m_patchPopup, &CPopup::closePopup, this, &CLibraryList::closedPatchPopup);
  connect(verticalScrollBar(), &QScrollBar::sliderPressed, this, &CLibraryList::editFocusOut);
  connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &CLibraryList::editFocusOut);
  connect(this, &QListWidget::currentRowChanged, this, &CLibraryList::editFocusOut);
}

CLibraryList::~CLibraryList() {
  m_dragTimer.stop();
  // The operator goes before the rows and the pop-up it may name.
  m_operator.reset();
}

// ---- Properties -------------------------------------------------------------------------------

void CLibraryList::setRowNumber(int n) {
  // A changed count rebuilds every row and selects row 0. An equal count is left alone and so
  // keeps the selection; a negative one is ignored. With 0 rows, the clicked row becomes -1.
  if (n == count() || n < 0) return;
  editFocusOut();
  clear();
  // The item adds itself to the list, which then owns it. It carries no entry of its own: its
  // title is fetched by row number when asked for.
  for (int r = 0; r < n; ++r) new CLibListItem(this);
  m_clickedRow = n > 0 ? 0 : -1;
  m_previousClickRow = -1;
  if (n > 0) {
    setCurrentRow(0, QItemSelectionModel::ClearAndSelect);
  }
}

void CLibraryList::setIndexWidth(int width) {
  m_indexWidth = width;
  // The number cell's width decides where the title cell begins, so the editor has to be fitted
  // again.
  sizeTitleEditor();
  viewport()->update();
}

void CLibraryList::setTriMarkImg(const QPixmap& image) {
  m_triMark = masked(image);
}

void CLibraryList::setCrossMarkImg(const QPixmap& image) {
  m_crossMark = masked(image);
}

void CLibraryList::setIndexOrigin(int origin) {
  m_indexOrigin = origin;
  viewport()->update();
}

void CLibraryList::setPatchLinkShow(bool on) {
  m_patchLinkShow = on;
  viewport()->update();
}

// An operator already made is kept as it is; setLibTitles passes the mode on when it makes the
// next one.
void CLibraryList::setInternalMode(bool on) {
  m_internalMode = on;
}

// Kept as well as passed on, because setLibTitles makes new operators later and gives them the
// same API.
void CLibraryList::setMemAPI(TMemAPIBasic* api) {
  m_api = api;
  if (m_operator) m_operator->setMemAPI(api);
}

void CLibraryList::setFileData(LibraryDiskData* document) {
  // Without this, changes in the previous document would go on calling dirtyDocument.
  if (m_document) disconnect(m_document, nullptr, this, nullptr);
  m_document = document;
  if (m_operator) m_operator->setDiskData(document);
  if (document)
    connect(document, &LibraryDiskData::dataChanged, this, &CLibraryList::dirtyDocument);
}

CLibOperatorBasic* CLibraryList::partnerOperator() const {
  return m_partner ? m_partner->libOperator() : nullptr;
}

// A kind without a category gives an empty string. The text is taken with its size, so it need not
// end in a null.
QString CLibraryList::extensionOf(int kind) {
  const librarywindow::TLibraryCategory* c = librarywindow::findLibraryCategory(kind);
  return c ? QString::fromLatin1(c->extension.data(), qsizetype(c->extension.size())) : QString();
}

// ---- The kind -------------------------------------------------------------------------------

void CLibraryList::setLibTitles(int kind) {
  m_kind = kind;
  // Reset first, so that the old operator is gone before the new one is made; assignment alone
  // would have both alive for a moment. Its signal connections end with it.
  m_operator.reset();
  m_operator = createLibOperator(this, static_cast<unsigned long>(kind), !m_internalMode);
  // When no operator comes back for the kind, the lib_ functions answer false or an empty title
  // and the rows are drawn blank.
  if (m_operator) {
    m_operator->setMemAPI(m_api);
    m_operator->setDiskData(m_document);
    connect(m_operator.get(), &CLibOperatorBasic::libraryChanged, this,
            &CLibraryList::redrawLibrary);
    connect(m_operator.get(), &CLibOperatorBasic::libraryMoved, this,
            &CLibraryList::updateSelection);
  }
  tabChanged();
  repaintRows();
}

void CLibraryList::tabChanged() {
  editFocusOut();
  if (!m_internalMode && m_document) {
    // The document must switch to the new kind first, because the display name and file name read
    // below are those of its current disk. An internal list has no part in this and only emits
    // protectChanged.
    m_document->setCurrentDisk(m_kind);
    ReplaceExtension(0, QStringLiteral(".") + extensionOf(m_kind));
    Q_EMIT titleChange(m_document->getCurrentDisplayName());
    setFileName(m_document->getCurrentFilename());
  }
  Q_EMIT protectChanged();
}

// ---- Rows -----------------------------------------------------------------------------------

int CLibraryList::rowAt(const QPoint& position) const {
  const QListWidgetItem* it = itemAt(position);
  // A position beside or below the rows gives -1.
  return it ? row(it) : -1;
}

QRect CLibraryList::rowRect(int r) const {
  const QListWidgetItem* it = item(r);
  if (it) return visualItemRect(it);
  // Before the rows are laid out: where row r will stand.
  return QRect(0, r * rowHeight(), viewport()->width(), rowHeight());
}

void CLibraryList::repaintRow(int r) {
  if (r < 0 || r >= count()) return;
  viewport()->update(rowRect(r));
}

void CLibraryList::repaintRows() {
  viewport()->update();
}

void CLibraryList::redrawLibrary(int r) {
  repaintRow(r);
  if (r == currentRow()) Q_EMIT protectChanged();
}

// Selects n rows from start and drops the selection of both lists first, even when the range turns
// out empty or outside the list. The end is cut at the last row: start 97 with n 5 in a list of 99
// rows selects 97 and 98.
void CLibraryList::updateSelection(int start, int n) {
  if (m_partner) m_partner->clearSelection();
  clearSelection();
  if (n < 1 || start < 0 || start >= count()) return;
  const int last = std::min(count() - 1, start + n - 1);
  // NoUpdate moves the current row without touching the selection; otherwise the second call below
  // would undo the block just selected.
  setCurrentRow(start, QItemSelectionModel::NoUpdate);
  selectionModel()->select(QItemSelection(model()->index(start, 0), model()->index(last, 0)),
                           QItemSelectionModel::Select);
  setCurrentRow(last, QItemSelectionModel::NoUpdate);
  setFocus(Qt::OtherFocusReason);
}

QVector<int> CLibraryList::selectedRows() const {
  QVector<int> rows;
  selectedIndices(this, rows);
  return rows;
}

// Appends to rows instead of replacing its content. Qt promises no order for the selected indexes,
// so they are sorted: callers take front() as the topmost row, and isContinuouslySelected relies
// on it too.
void CLibraryList::selectedIndices(const CLibraryList* list, QVector<int>& rows) {
  if (!list) return;
  QVector<int> found;
  for (const QModelIndex& i : list->selectionModel()->selectedIndexes()) found.append(i.row());
  std::sort(found.begin(), found.end());
  rows += found;
}

int CLibraryList::numSelected() const {
  return int(selectionModel()->selectedIndexes().size());
}

// ---- Entries by row ---------------------------------------------------------------------------

namespace {
// Operators number their entries in their own way, so each row passes through here before it
// reaches one. The row must be a real one: -1 would become 65535 in the cast.
unsigned short numberOf(CLibOperatorBasic& op, int row) {
  return op.convertID(static_cast<unsigned short>(row));
}
}  // namespace

bool CLibraryList::lib_HasValidData(int row) {
  return m_operator && m_operator->hasValidData(numberOf(*m_operator, row));
}

bool CLibraryList::lib_IsReadOnly(int row) {
  return m_operator && m_operator->isReadOnly(numberOf(*m_operator, row));
}

bool CLibraryList::lib_GetProtect(int row) {
  return m_operator && m_operator->getProtect(numberOf(*m_operator, row));
}

QString CLibraryList::lib_GetTitle(int row) {
  return m_operator ? m_operator->getTitle(numberOf(*m_operator, row)) : QString();
}

void CLibraryList::lib_SetTitle(int row, const QString& title) {
  if (!m_operator) return;
  // Blanks fill a short title up to kTitleLength, and the last argument cuts a longer one, so the
  // operator gets the same length each time.
  const QString padded = title.leftJustified(kTitleLength, QLatin1Char(' '), true);
  showResult(m_operator->setTitle(numberOf(*m_operator, row), padded), false);
}

// The result is dropped, as in the by-row forms of lib_SetProtect and lib_Store: a failure shows
// no message here, unlike with titles and patch links.
void CLibraryList::lib_Clear(int row) {
  if (m_operator) (void)m_operator->clearLibrary(numberOf(*m_operator, row), false);
}

void CLibraryList::lib_SetProtect(int row, bool on) {
  if (m_operator) (void)m_operator->setProtect(numberOf(*m_operator, row), on);
}

void CLibraryList::lib_Store(int row, unsigned long) {
  if (m_operator) (void)m_operator->storeLibrary(numberOf(*m_operator, row));
}

int CLibraryList::getPatchLinkIn(int row) {
  return m_operator ? m_operator->getPatchLinkIn(numberOf(*m_operator, row)) : 0;
}

int CLibraryList::getPatchLinkOut(int row) {
  return m_operator ? m_operator->getPatchLinkOut(numberOf(*m_operator, row)) : 0;
}

void CLibraryList::setPatchLinkIn(int row, int link) {
  if (m_operator)
    showResult(m_operator->setPatchLinkIn(numberOf(*m_operator, row), uint8_t(link)), false);
}

void CLibraryList::setPatchLinkOut(int row, int link) {
  if (m_operator)
    showResult(m_operator->setPatchLinkOut(numberOf(*m_operator, row), uint8_t(link)), false);
}

// ---- Checks -----------------------------------------------------------------------------------

int CLibraryList::getItemType(int row) {
  // The order decides when several states hold: an entry both read-only and protected counts as
  // read-only, just as paintRow draws the R in place of the padlock.
  if (!lib_HasValidData(row)) return kItemEmpty;
  if (lib_IsReadOnly(row)) return kItemReadOnly;
  if (lib_GetProtect(row)) return kItemProtected;
  return kItemNormal;
}

// The first selected row that holds data decides for the whole selection. Empty rows are passed
// over, and with nothing else selected the answer is false.
bool CLibraryList::getProtectState() {
  for (int r : selectedRows())
    if (lib_HasValidData(r)) return lib_GetProtect(r);
  return false;
}

// One row with data is enough. The message comes only when there is none, which includes an empty
// selection.
bool CLibraryList::containsReadableLibrary() {
  for (int r : selectedRows())
    if (getItemType(r) != kItemEmpty) return true;
  showLibErrMessage(librarywindow::kMsgEmpty);
  return false;
}

// Here the message goes with the answer true, the reverse of containsReadableLibrary, so callers
// must not add their own.
bool CLibraryList::containsProtectedLibrary() {
  for (int r : selectedRows())
    if (getItemType(r) == kItemProtected) {
      showLibErrMessage(librarywindow::kMsgProtected);
      return true;
    }
  return false;
}

bool CLibraryList::containsReadOnlyLibrary() {
  for (int r : selectedRows())
    if (getItemType(r) == kItemReadOnly) {
      showLibErrMessage(librarywindow::kMsgReadOnly);
      return true;
    }
  return false;
}

bool CLibraryList::allOverwritableLibrary() {
  // The second check is skipped when the first finds something, so a selection with both kinds
  // gives one message, the protected one. Empty rows and an empty selection pass.
  return !containsProtectedLibrary() && !containsReadOnlyLibrary();
}

// Asks about one row, whatever is selected. An empty entry is refused too, since there is nothing
// in it to change.
bool CLibraryList::isEnableChange(int row) {
  switch (getItemType(row)) {
    case kItemNormal:
      return true;
    case kItemProtected:
      showLibErrMessage(librarywindow::kMsgProtected);
      return false;
    case kItemReadOnly:
      showLibErrMessage(librarywindow::kMsgReadOnly);
      return false;
    default:
      showLibErrMessage(librarywindow::kMsgEmpty);
      return false;
  }
}

bool CLibraryList::ensureSingleSelect() {
  // No selection passes as well; a caller that needs a row must check for that separately.
  if (numSelected() <= 1) return true;
  const TModal modal(*this);
  dialogPrompter().message(this, TPrompter::Kind::Critical, messageCaption(),
                           tr("This operation requires single selection."), {}, 0, 0);
  return false;
}

bool CLibraryList::isContinuouslySelected() const {
  const QVector<int> rows = selectedRows();
  // Works because the rows are sorted and distinct: 3, 4, 5 give 5 - 3 + 1 = 3, equal to their
  // number, while 3, 5 give 3 against 2. No selection counts as continuous.
  return rows.isEmpty() || rows.back() - rows.front() + 1 == rows.size();
}

bool CLibraryList::checkRecallStoreTarget() {
  if (!m_operator || !m_api) return true;
  const CLibOperatorBasic::TTargetModule t = m_operator->targetModule();
  const int module = CLibOperatorBasic::moduleOf(t), index = CLibOperatorBasic::indexOf(t);
  // A gate needs module 0 and a channel index below the gate count; with 48 channels, index 47
  // passes and 48 is refused. The compressor check below limits module 0 only and lets other
  // modules through.
  if (m_kind == kKindGate &&
      (module != 0 || index >= m_api->getNumChannels(mem::kInputGate))) {
    showLibErrMessage(librarywindow::kMsgNoGate);
    return false;
  }
  if (m_kind == kKindComp && module == 0 && index >= m_api->getNumChannels(mem::kInputComp)) {
    showLibErrMessage(librarywindow::kMsgNoComp);
    return false;
  }
  return true;
}

// ---- Messages ---------------------------------------------------------------------------------

QString CLibraryList::messageCaption() const {
  if (m_api) return m_api->componentName();
  return window()->windowTitle();
}

TPrompter& CLibraryList::dialogPrompter() const {
  return m_api ? m_api->prompter() : TDocuSaveLoad::dialogPrompter();
}

// Pairs with leaveModalDialog. The API must stay the same between the two, or the unblock would go
// to another one than the block.
void CLibraryList::enterModalDialog() const {
  if (m_api) m_api->blockWexlnCommands();
}

void CLibraryList::leaveModalDialog() const {
  if (m_api) m_api->unblockWexlnCommands();
}

void CLibraryList::showLibErrMessage(int n) {
  const QString text = librarywindow::libErrMessage(n);
  // A number without text shows nothing, so showResult can pass on whatever number it gets.
  if (text.isEmpty()) return;
  const TModal modal(*this);
  dialogPrompter().message(this, TPrompter::Kind::Critical, messageCaption(), text, {}, 0, 0);
}

void CLibraryList::showResult(int result, bool storing) {
  // The storing flag helps choose the message for a result. For the general failure, the raw
  // result also goes to the debug output.
  const int n = librarywindow::libErrMessageOf(result, storing);
  if (n == librarywindow::kMsgOperationFailed)
    qDebug("An error occurred by this library operation (%d)", result);
  showLibErrMessage(n);
}

bool CLibraryList::askYes(const QString& text, bool yesDefault) {
  const TModal modal(*this);
  // The prompter answers with the button's index, so 0 is Yes; yesDefault picks the default button
  // by the same numbering.
  return dialogPrompter().message(this, TPrompter::Kind::Question, messageCaption(), text,
                                  {tr("Yes"), tr("No")}, yesDefault ? 0 : 1, 1) == 0;
}
