#pragma once

#include <QHash>
#include <QList>
#include <QString>

// One line of the expanded manifest: what the generator must draw under one name.
struct ImageSpec {
  QString name;
  int width = 0;
  int height = 0;
  int depth = 32;
  int colors = 0;
  bool alpha = false;
  int frames = 1;
  char layout = '-';  // 'v' frames stacked top to bottom, 'h' side by side, '-' one frame
  int frameWidth = 0;
  int frameHeight = 0;
  QString kind;
  QHash<QString, QString> options;
  QString state;  // off, on, down, track, dis, or empty (then read from the name)

  QString option(const QString& key, const QString& fallback = {}) const {
    return options.value(key, fallback);
  }
  bool has(const QString& key) const { return options.contains(key); }
};

// Reads the expanded manifest (tab-separated, one header line); false with a message on error.
bool readImageSpecs(const QString& path, QList<ImageSpec>* specs, QString* error);
