// CSurround: the surround pad. A puck image on a background image stands for the sound source's
// position (x, y), each -63..63, x to the right and y downwards on screen (negative y is the
// front); dragging the puck writes a pair of console parameters:
//
//   kind      left-right            front-rear            stored for (x, y)
//   InChSurr  kSurroundX (5 of e)   kSurroundY (6 of e)   X = x, Y = -y
//   FxSurr    p                     p + 1                 X = x + 63, Y = y + 63
//
// e and p being the element and parameter of the named address (the surround editor binds
// "FEkInputSurround" as InChSurr, so the console's positive kSurroundY is the front while the pad
// shows the front at the top). Both values are written under the model lock with notifications
// suspended, so both are in the model before any observer hears of either. After every change of
// the position the pad emits its text ("C C", "L63 F63", "R63 R63": left/centre/right, then
// front/centre/rear, with the magnitudes) when visible, then positionChange.
//
// Only a press on the puck starts a drag; the puck never jumps to a clicked point. It follows the
// parameter control base (param_control.h) for binding, undo and Control-click defaults; its
// process acts on both parameters: refresh, default, paste and copy of two records. GUI thread
// only, but for process.
#pragma once

#include <widgets/param_control.h>

#include <QPixmap>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QWidget>

#include <vector>

class CSurround : public QWidget, public TParamControl {
  Q_OBJECT
  Q_PROPERTY(QPixmap m_imageBgnd READ pixmapBgnd WRITE setPixmapBgnd)
  Q_PROPERTY(QPixmap m_imageMain READ pixmapMain WRITE setPixmapMain)
  Q_PROPERTY(QPixmap m_imageGhst READ pixmapGhst WRITE setPixmapGhst)
  Q_PROPERTY(int m_maxGhosts READ ghosts WRITE setGhosts)
  Q_PROPERTY(int interval READ interval WRITE setInterval)
  Q_PROPERTY(surrKind surroundKind READ surroundKind WRITE setSurroundKind)
  Q_PROPERTY(QString namedAddress READ namedAddress WRITE setNamedAddress)
  Q_PROPERTY(bool undoEnable READ isUndoEnable WRITE setUndoEnable)
  Q_PROPERTY(int numDefaultKind READ numDefaultKind WRITE setNumDefaultKind)

 public:
  enum surrKind : int { InChSurr = 0, FxSurr = 1 };
  Q_ENUM(surrKind)

  static constexpr int kReach = 63;  // a coordinate runs -63..63
  // The input channel's pair, parameters of its surround element.
  static constexpr int kSurroundXParam = 5;
  static constexpr int kSurroundYParam = 6;
  static constexpr int kMaxGhosts = 31;

  explicit CSurround(QWidget* parent = nullptr, const char* name = nullptr);
  ~CSurround() override;

  const QPixmap& pixmapBgnd() const { return m_imageBgnd; }
  const QPixmap& pixmapMain() const { return m_imageMain; }
  const QPixmap& pixmapGhst() const { return m_imageGhst; }
  int ghosts() const { return m_maxGhosts; }
  int interval() const { return m_interval; }
  surrKind surroundKind() const { return m_kind; }
  QPoint position() const { return m_positions.front(); }
  bool dragging() const { return m_dragging; }

  // The left-right and front-rear parameters the pad drives, and the values it stores for a
  // position.
  int leftRightParam() const;
  int frontRearParam() const;
  QPoint storedValues(const QPoint& position) const;
  QPoint positionOfStored(long x, long y) const;
  // The text of a position: "C C", "L63 F63" ...
  static QString positionText(const QPoint& position);
  // The puck's top-left corner for a position, and the position for a pointer position.
  QPoint screenOf(const QPoint& position) const;
  QPoint positionOfPointer(const QPoint& pointer) const;

  void connectMemAPI() override;
  // Recomputes the pad's geometry from its images and fixes its size.
  void reAdjust();

 public Q_SLOTS:
  void process(const UINT8* bytes, int action, UInt32 flags) override;
  void setNamedAddress(const QString& address) override { TMemProxy::setNamedAddress(address); }
  void reloadMemoryAPIValues() { process(nullptr, kRefresh, 0); }
  void setUndoEnable(bool on) override { TMemProxy::setUndoEnable(on); }
  void setNumDefaultKind(int kind) override { TMemProxy::setNumDefaultKind(kind); }
  void setPixmapBgnd(const QPixmap& image);
  void setPixmapMain(const QPixmap& image);
  void setPixmapGhst(const QPixmap& image) { m_imageGhst = image; }
  // 1 to 31 ghosts, a new count only: the position store then holds count + 1 positions (0, 0).
  void setGhosts(int count);
  void setInterval(int ms) { m_interval = ms; }
  void setSurroundKind(const surrKind kind) { m_kind = kind; }

 Q_SIGNALS:
  void positionChange(const QPoint& position);
  void textualPositionChange(const QString& text);

 protected:
  void showValue(long, int) override {}
  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  // After the position changed on screen: writes both parameters (outside a refresh), emits the
  // text and the position.
  void changeNotification();
  void followPointer(const QPoint& pointer);
  void writeParam(int param, long value);

  QPixmap m_imageBgnd;
  QPixmap m_imageMain;
  QPixmap m_imageGhst;
  int m_maxGhosts = 0;
  int m_interval = 50;
  surrKind m_kind = InChSurr;
  std::vector<QPoint> m_positions{QPoint(0, 0)};
  QSize m_pad{16, 16};   // W x H
  QSize m_puck{1, 1};    // w x h
  QPoint m_hotSpot{0, 0};
  QSize m_travel{15, 15};
  float m_sx = 0.0f;
  float m_sy = 0.0f;
  bool m_dragging = false;
};
