// vellix-cli speaks the user's language: its help and its messages follow
// LANGUAGE and LANG, English where the user prefers it or has no catalogue.
#include <QProcess>
#include <QTest>

namespace {

// What one run of the program printed, both parts empty if it did not finish.
struct Output {
    QString out;
    QString err;
};

Output RunCli(const QStringList& arguments, const QString& language, const QString& lang)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // LC_ALL and LC_MESSAGES outrank LANG, so a value set on the machine would decide instead of
    // the test row.
    environment.remove(QStringLiteral("LC_ALL"));
    environment.remove(QStringLiteral("LC_MESSAGES"));
    // Set even when empty, so the machine's own LANGUAGE never reaches the program.
    environment.insert(QStringLiteral("LANGUAGE"), language);
    environment.insert(QStringLiteral("LANG"), lang);
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(VELLIX_CLI_PATH), arguments);
    // The empty result fails the caller's check, since none of the expected words is found in it.
    if (!process.waitForFinished(60000))
        return {};
    return {QString::fromUtf8(process.readAllStandardOutput()), QString::fromUtf8(process.readAllStandardError())};
}

}  // namespace

class TestCliLanguage : public QObject
{
    Q_OBJECT

private slots:
    void helpAndErrorsInTheUsersLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("helpWord");
        QTest::addColumn<QString>("errorWord");
        QTest::newRow("German") << QStringLiteral("de") << QStringLiteral("de_DE.UTF-8") << QStringLiteral("Befehle:")
                                << QStringLiteral("unbekannter Befehl");
        // The territory is AT instead of DE and the same German words are expected, so the
        // language part has to be enough.
        QTest::newRow("German from LANG alone") << QString() << QStringLiteral("de_AT.UTF-8")
                                                << QStringLiteral("Befehle:") << QStringLiteral("unbekannter Befehl");
        QTest::newRow("French") << QStringLiteral("fr") << QStringLiteral("fr_FR.UTF-8")
                                << QStringLiteral("Commandes :") << QStringLiteral("commande inconnue");
        QTest::newRow("English") << QString() << QStringLiteral("en_GB.UTF-8") << QStringLiteral("Commands:")
                                 << QStringLiteral("unknown command");
        // English first: the German after it is never taken.
        QTest::newRow("English before German") << QStringLiteral("en:de") << QStringLiteral("de_DE.UTF-8")
                                               << QStringLiteral("Commands:") << QStringLiteral("unknown command");
        QTest::newRow("no catalogue") << QStringLiteral("ja") << QStringLiteral("ja_JP.UTF-8")
                                      << QStringLiteral("Commands:") << QStringLiteral("unknown command");
    }

    void helpAndErrorsInTheUsersLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, lang);
        QFETCH(QString, helpWord);
        QFETCH(QString, errorWord);
        // Help is expected on standard output, the complaint about a command on standard error.
        // The exit code is not looked at; the words alone decide.
        const Output help = RunCli({QStringLiteral("--help")}, language, lang);
        QVERIFY2(help.out.contains(helpWord), qPrintable(help.out));
        // A made-up command name, there to draw the error message.
        const Output error = RunCli({QStringLiteral("frobnicate")}, language, lang);
        QVERIFY2(error.err.contains(errorWord), qPrintable(error.err));
        // The usage after the error is in the same language.
        QVERIFY2(error.err.contains(helpWord), qPrintable(error.err));
    }
};

// Runs with a QCoreApplication, so the test needs no display.
QTEST_GUILESS_MAIN(TestCliLanguage)
#include "tst_cli_language.moc"
