// Font sizes over a widget tree, pop-ups, the modifier keys, sleeping and the size guard.
#include <memapi/module_utilities.h>

#include <QApplication>
#include <QFont>
#include <QGuiApplication>
#include <QThread>
#include <QWidget>

namespace NS_Utilities {

void changeFontPointSize(int from, int to, QWidget* w) {
  if (!w || to < 1) return;
  for (QWidget* child : w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    changeFontPointSize(from, to, child);
  // Only fonts a widget was given itself; the inherited ones follow their parent.
  if (!w->testAttribute(Qt::WA_SetFont)) return;
  QFont font = w->font();
  if (from != 0 && font.pointSize() != from) return;
  font.setPointSize(to);
  w->setFont(font);
}

bool cancelPopupWidgets() {
  if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return true;
  QWidget* popup = QApplication::activePopupWidget();
  if (!popup) return true;
  if (QThread::currentThread() != QCoreApplication::instance()->thread()) return false;
  popup->close();
  return QApplication::activePopupWidget() == nullptr;
}

int modifierState() {
  if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return 0;
  const Qt::KeyboardModifiers keys = QGuiApplication::queryKeyboardModifiers();
  int state = 0;
  if (keys & Qt::ShiftModifier) state |= kShiftButton;
  if (keys & Qt::AltModifier) state |= kAltButton;
  // The secondary button stands for Control held; the system key (Meta) is not reported.
  if ((keys & Qt::ControlModifier) || (QGuiApplication::mouseButtons() & Qt::RightButton))
    state |= kControlButton;
  return state;
}

void milisecondDelay(long ms) {
  if (ms > 0) QThread::msleep(static_cast<unsigned long>(ms));
}

QWidget* checkForSystemLimit(QWidget* w, const char*) {
  return w;
}

}  // namespace NS_Utilities
