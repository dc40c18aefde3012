// The bindings of the selected-channel window's widgets as data (form_bindings.cpp), beside its
// widget tree (form_table.h) and its connections (form_connections.h); the form builder applies
// them (FormBuilder::bind) and reports every row it cannot.
#pragma once

#include <widgets/form_builder.h>

#include <span>
#include <vector>

namespace channel {

// Every binding of the window, in the order they are applied.
const std::vector<widgets::FormBinding>& formBindings();
std::span<const widgets::FormProperty> formProperties();

}  // namespace channel
