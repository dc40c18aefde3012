// CDecorationPanel: the painted background of the library window and the patch editor. A main
// area in area1BGColor between decorated bands at the top (8 pixels) and the bottom (9 pixels),
// and, while area2visible, a 56-pixel strip along the right edge in area2BGColor carrying the
// switch-guard pictures (the two upper ones only while storeSwVisible). With alignClient set it
// fills its parent and follows the parent's size, through TParentEater, an event filter on the
// parent. A left press emits mousePressed(). Not bound to any console parameter. GUI thread.
#pragma once

#include <QColor>
#include <QObject>
#include <QPixmap>
#include <QWidget>

class CDecorationPanel;

// Keeps the panel at its parent's size while alignClient is set; never consumes the event.
class TParentEater : public QObject {
  Q_OBJECT
 public:
  explicit TParentEater(CDecorationPanel* panel);
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  CDecorationPanel* m_panel;
};

class CDecorationPanel : public QWidget {
  Q_OBJECT
  Q_PROPERTY(QColor area1BGColor READ area1BGColor WRITE setArea1BGColor)
  Q_PROPERTY(QColor area2BGColor READ area2BGColor WRITE setArea2BGColor)
  Q_PROPERTY(bool area2visible READ area2visible WRITE setArea2visible)
  Q_PROPERTY(bool alignClient READ alignClient WRITE setAlignClient)
  Q_PROPERTY(bool storeSwVisible READ storeSwVisible WRITE setStoreSwVisible)

 public:
  // The geometry the painting keeps.
  static constexpr int kUpperHeight = 8;
  static constexpr int kLowerHeight = 9;
  static constexpr int kStripWidth = 56;
  static const QColor kLeftEdgeColor;    // "#423829"
  static const QColor kStripDarkColor;   // "#212421"
  static const QColor kStripLightColor;  // "#C6C3CE"
  // Where the switch guards go: x = width - 54, at these y; the first two are the store
  // switches', shown only with storeSwVisible.
  static constexpr int kGuardInset = 54;
  static constexpr int kStoreGuardTops[2] = {83, 115};
  static constexpr int kGuardTops[2] = {190, 223};

  explicit CDecorationPanel(QWidget* parent = nullptr, const char* name = nullptr);
  ~CDecorationPanel() override;

  QColor area1BGColor() const { return m_area1; }
  QColor area2BGColor() const { return m_area2; }
  bool area2visible() const { return m_area2Visible; }
  bool alignClient() const { return m_alignClient; }
  bool storeSwVisible() const { return m_storeSwVisible; }

  void setArea1BGColor(const QColor& color);
  void setArea2BGColor(const QColor& color);
  void setArea2visible(bool on);
  void setAlignClient(bool on);

  // The five pictures, drawn on first use: upper decoration 8 x 8, lower decoration 8 x 9,
  // switch guard 53 x 21, upper bound 3 x 8, lower bound 3 x 9.
  enum Picture { kUpperDecoration, kLowerDecoration, kSwitchGuard, kUpperBound, kLowerBound };
  const QPixmap& picture(Picture which);

  // Sizes the panel to its parent (the eater's work, while alignClient).
  void fitParent();

 public Q_SLOTS:
  void setStoreSwVisible(bool on);
  void setStoreSwVisible(int on) { setStoreSwVisible(on != 0); }
  void setStoreSwHidden(bool hidden) { setStoreSwVisible(!hidden); }

 Q_SIGNALS:
  void mousePressed();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  QColor m_area1{QStringLiteral("#525D73")};
  QColor m_area2{QStringLiteral("#7B797B")};
  bool m_area2Visible = true;
  bool m_alignClient = false;
  bool m_storeSwVisible = false;
  QPixmap m_pictures[5];
  TParentEater* m_eater;
};
