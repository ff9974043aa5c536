/*
 * Runs the Markdown-to-PDF tool as a separate process on small documents in a temporary folder,
 * then checks the exit code, the error output and the picture sizes read from the raw PDF bytes.
 * The last test converts nothing: it compares a finished PDF, at a path fixed at compile time,
 * with the screenshots its Markdown source names.
 */
#include <QDir>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include "tests/common/clip_files.h"

namespace {

struct Run {
    // Stays -1 when the tool fails to start, times out or crashes, so such a run matches neither
    // the 0 nor the 1 the tests expect.
    int nExitCode = -1;
    QString strError;
};

Run MarkdownPdf(const QString& markdown, const QString& pdf)
{
    QProcess tool;
    tool.start(QStringLiteral(VELLIX_MARKDOWN_PDF), {markdown, pdf, QStringLiteral("Manual")});
    // A crash still counts as finished, hence the separate exit status check.
    if (!tool.waitForFinished(60000) || tool.exitStatus() != QProcess::NormalExit)
        return {};
    return {tool.exitCode(), QString::fromUtf8(tool.readAllStandardError())};
}

// The sizes of the pictures a PDF embeds, from their image objects.
QList<QSize> EmbeddedPictures(const QByteArray& pdf)
{
    QList<QSize> sizes;
    // Neither side of the match may cross a '>', so it cannot run on into a later object.
    static const QRegularExpression object(QStringLiteral("<<([^>]*/Subtype\\s*/Image[^>]*)>>"));
    static const QRegularExpression width(QStringLiteral("/Width\\s+(\\d+)"));
    static const QRegularExpression height(QStringLiteral("/Height\\s+(\\d+)"));
    // Latin-1 maps each byte to one character, so binary streams between the objects do not upset
    // the search. Sizes come out in file order.
    for (const auto& match : object.globalMatch(QString::fromLatin1(pdf))) {
        const QString dict = match.captured(1);
        sizes << QSize(width.match(dict).captured(1).toInt(), height.match(dict).captured(1).toInt());
    }
    return sizes;
}

}  // namespace

class TestMarkdownPdf : public QObject
{
    Q_OBJECT

private slots:
    void picturesAreEmbedded()
    {
        QTemporaryDir dir;
        // QImage::save does not create missing folders.
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("images")));
        // Wider than the text: it is shrunk on the page, but embedded whole.
        QImage wide(1600, 400, QImage::Format_RGB32);
        wide.fill(Qt::darkCyan);
        QVERIFY(wide.save(dir.filePath(QStringLiteral("images/wide.png"))));
        QImage small(40, 30, QImage::Format_RGB32);
        small.fill(Qt::red);
        QVERIFY(small.save(dir.filePath(QStringLiteral("images/small.png"))));
        QVERIFY(WriteBytes(dir.filePath(QStringLiteral("manual.md")),
                           "# Title\n\n![wide](images/wide.png)\n\nText.\n\n![small](images/small.png)\n"));

        const QString pdf = dir.filePath(QStringLiteral("manual.pdf"));
        const Run run = MarkdownPdf(dir.filePath(QStringLiteral("manual.md")), pdf);
        QCOMPARE(run.nExitCode, 0);
        const QByteArray bytes = ReadBytes(pdf);
        QVERIFY(bytes.startsWith("%PDF-"));
        // Order and count matter too. The extra parentheses keep the macro from splitting the list
        // at its commas.
        QCOMPARE(EmbeddedPictures(bytes), (QList<QSize>{QSize(1600, 400), QSize(40, 30)}));
    }

    void missingPictureFailsAndWritesNothing()
    {
        QTemporaryDir dir;
        QVERIFY(WriteBytes(dir.filePath(QStringLiteral("manual.md")), "# Title\n\n![gone](images/gone.png)\n"));
        const QString pdf = dir.filePath(QStringLiteral("manual.pdf"));
        const Run run = MarkdownPdf(dir.filePath(QStringLiteral("manual.md")), pdf);
        QCOMPARE(run.nExitCode, 1);
        QVERIFY2(run.strError.contains(QStringLiteral("images/gone.png")), qPrintable(run.strError));
        QVERIFY(!QFileInfo::exists(pdf));
    }

    // The manual Help opens carries every screenshot its text names.
    void manualCarriesItsScreenshots()
    {
        const QString markdown = QString::fromUtf8(ReadBytes(QStringLiteral(VELLIX_SOURCE_DIR "/docs/manual.md")));
        // Captures the path alone: "![wide](images/wide.png)" gives "images/wide.png".
        static const QRegularExpression picture(QStringLiteral("!\\[[^\\]]*\\]\\(([^)]+)\\)"));
        QList<QSize> expected;
        for (const auto& match : picture.globalMatch(markdown)) {
            const QImage image(QStringLiteral(VELLIX_SOURCE_DIR "/docs/") + match.captured(1));
            QVERIFY2(!image.isNull(), qPrintable(match.captured(1)));
            expected << image.size();
        }
        // Without this, a text with no matches and a PDF with no pictures would compare equal.
        QVERIFY(!expected.isEmpty());
        QCOMPARE(EmbeddedPictures(ReadBytes(QStringLiteral(VELLIX_MANUAL_PDF))), expected);
    }
};

// QImage needs no GUI application, so the tests run without a display.
QTEST_GUILESS_MAIN(TestMarkdownPdf)
#include "tst_markdown_pdf.moc"
