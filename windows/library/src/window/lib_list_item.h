// One row of a library list and the delegate that paints it. A row shows its number cell and
// its title cell, the padlock or R of a protected or read-only entry, a scene's patch links, the
// focused list's selection (its title cell inverted) and the drop mark of a drag (the row
// painting itself is CLibraryList::paintRow). The list box draws no highlight of its own.
// GUI thread only.
#pragma once

#include <QAbstractItemDelegate>
#include <QListWidgetItem>
#include <QString>

class CLibraryList;

class CLibListItem : public QListWidgetItem {
 public:
  explicit CLibListItem(CLibraryList* list);

  // The display text is the list's title of the row; setting it stores the title (through
  // lib_SetTitle) and keeps the text.
  QVariant data(int role) const override;
  void setData(int role, const QVariant& value) override;
  // The last text given.
  const QString& lastText() const { return m_text; }

  CLibraryList* libraryList() const;
  int height(const CLibraryList* list) const;
  int width(const CLibraryList* list) const;

 private:
  QString m_text;
};

// Paints every row through its list and sizes it: the viewport's width, one line of the list's
// font plus 2 pixels high.
class TLibRowDelegate : public QAbstractItemDelegate {
  Q_OBJECT
 public:
  explicit TLibRowDelegate(CLibraryList* list);
  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

 private:
  CLibraryList* m_list;
};
