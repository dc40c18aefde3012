// The number texts of the indicators: a form's printf-style format applied to one number.
//
// The format receives exactly one double. Its first floating-point conversion (flags, a width
// and a precision of at most two digits each, then f, F, e, E, g or G) takes the number; every
// other character is text, "%%" is one "%", and a "%" that starts no such conversion (a unit
// such as "%" after the number, a second conversion, "%s", "%n") is shown as it stands. A format
// without a conversion is shown as text alone. Plain C++, no Qt.
#pragma once

#include <string>
#include <string_view>

namespace effectcontrols {

std::string formatNumber(std::string_view format, double value);

}  // namespace effectcontrols
