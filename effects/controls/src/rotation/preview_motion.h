// The field-rotation preview's motion, in plain C++: the values the preview follows, the
// 3600-entry preview buffer (one sample of every animated quantity per phase), the four phases
// and how a frame advances them, the once mode with its cycle, and the frame a paint shows.
//
// Phases: radius, ratio and offset run 0..3599, the degree 0..3600 (tenths of a degree). Speeds
// are phase units per frame (-192..189; 0 stands still), play-back modes 0 once, 1 go and return,
// 2 loop (any other value plays once). A frame is one tick of the owner's timer: 45 ms, or the
// 1000 ms pause that ends a cycle in once mode (tick() answers which comes next).
//
// The degree step quantises the animated degree (whole degrees, at least 1). The go-and-return
// degree holds at its upper end for |10 x step / speed| frames; at speed 0 it does not hold.
#pragma once

#include <array>
#include <vector>

namespace frot {

inline constexpr int kPreviewPhases = 3600;
inline constexpr int kPreviewFrameMs = 45;
inline constexpr int kPreviewPauseMs = 1000;
inline constexpr double kPreviewScale = 0.6507936507936508;  // 41 / 63 pixels per unit

enum Quantity : int { kRadiusQ = 0, kRatioQ = 1, kOffsetQ = 2, kDegreeQ = 3, kQuantities = 4 };
enum PlayMode : int { kPlayOnce = 0, kPlayGoReturn = 1, kPlayLoop = 2 };

struct PreviewFrame {
  int degree = 0;   // 0..359, 0 up, clockwise
  int radius = 0;   // pixels
  double ratioX = 0;
  double ratioY = 0;
  int offsetX = 0;  // pixels
  int offsetY = 0;  // pixels, positive downwards
};

// Model values as the preview keeps them.
int previewRadiusFromValue(long value);  // value + 1, 1 for a negative value
int previewOffsetFromValue(long value);  // value - 63 within -63..63
int previewSpeedFromValue(long value);   // 3 x value - 192

class TFrotPreviewMotion {
 public:
  struct Key {
    int radius = 0;
    int ratioRow = 0;
    int offsetX = 0;
    int offsetY = 0;
  };

  // The start values: degree speed 20, radius 1, step 1, every other value 0; the buffer built,
  // the phases at 0, once mode evaluated, then its counters cleared.
  TFrotPreviewMotion();

  // ---- What the preview follows (stored forms) ----------------------------------------------
  int degree = 0;
  int radius = 1;
  int ratioRow = 0;
  int offsetX = 0;
  int offsetY = 0;
  Key key1;
  Key key2;
  std::array<int, kQuantities> speed{0, 0, 0, 20};
  std::array<int, kQuantities> playMode{0, 0, 0, 0};
  int offsetPath = 0;    // 0 straight line, otherwise a circle through both keys
  int rotationMode = 0;  // 0 constant angular velocity, otherwise constant linear velocity

  void setDegreeStep(int step);  // below 1 is 1
  int degreeStep() const { return m_degreeStep; }

  // ---- Motion -----------------------------------------------------------------------------
  // Fills the buffer from the keys, the ratio row and the rotation mode.
  void rebuildBuffer();
  // Switches once mode on or off by the speeds and modes; when on, starts a new cycle at the
  // phases' start, takes its frame and answers true (the owner then waits kPreviewPauseMs and
  // repaints).
  bool evaluateOnceMode();
  // One tick of the frame chain: the phases move (or a once cycle ends, its end frame taken and
  // the phases back at their start); answers the milliseconds to the next tick.
  int tick();
  // Moves every phase by one frame.
  void advance();
  // The frame of the phases and values as they are now.
  PreviewFrame computeFrame() const;
  // Takes computeFrame() as the frame a paint shows.
  void updateFrame() { m_frame = computeFrame(); }
  // The frame a paint shows.
  const PreviewFrame& frame() const { return m_frame; }

  bool onceMode() const { return m_onceMode; }
  int cycleLength() const { return m_cycleLength; }
  int cycleCounter() const { return m_cycleCounter; }
  int slowestSpeed() const { return m_slowest; }
  int dwell() const { return m_dwell; }
  int phase(Quantity q) const { return m_phase[q]; }
  void setPhase(Quantity q, int p) { m_phase[q] = p; }
  bool forwards(Quantity q) const { return m_forwards[q]; }

  // The buffer's series at phase i (0..3599).
  int degreeAt(int i) const { return m_degree[i]; }
  int radiusAt(int i) const { return m_radius[i]; }
  double ratioXAt(int i) const { return m_ratioX[i]; }
  double ratioYAt(int i) const { return m_ratioY[i]; }
  int offsetXAt(int i) const { return offsetPath ? m_circleX[i] : m_lineX[i]; }
  int offsetYAt(int i) const { return offsetPath ? m_circleY[i] : m_lineY[i]; }

 private:
  static bool playsOnce(int mode) { return mode != kPlayGoReturn && mode != kPlayLoop; }
  void resetPhases();
  void advanceTravel(Quantity q);
  void advanceDegree();

  int m_degreeStep = 1;
  std::array<int, kQuantities> m_phase{};
  std::array<bool, kQuantities> m_forwards{true, true, true, true};
  int m_dwell = 0;
  bool m_onceMode = false;
  int m_cycleLength = 0;
  int m_cycleCounter = 0;
  int m_slowest = 0;
  PreviewFrame m_frame;

  std::vector<int> m_degree;
  std::vector<int> m_radius;
  std::vector<double> m_ratioX;
  std::vector<double> m_ratioY;
  std::vector<int> m_lineX;
  std::vector<int> m_lineY;
  std::vector<int> m_circleX;
  std::vector<int> m_circleY;
};

}  // namespace frot
