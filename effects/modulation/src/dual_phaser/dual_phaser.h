// The dual phaser's editor (effect type 0x43): two phaser stages A and B swept by two LFOs, in a
// fixed 530 x 210 window captioned "Dual Phaser". It is the effect editor form and nothing more
// (<effectcontrols/editor_form.h>): its form table, its bindings to the unit's parameters 1-13,
// its six knobs with their indicators and their lookup functions (phaser_tables.h).
// GUI thread; effectChanged() may be called on any thread.
#pragma once

#include <effectcontrols/editor_form.h>

class DualPhaser : public effectcontrols::TEffectEditorForm {
  Q_OBJECT

 public:
  static constexpr int kOwnEffectType = 0x43;
  static const effectcontrols::TEditorFormSpec& formSpec();

  explicit DualPhaser(QWidget* parent = nullptr, const char* name = nullptr,
                      Qt::WindowFlags flags = {});
  ~DualPhaser() override;
};
