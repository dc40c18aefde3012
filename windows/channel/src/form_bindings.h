// The bindings of the selected-channel window's widgets as data (form_bindings.cpp), beside its
// widget tree (form_table.h) and its connections (form_connections.h); the form builder applies
// them (FormBuilder::bind) and reports every row it cannot.
#pragma once

#include <QString>

#include <span>
#include <vector>

namespace channel {

struct FormBinding {
  QString control;
  QString address;     // the named address; null: none set (empty: an empty address)
  QString images;      // a dial's or state display's image list, under images/
  QString text;        // a caption, translated
  QString labels;      // a pop-up's labels, translated; null: none set
  QString altAddress;  // a dial's companion on/off address
};

// One property of a widget set from its text (the composite router's image lists).
struct FormProperty {
  const char* control;
  const char* property;
  const char* value;
};

// Every binding of the window, in the order they are applied.
const std::vector<FormBinding>& formBindings();
std::span<const FormProperty> formProperties();

}  // namespace channel
