// The effect controls as classes of a form table.
#include <effectcontrols/editor_form.h>

#include <effectcontrols/button_group.h>
#include <effectcontrols/combo_box_images.h>
#include <effectcontrols/dial_high_precision.h>
#include <effectcontrols/dial_switch.h>
#include <effectcontrols/edit_digit.h>
#include <effectcontrols/edit_pan.h>
#include <effectcontrols/edit_slider.h>
#include <effectcontrols/fader_images.h>
#include <effectcontrols/fader_tune.h>
#include <effectcontrols/indicator.h>
#include <effectcontrols/on_off_button_images.h>
#include <effectcontrols/radio_button_images.h>
#include <effectcontrols/show_digit.h>
#include <effectcontrols/surround_panel2.h>
#include <effectcontrols/toggle_control_images.h>

namespace effectcontrols {

namespace {

// T needs a constructor taking a parent and an object name. The lambda captures nothing, so it
// stays valid after this call returns, and the parent given to the new widget owns it. The name
// passed is the key the form's table uses.
template <typename T>
void add(widgets::FormBuilder& builder, const char* name) {
  builder.addClass(QLatin1String(name), [](QWidget* parent, const char* objectName) -> QWidget* {
    return new T(parent, objectName);
  });
}

}  // namespace

// Has to run before the builder's build(), which can only create classes it knows. The form's
// constructor calls it ahead of the spec's own addClasses. The strings are independent of the C++
// names: renaming a class here leaves the tables working, while changing a string breaks the rows
// that use it.
void addEffectControlClasses(widgets::FormBuilder& builder) {
  add<CDialHighPrecision>(builder, "CDialHighPrecision");
  add<CDialSwitch>(builder, "CDialSwitch");
  add<CIndicator>(builder, "CIndicator");
  add<CShowDigit>(builder, "CShowDigit");
  add<CEditSlider>(builder, "CEditSlider");
  add<CEditDigit>(builder, "CEditDigit");
  add<CEditPan>(builder, "CEditPan");
  add<CFaderImages>(builder, "CFaderImages");
  add<CFaderTune>(builder, "CFaderTune");
  add<COnOffButtonImages>(builder, "COnOffButtonImages");
  add<CRadioButtonImages>(builder, "CRadioButtonImages");
  add<CButtonGroup>(builder, "CButtonGroup");
  add<CToggleControlImages>(builder, "CToggleControlImages");
  add<CComboBoxImages>(builder, "CComboBoxImages");
  add<CSurroundPanel2>(builder, "CSurroundPanel2");
}

}  // namespace effectcontrols
