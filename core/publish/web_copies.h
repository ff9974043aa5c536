#pragma once

#include <functional>
#include <memory>
#include <set>

#include <QSize>
#include <QString>
#include <QStringList>

#include "core/clip/clip_parameters.h"

// The copies of a clip's pictures that its web page shows: each picture at
// the show's size and at twice that, stretched as the show stretches it,
// as progressive JPEG in the folder "<clip file>.web" beside the page. A save makes the
// missing and outdated ones and removes those no picture uses any more; the
// record ".vellix-web-copies" in the folder says which files VELLIX made
// there and from what, so only those are ever replaced or removed.

inline const QString kWebCopiesFolderSuffix = QStringLiteral(".web");
inline const QString kWebCopiesRecordName = QStringLiteral(".vellix-web-copies");

// The folder of a clip file's web copies: "show.xml" has "show.xml.web".
QString WebCopiesFolderName(const QString& clipName);

// The sizes of a show's web copies; an empty size when there is none: a
// show of no pixels, or one too large for a copy (the page then shows the
// pictures' own copies).
struct WebCopySizes {
    QSize one;
    QSize two;
};
WebCopySizes GetWebCopySizes(const ClipParameters& parameters);

// The name of the web copy of a size of the picture copy named source:
// "<source>.<W>x<H>.jpg", with source shortened (and a digest of it added)
// where the whole would exceed 255 bytes.
QString WebCopyName(const QString& source, QSize size);

// The longest name of a web copy the pictures need (empty when none): a
// save checks that it fits before anything is written.
QString LongestWebCopyName(const ClipParameters& parameters, const QStringList& sources);

// What making the web copies came to.
struct WebCopiesOutcome {
    std::set<QString> withoutCopies;  // sources whose copies could not be made
    QStringList failures;             // "source: reason", for the user
    int made = 0;                     // copies written
};

// The web copies of one clip file in workDir, as its record knows them.
class CWebCopies
{
public:
    CWebCopies(const QString& workDir, const QString& clipName, const ClipParameters& parameters);
    ~CWebCopies();
    CWebCopies(const CWebCopies&) = delete;
    CWebCopies& operator=(const CWebCopies&) = delete;

    // Makes the web copies of the picture copies named by sources (files of
    // workDir) that are missing or older than their source (by the size,
    // time and file of the source, and of the copy). Decodes on a pool of
    // threads, calling waiting every few milliseconds. A source that cannot
    // be read goes into the outcome; a file that cannot be written throws
    // CFileException with the system's reason.
    WebCopiesOutcome Make(const QStringList& sources, const std::function<void()>& waiting = {});
    // Once the page that shows Make's copies is in place: removes the web
    // copies VELLIX made for the clip that it does not show, and the folder
    // when nothing is left in it. Returns "path: reason" of those that could
    // not be removed.
    QStringList RemoveUnused();

private:
    struct Data;
    std::unique_ptr<Data> m_pData;
};
