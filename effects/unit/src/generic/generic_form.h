// The generic effect editor's form as data: its widget rows (<widgets/form_builder.h>), the named
// addresses its languageChange gives the controls, and the connections its constructor makes.
#pragma once

#include <widgets/form_builder.h>

#include <QRect>

#include <span>

namespace generic {

// The window's designed size, its background and its font.
inline constexpr int kFormWidth = 802;
inline constexpr int kFormHeight = 452;
inline constexpr char kFormBackground[] = "15000_EE_0.png";
inline constexpr char kPathPrefix[] = "images/";
inline constexpr char kFormFont[] = "Meridane Dot Font 1";
inline constexpr int kFormFontSize = 8;

// The dial groups: 32, in two banks of four rows of four.
inline constexpr int kDialGroups = 32;
inline constexpr int kGroupsPerBank = 16;
// The place of dial group n (1-32) in its bank.
QRect dialGroupGeometry(int n);

// Every widget of the window, in creation order: each top-level panel followed by its children.
std::span<const widgets::FormRow> formRows();
// The rows of class QButtonGroup: frames whose buttons the window puts in a toolkit button group.
inline constexpr const char* kButtonGroups[] = {"radioButtonGroup", "radioButtonGroupHalvern",
                                                "GR_51", "radioInOutMeterGroup", "PellixTypeGroup",
                                                "FRotButtonGroup"};

// A control and the named address languageChange gives it (empty: none).
struct FormBinding {
  const char* widget;
  const char* address;
};
std::span<const FormBinding> formBindings();

// One connection of the constructor: a sender's signal to a receiver's slot, or a signal of the
// window itself (sender empty) or a slot of it (receiver empty).
struct FormLink {
  const char* sender;
  const char* signal;
  const char* receiver;
  const char* slot;
};
// The form's own connections; each dial group's dial shows its value in the group's value label
// besides (the window connects those by the groups' names).
std::span<const FormLink> formLinks();

}  // namespace generic
