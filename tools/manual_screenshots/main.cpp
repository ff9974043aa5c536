// Takes the screenshots of the user manual: a new clip's settings dialog, the
// main window with a clip of four pictures, and the Html code view. The
// windows are the program's own, drawn off screen and grabbed.
// Usage: vellix-manual-screenshots OUTPUT_DIR

#include <cstdio>
#include <functional>

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTimer>

#include "core/clip/tamsel_doc.h"
#include "core/import/image_import.h"
#include "core/res/resource_ids.h"
#include "gui/app/html_code_dlg.h"
#include "gui/app/main_frame.h"
#include "gui/app/tamsel_app.h"
#include "gui/framework/mdi_child_wnd.h"
#include "gui/settings/clip_settings_dlg.h"
#include "gui/view/tamsel_view.h"

namespace {

// Runs the handler on the next modal window, from inside its event loop.
void WhenModalShows(std::function<void(QWidget*)> handler)
{
    // Polls every 10 ms, because a modal window blocks the code that opens it. Call this before
    // opening the window; the timer fires inside the window's own event loop.
    auto* pTimer = new QTimer;
    pTimer->setInterval(10);
    QObject::connect(pTimer, &QTimer::timeout, [pTimer, handler] {
        QWidget* pModal = QApplication::activeModalWidget();
        if (!pModal || !pModal->isVisible())
            return;
        // Stopped before the handler runs, so events processed in the handler cannot start it a
        // second time. The timer has no parent and frees itself; deleteLater is needed because its
        // own signal is still being delivered.
        pTimer->stop();
        pTimer->deleteLater();
        handler(pModal);
    });
    pTimer->start();
}

// A landscape in the given colours: sky, sun and hills.
QImage DrawPicture(QColor sky, QColor sun, QColor hills)
{
    // A new QImage holds undefined pixels; the sky fill covers the whole of it.
    QImage image(480, 360, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient skyGradient(0, 0, 0, 360);
    skyGradient.setColorAt(0, sky.darker(140));
    skyGradient.setColorAt(1, sky.lighter(150));
    painter.fillRect(image.rect(), skyGradient);
    QRadialGradient sunGradient(340, 110, 60);
    sunGradient.setColorAt(0, sun.lighter(130));
    sunGradient.setColorAt(1, sun);
    painter.setPen(Qt::NoPen);
    painter.setBrush(sunGradient);
    painter.drawEllipse(QPointF(340, 110), 55, 55);
    painter.setBrush(hills);
    // The hills' outline starts and ends on the bottom edge, so filling closes it along that edge.
    QPainterPath path(QPointF(0, 360));
    path.lineTo(0, 250);
    path.cubicTo(120, 180, 220, 300, 330, 240);
    path.cubicTo(400, 200, 450, 230, 480, 220);
    path.lineTo(480, 360);
    painter.drawPath(path);
    return image;
}

// Import errors go to the standard error stream, so no message window has to be answered during
// the run.
class SilentImport : public IImportObserver
{
public:
    void ShowError(const QString& caption, const QString& text) override
    {
        std::fprintf(stderr, "%s: %s\n", qPrintable(caption), qPrintable(text));
    }
    bool FileDone(int, int) override { return true; }
};

// A failure is reported and returned, not fatal: main gathers the results in bAllSaved and goes on
// to the next picture.
bool Save(QWidget& window, const QString& path)
{
    if (window.grab().save(path, "PNG"))
        return true;
    std::fprintf(stderr, "vellix-manual-screenshots: cannot write %s\n", qPrintable(path));
    return false;
}

}  // namespace

int main(int argc, char* argv[])
{
    // The platform is chosen when QApplication is constructed, so this must come first. A value
    // already set in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: vellix-manual-screenshots OUTPUT_DIR\n");
        return 2;
    }
    const QDir output(QString::fromLocal8Bit(argv[1]));
    // Set before the windows are made, so that their layout does not follow the desktop's default
    // font.
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9));

    // A short, readable folder name for the dialog's Work directory field.
    QDir work(QDir::temp().filePath(QStringLiteral("vellix-manual")));
    // Clears what an earlier run may have left, so the clip starts from an empty folder.
    work.removeRecursively();
    if (!QDir().mkpath(work.filePath(QStringLiteral("pictures")))) {
        std::fprintf(stderr, "vellix-manual-screenshots: cannot make %s\n", qPrintable(work.path()));
        return 1;
    }
    const struct {
        const char* name;
        QColor sky, sun, hills;
    } pictures[] = {
        {"morning.png", QColor(90, 140, 210), QColor(255, 220, 120), QColor(60, 130, 70)},
        {"noon.png", QColor(40, 110, 220), QColor(255, 250, 200), QColor(90, 150, 60)},
        {"evening.png", QColor(200, 110, 80), QColor(255, 170, 60), QColor(90, 70, 60)},
        {"night.png", QColor(20, 30, 80), QColor(230, 230, 210), QColor(20, 40, 40)},
    };
    QStringList picturePaths;
    for (const auto& picture : pictures) {
        picturePaths << work.filePath(QStringLiteral("pictures/") + QLatin1String(picture.name));
        DrawPicture(picture.sky, picture.sun, picture.hills).save(picturePaths.back());
    }

    bool bAllSaved = true;
    CTamselApp app(CCommandLineInfo{}, CreateTamselView);
    // Set up before InitInstance, so that the handler is waiting when the settings dialog opens.
    // It serves one window: if another modal window comes first, that one is closed and the dialog
    // gets no answers from here. The captured locals live until main ends.
    WhenModalShows([&](QWidget* pModal) {
        auto* pDialog = qobject_cast<CClipSettingsDlg*>(pModal);
        if (!pDialog) {
            pModal->close();
            return;
        }
        qobject_cast<QLineEdit*>(pDialog->GetDlgItem(IDC_WORK_DIR))->setText(work.filePath(QStringLiteral("summer")));
        qobject_cast<QLineEdit*>(pDialog->GetDlgItem(IDC_CLIP_NAME))->setText(QStringLiteral("summer"));
        qobject_cast<QLineEdit*>(pDialog->GetDlgItem(IDC_IMAGE_WIDTH))->setText(QStringLiteral("480"));
        qobject_cast<QLineEdit*>(pDialog->GetDlgItem(IDC_IMAGE_HEIGHT))->setText(QStringLiteral("360"));
        // Grabbed after the fields are filled and before accept, which closes the dialog.
        bAllSaved &= Save(*pDialog, output.filePath(QStringLiteral("clip-settings.png")));
        pDialog->accept();
    });
    if (!app.InitInstance())
        return 1;

    auto& frame = static_cast<CMainFrame&>(*app.GetMainWnd());
    auto* pClip = qobject_cast<CTamselDoc*>(frame.MDIGetActive()->GetActiveDocument());
    SilentImport import;
    // Stops unless all the pictures were imported and the clip was saved, so no screenshot shows a
    // partly filled clip.
    if (ImportImages(*pClip, picturePaths, -1, import) != picturePaths.size() || !pClip->DoFileSave())
        return 1;
    pClip->FirstImage();
    pClip->NextImage();
    frame.resize(760, 540);
    frame.UpdateCommandUI();
    // No event loop runs at this point, so pending resize, layout and paint events are delivered
    // by hand before the window is grabbed.
    QApplication::processEvents();
    bAllSaved &= Save(frame, output.filePath(QStringLiteral("main-window.png")));

    // Set up before the command for the same reason as above. Here the window's type is not
    // checked: the first modal window to show is grabbed and closed.
    WhenModalShows([&](QWidget* pModal) {
        bAllSaved &= Save(*pModal, output.filePath(QStringLiteral("html-code.png")));
        pModal->close();
    });
    frame.ExecuteCommand(ID_SHOW_HTML_CODE);

    work.removeRecursively();
    // One failed screenshot is enough for exit status 1, though the others are still written.
    return bAllSaved ? 0 : 1;
}
