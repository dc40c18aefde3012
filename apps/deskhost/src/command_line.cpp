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
  parser.addOption(help);
  parser.addOption(document);
  parser.addOption(offline);
  parser.addPositionalArgument(QStringLiteral("file"),
                               QObject::tr("A host document to open, as --document does."),
                               QStringLiteral("[file]"));

  CommandLine line;
  // The usage names the program by its file name (without an application object the parser
  // itself has no name for it).
  const QString program = QFileInfo(arguments.value(0, QStringLiteral("deskhost"))).fileName();
  const QString text = parser.helpText();
  const qsizetype options = text.indexOf(QLatin1String(" [options]"));
  line.usage = options < 0 ? text : QStringLiteral("Usage: ") + program + text.mid(options);
  if (!parser.parse(arguments)) {
    line.error = parser.errorText();
    return line;
  }
  line.help = parser.isSet(help);
  line.offline = parser.isSet(offline);
  const QStringList positional = parser.positionalArguments();
  if (positional.size() > 1 || (!positional.isEmpty() && parser.isSet(document))) {
    line.error = QObject::tr("Give one document to open.");
    return line;
  }
  line.document = positional.isEmpty() ? parser.value(document) : positional.first();
  return line;
}

}  // namespace deskhost
