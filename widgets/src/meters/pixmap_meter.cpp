/*
 * Shows a level as one frame of an image strip. process() turns a record into a frame index, using
 * the memory API's table when one was found and the parsed bound list otherwise. It keeps the
 * index in m_wanted and, on the GUI thread, carries it over to m_shown, which paintEvent() uses to
 * cut out the frame. The widget is sized to one frame, so changes to the images, the frame count
 * or the direction go through adjustParams().
 */
#include <widgets/pixmap_meter.h>

#include <widgets/param_control.h>

#include "meter_binding.h"

#include <memapi/mem_api_basic.h>

#include <QPainter>

#include <algorithm>

CPixmapMeter::CPixmapMeter(QWidget* parent, const char* name)
    : QWidget(parent), m_subscription(std::make_unique<widgets::meters::TMeterSubscription>()) {
  if (name) setObjectName(QString::fromLatin1(name));
  m_undoEnable = false;
  m_numDefaultKind = 0;
}

CPixmapMeter::~CPixmapMeter() {
  m_subscription->end();
}

QSize CPixmapMeter::sizeHint() const {
  return size();
}

// With 12 sub-images at most 11 bounds are searched, giving indexes 0..11; a table of 8 entries
// limits the index to 8.
int CPixmapMeter::searchCount() const {
  // The bound table always has nSubImages entries; the last bound is never searched, so that
  // the index stays below nSubImages.
  return m_table ? std::min(m_nSubImages - 1, m_tableCount) : m_nSubImages - 1;
}

// ---- Binding ----------------------------------------------------------------------------------

void CPixmapMeter::setupMeterTable() {
  // Cleared first, so that an unbound meter, a table id of 0 or a failed lookup leaves no old
  // table behind and process() falls back to the bound list.
  m_table = nullptr;
  m_tableCount = 0;
  if (m_meterTableId == 0 || !isBound() || !m_memAPI) return;
  int count = 0;
  const quint16* table = m_memAPI->meterTable(m_meterTableId, count);
  if (table && count > 0) {
    m_table = table;
    m_tableCount = count;
  }
}

void CPixmapMeter::connectMemAPI() {
  // The table is chosen before the subscription starts, so the first record is already measured
  // against it.
  setupMeterTable();
  (void)m_subscription->start(this, *this, m_channel, [this](bool on) { onlineChange(on); });
  resetMeter();
}

void CPixmapMeter::disconnectMemAPI() {
  m_subscription->end();
  setProxyFlag(kBound, false);
}

// ---- Readings ---------------------------------------------------------------------------------

void CPixmapMeter::process(const UINT8* record, int action, UInt32) {
  if (action != kRefresh) return;
  if (record) {
    const quint16* table = m_table ? m_table : m_boundTable.data();
    m_wanted = widgets::meters::levelIndex(table, searchCount(), widgets::meters::levelOf(record));
  }
  const int wanted = m_wanted;
  if (!mainThreadRunning()) {
    // Levels that stay within the frame already shown post no event to the GUI thread.
    if (m_memAPI && wanted != m_shown) m_memAPI->postObserverEvent(this);
    return;
  }
  if (wanted == m_shown) return;
  // m_wanted may have been found with a larger frame count; an index past the last frame falls
  // back to frame 0.
  if (wanted >= m_nSubImages) {
    m_wanted = 0;
    m_shown = 0;
  } else {
    m_shown = wanted;
  }
  update();
}

void CPixmapMeter::resetMeter() {
  m_wanted = 0;
  // A refresh without a record takes the usual route from m_wanted to m_shown, thread check
  // included.
  process(nullptr, kRefresh, 0);
  update();
}

void CPixmapMeter::onlineChange(bool) {
  resetMeter();
}

// ---- Images and bounds ------------------------------------------------------------------------

void CPixmapMeter::setnSubImages(int count) {
  // At least one frame, because the image size is divided by this count.
  count = std::max(count, 1);
  if (count == m_nSubImages) return;
  m_nSubImages = count;
  // Two record bytes give at most 255 * 128 + 255 = 32895, so a bound of 65535 is out of reach
  // until the list replaces it.
  m_boundTable.assign(static_cast<size_t>(count), 65535);
  parseBoundList();
  adjustParams();
}

void CPixmapMeter::setBoundList(const QString& list) {
  if (list == m_boundList) return;
  m_boundList = list;
  parseBoundList();
}

// The bounds are hexadecimal: "0;7F;100" gives 0, 127 and 256. Pieces beyond the frame count are
// ignored, and one that does not parse as a 16-bit number becomes 0.
void CPixmapMeter::parseBoundList() {
  const QStringList pieces = m_boundList.split(QLatin1Char(';'));
  const qsizetype n = std::min<qsizetype>(pieces.size(), m_nSubImages);
  for (qsizetype i = 0; i < n; ++i)
    m_boundTable[static_cast<size_t>(i)] = pieces[i].toUShort(nullptr, 16);
}

void CPixmapMeter::setImageList(const QString& list) {
  m_imageList = list;
  adjustParams();
}

void CPixmapMeter::setPathPrefix(const QString& prefix) {
  m_pathPrefix = prefix;
  adjustParams();
}

void CPixmapMeter::setSubDirection(SubDirection direction) {
  m_subDirection = direction;
  adjustParams();
}

void CPixmapMeter::setCurrentImage(int index) {
  if (index < 0 || index >= static_cast<int>(m_images.size())) return;
  m_currentImage = index;
  adjustParams();
}

void CPixmapMeter::adjustParams() {
  m_images = widgets::loadImageList(m_imageList, m_pathPrefix);
  // The list may have become shorter than the current index; then the widget keeps its size.
  if (m_currentImage < static_cast<int>(m_images.size())) {
    const QPixmap& image = m_images[static_cast<size_t>(m_currentImage)];
    if (image.width() > 0 && m_nSubImages != 0) {
      // A RowImages strip of 240 by 100 pixels with 12 frames makes the widget 20 by 100.
      if (m_subDirection == RowImages)
        setFixedSize(image.width() / m_nSubImages, image.height());
      else
        setFixedSize(image.width(), image.height() / m_nSubImages);
    }
  }
  update();
}

void CPixmapMeter::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  widgets::paintParentBackground(painter, *this);
  if (m_currentImage >= static_cast<int>(m_images.size())) return;
  const QPixmap& image = m_images[static_cast<size_t>(m_currentImage)];
  const int shown = m_shown;
  // Frame 3 of a strip with frames 20 pixels wide starts at x = 60. The source rectangle has the
  // widget's size, which adjustParams() made that of one frame.
  const QPoint offset = m_subDirection == RowImages
                            ? QPoint(image.width() / m_nSubImages * shown, 0)
                            : QPoint(0, image.height() / m_nSubImages * shown);
  painter.drawPixmap(QPoint(0, 0), image, QRect(offset, size()));
}
