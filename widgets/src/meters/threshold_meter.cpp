/*
 * Shows one of three images: inactive, level below the threshold, or level at or above it. Records
 * supply the level, while two optional notifiers supply the on/off state and the threshold through
 * changeState() and changeThreshold(). These inputs and the online flag meet in chooseImage(),
 * which compares the level with the bound from currentBound(). connectMemAPI() looks up the table,
 * subscribes and then makes the notifiers; disconnectMemAPI() undoes the subscription and the
 * notifiers.
 */
#include <widgets/threshold_meter.h>

#include <widgets/param_control.h>

#include "meter_binding.h"

#include <memapi/mem_api_basic.h>
#include <memapi/notifiers.h>

#include <QPainter>

#include <algorithm>
#include <cstdlib>

CThresholdMeter::CThresholdMeter(QWidget* parent, const char* name)
    : QWidget(parent), m_subscription(std::make_unique<widgets::meters::TMeterSubscription>()) {
  if (name) setObjectName(QString::fromLatin1(name));
  m_undoEnable = false;
  m_numDefaultKind = 0;
  setFocusPolicy(Qt::ClickFocus);
}

CThresholdMeter::~CThresholdMeter() {
  m_subscription->end();
  // The notifiers are children and go with the meter.
}

CSimpleNotifier* CThresholdMeter::stateNotifier() const {
  return m_stateNotifier;
}

CSimpleNotifier* CThresholdMeter::thresholdNotifier() const {
  return m_thresholdNotifier;
}

QSize CThresholdMeter::sizeHint() const {
  // Without images the widget proposes the size it already has.
  return m_images.empty() ? size() : m_images.front().size();
}

// ---- Binding ----------------------------------------------------------------------------------

void CThresholdMeter::setupMeterThresholdTable() {
  m_table = nullptr;
  m_highest = 0;
  if (m_tableId != 0 && isBound() && m_memAPI) {
    int count = 0;
    const quint16* table = m_memAPI->meterTable(m_tableId, count);
    if (table && count > 0) {
      m_table = table;
      // Stored as the last valid index rather than a count, so currentBound() can clamp to it
      // directly.
      m_highest = count - 1;
    }
  }
  // Back to the first table entry until a threshold is reported.
  m_threshold = 0;
}

void CThresholdMeter::connectMemAPI() {
  setupMeterThresholdTable();
  if (isBound() && m_memAPI &&
      m_subscription->start(this, *this, m_channel, [this](bool on) { onlineChange(on); })) {
    // onlineChange() reports later changes, so the present state has to be read once here.
    m_online = m_memAPI->online();
    // Connecting again replaces the notifiers; the old pair is released before the pointers are
    // overwritten.
    deleteNotifiers();
    // The notifiers listen on m_start + m_channel, whereas the meter subscription uses m_channel
    // alone.
    const int channel = m_start + m_channel;
    if (!m_stateAddress.isEmpty())
      m_stateNotifier = makeNotifier(m_stateAddress, channel, SLOT(changeState(int)));
    if (!m_thresholdAddress.isEmpty())
      m_thresholdNotifier = makeNotifier(m_thresholdAddress, channel, SLOT(changeThreshold(int)));
  }
  // Whatever the notifiers delivered while being bound, the meter begins with the inactive image;
  // the next record or change picks the image anew.
  m_level = 0;
  showImage(kInactive);
}

CSimpleNotifier* CThresholdMeter::makeNotifier(const QString& address, int channel,
                                               const char* slot) {
  CSimpleNotifier* notifier = CSimpleNotifier::Create(*m_memAPI, this, address, channel, slot);
  // Made during the window's channel assignment, the notifier is not among the objects it binds:
  // it is bound here, and its first value reaches the meter at once.
  if (!notifier->isBound()) {
    notifier->assignServer(m_memAPI, channel);
    notifier->process(nullptr, kRefresh, 0);
  }
  return notifier;
}

void CThresholdMeter::disconnectMemAPI() {
  m_subscription->end();
  m_online = false;
  deleteNotifiers();
  setProxyFlag(kBound, false);
  m_level = 0;
  showImage(kInactive);
}

void CThresholdMeter::deleteNotifiers() {
  // A window's channel assignment may hold the notifiers among the objects it binds while it
  // rebinds the meter: they are let go of at once and freed once the assignment is over.
  for (QPointer<CSimpleNotifier>* notifier : {&m_stateNotifier, &m_thresholdNotifier}) {
    if (CSimpleNotifier* n = *notifier) {
      n->disconnectMemAPI();
      // Deletion is deferred, so the signals are cut now to keep a released notifier from calling
      // this meter's slots in the meantime.
      QObject::disconnect(n, nullptr, this, nullptr);
      n->deleteLater();
    }
    *notifier = nullptr;
  }
}

// ---- Readings ---------------------------------------------------------------------------------

int CThresholdMeter::currentBound() const {
  // Without a table the bound is the fixed m_thresholdLevel, and the reported threshold plays no
  // part.
  if (!m_table) return m_thresholdLevel;
  // The threshold counts down from 0; its magnitude picks the bound.
  const long long magnitude = std::llabs(static_cast<long long>(m_threshold));
  // A threshold of -20 reads entry 20; if the table ends at entry 15, entry 15 is used. Widening
  // before llabs() gives even the lowest int a valid magnitude.
  return m_table[std::min<long long>(magnitude, m_highest)];
}

int CThresholdMeter::chooseImage() const {
  // Being offline or having state 0 overrides any level.
  if (!m_online || m_state == 0) return kInactive;
  return m_level < currentBound() ? kBelow : kAtOrAbove;
}

void CThresholdMeter::showImage(int image) {
  m_currentImage = image;
  update();
}

void CThresholdMeter::process(const UINT8* record, int action, UInt32) {
  if (action != kRefresh) return;
  // The level is kept even when the rest must wait for the GUI thread, so the posted refresh can
  // use it.
  if (record) m_level = widgets::meters::levelOf(record);
  if (!mainThreadRunning()) {
    if (m_memAPI) m_memAPI->postObserverEvent(this);
    return;
  }
  const int image = chooseImage();
  // Records arrive repeatedly, and a repaint is requested only when the choice differs from the
  // image on show.
  if (image != m_currentImage) showImage(image);
}

void CThresholdMeter::triggerUpdate() {
  showImage(chooseImage());
}

void CThresholdMeter::changeState(int state) {
  if (state == m_state) return;
  m_state = state;
  triggerUpdate();
}

void CThresholdMeter::changeThreshold(int threshold) {
  // The value is stored before triggerUpdate(), because chooseImage() reads it back through
  // currentBound().
  if (threshold == m_threshold) return;
  m_threshold = threshold;
  triggerUpdate();
}

void CThresholdMeter::onlineChange(bool online) {
  m_online = online;
  // A level read before the change no longer counts; the meter waits for a new record.
  m_level = 0;
  triggerUpdate();
}

void CThresholdMeter::resetMeter() {
  m_level = 0;
  showImage(kInactive);
}

// ---- Images -----------------------------------------------------------------------------------

void CThresholdMeter::setImageList(const QString& list) {
  m_imageList = list;
  loadImages();
}

void CThresholdMeter::setPathPrefix(const QString& prefix) {
  m_pathPrefix = prefix;
  loadImages();
}

void CThresholdMeter::loadImages() {
  m_images = widgets::loadImageList(m_imageList, m_pathPrefix);
  // The first image sets the widget's size; the others are drawn unscaled from the same corner.
  if (!m_images.empty() && !m_images.front().isNull()) setFixedSize(m_images.front().size());
  update();
}

void CThresholdMeter::setCurrentImage(int index) {
  if (index < 0 || index >= static_cast<int>(m_images.size())) return;
  // This choice lasts until a reading or a change makes chooseImage() decide again.
  showImage(index);
}

void CThresholdMeter::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  widgets::paintParentBackground(painter, *this);
  if (m_images.empty()) return;
  const auto index = static_cast<size_t>(m_currentImage);
  // An index with no image of its own shows the first one, so a shorter list still draws
  // something.
  painter.drawPixmap(0, 0, index < m_images.size() ? m_images[index] : m_images.front());
}
