// CFrotPreview: the small animated picture of the field rotation editor. It replays what the
// effect does with the sound field: the rotation ellipse (radius, radius ratio, centre offset),
// the line to the rotation angle, the two offset key points and the path between them, each
// moving between its keys (or around the circle) by its speed and play-back mode.
//
// Binding: the named address "FEkEffect/" binds it to the editor's effect unit; connectMemAPI
// makes one notifier per followed parameter of the unit's kEffect element (kEffectParam1, 5..8,
// 10..26 and 30), whose deliveries reach the setters; process does nothing.
//
// Frames: a single-shot timer runs for the widget's whole life, one frame every frameInterval()
// ms (45), with a pause of pauseInterval() ms (1000) at the end of each cycle while a quantity
// plays once. Each frame only indexes a 3600-entry buffer rebuilt when a key, the ratio, the
// rotation mode or, at a standstill, a current value changes. GUI thread only.
#pragma once

#include <memapi/mem_proxy.h>

#include <QPoint>
#include <QWidget>

#include <memory>

class QPaintEvent;
class QTimer;

namespace frot {
class TFrotPreviewMotion;
struct PreviewFrame;
}  // namespace frot

class CFrotPreview : public QWidget, public TMemProxy {
  Q_OBJECT
 public:
  static constexpr QPoint GraphCenter{56, 55};
  static constexpr int kFrameMs = 45;
  static constexpr int kPauseMs = 1000;

  explicit CFrotPreview(QWidget* parent = nullptr, const char* name = nullptr);
  ~CFrotPreview() override;

  void connectMemAPI() override;

  // The motion the frames replay and the frame the next paint shows.
  const frot::TFrotPreviewMotion& motion() const { return *m_motion; }
  const frot::PreviewFrame& currentFrame() const;
  const QTimer& rateTimer() const { return *m_rateTimer; }
  // The frame and pause intervals (tests shorten them); the next tick uses them.
  void setIntervals(int frameMs, int pauseMs);
  int frameInterval() const { return m_frameMs; }
  int pauseInterval() const { return m_pauseMs; }

 public Q_SLOTS:
  void process(const UINT8*, int, UInt32) override {}
  void setIpModeOffset(int);
  void setRotMode(int);
  void setRadiusKey1(int);
  void setRadiusKey2(int);
  void setRratioKey1(int);
  void setRratioKey2(int);
  void setOffsetXKey1(int);
  void setOffsetXKey2(int);
  void setOffsetYKey1(int);
  void setOffsetYKey2(int);
  void setSpRadius(int);
  void setSpRRatio(int);
  void setSpOffset(int);
  void setSpDegree(int);
  void setPbModeRadius(int);
  void setPbModeRRatio(int);
  void setPbModeOffset(int);
  void setPbModeDegree(int);
  void setRadius(int);
  void setRratio(int);
  void setOffsetX(int);
  void setOffsetY(int);
  void setDegree(int);
  // Whole degrees the animated degree is quantised to; below 1 is 1.
  void setDegreeStep(int step);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private Q_SLOTS:
  void rateTimerSlot();

 private:
  // kEffectParamN of the unit as the model holds it (0 without a memory API).
  long readParam(int n) const;
  void keyChanged();
  void evaluateOnceMode();

  std::unique_ptr<frot::TFrotPreviewMotion> m_motion;
  QTimer* m_rateTimer;  // a child
  int m_frameMs = kFrameMs;
  int m_pauseMs = kPauseMs;
};
