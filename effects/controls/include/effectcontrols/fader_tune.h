// CFaderTune: a horizontal picture fader (<effectcontrols/fader_images.h>) whose range is split at
// a centre value into two halves, each taking half of the track and half of the film strip, so
// that the centre value sits in the middle of the fader whatever the range on either side (the
// auto-doppler editor's speed fader: 0..127, centre 61).
//
// The left half holds the minimum to center, the right half center + 1 to the maximum. Frames:
// the centre shows frame (N - 1) / 2 and the maximum the last of the strip's N frames; a right
// half of one value shows the last frame; nothing is drawn while center is not above the
// minimum. Track: the left half is the first half of the thumb's travel, the right half the rest.
// It emits no sliderMoved(QPoint). GUI thread only, but for process.
#pragma once

#include <effectcontrols/fader_images.h>

class CFaderTune : public CFaderImages {
  Q_OBJECT
  Q_PROPERTY(int center READ centerPoint WRITE setcenterPoint)

 public:
  enum LeftRightSlider { kLeftSlider = 0, kRightSlider = 1 };

  explicit CFaderTune(QWidget* parent = nullptr, const char* name = nullptr);
  ~CFaderTune() override;

  int centerPoint() const { return m_center; }
  void setcenterPoint(int center);

  // The value at pos pixels into a half of the track (pos 0: the half's first value), and the
  // position of value in it: the left half runs from the minimum to top (the centre), the right
  // half from center + 1 to center + 1 + top; each to the nearest step.
  int LeftRightSlidervalueFromPosition(int pos, int top, LeftRightSlider half) const;
  int LeftRightSliderPositionFromValue(int value, int top, LeftRightSlider half) const;

 protected:
  void repaintScreenPrimitive(QPainter& painter, const QRect* rect) const override;
  int positionFromValue(int value) const override;
  int valueFromPosition(int position) const override;
  void emitThumbPoint() override {}

 private:
  // The pixels of each half's travel, and where the right half starts.
  int leftSpan() const { return available() / 2; }
  int rightStart() const { return leftSpan() + 1; }
  int rightSpan() const { return std::max(0, available() - rightStart()); }

  int m_center = 0;
};
