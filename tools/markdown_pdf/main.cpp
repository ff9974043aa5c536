// Turns a Markdown file into a PDF with Qt's own text engine, so the manual
// needs no toolchain beyond the one that builds the program.
// Usage: markdown_pdf INPUT.md OUTPUT.pdf TITLE

#include <cstdio>

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextDocument>
#include <QUrl>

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

    QSaveFile output(args.at(2));
    if (!output.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "markdown_pdf: cannot write %s\n", qPrintable(args.at(2)));
        return 1;
    }
    {
        QPdfWriter writer(&output);
        writer.setTitle(args.at(3));
        writer.setCreator(args.at(3));
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(20, 20, 20, 20),
                                         QPageLayout::Millimeter));
        document.print(&writer);
    }
    if (!output.commit()) {
        std::fprintf(stderr, "markdown_pdf: cannot write %s\n", qPrintable(args.at(2)));
        return 1;
    }
    return 0;
}
