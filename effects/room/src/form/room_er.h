// RoomER: the room early-reflection effect's editor (effect type 0x3E, window 30), a fixed
// 867 x 387 window captioned "RoomER". On the effect editor form (<effectcontrols/editor_form.h>)
// it places the position view (source, listener, trajectory and room, dragged in place), the
// wall character graph, the ten position-mark buttons with their store key, the room's scale,
// aspect, air absorption, direction and directivity controls, the divergence panel and the
// trajectory's time-code automation (room_automation.h, whose slots the form's fields reach).
//
// postInitialize, after the form pattern's own: the automation (surround mode and the 24 bus
// assignments, the time-code follower, the capture keys, the positions and times with their
// notifiers), then the mark buttons filled from the module's mark store.
//
// Mark slots: the store key's store mode makes all ten buttons blink together (kMarkBlinkMs,
// shortened by tests through setMarkBlinkMs); picking a button then stores the view's selection
// into its mark, switches it on and ends store mode. Outside store mode a button that is on shows
// its mark in the view, one that is off hides it, and the one under the pointer highlights it;
// in store mode hovering does nothing. A mark changed by any room editor refreshes its button.
// GUI thread; effectChanged() may be called on any thread.
#pragma once

#include <effectcontrols/editor_form.h>

#include <array>

class CPositionMarkButton;
class CRoomERPositionView;
class CWallCharacterGraph;
class COnOffButtonImages;
class QTimer;

namespace room {
class CRoomERAutomation;
}

class RoomER : public effectcontrols::TEffectEditorForm {
  Q_OBJECT

 public:
  static constexpr int kOwnEffectType = 0x3E;
  static constexpr int kMarkButtons = 10;
  static constexpr int kMarkBlinkMs = 400;
  static const effectcontrols::TEditorFormSpec& formSpec();
  // The blink period of the store mode from the next start on; 0 or below restores kMarkBlinkMs.
  static void setMarkBlinkMs(int ms);
  static int markBlinkMs();

  explicit RoomER(QWidget* parent = nullptr, const char* name = nullptr,
                  Qt::WindowFlags flags = {});
  ~RoomER() override;

  void postInitialize(TMemAPIBasic& memAPI) override;
  // 30, 25 or 24 by the time reference's frame setting; 30 without a memory API.
  int getTimeRefFrames() const;

  CRoomERPositionView* positionView() const { return m_view; }
  CWallCharacterGraph* wallGraph() const { return m_wall; }
  room::CRoomERAutomation* automation() const { return m_automation; }
  // Mark button n (1 .. 10); null for another n.
  CPositionMarkButton* markButton(int n) const;
  COnOffButtonImages* markStore() const { return m_store; }
  bool isMarkLight() const { return markLight; }
  const QTimer* blinkTimer() const { return markBlinkTimer; }

 public Q_SLOTS:
  void markBlinking(bool on);
  void markLightToggle();
  void mark1Toggled(bool on);
  void mark1Entered(bool entered);
  void mark2Toggled(bool on);
  void mark2Entered(bool entered);
  void mark3Toggled(bool on);
  void mark3Entered(bool entered);
  void mark4Toggled(bool on);
  void mark4Entered(bool entered);
  void mark5Toggled(bool on);
  void mark5Entered(bool entered);
  void mark6Toggled(bool on);
  void mark6Entered(bool entered);
  void mark7Toggled(bool on);
  void mark7Entered(bool entered);
  void mark8Toggled(bool on);
  void mark8Entered(bool entered);
  void mark9Toggled(bool on);
  void mark9Entered(bool entered);
  void mark10Toggled(bool on);
  void mark10Entered(bool entered);
  void markChanged(int m);

 protected Q_SLOTS:
  void languageChange() override;

 private:
  void init();
  void connectMarks();
  bool storeMode() const;
  // Button n (1 .. 10) toggled or entered.
  void markToggled(int n, bool on);
  void markEntered(int n, bool entered);
  void setAllLights(bool on);

  CRoomERPositionView* m_view = nullptr;
  CWallCharacterGraph* m_wall = nullptr;
  COnOffButtonImages* m_store = nullptr;
  std::array<CPositionMarkButton*, kMarkButtons> m_marks{};
  room::CRoomERAutomation* m_automation = nullptr;
  QTimer* markBlinkTimer = nullptr;
  bool markLight = false;
};
