// CPixmapSwitcher: a label that shows one image of a list and is not bound to a parameter.
//
// The list holds two groups, its first and its second half; the image shown is entry
// (count / 2) × group + current. An index is taken only when the entry it selects in the current
// group is in the list: below count in group 0 (lists of one group use it whole), below
// count - count / 2 in group 1. Each image may hold nSubImages rows of which the top one is
// drawn (below 1 counts as 1). In palette mode the image is the label's background instead. In
// tabbed mode a press inside tabArea chooses the image of the slice it falls in. GUI thread only.
#pragma once

#include <QLabel>
#include <QPixmap>
#include <QRect>
#include <QString>

#include <vector>

class CPixmapSwitcher : public QLabel {
  Q_OBJECT
  Q_PROPERTY(QString imageList READ imageList WRITE setImageList)
  Q_PROPERTY(QString pathPrefix READ pathPrefix WRITE setPathPrefix)
  Q_PROPERTY(int nSubImages READ nSubImages WRITE setnSubImages)
  Q_PROPERTY(bool usesPalleteBitmap READ usesPalleteBitmap WRITE setUsesPalleteBitmap)
  Q_PROPERTY(bool tabbed READ tabbed WRITE setTabbed)
  Q_PROPERTY(QRect tabArea READ tabArea WRITE setTabArea)

 public:
  explicit CPixmapSwitcher(QWidget* parent = nullptr, const char* name = nullptr);

  int getCurrentImageID() const { return m_current; }
  int imageGroup() const { return m_group; }
  int imageCount() const { return static_cast<int>(m_images.size()); }
  // The indexes the current group can show: 0 .. groupLength() - 1.
  int groupLength() const;
  // The entry the label shows (current index in the current group); null past the list.
  QPixmap shownImage() const;

 public Q_SLOTS:
  const QString& imageList() const { return m_imageList; }
  const QString& pathPrefix() const { return m_pathPrefix; }
  int nSubImages() const { return m_nSubImages; }
  bool usesPalleteBitmap() const { return m_usesPalleteBitmap; }
  bool tabbed() const { return m_tabbed; }
  const QRect& tabArea() const { return m_tabArea; }
  void setImageList(const QString& list);
  void setPathPrefix(const QString& prefix);
  void setnSubImages(int rows);
  void setUsesPalleteBitmap(bool on);
  void setTabArea(const QRect& area) { m_tabArea = area; }
  void setTabbed(bool on) { m_tabbed = on; }
  void setCurrentImage(int index);
  void toggleImage();
  void toggleVisible();
  void setImageGroup(bool second) { m_group = second ? 1 : 0; }
  // The label's height from the current entry (one row of it) and, in palette mode, its
  // background.
  void updateDimensions();

 Q_SIGNALS:
  void indexChanged(int index);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  int rows() const { return m_nSubImages > 0 ? m_nSubImages : 1; }
  // Loads every image of the list again, then updateDimensions.
  void reload();
  QPixmap entry(int index) const;
  void setBackgroundImage(const QPixmap& image);

  QString m_imageList;
  QString m_pathPrefix;
  std::vector<QPixmap> m_images;
  int m_nSubImages = 1;
  bool m_usesPalleteBitmap = false;
  bool m_tabbed = false;
  QRect m_tabArea;
  int m_current = 0;
  int m_group = 0;
};
