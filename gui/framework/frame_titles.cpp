#include "gui/framework/frame_titles.h"

#include <QCoreApplication>

namespace {

const QString kModifiedMark = QStringLiteral("[*]");

// A literal "[*]" in a clip's name must not turn into the modified mark.
QString EscapeTitle(QString title)
{
    return title.replace(kModifiedMark, kModifiedMark + kModifiedMark);
}

}  // namespace

QString ChildFrameTitle(const QString& documentTitle, qsizetype nFrame, qsizetype nFrames)
{
    // Pieces are joined, never passed through arg() one after the other: a
    // clip's name may itself hold "%1".
    QString title =
        EscapeTitle(documentTitle.isEmpty() ? QCoreApplication::translate("FrameTitles", "Untitled") : documentTitle);
    if (nFrames > 1)
        title += u':' + QString::number(nFrame + 1);
    return title + kModifiedMark;
}

QString MainFrameTitle(const QString& baseTitle, const QString& activeChildTitle, bool bChildMaximised)
{
    if (activeChildTitle.isEmpty())
        return baseTitle;
    if (bChildMaximised)
        return baseTitle + QStringLiteral(" - [") + activeChildTitle + u']';
    return baseTitle + QStringLiteral(" - ") + activeChildTitle;
}
