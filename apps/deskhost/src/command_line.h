// deskhost's command line: its options, read before the application object exists (so that
// --help needs no display), and the usage text, which names the program.
//
// Threads: any.
#pragma once

#include <QString>
#include <QStringList>

#include <console/console_link.h>

namespace deskhost {

// The fastest cable --console-speed may ask for (a factor of 10,000).
constexpr double kMaxConsoleSpeed = 10000;

struct CommandLine {
  bool help = false;     // --help: print usage and stop
  bool offline = false;  // --offline: no MIDI port at all
  QString document;      // --document FILE, or FILE alone: a host document to open
  // --console-speed FACTOR: the simulated console's cable at FACTOR times the MIDI wire rate
  // (bytes per second); the MIDI wire rate by default.
  unsigned consoleBytesPerSecond = console::CConsoleLink::kMidiBytesPerSecond;
  QString error;         // what is wrong with the command line; empty when nothing
  QString usage;         // the usage text, naming the program
};

// Reads the arguments (the program's path first).
CommandLine parseCommandLine(const QStringList& arguments);

}  // namespace deskhost
