// CComboBoxImages: the speed-unit chooser of the auto-doppler editor, a small picture of the
// chosen item that opens a list (ComboPopup) of the items "km/h", "m/sec" and "mph" below itself.
// The item image holds two rows per item, each as high as the widget; the odd row 2i + 1 is item
// i's closed picture. There are as many items as the image has pairs of rows, three at the most.
//
// A left press or Return opens the list; in the list the mouse or Up and Down (wrapping) choose,
// a left press or Return commits (a press outside the rows commits the item chosen before),
// Escape or a right press outside the rows closes it. Up and Down on the closed box choose the
// previous or next item at once. Every commit emits changed() and activated(item). The box
// carries the binding mix-in but no parameter: its editor reads currentItem. GUI thread only.
#pragma once

#include <memapi/mem_proxy.h>

#include <QFrame>
#include <QPixmap>
#include <QRect>
#include <QWidget>

class CComboBoxImages;

class ComboPopup : public QFrame {
  Q_OBJECT
 public:
  // The items' labels, in item order.
  static constexpr const char* kLabels[] = {"km/h", "m/sec", "mph"};
  static constexpr int kMaxItems = 3;
  static constexpr const char* kFontFamily = "Meridane Dot Font 3";
  static constexpr int kFontPoints = 10;

  explicit ComboPopup(QWidget* parent = nullptr);

  void setPixmap(const QPixmap& pixmap) { m_pixmap = pixmap; }
  // Opens the list below combo.
  void popup(QWidget* combo);

  int count() const;
  int current() const { return m_current; }
  int selected() const { return m_selected; }
  void setSelected(int row) { m_selected = row; }
  QWidget* combo() const { return m_combo; }
  // The row at a point of the list, -1 outside every row.
  int rowAt(const QPoint& p) const;

 Q_SIGNALS:
  void changed();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void redrawing(QPainter& painter, bool highlight) const;
  void commit();

  QPixmap m_pixmap;
  QRect m_itemRect;
  int m_current = -1;
  int m_selected = -1;
  int m_hover = -1;
  QWidget* m_combo = nullptr;
};

class CComboBoxImages : public QWidget, public TMemProxy {
  Q_OBJECT
  Q_PROPERTY(QPixmap itemImage READ itemImage WRITE setItemImage)
  Q_PROPERTY(int currentItem READ currentItem WRITE setCurrentItem)

 public:
  explicit CComboBoxImages(QWidget* parent = nullptr, const char* name = nullptr);
  ~CComboBoxImages() override;

  const QPixmap& itemImage() const { return m_itemImage; }
  int currentItem() const { return m_currentItem; }
  // The number of items the image holds (at most three).
  int count() const;
  ComboPopup* popupList() const { return m_popup; }

  void connectMemAPI() override {}

 public Q_SLOTS:
  void process(const UINT8*, int, UInt32) override {}
  void setItemImage(const QPixmap& image);
  // Chooses item i (0 .. 2) and emits changed(); another i changes nothing.
  void setCurrentItem(int i);

 Q_SIGNALS:
  void activated(int item);
  void changed();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;

 private Q_SLOTS:
  void selectedProc();

 private:
  QPixmap m_itemImage;
  int m_currentItem = 0;
  ComboPopup* m_popup;  // a child
};
