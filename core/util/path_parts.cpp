/*
 * Splits and checks paths purely as text, without asking the file system; DirectoryPart and
 * FileNamePart of a path joined give it back.
 */
#include "core/util/path_parts.h"

namespace {
constexpr QChar kSeparator = u'/';
}

QString DirectoryPart(const QString& path)
{
    // Without a slash, -1 + 1 gives left(0), an empty folder.
    return path.left(path.lastIndexOf(kSeparator) + 1);
}

QString FileNamePart(const QString& path)
{
    return path.mid(path.lastIndexOf(kSeparator) + 1);
}

QString WithTrailingSeparator(const QString& directory)
{
    return directory.endsWith(kSeparator) ? directory : directory + kSeparator;
}

bool IsBareFileName(const QString& name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") && !name.contains(kSeparator)
           && !name.contains(QChar(0));
}
