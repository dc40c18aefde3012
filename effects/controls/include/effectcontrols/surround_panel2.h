// CSurroundPanel2: the background picture of an effect editor's surround section, one frame of a
// strip (nSubImages frames stacked top to bottom) chosen by the console's surround mode; other
// controls of the section sit on it as children. changeSurroundMode(mode) takes the modes 0
// stereo, 1 3-1, 2 5.1 and 3 6.1 (any other value keeps the mode shown) and says whether the
// console is in 6.1 (is61CH). With the default frames a three-frame strip holds the 3-1 picture,
// the one stereo and 5.1 share, then the 6.1 picture. Not bound to a parameter. GUI thread only.
#pragma once

#include <effectcontrols/image_control.h>

#include <QPixmap>
#include <QWidget>

class CSurroundPanel2 : public effectcontrols::TImageWidget<QWidget> {
  Q_OBJECT
 public:
  enum TSorroundMode { TStereo = 0, T3_1Channel = 1, T5_1Channel = 2, T6_1Channel = 3 };
  Q_ENUM(TSorroundMode)

 private:
  Q_PROPERTY(TSorroundMode sorroundMode READ sorroundMode WRITE setSorroundMode)
  Q_PROPERTY(QPixmap image READ image WRITE setImage)
  Q_PROPERTY(int nSubImages READ nSubImages WRITE setnSubImages)
  Q_PROPERTY(int indexSt READ indexSt WRITE setIndexSt)
  Q_PROPERTY(int index31 READ index31 WRITE setIndex31)
  Q_PROPERTY(int index51 READ index51 WRITE setIndex51)
  Q_PROPERTY(int index61 READ index61 WRITE setIndex61)

 public:
  static constexpr int kDefaultSubImages = 3;

  explicit CSurroundPanel2(QWidget* parent = nullptr, const char* name = nullptr);
  ~CSurroundPanel2() override;

  TSorroundMode sorroundMode() const { return m_mode; }
  const QPixmap& image() const { return m_image; }
  int nSubImages() const { return m_nSubImages; }
  int indexSt() const { return m_indexSt; }
  int index31() const { return m_index31; }
  int index51() const { return m_index51; }
  int index61() const { return m_index61; }
  void setIndexSt(int frame) { m_indexSt = frame; }
  void setIndex31(int frame) { m_index31 = frame; }
  void setIndex51(int frame) { m_index51 = frame; }
  void setIndex61(int frame) { m_index61 = frame; }
  // The frame the mode shows.
  int frameIndex() const;

  virtual void setSorroundMode(TSorroundMode mode);

 public Q_SLOTS:
  void changeSurroundMode(int mode);
  void setImage(const QPixmap& image);
  void setnSubImages(int count);

 Q_SIGNALS:
  void is61CH(bool on);

 protected:
  void repaintScreenPrimitive(QPainter& painter, const QRect* rect) const override;
  // The cache key names the mode.
  int facePosition() const override { return m_mode; }

 private:
  void reAdjust();

  TSorroundMode m_mode = TStereo;
  QPixmap m_image;
  int m_nSubImages = kDefaultSubImages;
  int m_indexSt = 1;
  int m_index31 = 0;
  int m_index51 = 1;
  int m_index61 = 2;
};
