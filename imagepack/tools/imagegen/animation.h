// The module's animations (the tape strip of the tape deck editor), drawn as animated GIF files:
// the toolkit's movie reads GIF, and no other animated format with the plug-ins at hand.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>

// An animated GIF of frames of one size (looping forever, delayMs per frame), on one palette of
// at most 256 colours taken from the frames.
QByteArray encodeGif(const QList<QImage>& frames, int delayMs);

// Writes every animation into folder; false with a message on error.
bool writeAnimations(const QString& folder, QString* error);
