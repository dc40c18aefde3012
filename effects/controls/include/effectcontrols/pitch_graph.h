// CPitchGraph: the auto-doppler editor's small graph (103 x 78) of the pitch heard at the
// listener over the movement of the source, from the start time to the end time, with a marker
// and the transit tag at the transit time. It reads the unit's parameters through its own
// CATDPMemProxy (bound like the trajectory field) and the source positions the field's
// calculation left in the unit's position queue; the editor calls calculatePitch() after every
// change of the trajectory, the speed or the times (the field first). It registers no observers.
//
// Its background is the part of its parent's picture at the graph's place in the editor
// (536, 66), taken at construction, or at the first paint when the parent had none yet.
// Threads: GUI thread only.
#pragma once

#include <effectcontrols/atdp_mem_proxy.h>

#include <QPixmap>
#include <QPoint>
#include <QWidget>

#include <vector>

class CPitchGraph : public QWidget, public AutoDopplerHelpers::CATDPMemProxy {
  Q_OBJECT
 public:
  static constexpr int kWidth = 103;
  static constexpr int kHeight = 78;
  static constexpr const char* ImageFileName_Transit = "atdp_txt_trn.png";
  static constexpr const char* ImagePrefix = "images/AutoDoppler/";
  // The graph's place in the editor, whose picture is its background.
  static const QPoint BackgroundPos;  // (536, 66)
  static const QPoint LabelKeyPixel;  // (0, 5): the transit tag's colour key
  static const QColor MarkerColor;    // (215, 225, 245)
  static const QColor CurveColor;     // (108, 13, 107)

  explicit CPitchGraph(QWidget* parent = nullptr, const char* name = nullptr);
  ~CPitchGraph() override;

  int markerColumn() const { return m_marker; }
  bool dopplerFlag() const { return m_doppler; }
  const std::vector<int>& curve() const { return m_curve; }
  const QPixmap& transitLabel() const { return m_label; }
  const QPixmap& background() const { return m_background; }

  void connectMemAPI() override;

 public Q_SLOTS:
  void process(const UINT8* bytes, int action, UInt32 extra) override;
  void calculatePitch();

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  void takeBackground();
  void repaintScreenPrimitive(QPainter& painter);

  int m_marker = -1;
  bool m_doppler = true;
  std::vector<int> m_curve;
  QPixmap m_label;
  QPixmap m_background;
};
