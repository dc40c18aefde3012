// The vintage phaser's editor (effect type 0x42): speed, manual, depth, feedback and colour
// knobs, a mode switch, a stage selector and a foot switch on the bypass, in a fixed 330 x 250
// window captioned "Vintage Phaser". Beyond the effect editor form (<effectcontrols/editor_form.h>)
// its colour knob and the knob's indicator take the enabled or the disabled look as the mode and
// the stage say (IsEnableColorDial); the knob stays bound and works in either look. The look
// follows every change of the mode or the stage, the user's and the console's, and is brought in
// line once more at the end of postInitialize, so that a window opened on a unit whose mode and
// stage load as the form starts (switch off, stage 0) shows it too.
// GUI thread; effectChanged() may be called on any thread.
#pragma once

#include <effectcontrols/editor_form.h>

class VintagePhaser : public effectcontrols::TEffectEditorForm {
  Q_OBJECT

 public:
  static constexpr int kOwnEffectType = 0x42;
  static const effectcontrols::TEditorFormSpec& formSpec();
  // The pictures of the colour look, disabled then enabled: the knob's strip, the indicator's
  // background, the indicator's font.
  static constexpr const char* kColorLookImages[6] = {
      "vph_Vo_Color_dis.png", "vph_Vo_Color.png",  "vph_Fontback_dis.png",
      "vph_Fontback.png",     "vph_Font_dis.png", "vph_Font.png"};

  explicit VintagePhaser(QWidget* parent = nullptr, const char* name = nullptr,
                         Qt::WindowFlags flags = {});
  ~VintagePhaser() override;

  // The colour knob is in effect: mode on with stage 1 or 2, or mode off with stage 3.
  bool IsEnableColorDial() const;

  void postInitialize(TMemAPIBasic& memAPI) override;

 public Q_SLOTS:
  // Gives the colour knob and its indicator the enabled or the disabled look.
  virtual void ChageColorDialImage();
};
