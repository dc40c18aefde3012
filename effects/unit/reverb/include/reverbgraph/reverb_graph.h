// CReverbGraph: the large picture of the branded reverb editors (504 x 372). In an oblique box it
// draws the reverb's energy envelope over time in three bands (100 Hz, 1 kHz, 10 kHz), its reverb
// time over frequency on the floor and the response of its tone filters on the left face, over
// the grid image its editor gives as the palette background (the graph frame's, inherited). Ten
// knobs (ReverbKnob, its children) edit the effect unit's parameters by dragging; the graph keeps
// its shape model in step with their values and repaints only the layers a change touches.
//
// Binding: the editor gives it the named address "FEkEffect/" and binds the window to the unit;
// the graph then names and binds its knobs "FEkEffect/kEffectParam1" .. "10" in creation order.
// The graph itself follows the console only through its knobs (its process does nothing).
//
// The time axis shows one of nine ranges (500 ms to 50 s). With auto zoom on, a change of the
// reverb time or the room size picks the smallest range whose 95 % holds the reverb time plus
// the initial delay; a change of type picks it even with auto zoom off; nothing is picked while a
// knob is dragged. Dragging the initial-delay knob shows the 500 ms range and puts the previous
// one back on release. Without a background image only the cleared area is shown.
//
// GUI thread only.
#pragma once

#include <memapi/mem_proxy.h>

#include <QColor>
#include <QLine>
#include <QList>
#include <QPoint>
#include <QWidget>

#include <array>
#include <initializer_list>
#include <memory>
#include <vector>

class QMouseEvent;
class QPaintEvent;
class QPainter;
class RevLine;
class RevShape;
class ReverbKnob;

class CReverbGraph : public QWidget, public TMemProxy {
  Q_OBJECT
  Q_PROPERTY(QString namedAddress READ namedAddress WRITE setNamedAddress)
  Q_PROPERTY(revType reverbType READ reverbType WRITE setReverbType)
  Q_PROPERTY(bool undoEnable READ isUndoEnable WRITE setUndoEnable)
  Q_PROPERTY(int numDefaultKind READ numDefaultKind WRITE setNumDefaultKind)

 public:
  // The presets; the shape's type is the preset / 2.
  enum revType { Large_Hall, Medium_Hall, Warm_Room, Woody_Room, Plate_1, Plate_2 };
  Q_ENUM(revType)
  // The layers recomputed lazily, each when a change marked it.
  enum Layer { kBand0, kBand1, kBand2, kReverbTimeLayer, kFilterLayer, kLayerCount };

  static constexpr int kWidth = 504;
  static constexpr int kHeight = 372;
  static constexpr int kZoomCount = 9;
  static constexpr int kEnvelopePoints = 280;  // the time axis's pixels
  static constexpr int kCurvePoints = 90;      // the depth's pixels
  static constexpr int kPolygonPoints = kEnvelopePoints + 2;
  static constexpr int kBands = 3;

  explicit CReverbGraph(QWidget* parent = nullptr, const char* name = nullptr);
  ~CReverbGraph() override;

  revType reverbType() const { return m_revType; }
  // Gives every knob and the shape the values of preset t (0-5).
  void setDefaults(int t);
  // Applies graph parameter id (1-12) to the shape, re-picks the zoom (AutoZoom), recolours the
  // bands (diffusion) and marks the layers the parameter touches.
  void SetParameter(long id, float v);
  // The shape's value of a parameter id; 0 for other ids.
  float GetParameter(long id) const;
  void AutoZoom(long id);
  // The zoom index AutoZoom picks for a time in ms: the first range whose 95 % exceeds it, else
  // the largest.
  static int zoomFor(float ms);
  // Reads the unit's reverb time, initial delay and room size from the model and picks the zoom
  // for them, whatever the flags (nothing without a memory API).
  void OpeningAutoZoom(int unit);

  int zoom() const { return m_zoom; }
  bool autoZoom() const { return m_autoZoom; }
  bool idle() const { return m_idle; }
  int editId() const { return m_editId; }
  void setEditId(int id);
  const RevShape& shape() const { return *m_shape; }
  const RevLine* currentLine() const;
  // The knobs in child order, the first knob of an id, the knob being dragged.
  QList<ReverbKnob*> knobs() const;
  ReverbKnob* knob(long id) const;
  ReverbKnob* activeKnob() const { return m_activeKnob; }

  // The layers as the last updateData left them.
  bool layerDirty(Layer layer) const { return m_dirty[layer]; }
  // Recomputes every marked layer and clears its mark.
  void updateData();
  const std::array<QPoint, kPolygonPoints>& bandPolygon(int band) const;
  QLine baseline(int band) const;
  const std::array<QPoint, kCurvePoints>& reverbTimePoints() const { return m_rtPoints; }
  const std::array<QPoint, kCurvePoints>& filterPoints() const { return m_filterPoints; }
  QColor bandLineColor(int band) const { return m_lineColor[std::size_t(band)]; }
  QColor bandFillColor(int band) const { return m_fillColor[std::size_t(band)]; }

  // ---- TMemProxy ---------------------------------------------------------------------------
  TMemProxy* realMemoryProxy(QMouseEvent* event) override;
  void connectMemAPI() override;
  void disconnectMemAPI() override;

 public Q_SLOTS:
  void setZoom(int zoom);
  void setReverbType(const revType t);
  void setAutoZoom(bool on) { m_autoZoom = on; }
  void process(const UINT8* data, int action, UInt32 flags) override;
  void setNamedAddress(const QString& address) override { TMemProxy::setNamedAddress(address); }
  void reloadMemoryAPIValues() { process(nullptr, kRefresh, 0); }
  void setUndoEnable(bool on) override { TMemProxy::setUndoEnable(on); }
  void setNumDefaultKind(int kind) override { TMemProxy::setNumDefaultKind(kind); }

 Q_SIGNALS:
  void zoomUpdated(int zoom);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void markDirty(std::initializer_list<Layer> layers);
  void UpdateEnvelopePoints(int band);
  void UpdateReverbTimePoints();
  void UpdateFilterPoints();
  void drawBands(QPainter& painter) const;
  void drawKnobs(QPainter& painter) const;
  void DrawEditMarker(QPainter& painter) const;

  std::unique_ptr<RevShape> m_shape;
  int m_editId = -1;
  int m_zoom = kZoomCount - 1;
  std::array<QLine, kBands> m_baselines;  // by band
  std::array<std::array<QPoint, kPolygonPoints>, kBands> m_polygons{};
  std::array<QPoint, kCurvePoints> m_rtPoints{};
  std::array<QPoint, kCurvePoints> m_filterPoints{};
  std::vector<float> m_envelope;  // scratch for one band
  std::vector<float> m_rtValues;
  std::vector<float> m_filterValues;
  std::array<bool, kLayerCount> m_dirty{};
  std::array<QColor, kBands> m_lineColor;
  std::array<QColor, kBands> m_fillColor;
  revType m_revType = Large_Hall;
  ReverbKnob* m_activeKnob = nullptr;
  bool m_autoZoom = false;
  bool m_idle = true;  // false from a left press until a knob drag ends
};
