#pragma once

#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include "core/clip/tamsel_doc.h"
#include "tests/common/clip_files.h"
#include "tests/common/recording_clip_ui.h"

// Helpers for the light table's tests.

// A clip of pictures a.jpg, b.jpg, ... whose copies (solid JPEGs of 160 x 120
// in distinct colours) lie in its work directory, the first current, with
// nothing to undo; thumbnails go to a cache of its own.
struct LightTableClip {
    QTemporaryDir dir;
    RecordingClipUi clipUi;
    CTamselDoc doc{&clipUi};

    explicit LightTableClip(int n, bool bWriteCopies = true)
    {
        doc.SetWorkDir(dir.filePath("clip"));
        QDir().mkpath(dir.filePath("clip"));
        for (int i = 0; i < n; ++i) {
            const QString name = Name(i);
            if (bWriteCopies)
                QTEST_ASSERT(WriteJpeg(CopyPath(name), 160, 120, Colour(i)));
            doc.AddImage(ClipImage{QImage(), name, QSize(160, 120)});
        }
        if (n > 0)
            doc.SetCurrentImage(0);
        doc.GetHistory().clear();
        doc.SetModifiedFlag(false);
    }

    static QString Name(int i)
    {
        // a.jpg .. z.jpg, then p26.jpg, p27.jpg, ...
        return i < 26 ? QString(QChar(u'a' + i)) + QStringLiteral(".jpg") : QStringLiteral("p%1.jpg").arg(i);
    }
    static QColor Colour(int i) { return QColor::fromHsv((i * 47) % 360, 200, 220); }
    QString CopyPath(const QString& name) const { return dir.filePath("clip/" + name); }
    QString CacheRoot() const { return dir.filePath("thumbnails"); }

    // The pictures in the order the saved clip file lists them, by their
    // names without ".jpg": "a b c".
    QString XmlOrder() const
    {
        QStringList names;
        static const QRegularExpression src(QStringLiteral("<img src=\"([^\"]*)\\.jpg\""));
        for (auto it = src.globalMatch(doc.BuildSlideXml()); it.hasNext();)
            names << it.next().captured(1);
        return names.join(u' ');
    }
};
