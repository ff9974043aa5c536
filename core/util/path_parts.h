#pragma once

#include <QString>

// Paths are split and joined as plain text: the directory part keeps its
// trailing separator, so directory + name is always a valid path.

// Everything up to and including the last separator; empty when there is none.
QString DirectoryPart(const QString& path);

// Everything after the last separator; the whole path when there is none.
QString FileNamePart(const QString& path);

// The directory with a trailing separator, added when missing (also to an
// empty text, which then names the root).
QString WithTrailingSeparator(const QString& directory);

// True for a plain file name: not empty, not "." or "..", no separator. Names
// read from files are checked with it before they are joined to a directory.
bool IsBareFileName(const QString& name);
