// The channel strip's form as data: its widget tree (one row per widget, in creation order), the
// connections its constructor makes, and the images, texts and named addresses languageChange
// gives its widgets. The rows are read by the widget library's form builder
// (<widgets/form_builder.h>), which reports what it does not understand.
#pragma once

#include "form_tables.h"

#include <widgets/form_builder.h>

#include <span>

namespace mixer {

// Every widget of a strip, in creation order; parent "" is the strip itself.
std::span<const widgets::FormRow> stripFormRows();

// The connections of the constructor.
std::span<const FormLink> stripFormLinks();

// What languageChange gives each widget.
std::span<const FormBinding> stripFormBindings();

// The sections of the strip, top to bottom, and the stem of each one's image list
// (Input<stem>.png … StIn<stem>.png); null for the sections that keep their one picture.
struct FormSection {
  const char* name;
  const char* imageStem;
};
std::span<const FormSection> stripSections();

// The image list of a section stem: input, bus, AUX, remote, remote, stereo input.
const char* sectionImageOrder();

}  // namespace mixer
