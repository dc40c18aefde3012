// CAnimMenu: a frame that slides a panel open and closed like a blind, and tells its editor when
// the panel is fully open (showMenu(true)), so that the controls behind it appear only then, and
// when it starts to close (showMenu(false)). Not bound to the model.
//
// Three images: the closed panel, the blind and the open panel; the frame takes their size.
// startAnimation opens a closed panel or closes an open one, the blind moving kStep pixels every
// animationTick() ms; a second start during a movement only restarts the timer. setOpen jumps to
// open or closed without animation, ending a movement under way. Every change of status is
// announced with stateChanged. GUI thread only.
#pragma once

#include <QFrame>
#include <QPixmap>

class QTimer;

class CAnimMenu : public QFrame {
  Q_OBJECT
  Q_PROPERTY(QPixmap closeImage READ closeImage WRITE setCloseImage)
  Q_PROPERTY(QPixmap moveImage READ moveImage WRITE setMoveImage)
  Q_PROPERTY(QPixmap openImage READ openImage WRITE setOpenImage)

 public:
  enum AnimWindowStatus : int { kClosed = 0, kOpening = 1, kOpen = 2, kClosing = 3 };
  Q_ENUM(AnimWindowStatus)

  // The blind's movement: kStep pixels every tick.
  static constexpr int kAnimationTick = 20;
  static constexpr int kStep = 2;
  static int animationTick();
  static void setAnimationTick(int ms);  // for tests

  explicit CAnimMenu(QWidget* parent = nullptr, const char* name = nullptr);

  const QPixmap& closeImage() const { return m_closeImage; }
  const QPixmap& moveImage() const { return m_moveImage; }
  const QPixmap& openImage() const { return m_openImage; }
  AnimWindowStatus status() const { return m_status; }
  // How far the blind has come down, in pixels.
  int position() const { return m_position; }
  bool animating() const;

 public Q_SLOTS:
  void setCloseImage(const QPixmap& image);
  void setMoveImage(const QPixmap& image);
  void setOpenImage(const QPixmap& image);
  void startAnimation();
  void setOpen(bool open);

 Q_SIGNALS:
  void stateChanged(CAnimMenu::AnimWindowStatus status);
  void showMenu(bool shown);

 protected Q_SLOTS:
  // One step of the blind.
  void animProc();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void setStatus(AnimWindowStatus status);
  void takeSize(const QPixmap& image);

  QPixmap m_closeImage;
  QPixmap m_moveImage;
  QPixmap m_openImage;
  QTimer* m_timer = nullptr;  // a child, made by the first animation
  int m_position = 0;
  AnimWindowStatus m_status = kClosed;
};
