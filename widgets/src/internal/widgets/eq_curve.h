// CEqCurve: the frequency response of one channel's four-band parametric EQ as the console's own
// display draws it: 128 columns of whole-dB values (-25 to +25) built from stored band shapes,
// filled down to the 0 dB line in the middle row. The form binds it to the channel's EQ element
// without a parameter name (kInputEQ, kBusEQ, kAUXEQ, kMatrixEQ, kStereoEQ); it uses parameters
// 0 to 14 of that element by number (kEQParams below).
//
// A press picks the band whose frequency is nearest the pressed column (the lower-numbered of
// equals); dragging then moves that band's frequency by one index per column and sets its gain so
// that the curve under the pointer follows it, 1 dB per fiftieth of the height.
//
// It follows the parameter control base (param_control.h) for binding, undo and Control-click
// defaults; its process acts on all fifteen parameters at once: default (every one to its
// default), copy and paste (fifteen records); every change, and a paste, schedules one redraw,
// posted to the GUI thread, so a burst of changes costs one rendering. GUI thread only, but for
// process.
#pragma once

#include <widgets/param_control.h>

#include <QPixmap>
#include <QPoint>
#include <QString>
#include <QWidget>

#include <array>
#include <cstdint>

class QPainter;
class QRect;

class CEqCurve : public QWidget, public TParamControl {
  Q_OBJECT
  Q_PROPERTY(QString namedAddress READ namedAddress WRITE setNamedAddress)
  Q_PROPERTY(bool undoEnable READ isUndoEnable WRITE setUndoEnable)
  Q_PROPERTY(int numDefaultKind READ numDefaultKind WRITE setNumDefaultKind)

 public:
  static constexpr int kBands = 4;
  static constexpr int kColumns = 128;
  // Parameters of the EQ element, by number.
  static constexpr int kModeParam = 0;            // kEQMode: 1 the second combination rule
  static constexpr int kHighPassParam = 4;        // kEQHPFOn
  static constexpr int kLowPassParam = 14;        // kEQLPFOn
  static constexpr int kEQParams = 15;            // 0 to 14 observed; kEQOn (15) is not
  static constexpr int kTypeParams[kBands] = {1, 5, 8, 11};   // kEQLowQ ... kEQHiQ
  static constexpr int kFreqParams[kBands] = {2, 6, 9, 12};   // kEQLowF ... kEQHiF
  static constexpr int kGainParams[kBands] = {3, 7, 10, 13};  // kEQLowG ... kEQHiG
  // The curve's limits: whole dB, and 1/512 dB.
  static constexpr int kCurveLimit = 25;
  static constexpr int kSumLimit = 12800;

  // What the curve keeps of the model.
  struct TBands {
    std::array<std::int16_t, kBands> type{};
    std::array<std::int16_t, kBands> freq{};
    std::array<std::int16_t, kBands> gain{};  // tenths of a dB
    std::int16_t freqMin = 0, freqMax = 0, gainMin = 0, gainMax = 0;
    std::uint8_t switches = 0;  // bit 0 high-pass on, bit 1 low-pass on
    int mode = 0;
  };

  explicit CEqCurve(QWidget* parent = nullptr, const char* name = nullptr);
  ~CEqCurve() override;

  void connectMemAPI() override;
  QSize sizeHint() const override;

  const TBands& bands() const { return m_bands; }
  // Sets the kept values, as a read of the model would (the next rendering reads the model again
  // when the curve is bound).
  void setBands(const TBands& bands) { m_bands = bands; }
  // The combined response per column in whole dB, as the last rendering left it.
  const std::array<std::int8_t, kColumns>& curve() const { return m_curve; }
  const std::array<std::int16_t, kColumns>& bandRow(int band) const { return m_rows[band]; }
  int selectedBand() const { return m_selected; }
  bool dragging() const { return m_dragging; }
  bool refreshPending() const { return m_refreshPending; }
  // Renderings so far.
  int renderCount() const { return m_renders; }

  // One band's row from its type, frequency index and gain (tenths of a dB).
  void lcd_eq_tbl(long type, long freq, long gain, unsigned char band);
  // The four band rows combined into the curve (the argument is not used).
  void lcd_eq_curve(long unused = 0);
  // The gain parameter value that puts the curve at the selected band's frequency at value dB.
  int getGainFromEq(short value) const;

  // The cache key of this curve's face: "CEqCurve/<object name>/<address>".
  QString classifyState() const;
  QPixmap lookupPixmapInCache() const;
  // Renders the face (reading the model first) into the image the widget is painted from.
  void updateErasePixmap();
  const QPixmap& erasePixmap() const { return m_erase; }
  // Reads the model, computes and draws the curve; rect is not used.
  void repaintScreenPrimitive(QPainter& painter, const QRect* rect);

  // The posted redraw: clears the pending mark, renders and repaints (nothing unless o is a
  // CEqCurve).
  static void ForceUpdateRecalc_bridge(QObject* o);

 public Q_SLOTS:
  void process(const UINT8* bytes, int action, UInt32 flags) override;
  void setNamedAddress(const QString& address) override { TMemProxy::setNamedAddress(address); }
  void reloadMemoryAPIValues() { process(nullptr, kRefresh, 0); }
  void setUndoEnable(bool on) override { TMemProxy::setUndoEnable(on); }
  void setNumDefaultKind(int kind) override { TMemProxy::setNumDefaultKind(kind); }

 protected:
  void showValue(long, int) override {}
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void readModel();
  void scheduleRefresh();
  // Writes value to parameter param of the bound element and channel.
  void writeParam(int param, long value);

  bool m_dragging = false;
  std::array<std::array<std::int16_t, kColumns>, kBands> m_rows{};
  std::array<std::int8_t, kColumns> m_curve{};
  QPoint m_pressPoint;
  int m_selected = 0;
  std::int16_t m_pressFreq = 0;
  std::int16_t m_pressCurve = 0;
  TBands m_bands;
  QPixmap m_background;
  bool m_refreshPending = false;
  QPixmap m_erase;
  int m_renders = 0;
};
