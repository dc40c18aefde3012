// The dial's arithmetic is public (<widgets/dial_maths.h>): the effect editors' knobs share its
// tables and steps. This name stays for the sources that include it beside them.
#pragma once

#include <widgets/dial_maths.h>
