// The session document as read from a stream, before anything of it is applied: a document is
// read whole and checked first, so that a damaged or foreign one changes nothing.
//
//   header    "Version;1.00;Console;Sorvik"
//   UI        spare value 1, spare value 2, preferences, effect unit, current channel, windows
//   console   label "Sorvik - Binary Data", the record container as a byte block
//   arrays    plug-in effect card data, spare array 1, spare array 2
#pragma once

#include <memapi/system_preferences.h>

#include <QByteArray>
#include <QString>
#include <QVariant>

namespace memapi {

inline constexpr char kSessionHeaderPrefix[] = "Version;1.00;Console;";
inline constexpr float kSessionVersion = 1.0f;
inline constexpr char kConsoleDataLabel[] = "Sorvik - Binary Data";
// The file id of every record container the module writes.
inline constexpr quint16 kModuleFileId = 768;

struct TUiSection {
  QVariant spare1;
  QVariant spare2;
  TSystemPreferences::TStoredValues preferences;
  qint32 effectUnit = 0;
  qint32 channel = 0;
  QByteArray windowRecords;  // as the UI state streams them, ended by the terminator
};

struct TSessionParts {
  QVariant header;
  TUiSection ui;
  QByteArray consoleData;  // the record container
  QByteArray effectCard;
  QByteArray spareArray1;
  QByteArray spareArray2;
};

}  // namespace memapi
