// The GRENL160 compressor editors: GRENL160 (effect type 0x36, two channels in two panels on
// parameters 1-6 and 7-12, and a link on parameter 13 shown in both) and GRENL160s (effect type
// 0x37, one panel on parameters 1-6 with a gain-reduction meter and two level meters). Each panel
// has five labelled knobs, a knee switch that steps the knee 0 -> 1 -> 2 -> 0 and the knee's
// lamp; the dual form adds a link switch and a link lamp per panel, which follow parameter 13.
// GUI thread; effectChanged() may be called on any thread.
#pragma once

#include <effectcontrols/editor_form.h>

class GRENL160 : public effectcontrols::TEffectEditorForm {
  Q_OBJECT

 public:
  static constexpr int kOwnEffectType = 0x36;
  static const effectcontrols::TEditorFormSpec& formSpec();

  explicit GRENL160(QWidget* parent = nullptr, const char* name = nullptr, Qt::WindowFlags flags = {});

  // The meters bound once more after the pattern's steps.
  void postInitialize(TMemAPIBasic& memAPI) override;
  // What the two link lamps were last told to show.
  bool linkDisplay() const { return m_linkDisplay; }
  void updateLinkDisplay(bool on);

 protected Q_SLOTS:
  // Link switch 1 changed state: both lamps show its state.
  virtual void linkButtonPushed();

 private:
  bool m_linkDisplay = false;
};

class GRENL160s : public effectcontrols::TEffectEditorForm {
  Q_OBJECT

 public:
  static constexpr int kOwnEffectType = 0x37;
  static const effectcontrols::TEditorFormSpec& formSpec();

  explicit GRENL160s(QWidget* parent = nullptr, const char* name = nullptr, Qt::WindowFlags flags = {});

  void postInitialize(TMemAPIBasic& memAPI) override;
};
