// CPositionMarkButton: one of the room editor's ten mark buttons, an image on/off button (not
// bound to a parameter) that shows its mark as a miniature map: one white dot per stored position
// on a 15 x 15 map, the front at the top (mark_geometry.h).
//
// Its picture is a strip of four frames stacked vertically: 0 unlit, 1 lit and pressed, 2 lit,
// 3 unlit and pressed. It is lit while it blinks with the light on (the editor's store mode
// flashes every button), or, not blinking, while it is on; pressed while the base button shows
// its press (from the press to the end of its click delay), which also draws the dots one pixel
// lower. The pointer's entry and exit are reported once each by mouseEntered(bool). GUI thread
// only.
#pragma once

#include <effectcontrols/on_off_button_images.h>

#include <QPixmap>

#include <array>

class QPainter;

class CPositionMarkButton : public COnOffButtonImages {
  Q_OBJECT
 public:
  static constexpr int kSubImages = 4;

  explicit CPositionMarkButton(QWidget* parent = nullptr, const char* name = nullptr);

  // The blink mode of the store mode (the base's own blinking is its select mode's).
  bool blinkMode() const { return blink; }
  bool lightOn() const { return light; }
  bool isMouseOver() const { return mouseOver; }
  // The press shows.
  bool pressed() const { return isClickPending(); }
  // The frame the button shows now.
  int subImageIndex() const;
  int pointCount() const { return markCount; }

  // Draws the button: its frame of the strip at (0, 0), then the dots. Nothing without a
  // picture of at least one row per frame.
  void drawButton(QPainter* painter) const override;

 public Q_SLOTS:
  void clearMark();
  // Appends a point unless five are shown already.
  void setMark(int lr, int fr);
  void setBlink(bool on);
  void setLight(bool on);

 Q_SIGNALS:
  void mouseEntered(bool entered);

 protected:
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  bool blink = false;
  bool light = false;
  bool mouseOver = false;
  int markCount = 0;
  std::array<int, 5> markLR{};
  std::array<int, 5> markFR{};
};
