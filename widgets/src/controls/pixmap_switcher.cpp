/*
 * A label that shows one picture out of a list named by a semicolon-separated string. Changing the
 * list, the prefix, the row count or the palette mode reloads the pictures, while setCurrentImage
 * moves between them and announces the new index. m_current counts within the group chosen by
 * m_group, and shownImage turns it into a place in the list. The picture is drawn either as the
 * palette's background brush or directly by paintEvent.
 */
#include <widgets/pixmap_switcher.h>

#include <widgets/param_control.h>

#include <QMouseEvent>
#include <QPainter>
#include <QPalette>

#include <algorithm>

CPixmapSwitcher::CPixmapSwitcher(QWidget* parent, const char* name) : QLabel(parent) {
  if (name) setObjectName(QString::fromLatin1(name));
  setScaledContents(false);
}

QPixmap CPixmapSwitcher::entry(int index) const {
  if (index < 0 || index >= imageCount()) return QPixmap();
  return m_images[static_cast<size_t>(index)];
}

QPixmap CPixmapSwitcher::shownImage() const {
  // Group 1 starts at the middle of the list: with 6 images and m_current 1 it shows image 3 + 1 =
  // 4.
  return entry(imageCount() / 2 * m_group + m_current);
}

void CPixmapSwitcher::setImageList(const QString& list) {
  if (list == m_imageList) return;
  m_imageList = list;
  reload();
}

void CPixmapSwitcher::setPathPrefix(const QString& prefix) {
  if (prefix == m_pathPrefix) return;
  m_pathPrefix = prefix;
  reload();
}

void CPixmapSwitcher::setnSubImages(int rows) {
  m_nSubImages = rows;
  reload();
}

void CPixmapSwitcher::setUsesPalleteBitmap(bool on) {
  m_usesPalleteBitmap = on;
  reload();
}

void CPixmapSwitcher::reload() {
  m_images = widgets::loadImageList(m_imageList, m_pathPrefix);
  updateDimensions();
}

void CPixmapSwitcher::updateDimensions() {
  const QPixmap current = entry(m_current);
  if (current.isNull()) return;
  // A picture holds its rows stacked, and the label is one row high: 60 pixels with 3 rows give
  // 20.
  setFixedHeight(current.height() / rows());
  if (m_usesPalleteBitmap) setBackgroundImage(current);
}

void CPixmapSwitcher::setBackgroundImage(const QPixmap& image) {
  if (image.isNull()) return;
  QPalette shades = palette();
  shades.setBrush(backgroundRole(), QBrush(image));
  setPalette(shades);
  setAutoFillBackground(true);
}

int CPixmapSwitcher::groupLength() const {
  // Group 0 may run through the whole list. With 5 images, group 1 starts at image 2 and has 3.
  return m_group == 0 ? imageCount() : imageCount() - imageCount() / 2;
}

void CPixmapSwitcher::setCurrentImage(int index) {
  if (index < 0 || index >= groupLength() || index == m_current) return;
  m_current = index;
  const QPixmap shown = shownImage();
  // Once updateDimensions has fixed the height, this changes the width alone.
  if (!shown.isNull()) resize(shown.size());
  if (m_usesPalleteBitmap) setBackgroundImage(shown);
  update();
  Q_EMIT indexChanged(index);
}

void CPixmapSwitcher::toggleImage() {
  if (groupLength() == 0) return;
  setCurrentImage(m_current + 1 < groupLength() ? m_current + 1 : 0);
}

void CPixmapSwitcher::toggleVisible() {
  // Both attributes are tested because a widget that was not shown yet is hidden too, but not by
  // request. Such a widget gets an explicit hide here and then stays away when its parent appears.
  const bool explicitlyHidden =
      testAttribute(Qt::WA_WState_ExplicitShowHide) && testAttribute(Qt::WA_WState_Hidden);
  if (explicitlyHidden)
    show();
  else
    hide();
}

void CPixmapSwitcher::paintEvent(QPaintEvent* event) {
  if (m_usesPalleteBitmap) {
    QLabel::paintEvent(event);
    return;
  }
  const QPixmap shown = shownImage();
  if (shown.isNull()) return;
  QPainter painter(this);
  if (rows() == 1)
    painter.drawPixmap(0, 0, shown);
  else
    painter.drawPixmap(QPoint(0, 0), shown, QRect(0, 0, shown.width(), shown.height() / rows()));
}

void CPixmapSwitcher::mousePressEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  if (m_tabbed && imageCount() > 0 && m_tabArea.contains(at, true)) {
    // The lower bound keeps a very narrow area from giving a slice of 0 to divide by. With 3
    // images over 90 pixels, a click 40 from the left gives 40 / 30, image 1.
    const double slice = std::max(0.1, double(m_tabArea.width()) / imageCount());
    setCurrentImage(static_cast<int>((at.x() - m_tabArea.left()) / slice));
  }
  QLabel::mousePressEvent(event);
}
