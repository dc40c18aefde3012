/*
 * Loads the tab-separated image list at IMAGEPACK_IMAGES_TSV into plain records, finding each
 * value by its column's name in the header line, so the order of columns is free.
 */
#pragma once

#include <QFile>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTextStream>

// One image as the expanded manifest declares it.
struct DeclaredImage {
  QString name;
  int width = 0;
  int height = 0;
  int depth = 0;
  int colors = 0;
  bool alpha = false;
};

// The expanded manifest written by the build (IMAGEPACK_IMAGES_TSV).
inline QList<DeclaredImage> declaredImages() {
  QList<DeclaredImage> out;
  QFile file(QStringLiteral(IMAGEPACK_IMAGES_TSV));
  // An unreadable file gives an empty list and no error, so a caller looping over it should first
  // check that it is not empty.
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return out;
  QTextStream in(&file);
  const QStringList header = in.readLine().split(QLatin1Char('\t'));
  const auto col = [&header](const char* n) { return header.indexOf(QLatin1String(n)); };
  while (!in.atEnd()) {
    const QStringList f = in.readLine().split(QLatin1Char('\t'));
    // Skips blank or uneven rows, which keeps the column indexes below within the row.
    if (f.size() != header.size()) continue;
    DeclaredImage d;
    d.name = f[col("name")];
    d.width = f[col("width")].toInt();
    d.height = f[col("height")].toInt();
    d.depth = f[col("depth")].toInt();
    d.colors = f[col("colors")].toInt();
    d.alpha = f[col("alpha")] == QLatin1String("1");
    out.append(d);
  }
  return out;
}
