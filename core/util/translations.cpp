#include "core/util/translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

// The translator belongs to app, which removes it when it goes.
bool InstallCatalogue(QCoreApplication& app, const QString& fileName, const QStringList& folders)
{
    for (const QString& folder : folders) {
        auto* translator = new QTranslator(&app);
        if (translator->load(fileName, folder) && app.installTranslator(translator))
            return true;
        delete translator;
    }
    return false;
}

}  // namespace

QStringList CatalogueFolders(const QString& appDir)
{
    const QDir dir(appDir);
    return {dir.filePath(QStringLiteral("translations")),
            QDir::cleanPath(dir.filePath(QStringLiteral(VELLIX_TRANSLATIONS_FROM_BIN)))};
}

int InstallTranslations(QCoreApplication& app, const QLocale& locale, const QStringList& folders)
{
    // The user's languages in order of preference; English is the source and
    // needs no catalogue, so a language after it is never taken.
    for (const QString& uiLanguage : locale.uiLanguages()) {
        const QLocale language(uiLanguage);
        if (language.language() == QLocale::English || language.language() == QLocale::C)
            return 0;
        const QString suffix = QLocale::languageToCode(language.language());
        if (!InstallCatalogue(app, QStringLiteral("vellix_") + suffix, folders))
            continue;
        // Qt's own texts (the standard buttons) in the same language, where Qt has them.
        const bool bQt = InstallCatalogue(app, QStringLiteral("qtbase_") + suffix,
                                          {QLibraryInfo::path(QLibraryInfo::TranslationsPath)});
        return bQt ? 2 : 1;
    }
    return 0;
}

void InstallUserLanguage(QCoreApplication& app)
{
    InstallTranslations(app, QLocale::system(), CatalogueFolders(QCoreApplication::applicationDirPath()));
}
