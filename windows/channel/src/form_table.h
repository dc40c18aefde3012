// The widget tree of the selected-channel window as data (form_table.cpp) and the builder that
// makes widgets from it (form_builder.cpp).
#pragma once

#include <span>

namespace channel {

struct FormGeometry {
  int x, y, w, h;
};

struct FormRow {
  const char* name;
  const char* widgetClass;
  const char* parent;  // "" for the window itself
  FormGeometry geometry;
  const char* settings;
};

// Every widget of the window, in creation order.
std::span<const FormRow> formRows();

}  // namespace channel
