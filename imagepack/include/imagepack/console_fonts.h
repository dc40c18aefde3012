#pragma once

#include <QStringList>

#include <imagepack/imagepack_export.h>

namespace imagepack {

// The font families the module's forms name resolve through this library: "Meridane Dot Font 1"
// and "Meridane Dot Font 3" are the library's own bitmap dot font (drawn at build time from
// data/dot_font.txt, one size whose line is 9 pixels: 7 above the baseline, 2 below, at any
// point size a form asks for), registered under those very names; "Meridane Big Font" maps onto
// the installed seven-segment face. registerConsoleFonts() registers them with the application;
// it needs the GUI application object, may be called more than once, and answers how many of
// the families resolve to their intended face (the others fall back to the default sans face).
// CImageServer's constructor calls it when the GUI application exists.
IMAGEPACK_EXPORT int registerConsoleFonts();

// The form families: the dot fonts, then the big display font.
IMAGEPACK_EXPORT QStringList consoleFontFamilies();

// The installed family that form family resolves to after registration (empty when unknown).
IMAGEPACK_EXPORT QString consoleFontFace(const QString& form_family);

}  // namespace imagepack
