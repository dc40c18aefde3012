// The rows of a library list: the item, its delegate and the painting of one row.
#include "window/lib_list_item.h"

#include "window/library_list.h"

#include <QPainter>
#include <QStyleOptionViewItem>

namespace {

const QColor kRowBase(29, 26, 43);
const QColor kRowText(165, 207, 211);
// XOR of the text and the base colour: inverts a cell between the two.
const QColor kSelectionXor(184, 213, 248);

// Where the padlock and R stand, and the link columns.
constexpr int kStateMarkX = 214;
constexpr int kStateMarkY = 1;
constexpr int kInputLinkLeft = 258, kInputLinkRight = 287;
constexpr int kOutputLinkLeft = 308, kOutputLinkRight = 337;

QString linkText(int stored) {
  return stored <= 0 ? QStringLiteral("-") : QString::number(stored - 1);
}

}  // namespace

// ---- CLibListItem -----------------------------------------------------------------------------

CLibListItem::CLibListItem(CLibraryList* list) : QListWidgetItem(list, QListWidgetItem::UserType) {}

CLibraryList* CLibListItem::libraryList() const {
  return qobject_cast<CLibraryList*>(listWidget());
}

QVariant CLibListItem::data(int role) const {
  if (role == Qt::DisplayRole || role == Qt::EditRole) {
    CLibraryList* list = libraryList();
    return list ? QVariant(list->lib_GetTitle(list->row(this))) : QVariant(m_text);
  }
  return QListWidgetItem::data(role);
}

void CLibListItem::setData(int role, const QVariant& value) {
  if (role != Qt::DisplayRole && role != Qt::EditRole) {
    QListWidgetItem::setData(role, value);
    return;
  }
  m_text = value.toString();
  if (CLibraryList* list = libraryList()) list->lib_SetTitle(list->row(this), m_text);
}

int CLibListItem::height(const CLibraryList* list) const {
  return list ? list->rowHeight() : 0;
}

int CLibListItem::width(const CLibraryList* list) const {
  return list ? list->viewport()->width() : 0;
}

// ---- TLibRowDelegate ------------------------------------------------------------------------

TLibRowDelegate::TLibRowDelegate(CLibraryList* list) : QAbstractItemDelegate(list), m_list(list) {}

void TLibRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                            const QModelIndex& index) const {
  painter->save();
  m_list->paintRow(*painter, option.rect, index.row(),
                   (option.state & QStyle::State_Selected) != 0);
  painter->restore();
}

QSize TLibRowDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const {
  return QSize(m_list->viewport()->width(), m_list->rowHeight());
}

// ---- Painting one row -----------------------------------------------------------------------

int CLibraryList::rowHeight() const {
  return fontMetrics().height() + 2;
}

void CLibraryList::paintRow(QPainter& p, const QRect& rect, int row, bool selected) {
  const int h = rect.height();
  const int w = viewport()->width();
  const int index = m_indexWidth;
  p.translate(rect.topLeft());
  p.setFont(font());
  // 1, 2. The number and the title cell, black outlines on the base colour (what a selected
  // row showed before is gone with it).
  const QColor outline = palette().color(QPalette::Window);
  const QRect numberCell(0, 0, index, h);
  const QRect titleCell(index, 0, w - index, h);
  for (const QRect& cell : {numberCell, titleCell}) {
    p.fillRect(cell, kRowBase);
    p.setPen(outline);
    p.drawRect(cell.adjusted(0, 0, -1, -1));
  }
  // 3. The number centred, the title after a blank, one pixel in from the outlines.
  p.setPen(kRowText);
  p.drawText(numberCell.adjusted(1, 1, -1, -1), Qt::AlignCenter | Qt::TextSingleLine,
             QString::number(row + m_indexOrigin));
  p.drawText(titleCell.adjusted(1, 1, -1, -1), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
             QLatin1Char(' ') + lib_GetTitle(row));
  // 4. The padlock of a protected entry, the R of a read-only one.
  if (lib_HasValidData(row)) {
    if (lib_IsReadOnly(row))
      p.drawPixmap(kStateMarkX, kStateMarkY, m_readOnlyImg);
    else if (lib_GetProtect(row))
      p.drawPixmap(kStateMarkX, kStateMarkY, m_padlockImg);
  }
  // 5. A scene's patch links.
  if (m_patchLinkShow) {
    p.drawText(QRect(kInputLinkLeft, 0, kInputLinkRight - kInputLinkLeft + 1, h),
               Qt::AlignCenter | Qt::TextSingleLine, linkText(getPatchLinkIn(row)));
    p.drawText(QRect(kOutputLinkLeft, 0, kOutputLinkRight - kOutputLinkLeft + 1, h),
               Qt::AlignCenter | Qt::TextSingleLine, linkText(getPatchLinkOut(row)));
  }
  // 6. The selection of the focused list: the title cell's inside inverted.
  if (selected && hasFocus()) {
    p.save();
    p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    p.fillRect(titleCell.adjusted(1, 1, -1, -1), kSelectionXor);
    p.restore();
  }
  // 7. The drop mark.
  if (m_markShown) {
    if (!m_insert) {
      if (row == m_markRow) {
        const QPixmap& mark = m_swap ? m_crossMark : m_triMark;
        p.drawPixmap(index - m_triMark.width() - 1, (h - m_triMark.height()) / 2 + 1, mark);
      }
    } else {
      p.setPen(kRowText);
      const int right = width();
      if (row == m_markRow) {
        p.drawLine(index, 0, right, 0);
        p.drawLine(index - 4, 2, index - 2, 0);
        p.drawLine(index - 4, 3, index - 1, 0);
      } else if (row == m_markRow - 1) {
        p.drawLine(index, h - 1, right, h - 1);
        p.drawLine(index - 4, h - 4, index - 2, h - 1);
        p.drawLine(index - 4, h - 3, index - 1, h - 1);
      }
    }
  }
}
