// The widget tree of the selected-channel window as data (form_table.cpp), in the rows the
// widget library's form builder makes widgets from (<widgets/form_builder.h>).
#pragma once

#include <widgets/form_builder.h>

#include <span>

namespace channel {

using widgets::FormGeometry;
using widgets::FormRow;

// Every widget of the window, in creation order.
std::span<const FormRow> formRows();

}  // namespace channel
