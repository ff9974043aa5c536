#include <QApplication>
#include <QMainWindow>

#include "res/resource_ids.h"
#include "res/string_table.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Quorvane"));
    QApplication::setApplicationName(LoadString(IDS_APP_TITLE));
    QApplication::setApplicationVersion(QStringLiteral(VELLIX_VERSION));

    QMainWindow mainWindow;
    mainWindow.setWindowTitle(LoadString(IDR_MAINFRAME));
    mainWindow.resize(900, 600);
    mainWindow.show();
    return QApplication::exec();
}
