// The image control base: what every image-drawn control of the effect editors does the same
// way, whatever toolkit widget it is built on.
//
// Images. A control draws from film strips: images fetched by name (the image library first, then
// pathPrefix + name on disk, as <widgets/param_control.h> loads them), named in an imageList of
// ";"-separated names. A strip holds equal frames stacked top to bottom; frame k of a strip of n
// frames is the row k x (strip height / n). setImageList and setPathPrefix reload only when the
// text changes; a name that no source has leaves a null image in its place.
//
// Face. A control keeps its face, the picture of its current state, in one pixmap of its size
// (the face pixmap): the paint event draws that pixmap and nothing else, so exposing a control
// costs a copy. repaintScreenPrimitive renders the face; a control asks for a new one with
// invalidateFace (rendered at the next paint), installFreshFace (rendered now) or
// updateErasePixmap (rendered now into the pixmap it holds). A fresh face is first looked up in
// the toolkit's pixmap cache under "<class>/<object name>/<position>" (position: the frame, value
// or thumb position the control names); nothing is ever stored there, so a face another part of
// the program put there is shown as it is. Faces start transparent (the window's artwork shows
// wherever a frame leaves it), with the widget's font and its foreground colour as the pen.
//
// Conduct. Image controls take click focus only; activating or deactivating their window repaints
// nothing; enabling or disabling them, a new palette or a new size renders the face again.
//
// Threads: GUI thread only.
#pragma once

#include <QEvent>
#include <QPainter>
#include <QPixmap>
#include <QString>
#include <QWidget>

#include <utility>
#include <vector>

class QResizeEvent;
class QPaintEvent;

namespace effectcontrols {

class TImageControl {
 public:
  // self: the control as a widget; className: the first part of its cache key.
  TImageControl(QWidget* self, const char* className);
  virtual ~TImageControl();
  TImageControl(const TImageControl&) = delete;
  TImageControl& operator=(const TImageControl&) = delete;

  const QString& imageList() const { return m_imageList; }
  const QString& pathPrefix() const { return m_pathPrefix; }
  const std::vector<QPixmap>& images() const { return m_images; }

  // The face pixmap as it stands (null before the first rendering).
  const QPixmap& erasePixmap() const { return m_face; }
  // How many faces were rendered so far.
  int faceRenderings() const { return m_renderings; }

  // The face from the pixmap cache, else a new rendering of the widget's size.
  QPixmap lookupPixmapInCache() const;
  // Renders the face now into the face pixmap (a fresh one when there is none, or the size
  // changed) and schedules a repaint.
  void updateErasePixmap();
  // Installs face as the face pixmap and schedules a repaint.
  void updateErasePixmap(const QPixmap& face);
  // Installs a fresh face (lookupPixmapInCache) and schedules a repaint.
  void installFreshFace();

  // Frame k of a strip of frames stacked top to bottom, drawn at at; nothing for a null strip, a
  // count below 1 or a k outside 0..frames - 1.
  static void drawStripFrame(QPainter& painter, const QPixmap& strip, int frames, int k,
                             QPoint at = QPoint(0, 0));
  // Tiles the parent's background image over the widget, aligned with the parent (the image
  // starts at the widget's own position inside the parent); answers whether there was one.
  static bool paintParentTiled(QPainter& painter, const QWidget& widget);

 protected:
  // Store the text; answer whether it differs from what was held (the caller then reloads).
  bool storeImageList(const QString& list);
  bool storePathPrefix(const QString& prefix);
  // Loads every image of the list again.
  void reloadImages();

  // Draws the face; rect is the part asked for, or null for all of it.
  virtual void repaintScreenPrimitive(QPainter& painter, const QRect* rect) const = 0;
  // The position the cache key names.
  virtual int facePosition() const = 0;

  // The next paint renders the face again; schedules it.
  void invalidateFace();
  // The widget's size changed: a face of another size is rendered again.
  void faceResized();
  // The paint event: the face pixmap, rendered first when it is stale.
  void paintFace(QPainter& painter);
  // The toolkit events every image control answers alike; answers whether the event is done.
  bool handleChange(QEvent* event);

 private:
  QPixmap renderFace() const;
  void renderInto(QPixmap& face) const;

  QWidget* m_self;
  const char* m_className;
  QString m_imageList;
  QString m_pathPrefix;
  std::vector<QPixmap> m_images;
  QPixmap m_face;
  bool m_faceStale = true;
  mutable int m_renderings = 0;
};

// An image control on the toolkit widget Base: Base's constructor arguments follow the class
// name. The paint, change and resize events are the base's.
template <class Base>
class TImageWidget : public Base, public TImageControl {
 public:
  template <class... Args>
  explicit TImageWidget(const char* className, Args&&... args)
      : Base(std::forward<Args>(args)...), TImageControl(this, className) {
    this->setFocusPolicy(Qt::ClickFocus);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    paintFace(painter);
  }
  void changeEvent(QEvent* event) override {
    if (handleChange(event)) return;
    Base::changeEvent(event);
  }
  void resizeEvent(QResizeEvent* event) override {
    Base::resizeEvent(event);
    faceResized();
  }
};

}  // namespace effectcontrols
