/*
 * Turns the argument list into one CommandLine value with a parser that lives for this one call.
 * The usage text is built before parsing, so it is filled in on every return, errors included.
 * Reading stops at the first problem with error set, and the fields not yet reached keep their
 * defaults. Nothing is printed here and the process is not ended: that is left to the caller,
 * which looks at error before help.
 */
#include "command_line.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QObject>

namespace deskhost {

CommandLine parseCommandLine(const QStringList& arguments) {
  QCommandLineParser parser;
  parser.setApplicationDescription(
      QObject::tr("Shows the deskedit editor, connected to the built-in simulated console or to "
                  "a MIDI port."));
  const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")},
                                QObject::tr("Shows these options."));
  const QCommandLineOption document(
      QStringLiteral("document"),
      QObject::tr("Opens the host document <file> (saved with Host > Save Host Document)."),
      QObject::tr("file"));
  const QCommandLineOption offline(QStringLiteral("offline"),
                                   QObject::tr("Opens no MIDI port, not even the simulated "
                                               "console's."));
  const QCommandLineOption consoleSpeed(
      QStringLiteral("console-speed"),
      QObject::tr("Runs the simulated console's cable <factor> times as fast as a MIDI cable "
                  "(1, the MIDI wire rate, by default)."),
      QObject::tr("factor"));
  parser.addOption(help);
  parser.addOption(document);
  parser.addOption(offline);
  parser.addOption(consoleSpeed);
  parser.addPositionalArgument(QStringLiteral("file"),
                               QObject::tr("A host document to open, as --document does."),
                               QStringLiteral("[file]"));

  CommandLine line;
  // The usage names the program by its file name (without an application object the parser
  // itself has no name for it).
  const QString program = QFileInfo(arguments.value(0, QStringLiteral("deskhost"))).fileName();
  const QString text = parser.helpText();
  const qsizetype options = text.indexOf(QLatin1String(" [options]"));
  // Keeps the parser's text from the marker on and puts the program's name before it; without the
  // marker the text is used as it is.
  line.usage = options < 0 ? text : QStringLiteral("Usage: ") + program + text.mid(options);
  if (!parser.parse(arguments)) {
    line.error = parser.errorText();
    return line;
  }
  line.help = parser.isSet(help);
  line.offline = parser.isSet(offline);
  const QStringList positional = parser.positionalArguments();
  // A second file, or a file beside --document, is an error, so that neither wins silently.
  if (positional.size() > 1 || (!positional.isEmpty() && parser.isSet(document))) {
    line.error = QObject::tr("Give one document to open.");
    return line;
  }
  line.document = positional.isEmpty() ? parser.value(document) : positional.first();
  if (parser.isSet(consoleSpeed)) {
    bool number = false;
    const double factor = parser.value(consoleSpeed).toDouble(&number);
    // At least one byte a second, at most the fastest factor.
    constexpr double kMidi = console::CConsoleLink::kMidiBytesPerSecond;
    if (!number || !(factor * kMidi >= 1) || factor > kMaxConsoleSpeed) {
      line.error = QObject::tr("The console speed must be a number above 0 and at most %1.")
                       .arg(kMaxConsoleSpeed);
      return line;
    }
    // Adding 0.5 before the truncating cast rounds to the nearest byte: 2.6 gives 3. The check
    // above keeps the result at 1 or more, as 0 would mean no limit to the host object.
    line.consoleBytesPerSecond = static_cast<unsigned>(factor * kMidi + 0.5);
  }
  return line;
}

}  // namespace deskhost
