/*
 * Turns a tab-separated table into ImageSpec values: the header line gives the column positions,
 * and each later line is checked against it, converted and appended. The first bad line ends the
 * reading with a message that names it. Rows appended before that stay in the list, so the result
 * must be looked at before the list is used.
 */
#include "manifest_entry.h"

#include <QFile>
#include <QStringList>
#include <QTextStream>

bool readImageSpecs(const QString& path, QList<ImageSpec>* specs, QString* error) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
    *error = QStringLiteral("cannot read %1").arg(path);
    return false;
  }
  QTextStream in(&file);
  in.setEncoding(QStringConverter::Utf8);
  const QStringList header = in.readLine().split(QLatin1Char('\t'));
  auto col = [&header](const char* name) { return header.indexOf(QLatin1String(name)); };
  const int cName = col("name"), cW = col("width"), cH = col("height"), cDepth = col("depth"),
            cColors = col("colors"), cAlpha = col("alpha"), cFrames = col("frames"),
            cLayout = col("layout"), cFw = col("frame_width"), cFh = col("frame_height"),
            cKind = col("kind"), cOptions = col("options"), cState = col("state");
  const QList<int> needed = {cName,   cW,  cH,  cDepth, cColors,  cAlpha, cFrames,
                             cLayout, cFw, cFh, cKind,  cOptions, cState};
  // Columns may stand in any order beside extra ones, but an absent name gives -1, which cannot
  // index a row. An empty file ends here too.
  if (needed.contains(-1)) {
    *error = QStringLiteral("%1: missing columns").arg(path);
    return false;
  }
  int line = 1;
  while (!in.atEnd()) {
    const QString text = in.readLine();
    ++line;
    if (text.isEmpty()) continue;
    const QStringList f = text.split(QLatin1Char('\t'));
    // Equal counts make every column index below valid. Empty fields are kept by split, so they
    // count.
    if (f.size() != header.size()) {
      *error = QStringLiteral("%1:%2: %3 fields, expected %4")
                   .arg(path)
                   .arg(line)
                   .arg(f.size())
                   .arg(header.size());
      return false;
    }
    ImageSpec s;
    s.name = f[cName];
    s.width = f[cW].toInt();
    s.height = f[cH].toInt();
    s.depth = f[cDepth].toInt();
    s.colors = f[cColors].toInt();
    s.alpha = f[cAlpha] == QLatin1String("1");
    s.frames = f[cFrames].toInt();
    s.layout = f[cLayout].isEmpty() ? '-' : f[cLayout].at(0).toLatin1();
    s.frameWidth = f[cFw].toInt();
    s.frameHeight = f[cFh].toInt();
    s.kind = f[cKind];
    // "key=0,5 solid" stores 0,5 under key and 1 under solid. Only the first equals sign splits,
    // and a repeated key replaces the earlier value.
    for (const QString& w : f[cOptions].split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
      const int eq = w.indexOf(QLatin1Char('='));
      if (eq < 0) {
        s.options.insert(w, QStringLiteral("1"));
      } else {
        s.options.insert(w.left(eq), w.mid(eq + 1));
      }
    }
    s.state = f[cState];
    // toInt gives 0 for text that is no number, so malformed sizes are caught here as well.
    if (s.width < 1 || s.height < 1 || s.frames < 1 || s.frameWidth < 1 || s.frameHeight < 1) {
      *error = QStringLiteral("%1:%2: %3 has no size").arg(path).arg(line).arg(s.name);
      return false;
    }
    specs->append(s);
  }
  return true;
}
