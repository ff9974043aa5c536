/*
 * Works out why a picture failed to load and words the failures for the user. Each failure becomes
 * one line of path, kind and optional detail, and the message puts a heading above those lines.
 */
#include "core/clip/picture_load_failure.h"

#include <QCoreApplication>
#include <QFileInfo>

#include "core/imaging/picture_limits.h"

namespace {

QString KindText(PictureLoadFailure::Kind kind)
{
    // Without a default case, compilers can warn when a new kind has no text here.
    switch (kind) {
        case PictureLoadFailure::Kind::Missing:
            return QCoreApplication::translate("PictureLoadFailure", "missing");
        case PictureLoadFailure::Kind::NotReadable:
            return QCoreApplication::translate("PictureLoadFailure", "not readable");
        case PictureLoadFailure::Kind::TooLarge:
            return QCoreApplication::translate("PictureLoadFailure", "too large");
        case PictureLoadFailure::Kind::NotAPicture:
            return QCoreApplication::translate("PictureLoadFailure", "not a picture");
        case PictureLoadFailure::Kind::OutsideFolder:
            return QCoreApplication::translate("PictureLoadFailure", "refused");
    }
    return QString();
}

}  // namespace

QString PictureLoadFailureLine(const PictureLoadFailure& failure)
{
    // A missing file gives "/work/a.jpg: missing"; the dash appears only when there is a detail to
    // follow it.
    QString line = failure.path + QStringLiteral(": ") + KindText(failure.kind);
    if (!failure.detail.isEmpty())
        line += QStringLiteral(" — ") + failure.detail;
    return line;
}

PictureLoadFailure::Kind ClassifyPictureFailure(const QString& path, const QString& reason)
{
    // The order matters: the file's own state is checked before the reason, so a file that has
    // vanished counts as missing whatever the reader said. OutsideFolder is not found here; it has
    // to be set by whoever refuses the name.
    const QFileInfo info(path);
    if (!info.exists())
        return PictureLoadFailure::Kind::Missing;
    if (!info.isFile() || !info.isReadable())
        return PictureLoadFailure::Kind::NotReadable;
    if (IsSizeRefusal(reason))
        return PictureLoadFailure::Kind::TooLarge;
    return PictureLoadFailure::Kind::NotAPicture;
}

QString PictureLoadFailuresMessage(const std::vector<PictureLoadFailure>& failures)
{
    if (failures.empty())
        return QString();
    QString message =
        failures.size() == 1
            ? QCoreApplication::translate("PictureLoadFailure", "Incorrect or unknown file format of file: ")
            : QCoreApplication::translate("PictureLoadFailure",
                                          "%1 pictures of the clip could not be loaded; it opened without them:")
                  .arg(failures.size());
    // The lines are appended after the count was filled in, so a "%1" in a file name stays as it
    // is.
    for (const PictureLoadFailure& failure : failures)
        message += u'\n' + PictureLoadFailureLine(failure);
    return message;
}
