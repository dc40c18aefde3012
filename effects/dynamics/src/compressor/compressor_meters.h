// The meter positions of the compressor editors: each position stacks a VU meter, a gain-reduction
// meter and an unlit (off) meter in one place, and a mode chosen with four image radio buttons
// shows one of them. A VU mode readdresses the VU meter to its reading and binds it again; the GR
// meter keeps its binding; off shows the unlit picture. The mode is the button last applied and
// lives in the open form only. GUI thread.
#pragma once

#include <effectcontrols/editor_form.h>

#include <span>

class QAbstractButton;

namespace compressor {

// One place of a mode switch: its three stacked meters (object names) and the sources of the VU
// meter in the two VU readings.
struct TMeterPlace {
  const char* vu;
  const char* gr;
  const char* off;
  const char* vu10;
  const char* vu20;
};

// The four mode buttons of a switch and the places it drives.
struct TMeterSwitch {
  const char* vu10Button;
  const char* vu20Button;
  const char* grButton;
  const char* offButton;
  std::span<const TMeterPlace> places;
};

enum class MeterMode { VU10, VU20, GR, Off };

// The editor form of both compressor editors, with one or two mode switches.
class TCompressorForm : public effectcontrols::TEffectEditorForm {
  Q_OBJECT

 public:
  TCompressorForm(const effectcontrols::TEditorFormSpec& spec, std::span<const TMeterSwitch> switches,
                  QWidget* parent, const char* name, Qt::WindowFlags flags);

  // The mode button last applied by switch s (0 or 1); null for a switch the form has not.
  QAbstractButton* meterMode(int s) const;

  // The GR meters bound once more after the pattern's steps.
  void postInitialize(TMemAPIBasic& memAPI) override;

 public Q_SLOTS:
  // The pattern's effect change, then the current modes applied again while the form is shown
  // normally (the normal view shows every stacked meter).
  void effectChanged() override;

 protected:
  // The mode applied by switch s; a VU mode without a memory API changes nothing.
  void applyMode(int s, MeterMode mode);
  // Turns the GR buttons on and applies GR to every switch.
  void startInGainReduction();
  // Makes the four buttons of switch s one exclusive choice and connects each one's state changes to the slot of its mode (slots by signature,
  // "VU10MeterChanged()" …, per switch).
  void connectModeButtons(int s, const char* vu10Slot, const char* vu20Slot, const char* grSlot,
                          const char* offSlot);

 private:
  void reapply(int s);

  std::span<const TMeterSwitch> m_switches;
  QAbstractButton* m_mode[2] = {};
};

}  // namespace compressor
