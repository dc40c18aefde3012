/*
 * Exports the library's classes while it is built, imports them elsewhere.
 */
#pragma once

#include <QtCore/qglobal.h>

#if defined(GUISERVER_LIBRARY)
#define GUISERVER_EXPORT Q_DECL_EXPORT
#else
#define GUISERVER_EXPORT Q_DECL_IMPORT
#endif
