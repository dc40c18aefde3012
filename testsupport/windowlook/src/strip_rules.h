// The strip rules of the widget classes: the built-in rules of the widget library's classes and
// those set with setStripRule.
#pragma once

#include <windowlook/window_look.h>

namespace windowlook {

// The rule of the widget's class, or of its nearest base class with one; defaultLooks else.
const StripRule& lookRuleOf(const QWidget& w);

}  // namespace windowlook
