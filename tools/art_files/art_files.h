#pragma once

#include <initializer_list>

#include <QByteArray>
#include <QDir>
#include <QImage>
#include <QString>

// For a tool run as "<tool> <resource folder>": the folder, with the
// subfolders the tool writes into made in it. 0 when it is ready, else the
// exit status after saying why on stderr: 2 for a wrong command line, 1 when
// a folder cannot be made.
int PrepareResourceFolder(int argc, char* argv[], std::initializer_list<const char*> subfolders, QDir& res);

// Each writes through a save file, so a failed run leaves the committed file
// as it was, and says on stderr what failed.
bool SaveBytes(const QString& path, const QByteArray& bytes);
bool SaveBitmap(const QString& path, const QImage& image);
bool SavePng(const QString& path, const QImage& image);
// Baseline JPEG at the given quality (0 to 100).
bool SaveJpeg(const QString& path, const QImage& image, int quality);
