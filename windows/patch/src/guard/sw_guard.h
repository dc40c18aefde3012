// CSwGuard: the small decorative frame around a page button, like the guard plate around a
// hardware switch. It paints only itself (the button is an ordinary child inside it) and can keep
// a fixed distance from its parent's right or bottom edge as the parent is resized, through
// TSwGuardEater, an event filter on the parent. Not bound. GUI thread only.
#pragma once

#include <QObject>
#include <QPixmap>
#include <QWidget>

#include <memory>

class CSwGuard;

// Re-anchors its guard on every resize of the watched parent; never consumes an event.
class TSwGuardEater : public QObject {
  Q_OBJECT
 public:
  explicit TSwGuardEater(CSwGuard* guard) : m_guard(guard) {}
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  CSwGuard* m_guard;
};

class CSwGuard : public QWidget {
  Q_OBJECT
 public:
  enum SwGuardType : int { SmallGuard = 0, BigGuard = 1 };
  Q_ENUM(SwGuardType)

 private:
  Q_PROPERTY(bool anchorRight READ anchorRight WRITE setAnchorRight)
  Q_PROPERTY(bool anchorBottom READ anchorBottom WRITE setAnchorBottom)
  Q_PROPERTY(int anchorMarginRight READ anchorMarginRight WRITE setAnchorMarginRight)
  Q_PROPERTY(int anchorMarginBottom READ anchorMarginBottom WRITE setAnchorMarginBottom)
  Q_PROPERTY(SwGuardType guardPixType READ guardPixType WRITE setGuardPixType)
  Q_PROPERTY(bool swVisible READ swVisible WRITE setSwVisible)

 public:
  static constexpr int kSmallHeight = 14;
  static constexpr int kSmallMinWidth = 8;
  static constexpr int kMaxWidth = 32767;

  CSwGuard(QWidget* parent, const char* name);
  ~CSwGuard() override;

  bool anchorRight() const { return m_anchorRight; }
  bool anchorBottom() const { return m_anchorBottom; }
  int anchorMarginRight() const { return m_anchorMarginRight; }
  int anchorMarginBottom() const { return m_anchorMarginBottom; }
  SwGuardType guardPixType() const { return m_type; }
  bool swVisible() const { return m_swVisible; }
  const QPixmap& picture() const { return m_picture; }

  // The two built-in pictures.
  static const QPixmap& smallPicture();
  static const QPixmap& bigPicture();

  virtual void setAnchorRight(bool on);
  virtual void setAnchorBottom(bool on);
  virtual void setAnchorMarginRight(int margin);
  virtual void setAnchorMarginBottom(int margin);
  virtual void setGuardPixType(SwGuardType type);
  virtual void setSwVisible(bool on);
  void moveToAncher();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void setGuardPix();

  bool m_anchorRight = false;
  bool m_anchorBottom = false;
  int m_anchorMarginRight = 10;
  int m_anchorMarginBottom = 10;
  SwGuardType m_type = SmallGuard;
  bool m_swVisible = true;
  QPixmap m_picture;
  std::unique_ptr<TSwGuardEater> m_eater;
};
