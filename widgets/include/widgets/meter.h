// CMeter: the segment meter. It shows the console's meter readings of one meter point of one
// channel by revealing part of a picture of the fully lit meter: in level mode from the bottom
// (from the left of a horizontal meter) with a peak segment above, in reduction mode from the
// top (from the right) the more, the lower the reading. A reading turns into a segment index by
// one of three scales: s_db48gr in reduction mode, s_db72 for a horizontal meter or in 32-point
// mode (32 segments), else s_db48 (12 segments).
//
// Binding: the window's channel assignment binds it by its named address; a bound meter
// subscribes to its meter through the memory API's reqMeterData (not as an observer) on its
// channel, rounded down to an even one (evenCh) or up to an odd one (oddCh), and releases it
// when disconnected or destroyed. Every connection and every online change puts it at rest. It
// never writes to the model: undo is off and no default is offered.
//
// Threads: GUI thread, but for process, which off the GUI thread only keeps the reading and
// posts one observer event at a time; drawing happens on the GUI thread, and only when the
// level's or the peak's segment index changed.
#pragma once

#include <widgets/range_control.h>

#include <memapi/mem_proxy.h>

#include <QPixmap>
#include <QWidget>

#include <atomic>
#include <cstdint>
#include <memory>

namespace widgets::meters {
class TMeterSubscription;
}

class CMeter : public QWidget, public TRangeControl, public TMemProxy {
  Q_OBJECT
 public:
  // The channel a meter subscribes on: its own, the even one of its pair, the odd one.
  enum meterChMode { anyCh = 0, evenCh = 1, oddCh = 2 };
  Q_ENUM(meterChMode)

 private:
  Q_PROPERTY(QPixmap meterImage READ meterImage WRITE setMeterImage)
  Q_PROPERTY(QPixmap reductionImage READ reductionImage WRITE setReductionImage)
  Q_PROPERTY(bool reductionMode READ reductionMode WRITE setReductionMode)
  Q_PROPERTY(bool points32Mode READ points32Mode WRITE setPoints32Mode)
  Q_PROPERTY(meterChMode chMode READ chMode WRITE setChMode)
  Q_PROPERTY(QString namedAddress READ namedAddress WRITE setNamedAddress)
  Q_PROPERTY(bool undoEnable READ isUndoEnable WRITE setUndoEnable)
  Q_PROPERTY(int numDefaultKind READ numDefaultKind WRITE setNumDefaultKind)

 public:
  // One scale: ascending thresholds on the 14-bit reading, one per segment.
  struct TScale {
    const quint16* values;
    int count;
  };
  static const TScale s_db72;    // 32 segments: level mode, horizontal or 32-point
  static const TScale s_db48;    // 12 segments: level mode, vertical
  static const TScale s_db48gr;  // 12 segments: reduction mode

  explicit CMeter(QWidget* parent = nullptr, const char* name = nullptr);
  ~CMeter() override;

  QPixmap meterImage() const { return m_meterImage; }
  QPixmap reductionImage() const { return m_reductionImage; }
  bool reductionMode() const { return m_reductionMode; }
  bool points32Mode() const { return m_points32Mode; }
  meterChMode chMode() const { return m_chMode; }
  bool isVertical() const { return m_vertical; }
  const TScale& scale() const { return *m_scale; }
  // The segment index of the peak shown, and the picture the meter shows (its whole face).
  int peakIndex() const { return m_peakIndex; }
  const QPixmap& face() const { return m_face; }
  // How often the face was rendered.
  int renderCount() const { return m_renders; }
  // The channel the meter is subscribed on; -1 while it holds no subscription.
  int meterChannel() const;

  QSize sizeHint() const override;

  void connectMemAPI() override;
  void disconnectMemAPI() override;

 public Q_SLOTS:
  void process(const UINT8* record, int action, UInt32 flags) override;
  void setNamedAddress(const QString& address) override { TMemProxy::setNamedAddress(address); }
  void reloadMemoryAPIValues() { process(nullptr, kRefresh, 0); }
  void setUndoEnable(bool on) override { TMemProxy::setUndoEnable(on); }
  void setNumDefaultKind(int kind) override { TMemProxy::setNumDefaultKind(kind); }
  void setMeterImage(const QPixmap& image);
  void setReductionImage(const QPixmap& image);
  void setReductionMode(bool on);
  void setPoints32Mode(bool on);
  void setChMode(meterChMode mode);
  void resetMeter();
  void onlineChange(bool online);

 protected:
  void valueChange() override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  // Chooses the scale by the modes and the orientation and puts the meter at rest.
  void setupMeterTable();
  // Renders the face afresh and asks for a repaint.
  void redraw();
  void repaintScreenPrimitive(QPainter& painter);
  const QPixmap& frontImage() const;

  std::atomic<quint16> m_level{0};
  std::atomic<quint16> m_peak{0};
  quint16 m_lastPeak = 0;  // the peak reading m_peakIndex was searched for
  int m_peakIndex = 0;
  bool m_changed = false;
  int m_segmentSize = 0;  // pixels; 0 = to be computed
  bool m_vertical = false;
  bool m_frontIsReduction = false;
  bool m_reductionMode = false;
  bool m_points32Mode = false;
  meterChMode m_chMode = anyCh;
  QPixmap m_meterImage;
  QPixmap m_reductionImage;
  QPixmap m_face;
  int m_renders = 0;
  const TScale* m_scale = &s_db48;
  std::unique_ptr<widgets::meters::TMeterSubscription> m_subscription;
};
