// The MIDI ports of the host as the system setup dialog lists them: the port object's ports of
// one direction turned into the host's port list, sorted by their keys as texts ("10;B" before
// "2;A"), so that the dialog fills its menus from it and maps a choice back to a port id.
//
// The caller owns what MIDIPorts fills: every entry's name and then the entry array are freed
// with free (safe_release1 does so and empties the list).
#pragma once

#include <platform/host_interfaces.h>

#include <QString>

class IMIDIPortAccessor;

class TMIDITransport {
 public:
  // Fills list with the output (output true) or input ports, the accessor's list of that flag:
  // entry cookie = the number in front of the key's first ';', id = the port's id, name = the
  // text behind that ';' (UTF-16, ended by 0). Nothing when list already has entries or accessor
  // is null.
  static void MIDIPorts(IMIDIPortAccessor* accessor, bool output, tagMPPORTDATA* list);
};

// A malloc'ed UTF-16 copy of s ended by 0; null when the allocation fails.
unsigned short* PrivateCreateOLEString(const QString& s);

// Frees every entry's name and the entries, and sets count and entries to 0.
void safe_release1(tagMPPORTDATA& list);
