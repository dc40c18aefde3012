#pragma once

#include <QHash>
#include <QImage>
#include <QString>
#include <QStringList>

// How an image's frames lie, from the expanded manifest: frame count and direction.
struct FrameLayout {
  int frames = 1;
  char layout = '-';  // 'v' stacked, 'h' side by side
};

// Reads the frame layout of every image from the expanded manifest (empty when unreadable).
QHash<QString, FrameLayout> readFrameLayouts(const QString& tsv_path);

// A sheet of the named images in a grid, each scaled into its cell with its name below; strips
// show up to eight of their frames side by side. Images that the library does not serve are
// drawn as a red cross.
QImage makeContactSheet(const QStringList& names, const QHash<QString, FrameLayout>& layouts,
                        int columns);
