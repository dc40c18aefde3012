// CButtonGroup: the button group of the dedicated effect editors, a frame without title or
// border that shows its parent's background behind its buttons and holds them in an exclusive
// group (a QButtonGroup): switching one on switches the others off. Its child buttons join in the
// order they are inserted (insert, or by themselves when the group is shown), numbered from 0;
// find, selected and setButton work by those numbers, and clicked(int) names the button clicked.
// The arrow keys on a button move the focus to the nearest enabled button in that direction
// (moveFocus); when the button left was on, the new one is switched on and shows a click.
// GUI thread only.
#pragma once

#include <effectcontrols/image_control.h>

#include <QFrame>

class QAbstractButton;
class QButtonGroup;

class CButtonGroup : public effectcontrols::TImageWidget<QFrame> {
  Q_OBJECT
  Q_PROPERTY(bool exclusive READ isExclusive WRITE setExclusive)

 public:
  // How long a button the focus switched on shows its press (image radio buttons: their click
  // delay).
  static constexpr int kClickShowTime = 100;  // ms

  explicit CButtonGroup(QWidget* parent = nullptr, const char* name = nullptr);
  ~CButtonGroup() override;

  // Adds button with the number id (the next free number when -1); answers the number.
  int insert(QAbstractButton* button, int id = -1);
  void remove(QAbstractButton* button);
  QAbstractButton* find(int id) const;
  int id(QAbstractButton* button) const;
  int count() const;
  // The button that is on, and its number (-1 when none is).
  QAbstractButton* selected() const;
  int selectedId() const;
  // Switches the button of number id on.
  void setButton(int id);
  bool isExclusive() const;
  void setExclusive(bool on);
  QButtonGroup* group() const { return m_group; }

  // Moves the focus from the group's focused button to the nearest one in the direction of key
  // (Qt::Key_Up, Down, Left or Right).
  virtual void moveFocus(int key);

 Q_SIGNALS:
  void clicked(int id);
  void pressed(int id);
  void released(int id);

 protected:
  void repaintScreenPrimitive(QPainter& painter, const QRect* rect) const override;
  int facePosition() const override { return 0; }
  bool event(QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  // The child buttons not in the group yet join it.
  void insertChildButtons();
  static void showClick(QAbstractButton* button);

  QButtonGroup* m_group;  // a child
  int m_nextId = 0;
};
