// CThresholdMeter: says whether a dynamics section is working on its signal. It shows image 0
// (inactive: offline, or the section's state parameter is 0), 1 (active, the level at or above
// the threshold) or 2 (active, the level below it) of its imageList, loaded with pathPrefix.
// The level is the meter reading of its named address; the state and the threshold are the
// parameters of stateNamedAddress and thresholdNamedAddress on the same channel, followed by
// notifiers; the threshold picks the bound the level is compared with: entry |threshold| (at
// most the last) of the memory API's meter table meterThresholdTableId, or thresholdLevel alone
// when there is no such table.
//
// Binding as for the segment meter (meter.h): subscribed through reqMeterData, released when
// disconnected or destroyed; nothing is written to the model. Threads: GUI thread, but for
// process, which off the GUI thread keeps the level and posts an observer event.
#pragma once

#include <memapi/mem_proxy.h>

#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <atomic>
#include <memory>
#include <vector>

class CSimpleNotifier;

namespace widgets::meters {
class TMeterSubscription;
}

class CThresholdMeter : public QWidget, public TMemProxy {
  Q_OBJECT
  Q_PROPERTY(QString imageList READ imageList WRITE setImageList)
  Q_PROPERTY(QString pathPrefix READ pathPrefix WRITE setPathPrefix)
  Q_PROPERTY(int meterThresholdTableId READ meterThresholdTableId WRITE setMeterThresholdTableId)
  Q_PROPERTY(int thresholdLevel READ thresholdLevel WRITE setThresholdLevel)
  Q_PROPERTY(QString namedAddress READ namedAddress WRITE setNamedAddress)
  Q_PROPERTY(QString stateNamedAddress READ stateNamedAddress WRITE setStateNamedAddress)
  Q_PROPERTY(
      QString thresholdNamedAddress READ thresholdNamedAddress WRITE setThresholdNamedAddress)
  Q_PROPERTY(bool undoEnable READ isUndoEnable WRITE setUndoEnable)
  Q_PROPERTY(int numDefaultKind READ numDefaultKind WRITE setNumDefaultKind)

 public:
  enum { kInactive = 0, kAtOrAbove = 1, kBelow = 2 };

  explicit CThresholdMeter(QWidget* parent = nullptr, const char* name = nullptr);
  ~CThresholdMeter() override;

  QString imageList() const { return m_imageList; }
  QString pathPrefix() const { return m_pathPrefix; }
  int meterThresholdTableId() const { return m_tableId; }
  int thresholdLevel() const { return m_thresholdLevel; }
  QString stateNamedAddress() const { return m_stateAddress; }
  QString thresholdNamedAddress() const { return m_thresholdAddress; }
  int currentImage() const { return m_currentImage; }
  int level() const { return m_level; }
  int state() const { return m_state; }
  int threshold() const { return m_threshold; }
  bool isOnline() const { return m_online; }
  // The bound the level is compared with now.
  int currentBound() const;
  CSimpleNotifier* stateNotifier() const;
  CSimpleNotifier* thresholdNotifier() const;

  QSize sizeHint() const override;

  void connectMemAPI() override;
  void disconnectMemAPI() override;

 public Q_SLOTS:
  void process(const UINT8* record, int action, UInt32 flags) override;
  void setNamedAddress(const QString& address) override { TMemProxy::setNamedAddress(address); }
  void reloadMemoryAPIValues() { process(nullptr, kRefresh, 0); }
  void setUndoEnable(bool on) override { TMemProxy::setUndoEnable(on); }
  void setNumDefaultKind(int kind) override { TMemProxy::setNumDefaultKind(kind); }
  void resetMeter();
  void setImageList(const QString& list);
  void setPathPrefix(const QString& prefix);
  void triggerUpdate();
  void changeState(int state);
  void changeThreshold(int threshold);
  void setStateNamedAddress(const QString& address) { m_stateAddress = address; }
  void setThresholdNamedAddress(const QString& address) { m_thresholdAddress = address; }
  void onlineChange(bool online);
  void setThresholdLevel(int level) { m_thresholdLevel = static_cast<quint16>(level); }
  void setMeterThresholdTableId(int id) { m_tableId = id; }
  void setCurrentImage(int index);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void setupMeterThresholdTable();
  int chooseImage() const;
  void showImage(int image);
  void loadImages();
  void deleteNotifiers();
  // A notifier on address for the meter's server channel, its changes sent to slot.
  CSimpleNotifier* makeNotifier(const QString& address, int channel, const char* slot);

  QString m_imageList;
  QString m_pathPrefix;
  std::vector<QPixmap> m_images;
  std::atomic<int> m_level{0};
  int m_currentImage = kInactive;
  QString m_stateAddress;
  QString m_thresholdAddress;
  QPointer<CSimpleNotifier> m_stateNotifier;
  QPointer<CSimpleNotifier> m_thresholdNotifier;
  int m_state = 0;
  int m_threshold = 0;
  int m_highest = 0;  // the highest index of the bounds
  bool m_online = false;
  quint16 m_thresholdLevel = 0;
  int m_tableId = 0;
  const quint16* m_table = nullptr;  // the memory API's table, else the threshold level alone
  std::unique_ptr<widgets::meters::TMeterSubscription> m_subscription;
};
