// Short frame animations a widget paints over itself, driven by elapsed time: a circle that
// spreads from its centre (CCircleSpreadAnimation) and a line that stretches from one point to
// another (CLineStretchAnimation). The trajectory field highlights its handles with them.
//
// An animation draws nothing by itself: the owner calls draw() from its paint routine. While it
// plays, the animation asks its widget for a repaint every RequestDrawInterval ms; draw() works
// out the frame from the time elapsed on the animation's clock, so the speed does not depend on
// how often the widget is painted. Playing forward runs the frames 0 .. n - 1 over the duration,
// in reverse n - 1 .. 0; the last frame of the direction, once painted, ends the play, and from
// then on draw() paints nothing (the owner draws its still picture). A play given while one runs
// continues from where it is, in the new direction. A play of no frame at all (a circle of radius
// 0, a line under a pixel long) ends at once and draws nothing; a play of one frame draws that
// frame once and ends.
//
// Time is the control clock's (<effectcontrols/control_clock.h>): the toolkit's unless setClock
// gives another. Threads: GUI thread only.
#pragma once

#include <effectcontrols/auto_doppler_helpers.h>

#include <QColor>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QWidget>

#include <cstdint>

class QPainter;

namespace effectcontrols {
class IControlClock;
}

namespace AutoDopplerHelpers {

class CAnimation : public QObject {
  Q_OBJECT
 public:
  static constexpr int RequestDrawInterval = 1;  // ms

  explicit CAnimation(QWidget* widget);
  ~CAnimation() override;

  void setClock(effectcontrols::IControlClock* clock);
  bool isPlaying() const { return m_playing; }
  int duration() const { return m_duration; }
  int frameCount() const { return m_frames; }
  bool reverse() const { return m_reverse; }
  // Milliseconds into the animation, as the last draw left them.
  int position() const { return m_position; }

  virtual void play(int ms, int frames, bool reverse);
  // Paints the present frame while playing; nothing otherwise.
  virtual void draw(QPainter* painter);

 public Q_SLOTS:
  void requestDraw();

 protected:
  virtual void drawFrame(QPainter* painter, int frame) = 0;

 private:
  void armTimer();
  void stop();

  QPointer<QWidget> m_widget;
  effectcontrols::IControlClock* m_clock;
  int m_duration = 0;
  int m_frames = 0;
  std::int64_t m_lastTime = 0;
  int m_position = 0;
  bool m_reverse = false;
  bool m_playing = false;
  // Counts the plays started, so that the repaint requests of an ended play stop.
  std::uint64_t m_run = 0;
};

class CLineStretchAnimation : public CAnimation {
  Q_OBJECT
 public:
  CLineStretchAnimation(QWidget* widget, const QColor& color, int penWidth);
  ~CLineStretchAnimation() override;

  using CAnimation::play;
  // Frames: the line's length in whole pixels.
  virtual void play(int ms, const QPoint& from, const QPoint& to, bool reverse);
  Vector2<int> from() const { return m_from; }
  Vector2<int> to() const { return m_to; }

 protected:
  // The line from `from` to the point the frame has reached.
  void drawFrame(QPainter* painter, int frame) override;

 private:
  Vector2<int> m_from;
  Vector2<int> m_to;
  QColor m_color;
  int m_penWidth;
};

class CCircleSpreadAnimation : public CAnimation {
  Q_OBJECT
 public:
  CCircleSpreadAnimation(QWidget* widget, const QColor& color, int penWidth);
  ~CCircleSpreadAnimation() override;

  using CAnimation::play;
  // Frames: the radius; frame k is the circle of radius k + 1.
  virtual void play(int ms, const QPoint& centre, int radius, bool reverse);
  QPoint centre() const { return m_centre; }
  int radius() const { return m_radius; }

 protected:
  void drawFrame(QPainter* painter, int frame) override;

 private:
  QPoint m_centre;
  int m_radius = 0;
  QColor m_color;
  int m_penWidth;
};

}  // namespace AutoDopplerHelpers
