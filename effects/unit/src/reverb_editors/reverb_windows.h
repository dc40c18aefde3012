// The three reverb editor windows: reverbEffect (the hall, effect type 58), reverbRoomEffect
// (the room, 59) and reverbPlateEffect (the plate, 60), each the shared window (reverb_editor.h)
// over its own form, with the slots the window commands and the unit's room-size notifier call
// by name; and the classes the memory API's window commands make of them (ReverbHallHelper,
// ReverbRoomHelper, ReverbPlateHelper), which keep the parameter panel's state in the session.
//
// Threads: GUI thread (see reverb_editor.h).
#pragma once

#include "reverb_editor.h"

#include <memapi/persist_private_data.h>

class reverbEffect : public ReverbEditorWindow {
  Q_OBJECT
 public:
  explicit reverbEffect(QWidget* parent = nullptr, const char* name = nullptr,
                        Qt::WindowFlags flags = {});

 public Q_SLOTS:
  // The set-up of construction once more.
  virtual void init() { ReverbEditorWindow::init(); }
  virtual void HallRSizeChanged(int) { reloadReverbTime(); }
  virtual void HallOpeningAutoZoom() { openingAutoZoom(); }
};

class reverbRoomEffect : public ReverbEditorWindow {
  Q_OBJECT
 public:
  explicit reverbRoomEffect(QWidget* parent = nullptr, const char* name = nullptr,
                            Qt::WindowFlags flags = {});

 public Q_SLOTS:
  void postInitialize(TMemAPIBasic& api) override { ReverbEditorWindow::postInitialize(api); }
  virtual void RoomRSizeChanged(int) { reloadReverbTime(); }
  virtual void RoomOpeningAutoZoom() { openingAutoZoom(); }
};

class reverbPlateEffect : public ReverbEditorWindow {
  Q_OBJECT
 public:
  explicit reverbPlateEffect(QWidget* parent = nullptr, const char* name = nullptr,
                             Qt::WindowFlags flags = {});

 public Q_SLOTS:
  void postInitialize(TMemAPIBasic& api) override { ReverbEditorWindow::postInitialize(api); }
  virtual void PlateRSizeChanged(int) { reloadReverbTime(); }
  virtual void PlateOpeningAutoZoom() { openingAutoZoom(); }
};

// ppd_save stores menuStatus() as an int; ppd_load gives the stored int to setMenuStatus. Both
// answer 0.
class ReverbHallHelper : public reverbEffect, public IPersistPrivateData {
  Q_OBJECT
 public:
  using reverbEffect::reverbEffect;
  int ppd_save(QVariant& value) override { return ppdSave(value); }
  int ppd_load(const QVariant& value) override { return ppdLoad(value); }
};

class ReverbRoomHelper : public reverbRoomEffect, public IPersistPrivateData {
  Q_OBJECT
 public:
  using reverbRoomEffect::reverbRoomEffect;
  int ppd_save(QVariant& value) override { return ppdSave(value); }
  int ppd_load(const QVariant& value) override { return ppdLoad(value); }
};

class ReverbPlateHelper : public reverbPlateEffect, public IPersistPrivateData {
  Q_OBJECT
 public:
  using reverbPlateEffect::reverbPlateEffect;
  int ppd_save(QVariant& value) override { return ppdSave(value); }
  int ppd_load(const QVariant& value) override { return ppdLoad(value); }
};

namespace reverbeditor {

// Registers the three window classes with the memory API's window commands (GUI thread).
void registerReverbEditors();

}  // namespace reverbeditor
