/*
 * Fills one folder with the files that the playback tests open: JPEGs of the test pictures, clips
 * saved through CTamselDoc, and pages built or altered afterwards. The constructor makes the
 * folder and the numbered pictures, and Publish saves a clip beside them. EditWebClipData,
 * WriteSharedPage and FlashVarsOf read a clip's page back, so they need that clip published first.
 * The object holds just the folder's path; the rest of the state is on disk.
 */
#include "tests/playback/playback_package.h"

#include <stdexcept>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageWriter>
#include <QPainter>
#include <QRegularExpression>
#include <QSaveFile>

#include "core/clip/tamsel_doc.h"
#include "tests/common/recording_clip_ui.h"

namespace {

// The constructor writes quadrants-1.jpg to quadrants-3.jpg but no missing.jpg, so number 0 names
// a picture that this class does not supply.
QString PictureFileName(int number)
{
    return number > 0 ? QStringLiteral("quadrants-%1.jpg").arg(number) : QStringLiteral("missing.jpg");
}

// Little-endian UTF-16: the mark FF FE, then each code unit with its low byte first, so "A"
// becomes 41 00. A character outside the basic plane goes out as its two surrogates.
QByteArray Utf16WithMark(const QString& text)
{
    QByteArray bytes("\xFF\xFE", 2);
    for (const QChar unit : text) {
        bytes.append(static_cast<char>(unit.unicode() & 0xFF));
        bytes.append(static_cast<char>(unit.unicode() >> 8));
    }
    return bytes;
}

[[noreturn]] void Fail(const QString& message)
{
    throw std::runtime_error(message.toStdString());
}

}  // namespace

QImage QuadrantPicture::Render(int width, int height) const
{
    // A new QImage is uninitialised, so the four rectangles together must cover it. The right and
    // bottom ones take the odd pixel: a width of 65 splits into 32 and 33.
    QImage image(width, height, QImage::Format_RGB32);
    QPainter painter(&image);
    const int halfWidth = width / 2;
    const int halfHeight = height / 2;
    painter.fillRect(0, 0, halfWidth, halfHeight, colours[0]);
    painter.fillRect(halfWidth, 0, width - halfWidth, halfHeight, colours[1]);
    painter.fillRect(0, halfHeight, halfWidth, height - halfHeight, colours[2]);
    painter.fillRect(halfWidth, halfHeight, width - halfWidth, height - halfHeight, colours[3]);
    return image;
}

QColor QuadrantPicture::At(double u, double v) const
{
    // The index is the column plus twice the row: (0.7, 0.2) gives 1, top right. Exactly 0.5
    // counts as right or bottom, which agrees with Render for even sizes.
    return colours[(u < 0.5 ? 0 : 1) + (v < 0.5 ? 0 : 2)];
}

QSize TestPictureSize()
{
    // Portrait pictures in a landscape area: the player must stretch them.
    return {64, 96};
}

const std::array<QuadrantPicture, 3>& TestPictures()
{
    static const std::array<QuadrantPicture, 3> pictures{{
        {{QColor(220, 40, 40), QColor(40, 200, 40), QColor(40, 40, 220), QColor(230, 220, 40)}},
        {{QColor(40, 210, 210), QColor(210, 40, 210), QColor(240, 140, 20), QColor(250, 250, 250)}},
        {{QColor(20, 20, 20), QColor(120, 40, 160), QColor(20, 120, 110), QColor(250, 170, 190)}},
    }};
    return pictures;
}

PlaybackPackage::PlaybackPackage(const QString& folder) : m_folder(folder)
{
    if (!QDir().mkpath(folder))
        Fail(QStringLiteral("cannot create ") + folder);
    for (int number = 1; number <= int(TestPictures().size()); ++number)
        WritePicture(PictureFileName(number), TestPictures().at(number - 1));
}

void PlaybackPackage::Publish(const ClipToPublish& clip) const
{
    RecordingClipUi ui;
    CTamselDoc doc(&ui);
    ClipParameters parameters;
    parameters.width = clip.width;
    parameters.height = clip.height;
    parameters.effect = clip.fxType;
    parameters.pauseTime = clip.pauseTime;
    parameters.speed = clip.speed;
    parameters.linkUrl = clip.linkUrl;
    doc.SetParameters(parameters);
    for (qsizetype index = 0; index < clip.pictures.size(); ++index) {
        const int number = clip.pictures[index];
        QString file = PictureFileName(number);
        // Given names replace the numbered ones for the whole clip, so there must be one per
        // picture: value() past the end yields an empty name. A picture is written here, ahead of
        // DoSave, so that the save finds it.
        if (!clip.pictureNames.isEmpty()) {
            file = clip.pictureNames.value(index);
            if (number > 0)
                WritePicture(file, TestPictures().at(number - 1));
        }
        doc.AddImage(ClipImage{QImage(), file});
        if (const std::optional<SettingsRefusal> refusal =
                doc.SetImageCaptionAndLink(int(index), clip.captions.value(index), clip.pictureLinks.value(index)))
            Fail(QStringLiteral("cannot give %1 its caption and link: %2").arg(file, refusal->reason));
    }
    // A picture left out on purpose (number 0) has no copy to make web copies
    // of, and the save says so; nothing else may be said.
    const bool bLeftOut = clip.pictures.contains(0);
    // DoSave comes first in the condition so that the errors counted include those of the save.
    // For pictures {1, 0}, no error or a single one about web copies passes; a second error, or
    // one about something else, throws.
    if (!doc.DoSave(PathOf(clip.name)) || ui.errors.size() > (bLeftOut ? 1u : 0u)
        || (bLeftOut && ui.errors.size() == 1 && !ui.errors.front().strText.contains(QStringLiteral("web copies"))))
        Fail(QStringLiteral("cannot publish %1: %2")
                 .arg(clip.name, ui.errors.empty() ? QString() : ui.errors.front().strText));
}

void PlaybackPackage::EditWebClipData(const QString& clipName, const QString& before, const QString& after) const
{
    const QString pageName = clipName + QStringLiteral(".web.html");
    QString page = ReadText(pageName);
    const qsizetype start = page.indexOf(QStringLiteral("id=\"vellix-clip\">"));
    // Searching from the clip data's marker leaves equal text earlier in the page alone, and only
    // the first match after it is replaced. A missing marker is caught by start < 0, whatever this
    // search finds.
    const qsizetype at = page.indexOf(before, start);
    if (start < 0 || at < 0)
        Fail(QStringLiteral("the web page of %1 holds no %2").arg(clipName, before));
    WriteFile(pageName, page.replace(at, before.size(), after).toUtf8());
}

void PlaybackPackage::WritePageFor(const QString& pageName, const QString& xmlName) const
{
    const CTamselDoc doc;
    WriteFile(pageName, doc.BuildHtmlPage(xmlName).toUtf8());
}

void PlaybackPackage::WriteSharedPage(const QString& pageName, const QStringList& clipNames) const
{
    QString page = QStringLiteral("<HTML>\r\n<BODY>\r\n");
    for (const QString& clipName : clipNames) {
        const QString own = ReadText(clipName + QStringLiteral(".html"));
        const qsizetype start = own.indexOf(QStringLiteral("<OBJECT"));
        const qsizetype end = own.indexOf(QStringLiteral("</OBJECT>"));
        if (start < 0 || end < start)
            Fail(QStringLiteral("the page of %1 embeds no player").arg(clipName));
        // The 9 is the length of the closing tag, since end marks its first character.
        page += own.mid(start, end + 9 - start) + QStringLiteral("\r\n");
    }
    WriteFile(pageName, (page + QStringLiteral("</BODY>\r\n</HTML>")).toUtf8());
}

void PlaybackPackage::WriteSlideText(const QString& name, const QString& text) const
{
    WriteFile(name, Utf16WithMark(text));
}

void PlaybackPackage::WriteTextFile(const QString& name, const QString& text) const
{
    WriteFile(name, text.toUtf8());
}

void PlaybackPackage::Remove(const QString& name) const
{
    if (!QFile::remove(PathOf(name)))
        Fail(QStringLiteral("cannot remove ") + PathOf(name));
}

// The EMBED is the element that Ruffle turns into a player.
QString PlaybackPackage::FlashVarsOf(const QString& clipName) const
{
    // The [^>]* keeps the match inside a single EMBED tag. The value is returned as it stands in
    // the page, with any HTML entities still encoded.
    static const QRegularExpression embedVars(QStringLiteral("<EMBED [^>]*FLASHVARS=\"([^\"]*)\""));
    const QRegularExpressionMatch match = embedVars.match(ReadText(clipName + QStringLiteral(".html")));
    if (!match.hasMatch())
        Fail(QStringLiteral("the page of %1 passes the movie no variables").arg(clipName));
    return match.captured(1);
}

QString PlaybackPackage::PathOf(const QString& name) const
{
    return QDir(m_folder).filePath(name);
}

QString PlaybackPackage::ReadText(const QString& name) const
{
    QFile file(PathOf(name));
    if (!file.open(QIODevice::ReadOnly))
        Fail(QStringLiteral("cannot read ") + file.fileName());
    return QString::fromUtf8(file.readAll());
}

void PlaybackPackage::WriteFile(const QString& name, const QByteArray& bytes) const
{
    QSaveFile file(PathOf(name));
    // QSaveFile writes to a temporary file and puts it in place on commit, so a failed open or a
    // short write leaves an earlier file of that name as it was.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        Fail(QStringLiteral("cannot write %1: %2").arg(file.fileName(), file.errorString()));
}

void PlaybackPackage::WritePicture(const QString& name, const QuadrantPicture& picture) const
{
    // Encoding into memory first means that a failed encode touches no file in the folder.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(95);  // Qt writes baseline JPEGs unless asked otherwise
    if (!writer.write(picture.Render(TestPictureSize().width(), TestPictureSize().height())))
        Fail(QStringLiteral("cannot encode %1: %2").arg(name, writer.errorString()));
    WriteFile(name, buffer.data());
}
