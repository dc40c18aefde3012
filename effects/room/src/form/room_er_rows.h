// The room editor's form tables (room_er_rows.cpp): the widget rows in creation order, the named
// addresses of the bound controls, the refer lists of the automation's fields and keys, and the
// captions drawn on the backdrop.
#pragma once

#include <effectcontrols/editor_form.h>

#include <widgets/form_builder.h>

#include <span>

namespace room {

// A widget that stands for several parameters (no address of its own) and their list.
struct TReferList {
  const char* widget;
  const char* list;
};

std::span<const widgets::FormRow> roomFormRows();
std::span<const effectcontrols::TFormAddress> roomFormAddresses();
std::span<const TReferList> roomReferLists();
std::span<const effectcontrols::TFormCaption> roomFormCaptions();

}  // namespace room
