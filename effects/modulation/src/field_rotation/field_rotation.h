// The field rotation's editor (effect type 0x40), on the effect editor form
// (<effectcontrols/editor_form.h>): the speaker field with its handles (CFrotFieldScope) and the
// animated preview (CFrotPreview); the degree, radius, radius ratio and offset with their circle
// step keys, their key 1 and key 2 values, speeds and play-back modes; the degree step, distance,
// offset path, rotation mode and run mode; the surround section with the divergences and the
// link. A fixed 889 x 335 window captioned "Field Rotation".
//
// Beyond the form pattern:
// - the edit mode keys (Edit, Key 1, Key 2) rebind the radius, ratio and offset edits and their
//   circle keys to the current values or to one key's values (editKeyChangeSlot); the degree,
//   which has no keys, is then disabled and reads 0 (key 1) or 360 (key 2);
// - the circle keys step the value their edit is bound to: the degree by the degree step,
//   wrapping around the circle, the others by one within their ranges;
// - the surround picture, the scope's speakers and the visibility of the rear divergence and the
//   link follow the scene's surround mode and the buses the surround modes are assigned to
//   (surroundModeChanged).
// GUI thread; effectChanged() may be called on any thread.
#pragma once

#include <effectcontrols/editor_form.h>

class CFrotFieldScope;
class CFrotPreview;

class FieldRotation : public effectcontrols::TEffectEditorForm {
  Q_OBJECT

 public:
  static constexpr int kOwnEffectType = 0x40;
  static const effectcontrols::TEditorFormSpec& formSpec();
  // The text colour of the edits, and of the degree edit while the key modes disable it.
  static constexpr QRgb kEditTextColour = 0xFFAEC7FF;
  static constexpr QRgb kDisabledDegreeColour = 0xFF000000;

  explicit FieldRotation(QWidget* parent = nullptr, const char* name = nullptr,
                         Qt::WindowFlags flags = {});
  ~FieldRotation() override;

  void postInitialize(TMemAPIBasic& memAPI) override;
  CFrotFieldScope* fieldScope() const;
  CFrotPreview* preview() const;
  // The edit mode the keys select: 0 Edit, 1 Key 1, 2 Key 2 (-1 when none is on).
  int editMode() const;

 public Q_SLOTS:
  virtual void surroundModeChanged(int);
  virtual void radiusButtonSlot(int part);
  virtual void rratioButtonSlot(int part);
  virtual void degreeButtonSlot(int part);
  virtual void offsetButtonSlot(int part);
  virtual void stepEditValueChangeSlot(int);
  virtual void editKeyChangeSlot(int);

 private:
  void connectControls();
  void setUpControls();
  void setTabOrder();
  // Disconnects a control from the model, gives it a new named address and binds it to the unit
  // again.
  void rebind(const char* widgetName, const QString& address);
};
