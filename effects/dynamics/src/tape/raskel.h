// Raskel: the tape-deck effect's editor (effect type 0x39). A record side (deck type, record
// level, high and bias) and a reproduce side (deck type, reproduce level, high and low), each side
// drawn in the look of its deck type (its picture, knob skins and text colour); the record
// switch, two pairs of meters whose level meters read the record or the reproduce levels, the VU
// adjust knob that takes the lower meters' place while VU adjust is on, and the tape strip whose
// animation follows the tape kind and plays at full or half speed with the tape speed switch.
// GUI thread; effectChanged() may be called on any thread.
#pragma once

#include <effectcontrols/editor_form.h>

class Raskel : public effectcontrols::TEffectEditorForm {
  Q_OBJECT

 public:
  static constexpr int kOwnEffectType = 0x39;
  static const effectcontrols::TEditorFormSpec& formSpec();
  // The text colours of the deck types: red for the first two, white for the others.
  static constexpr QRgb kRedText = 0xFFFF0000;
  static constexpr QRgb kWhiteText = 0xFFFFFFFF;

  explicit Raskel(QWidget* parent = nullptr, const char* name = nullptr, Qt::WindowFlags flags = {});

  // Takes the record state of the unit and the tape speed after the pattern's steps.
  void postInitialize(TMemAPIBasic& memAPI) override;
  virtual bool playbackSpeed() const;

  bool recordMode() const { return m_recordMode; }
  bool vuAdjustMode() const { return m_vuAdjustMode; }
  int leftDeckType() const { return m_leftDeckType; }
  int rightDeckType() const { return m_rightDeckType; }

 public Q_SLOTS:
  // The pattern's effect change, then the VU adjust mode's view again while shown normally.
  void effectChanged() override;
  virtual bool setCurrentImage(int deck);
  virtual void setLeftImage(int deck);
  virtual void setRightImage(int deck);
  virtual void handleRecord(bool on);
  virtual void doVUChange();
  virtual void updateVUControls();
  virtual void setLeftFontColor(int deck);
  virtual void setRightFontColor(int deck);
  // Mode 1 (recording) has the level meters read VU5/VU6, every other mode VU3/VU4.
  virtual void meterModeChange(int mode);
  virtual void setPlaybackSpeed(bool normal);

 Q_SIGNALS:
  void updateLeftView(int deck);
  void updateRightView(int deck);

 private:
  void colourLabels(std::initializer_list<const char*> labels, int deck);

  bool m_recordMode = false;
  bool m_vuAdjustMode = false;
  int m_leftDeckType = 1;
  int m_rightDeckType = 1;
};
