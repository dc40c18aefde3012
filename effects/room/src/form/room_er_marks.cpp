// The room editor's mark slots: store mode with its blinking buttons, storing, showing and
// highlighting marks in the view, and the refresh of a button whose mark changed.
#include "room_er.h"

#include "mark_button.h"
#include "position_view.h"

#include <effectcontrols/on_off_button_images.h>

#include <widgets/form_builder.h>

#include <QTimer>

namespace {

// One value for all room editors of the process, read when a blink timer starts.
int s_markBlinkMs = RoomER::kMarkBlinkMs;

}  // namespace

void RoomER::setMarkBlinkMs(int ms) {
  s_markBlinkMs = ms > 0 ? ms : kMarkBlinkMs;
}

int RoomER::markBlinkMs() {
  return s_markBlinkMs;
}

CPositionMarkButton* RoomER::markButton(int n) const {
  // This check also guards markChanged: mark -1 asks for button 0 and mark 10 for button 11, and
  // both get null.
  if (n < 1 || n > kMarkButtons) return nullptr;
  return m_marks[size_t(n - 1)];
}

void RoomER::connectMarks() {
  if (!m_store) return;
  connect(m_store, &QAbstractButton::toggled, this, &RoomER::markBlinking);
  for (int n = 1; n <= kMarkButtons; ++n) {
    CPositionMarkButton* button = markButton(n);
    if (!button) continue;
    // The slots are looked up by their text, for example "mark10Toggled(bool)", so the compiler
    // does not notice a renamed slot; the mismatch shows up as a build problem.
    const QByteArray toggled = "mark" + QByteArray::number(n) + "Toggled(bool)";
    const QByteArray entered = "mark" + QByteArray::number(n) + "Entered(bool)";
    if (!widgets::connectByName(button, "toggled(bool)", this, toggled.constData()) ||
        !widgets::connectByName(button, "mouseEntered(bool)", this, entered.constData()))
      addBuildProblem(QStringLiteral("Mark%1: no mark slots").arg(n));
  }
  if (m_view) connect(m_view, &CRoomERPositionView::markChanged, this, &RoomER::markChanged);
}

bool RoomER::storeMode() const {
  return m_store && m_store->isOn();
}

void RoomER::setAllLights(bool on) {
  for (CPositionMarkButton* button : m_marks)
    if (button) button->setLight(on);
}

void RoomER::markBlinking(bool on) {
  for (CPositionMarkButton* button : m_marks)
    if (button) button->setBlink(on);
  // Store mode begins with the lights on, so the user sees it at once and not one period later.
  // Leaving it puts them out whatever the phase.
  if (on) {
    markBlinkTimer->start(s_markBlinkMs);
    markLight = true;
  } else {
    markBlinkTimer->stop();
    markLight = false;
  }
  setAllLights(markLight);
}

void RoomER::markLightToggle() {
  // One flag drives all ten buttons, which keeps them in step. Each timeout flips it, so at 400 ms
  // a full on and off cycle takes 800 ms.
  markLight = !markLight;
  setAllLights(markLight);
}

void RoomER::markChanged(int m) {
  CPositionMarkButton* button = markButton(m + 1);
  if (!button || !m_view) return;
  // Cleared first because the loop only adds points; a mark with no points leaves the button
  // empty.
  button->clearMark();
  for (int k = 0; k < m_view->getMarkCount(m); ++k)
    button->setMark(m_view->getMarkLR(m, k), m_view->getMarkFR(m, k));
}

void RoomER::markToggled(int n, bool on) {
  CPositionMarkButton* button = markButton(n);
  if (!button || !m_view) return;
  const int m = n - 1;
  // Here the new state is ignored: clicking a button that was on would switch it off, so it is set
  // on again after the store. m_store needs no test, since storeMode() is false without it.
  if (storeMode()) {
    m_view->setMark(m);
    button->setOn(true);
    m_store->setOn(false);
    return;
  }
  // The highlight wins while the pointer is over the button. The on or off state is applied when
  // the pointer leaves, through markEntered.
  if (button->isMouseOver())
    m_view->highlightMark(m);
  else if (on)
    m_view->lightsOnMark(m);
  else
    m_view->lightsOffMark(m);
}

void RoomER::markEntered(int n, bool entered) {
  CPositionMarkButton* button = markButton(n);
  if (!button || !m_view || storeMode()) return;
  const int m = n - 1;
  if (entered)
    m_view->highlightMark(m);
  else if (button->isOn())
    m_view->lightsOnMark(m);
  else
    m_view->lightsOffMark(m);
}

#define RMER_MARK_SLOTS(n)                      \
  void RoomER::mark##n##Toggled(bool on) {      \
    markToggled(n, on);                         \
  }                                             \
  void RoomER::mark##n##Entered(bool entered) { \
    markEntered(n, entered);                    \
  }
// The number becomes part of the slot name, so it must be a plain literal with a matching pair
// declared in the header.
RMER_MARK_SLOTS(1)
RMER_MARK_SLOTS(2)
RMER_MARK_SLOTS(3)
RMER_MARK_SLOTS(4)
RMER_MARK_SLOTS(5)
RMER_MARK_SLOTS(6)
RMER_MARK_SLOTS(7)
RMER_MARK_SLOTS(8)
RMER_MARK_SLOTS(9)
RMER_MARK_SLOTS(10)
#undef RMER_MARK_SLOTS
