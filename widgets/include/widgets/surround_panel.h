// CSurroundPanel: the passive picture of the console's surround mode (stereo, 3-1, 5.1, 6.1), a
// fixed 430 x 482 image on which the surround editor places its pad and speaker buttons. It shows
// the image of the current mode, nothing for a mode without one. GUI thread only.
#pragma once

#include <QPixmap>
#include <QWidget>

class CSurroundPanel : public QWidget {
  Q_OBJECT
  Q_PROPERTY(TSorroundMode sorroundMode READ sorroundMode WRITE setSorroundMode)
  Q_PROPERTY(QPixmap imageSt READ imageSt WRITE setImageSt)
  Q_PROPERTY(QPixmap image31 READ image31 WRITE setImage31)
  Q_PROPERTY(QPixmap image51 READ image51 WRITE setImage51)
  Q_PROPERTY(QPixmap image61 READ image61 WRITE setImage61)

 public:
  enum TSorroundMode : int { TStereo = 0, T3_1Channel = 1, T5_1Channel = 2, T6_1Channel = 3 };
  Q_ENUM(TSorroundMode)

  static constexpr int kWidth = 430;
  static constexpr int kHeight = 482;

  explicit CSurroundPanel(QWidget* parent = nullptr, const char* name = nullptr);
  ~CSurroundPanel() override;

  TSorroundMode sorroundMode() const { return m_mode; }
  const QPixmap& imageSt() const { return m_images[TStereo]; }
  const QPixmap& image31() const { return m_images[T3_1Channel]; }
  const QPixmap& image51() const { return m_images[T5_1Channel]; }
  const QPixmap& image61() const { return m_images[T6_1Channel]; }
  // The image of the current mode; null for a mode outside 0..3.
  QPixmap currentImage() const;

  // Stores the mode as given and repaints.
  void setSorroundMode(TSorroundMode mode);

 public Q_SLOTS:
  // Modes 0..3 are stored and shown; other values are ignored.
  void changeSurroundMode(int mode);
  void setImageSt(const QPixmap& image) { setImage(TStereo, image); }
  void setImage31(const QPixmap& image) { setImage(T3_1Channel, image); }
  void setImage51(const QPixmap& image) { setImage(T5_1Channel, image); }
  void setImage61(const QPixmap& image) { setImage(T6_1Channel, image); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void setImage(TSorroundMode mode, const QPixmap& image);

  TSorroundMode m_mode = TStereo;
  QPixmap m_images[4];
};
