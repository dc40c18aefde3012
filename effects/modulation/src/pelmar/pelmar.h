// The single phaser's editor (effect type 0x41): a mode selector, a speed knob and a foot switch
// on the bypass, in a fixed 200 x 250 window captioned "Pelmar". It is the effect editor form and
// nothing more (<effectcontrols/editor_form.h>); its mode indicator shows the selected mode as a
// picture, its speed indicator the speed text (SpeedLookupFunc, phaser_tables.h) or the sync
// picture at 0.
// GUI thread; effectChanged() may be called on any thread.
#pragma once

#include <effectcontrols/editor_form.h>

class Pelmar : public effectcontrols::TEffectEditorForm {
  Q_OBJECT

 public:
  static constexpr int kOwnEffectType = 0x41;
  static const effectcontrols::TEditorFormSpec& formSpec();

  explicit Pelmar(QWidget* parent = nullptr, const char* name = nullptr,
                  Qt::WindowFlags flags = {});
  ~Pelmar() override;
};
