/*
 * Sets up the application, hands it its main frame and runs the event loop.
 */
#include <memory>

#include <QApplication>

#include "app/main_frame.h"
#include "framework/win_app.h"

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationVersion(QStringLiteral(VELLIX_VERSION));

    // Declared after the QApplication, so it is destroyed first.
    CWinApp app;
    app.SetRegistryKey(QStringLiteral("Quorvane"));
    app.LoadStdProfileSettings(4);

    app.SetMainWnd(std::make_unique<CMainFrame>(app));
    app.GetMainWnd()->show();
    return QApplication::exec();
}
