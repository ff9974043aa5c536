#pragma once

#include <array>

#include <QColor>
#include <QImage>
#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>

// A picture made of four flat quadrants, so that where a part of it shows on
// screen tells how the picture was moved, turned or scaled.
struct QuadrantPicture {
    std::array<QColor, 4> colours;  // top left, top right, bottom left, bottom right

    QImage Render(int width, int height) const;
    // The colour at a point given in the picture's own coordinates, 0..1 each way.
    QColor At(double u, double v) const;
};

// Three pictures whose twelve quadrant colours all differ clearly, all of
// this size in their JPEG files.
const std::array<QuadrantPicture, 3>& TestPictures();
QSize TestPictureSize();

// What one clip of the package holds: its settings and its pictures, as
// numbers into TestPictures() from 1 (0 lists a picture file that is missing).
struct ClipToPublish {
    QString name;  // the clip file's name, e.g. "show.xml"
    int width = 160;
    int height = 120;
    int fxType = 11;
    int pauseTime = 0;
    int speed = 1;
    QString linkUrl{};
    QList<int> pictures;
    // The pictures' file names, one per entry of pictures, when not the
    // numbered ones; a picture 0 is then left for the test to write.
    QStringList pictureNames{};
    // The pictures' captions and own links, one per entry of pictures when
    // given; an empty one gives none.
    QStringList captions{};
    QStringList pictureLinks{};
};

// One work directory as a save leaves it and the browser sees it: clips
// published by the program's own save (slide XML, web page, player page, xml.swf) and
// the pictures' JPEG copies. Every operation throws std::runtime_error when a
// file cannot be made.
class PlaybackPackage
{
public:
    explicit PlaybackPackage(const QString& folder);

    const QString& Folder() const { return m_folder; }

    // Writes the clip's pictures and saves the clip into the folder.
    void Publish(const ClipToPublish& clip) const;
    // Replaces text in the clip data of a clip's web page.
    void EditWebClipData(const QString& clipName, const QString& before, const QString& after) const;
    // A player page like a published one whose movie is given xmlName.
    void WritePageFor(const QString& pageName, const QString& xmlName) const;
    // One page holding the players of the published clips, each exactly as
    // its own page embeds it, so that they start together in one browser tab.
    void WriteSharedPage(const QString& pageName, const QStringList& clipNames) const;
    // Replaces a file of the folder; slide XML text is stored as a save stores it.
    void WriteSlideText(const QString& name, const QString& text) const;
    void WriteTextFile(const QString& name, const QString& text) const;  // UTF-8
    void Remove(const QString& name) const;
    // Writes or replaces a file of the folder with the given bytes.
    void WriteFile(const QString& name, const QByteArray& bytes) const;
    // The FLASHVARS with which the clip's published page starts the movie.
    QString FlashVarsOf(const QString& clipName) const;

private:
    QString PathOf(const QString& name) const;
    QString ReadText(const QString& name) const;
    void WritePicture(const QString& name, const QuadrantPicture& picture) const;

    QString m_folder;
};
