// Turns a Markdown file into a PDF with Qt's own text engine, so the manual
// needs no toolchain beyond the one that builds the program. Pictures named in
// the text are read from beside it and embedded, shrunk to the text width
// where they are wider; a picture that cannot be read fails the build.
// Usage: markdown_pdf INPUT.md OUTPUT.pdf TITLE

#include <cstdio>

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPageLayout>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QUrl>

namespace {

constexpr qreal kLayoutDpi = 96.0;     // the unit of picture sizes in a text document
constexpr qreal kPrintMarginCm = 2.0;  // QTextDocument::print's own frame margin

// Gives every picture its size, at most the text width; false, with the
// reason on stderr, when a picture cannot be read.
bool FitPictures(QTextDocument& document, qreal maxWidth)
{
    bool bAllRead = true;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.charFormat().isImageFormat())
                continue;
            QTextImageFormat format = fragment.charFormat().toImageFormat();
            const QImage image = document.resource(QTextDocument::ImageResource, QUrl(format.name())).value<QImage>();
            if (image.isNull()) {
                std::fprintf(stderr, "markdown_pdf: cannot read the picture %s\n", qPrintable(format.name()));
                bAllRead = false;
                continue;
            }
            // Printing works on a copy of the document, which keeps added
            // resources but not the base URL the picture was found through.
            document.addResource(QTextDocument::ImageResource, QUrl(format.name()), image);
            const qreal scale = qMin<qreal>(1.0, maxWidth / image.width());
            format.setWidth(image.width() * scale);
            format.setHeight(image.height() * scale);
            QTextCursor cursor(&document);
            cursor.setPosition(fragment.position());
            cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
            cursor.setCharFormat(format);
        }
    }
    return bAllRead;
}

}  // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = QGuiApplication::arguments();
    if (args.size() != 4) {
        std::fprintf(stderr, "usage: markdown_pdf INPUT.md OUTPUT.pdf TITLE\n");
        return 2;
    }
    QFile input(args.at(1));
    if (!input.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "markdown_pdf: cannot read %s\n", qPrintable(args.at(1)));
        return 1;
    }

    QTextDocument document;
    // Pictures named in the text are found beside it.
    document.setBaseUrl(QUrl::fromLocalFile(QFileInfo(args.at(1)).absolutePath() + u'/'));
    document.setDefaultFont(QFont(QStringLiteral("DejaVu Sans"), 10));
    document.setMarkdown(QString::fromUtf8(input.readAll()));

    const QPageLayout page(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(20, 20, 20, 20),
                           QPageLayout::Millimeter);
    const qreal textWidthInches = page.paintRect(QPageLayout::Inch).width() - 2 * kPrintMarginCm / 2.54;
    if (!FitPictures(document, textWidthInches * kLayoutDpi))
        return 1;

    QSaveFile output(args.at(2));
    if (!output.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "markdown_pdf: cannot write %s\n", qPrintable(args.at(2)));
        return 1;
    }
    {
        QPdfWriter writer(&output);
        writer.setTitle(args.at(3));
        writer.setCreator(args.at(3));
        writer.setPageLayout(page);
        document.print(&writer);
    }
    if (!output.commit()) {
        std::fprintf(stderr, "markdown_pdf: cannot write %s\n", qPrintable(args.at(2)));
        return 1;
    }
    return 0;
}
