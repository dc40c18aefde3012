#pragma once

#include <QStringList>

#include <imagepack/imagepack_export.h>

namespace imagepack {

// The font families the module's forms name ("Meridane Dot Font 1", "Meridane Dot Font 3",
// "Meridane Big Font") resolve through this library to fonts installed on the machine: a
// dot-matrix face for the two dot fonts and a seven-segment face for the big display font.
// registerConsoleFonts() loads the installed font files into the application and maps each form
// family onto them; it needs the GUI application object, may be called more than once, and
// answers how many of the families resolve to their intended face (the others fall back to the
// default sans face). CImageServer's constructor calls it when the GUI application exists.
IMAGEPACK_EXPORT int registerConsoleFonts();

// The form families, in the order above.
IMAGEPACK_EXPORT QStringList consoleFontFamilies();

// The installed family that form family resolves to after registration (empty when unknown).
IMAGEPACK_EXPORT QString consoleFontFace(const QString& form_family);

}  // namespace imagepack
