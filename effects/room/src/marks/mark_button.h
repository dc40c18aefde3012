// CPositionMarkButton: one of the room editor's ten mark buttons, a toggle button (not bound to
// a parameter) that shows its mark as a miniature map: one white dot per stored position on a
// 15 x 15 map, the front at the top (mark_geometry.h).
//
// Its picture is a strip of four frames stacked vertically: 0 unlit, 1 lit and pressed, 2 lit,
// 3 unlit and pressed. It is lit while it blinks with the light on (the editor's store mode
// flashes every button), or, not blinking, while it is on; pressed while the mouse button is
// held on it, which also draws the dots one pixel lower. The pointer's entry and exit are
// reported once each by mouseEntered(bool). GUI thread only.
#pragma once

#include <QPixmap>
#include <QToolButton>

#include <array>

class QPainter;

class CPositionMarkButton : public QToolButton {
  Q_OBJECT
 public:
  static constexpr int kSubImages = 4;

  explicit CPositionMarkButton(QWidget* parent = nullptr, const char* name = nullptr);

  // The picture strip and its number of frames (4).
  void setImage(const QPixmap& image);
  const QPixmap& image() const { return m_image; }
  void setnSubImages(int count);
  int nSubImages() const { return m_subImages; }

  bool isOn() const { return isChecked(); }
  void setOn(bool on) { setChecked(on); }
  bool blinking() const { return blink; }
  bool lightOn() const { return light; }
  bool isMouseOver() const { return mouseOver; }
  // The mouse button is held on the button.
  bool pressed() const { return m_pressed; }
  // The frame the button shows now.
  int subImageIndex() const;
  int pointCount() const { return markCount; }

  // Draws the button: its frame of the strip at (0, 0), then the dots. Nothing without a
  // picture of at least one row per frame.
  void drawButton(QPainter* painter);
  // The button keeps no cached pictures of its own.
  QPixmap lookupPixmapInCache() const { return {}; }

 public Q_SLOTS:
  void clearMark();
  // Appends a point unless five are shown already.
  void setMark(int lr, int fr);
  void setBlink(bool on);
  void setLight(bool on);

 Q_SIGNALS:
  void mouseEntered(bool entered);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  QPixmap m_image;
  int m_subImages = 1;
  bool m_pressed = false;
  bool blink = false;
  bool light = false;
  bool mouseOver = false;
  int markCount = 0;
  std::array<int, 5> markLR{};
  std::array<int, 5> markFR{};
};
