// CPixmapMeter: a meter that shows one sub-image of an image strip. The strip (the current image
// of imageList, loaded with pathPrefix) holds nSubImages sub-images stacked top to bottom
// (ColImages) or side by side (RowImages); a reading shows the sub-image whose index is the
// number of bounds it reaches: the bounds of the memory API's meter table meterTableId (taken
// at connection, when the memory API has it), else of boundList (hexadecimal numbers separated
// by ";").
//
// Binding as for the segment meter (meter.h): subscribed through reqMeterData, released when
// disconnected or destroyed, at rest after every connection and online change; nothing is
// written to the model. Threads: GUI thread, but for process, which off the GUI thread keeps
// the index and posts an observer event; it redraws only when the index changes.
#pragma once

#include <memapi/mem_proxy.h>

#include <QPixmap>
#include <QString>
#include <QWidget>

#include <atomic>
#include <memory>
#include <vector>

namespace widgets::meters {
class TMeterSubscription;
}

class CPixmapMeter : public QWidget, public TMemProxy {
  Q_OBJECT
 public:
  enum SubDirection { ColImages = 0, RowImages = 1 };
  Q_ENUM(SubDirection)

 private:
  Q_PROPERTY(QString imageList READ imageList WRITE setImageList)
  Q_PROPERTY(QString pathPrefix READ pathPrefix WRITE setPathPrefix)
  Q_PROPERTY(SubDirection subDirection READ subDirection WRITE setSubDirection)
  Q_PROPERTY(int nSubImages READ nSubImages WRITE setnSubImages)
  Q_PROPERTY(QString boundList READ boundList WRITE setBoundList)
  Q_PROPERTY(int meterTableId READ meterTableId WRITE setMeterTableId)
  Q_PROPERTY(QString namedAddress READ namedAddress WRITE setNamedAddress)
  Q_PROPERTY(bool undoEnable READ isUndoEnable WRITE setUndoEnable)
  Q_PROPERTY(int numDefaultKind READ numDefaultKind WRITE setNumDefaultKind)

 public:
  explicit CPixmapMeter(QWidget* parent = nullptr, const char* name = nullptr);
  ~CPixmapMeter() override;

  QString imageList() const { return m_imageList; }
  QString pathPrefix() const { return m_pathPrefix; }
  SubDirection subDirection() const { return m_subDirection; }
  int nSubImages() const { return m_nSubImages; }
  QString boundList() const { return m_boundList; }
  int meterTableId() const { return m_meterTableId; }
  // The bounds parsed from the bound list (nSubImages entries, 65535 where none is given).
  const std::vector<quint16>& boundTable() const { return m_boundTable; }
  // Whether the bounds in use are the memory API's table, and how many of them are searched.
  bool usesMeterTable() const { return m_table != nullptr; }
  int searchCount() const;
  int currentImage() const { return m_currentImage; }
  int shownSubImage() const { return m_shown; }

  QSize sizeHint() const override;

  void connectMemAPI() override;
  void disconnectMemAPI() override;

 public Q_SLOTS:
  void process(const UINT8* record, int action, UInt32 flags) override;
  void setNamedAddress(const QString& address) override { TMemProxy::setNamedAddress(address); }
  void reloadMemoryAPIValues() { process(nullptr, kRefresh, 0); }
  void setUndoEnable(bool on) override { TMemProxy::setUndoEnable(on); }
  void setNumDefaultKind(int kind) override { TMemProxy::setNumDefaultKind(kind); }
  void setCurrentImage(int index);
  void resetMeter();
  void onlineChange(bool online);
  void setImageList(const QString& list);
  void setPathPrefix(const QString& prefix);
  void setBoundList(const QString& list);
  // Takes effect at the next connection.
  void setMeterTableId(int id) { m_meterTableId = id; }
  void setSubDirection(SubDirection direction);
  void setnSubImages(int count);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void setupMeterTable();
  void parseBoundList();
  // Reloads the images and fixes the widget to the size of one sub-image.
  void adjustParams();

  QString m_imageList;
  QString m_pathPrefix;
  QString m_boundList;
  std::vector<QPixmap> m_images;
  std::vector<quint16> m_boundTable = {65535};
  const quint16* m_table = nullptr;  // the memory API's table in use, else the bound table
  int m_tableCount = 0;
  std::atomic<int> m_wanted{0};
  int m_currentImage = 0;
  std::atomic<int> m_shown{0};
  int m_nSubImages = 1;
  int m_meterTableId = 0;
  SubDirection m_subDirection = ColImages;
  std::unique_ptr<widgets::meters::TMeterSubscription> m_subscription;
};
