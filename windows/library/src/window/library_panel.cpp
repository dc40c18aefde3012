/*
 * Lays out, paints and connects one list inside a frame. The setters store a value or hand it to
 * the list and then ask for a repaint; those that affect geometry first call placeList() or, while
 * anchored, anchorResize(). The list's signals are connected in the constructor and leave as the
 * panel's own, while the file keys go the other way, into the list. Headers and title are painted
 * from the same members that place the list, so they move with it.
 */
#include "window/library_panel.h"

#include "window/library_list.h"

#include <widgets/param_control.h>

#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

const QColor CLibraryPanel::kOuterBorder(QStringLiteral("#B5B2B5"));
const QColor CLibraryPanel::kInnerBorder(QStringLiteral("#6B7594"));
const QColor CLibraryPanel::kFileBox(QStringLiteral("#524D4A"));

namespace {

// A header text: its rectangle from the list's top (x, y - listY, width, height).
struct THeader {
  const char* text;
  // dy is negative for a text above the list: with the list at y 80, "TITLE" starts at 66 and
  // "PATCH LINK" at 52, one line above "INPUT" and "OUTPUT".
  int x, dy, w, h;
  enum { kAlways, kProtect, kLink } shown;
};
constexpr THeader kHeaders[] = {
    {"No.", 5, -16, 18, 14, THeader::kAlways},
    {"TITLE", 25, -14, 135, 14, THeader::kAlways},
    {"PROTECT", 197, -14, 55, 14, THeader::kProtect},
    {"INPUT", 253, -14, 50, 14, THeader::kLink},
    {"OUTPUT", 304, -14, 50, 14, THeader::kLink},
    {"PATCH LINK", 253, -28, 101, 14, THeader::kLink},
};

const QRect kFileBoxRect(4, 4, 202, 42);
const QRect kNameField(8, 9, 193, 14);

}  // namespace

TLibPnlEater::TLibPnlEater(CLibraryPanel* panel) : QObject(panel), m_panel(panel) {}

bool TLibPnlEater::eventFilter(QObject* watched, QEvent* event) {
  // The filter sees every event of the parent, so type and object are tested first. The false
  // result lets the parent handle its resize as usual.
  if (event->type() == QEvent::Resize && watched == m_panel->parentWidget() && m_panel->anchor())
    m_panel->anchorResize();
  return false;
}

CLibraryPanel::CLibraryPanel(QWidget* parent, const char* name)
    : QWidget(parent), m_title(QStringLiteral("FILE")), m_eater(new TLibPnlEater(this)) {
  setObjectName(name ? QString::fromLatin1(name) : QStringLiteral("CLibraryPanel"));
  // Qt no longer clears the background, so paintPanel() has to cover every pixel of the panel.
  setAttribute(Qt::WA_OpaquePaintEvent);
  if (parent) parent->installEventFilter(m_eater);
  // The list must exist before placeList() and the connections below, which use it without a test.
  m_list = new CLibraryList(this, "CLibraryList");
  m_guardBar = widgets::loadControlPixmap(QStringLiteral("LIB_GuardBar.png"));
  placeList();
  connect(m_list, &CLibraryList::getFocus, this, &CLibraryPanel::getFocusProxy);
  connect(m_list, &QListWidget::itemSelectionChanged, this, &CLibraryPanel::newItemSelect);
  connect(m_list, &CLibraryList::titleChange, this, &CLibraryPanel::changeFileNamae);
  connect(m_list, &CLibraryList::protectChanged, this, &CLibraryPanel::reloadProtectStatus);
}

CLibraryPanel::~CLibraryPanel() {
  // The eater is a child and is deleted only later, by the base class; taken off here, it can no
  // longer reach a panel that is being destroyed.
  if (parentWidget()) parentWidget()->removeEventFilter(m_eater);
}

// ---- Properties -------------------------------------------------------------------------------

int CLibraryPanel::rowNumber() const {
  return m_list->rowNumber();
}
int CLibraryPanel::indexWidth() const {
  return m_list->indexWidth();
}
QPixmap CLibraryPanel::triMarkImg() const {
  return m_list->triMarkImg();
}
QPixmap CLibraryPanel::crossMarkImg() const {
  return m_list->crossMarkImg();
}
int CLibraryPanel::indexOrigin() const {
  return m_list->indexOrigin();
}

void CLibraryPanel::setFileInfoShow(bool on) {
  m_fileInfoShow = on;
  update();
}
void CLibraryPanel::setProtectShow(bool on) {
  m_protectShow = on;
  update();
}
void CLibraryPanel::setPatchLinkShow(bool on) {
  m_patchLinkShow = on;
  // The list needs the flag too: its mouse handling opens the link pop-up only while the columns
  // are shown, so headers and list have to agree.
  m_list->setPatchLinkShow(on);
  update();
}
void CLibraryPanel::setListY(int y) {
  m_listY = y;
  placeList();
  update();
}
void CLibraryPanel::setLibTitleHeight(int h) {
  m_titleHeight = h;
  placeList();
  update();
}
void CLibraryPanel::setLibTitleString(const QString& title) {
  m_title = title;
  update();
}
void CLibraryPanel::setAnchor(bool on) {
  m_anchor = on;
  // Switching on applies the margins at once; switching off leaves the size as it is.
  if (on) anchorResize();
  update();
}
void CLibraryPanel::setAnchorMarginRight(int margin) {
  m_marginRight = margin;
  if (m_anchor) anchorResize();
  update();
}
void CLibraryPanel::setAnchorMarginBottom(int margin) {
  m_marginBottom = margin;
  if (m_anchor) anchorResize();
  update();
}
void CLibraryPanel::setRowNumber(int n) {
  m_list->setRowNumber(n);
  update();
}
void CLibraryPanel::setIndexWidth(int width) {
  m_list->setIndexWidth(width);
  update();
}
void CLibraryPanel::setTriMarkImg(const QPixmap& image) {
  m_list->setTriMarkImg(image);
  update();
}
void CLibraryPanel::setCrossMarkImg(const QPixmap& image) {
  m_list->setCrossMarkImg(image);
  update();
}
void CLibraryPanel::setIndexOrigin(int origin) {
  m_list->setIndexOrigin(origin);
  update();
}

// ---- Geometry -------------------------------------------------------------------------------

void CLibraryPanel::anchorResize() {
  const QWidget* parent = parentWidget();
  if (!parent) return;
  // In a parent 500 wide, a panel at x 10 with a right margin of 10 becomes 480 wide. The new size
  // brings a resizeEvent(), which places the list again.
  resize(parent->width() - x() - m_marginRight, parent->height() - y() - m_marginBottom);
}

void CLibraryPanel::placeList() {
  // A panel of 300 by 400 with the default 80 and 24 gives a list of 294 by 296. A panel too small
  // for its margins gives an empty list, not a negative size.
  m_list->setGeometry(kListX, m_listY, std::max(0, width() - 2 * kListX),
                      std::max(0, height() - m_listY - m_titleHeight));
}

void CLibraryPanel::resizeEvent(QResizeEvent*) {
  placeList();
}

// ---- The list's state, the file keys ----------------------------------------------------------

void CLibraryPanel::reloadProtectStatus() {
  // Only the list with the focus reports, so a selection change in the other one does not alter
  // the button.
  if (m_list->hasFocus()) Q_EMIT updateProtectControl(m_list->getProtectState());
}

void CLibraryPanel::newItemSelect() {
  reloadProtectStatus();
}

void CLibraryPanel::getFocusProxy(bool focus) {
  // The protect state goes out before the focus signal, so a receiver of getFocus() already has
  // it.
  reloadProtectStatus();
  Q_EMIT getFocus(focus);
}

void CLibraryPanel::changeFileNamae(const QString& name) {
  Q_EMIT titleChange(name);
}

void CLibraryPanel::fixTitle() {
  // Stores a title still being edited; without an open editor the call does nothing.
  m_list->editCREnter();
}

void CLibraryPanel::btnOpenClick() {
  m_list->openBtnClick();
}
void CLibraryPanel::btnCloseClick() {
  m_list->closeBtnClick();
}
void CLibraryPanel::btnSaveClick() {
  m_list->saveBtnClick();
}
void CLibraryPanel::btnSaveAsClick() {
  m_list->saveasBtnClick();
}

void CLibraryPanel::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) Q_EMIT mousePressed();
}

// ---- Painting -------------------------------------------------------------------------------

void CLibraryPanel::paintEvent(QPaintEvent*) {
  // Into a picture of the panel's size first, then onto the panel in one piece.
  QPixmap off(size());
  {
    // The inner block ends this painter before the picture is drawn onto the panel.
    QPainter p(&off);
    paintPanel(p);
  }
  QPainter(this).drawPixmap(0, 0, off);
}

void CLibraryPanel::paintPanel(QPainter& p) {
  const int w = width(), h = height();
  // 1. The borders and the black inside.
  p.setPen(kOuterBorder);
  // A one pixel pen draws the right and bottom edges at x + width and y + height, so w - 1 and h -
  // 1 keep the frame inside the panel.
  p.drawRect(0, 0, w - 1, h - 1);
  p.setPen(kInnerBorder);
  p.drawRect(1, 1, w - 3, h - 3);
  p.fillRect(2, 2, w - 4, h - 4, Qt::black);
  // 2. The column headers.
  p.setFont(font());
  p.setPen(Qt::white);
  for (const THeader& header : kHeaders) {
    // A header without its column is skipped; the others keep their fixed places.
    if ((header.shown == THeader::kProtect && !m_protectShow) ||
        (header.shown == THeader::kLink && !m_patchLinkShow))
      continue;
    p.drawText(QRect(header.x, m_listY + header.dy, header.w, header.h),
               Qt::AlignCenter | Qt::TextSingleLine, QString::fromLatin1(header.text));
  }
  // 3. The file box: the name field and the guard bars beside the four file keys.
  if (m_fileInfoShow) {
    // The box has fixed coordinates and does not follow m_listY, so the list must start below it.
    p.fillRect(kFileBoxRect, kFileBox);
    p.setPen(Qt::white);
    p.drawPoint(kFileBoxRect.topLeft());
    p.setPen(Qt::black);
    p.drawPoint(kFileBoxRect.topRight());
    p.drawPoint(kFileBoxRect.bottomLeft());
    p.drawPoint(kFileBoxRect.bottomRight());
    p.fillRect(kNameField, Qt::white);
    for (int x : kGuardBarX) p.drawPixmap(x, kGuardBarY, m_guardBar);
  }
  // 4. The title below the list.
  const int top = m_list->geometry().bottom() + 1;
  p.setPen(Qt::white);
  p.drawText(QRect(2, top, w - 4, h - top), Qt::AlignCenter | Qt::TextSingleLine, m_title);
}
