#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

class QCoreApplication;

// The folders that may hold the program's catalogues for an executable in
// appDir: a build tree's link beside it first, then the installed folder.
QStringList CatalogueFolders(const QString& appDir);

// Installs the program's catalogue and Qt's own for the language of locale
// into app, the first found of each; with none for that language the texts
// stay English. Returns how many catalogues were installed.
int InstallTranslations(QCoreApplication& app, const QLocale& locale, const QStringList& folders);

// The same for the user's language (LANGUAGE, LC_ALL, LC_MESSAGES, LANG),
// from the folders of the running executable.
void InstallUserLanguage(QCoreApplication& app);
