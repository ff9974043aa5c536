/*
 * Checks the command line on two levels. The parse test calls ParseCommandLine directly and
 * compares the chosen action, the file name and whether there is a message. The other tests start
 * the built program as a child process and compare its exit code and what it writes to the two
 * output streams, once with the display variables removed. The test itself runs without a GUI
 * application.
 */
#include <QProcess>
#include <QTest>

#include "gui/app/command_line.h"

using Shell = CCommandLineInfo::Shell;
// Needed so the enum can be a data column; the alias above names the same type, so the columns may
// use the short form.
Q_DECLARE_METATYPE(CCommandLineInfo::Shell)

class TestCommandLine : public QObject
{
    Q_OBJECT

private slots:
    void parse_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<Shell>("shell");
        QTest::addColumn<QString>("fileName");

        QTest::newRow("nothing: New") << QStringList{} << Shell::FileNew << QString();
        QTest::newRow("a clip: Open") << QStringList{"show.xml"} << Shell::FileOpen << "show.xml";
        QTest::newRow("a clip with blanks")
            << QStringList{"/clips/my show.xml"} << Shell::FileOpen << "/clips/my show.xml";
        // Everything after "--" is a file name, even when it starts with dashes.
        QTest::newRow("a clip after --") << QStringList{"--", "--odd.xml"} << Shell::FileOpen << "--odd.xml";
        QTest::newRow("--version") << QStringList{"--version"} << Shell::ShowVersion << QString();
        QTest::newRow("-v") << QStringList{"-v"} << Shell::ShowVersion << QString();
        QTest::newRow("--help") << QStringList{"--help"} << Shell::ShowHelp << QString();
        QTest::newRow("-h") << QStringList{"-h"} << Shell::ShowHelp << QString();
        // Qt's own help option brings --help-all along with it; here it must be refused like any
        // unknown option.
        QTest::newRow("--help-all is not offered") << QStringList{"--help-all"} << Shell::Error << QString();
        QTest::newRow("two clips") << QStringList{"a.xml", "b.xml"} << Shell::Error << QString();
        QTest::newRow("unknown option") << QStringList{"--print"} << Shell::Error << QString();
    }

    void parse()
    {
        QFETCH(QStringList, arguments);
        QFETCH(Shell, shell);
        QFETCH(QString, fileName);
        // The first entry of an argument list is the program's name, so the row's arguments start
        // at index 1.
        const CCommandLineInfo info = ParseCommandLine(QStringList{"vellix"} + arguments);
        QCOMPARE(info.nShellCommand, shell);
        QCOMPARE(info.strFileName, fileName);
        // A message exists exactly when there is something to print: version, help or an error.
        // The two actions that go on to a window, New and Open, leave it empty.
        QCOMPARE(info.strMessage.isEmpty(), shell == Shell::FileNew || shell == Shell::FileOpen);
    }

    // The program answers on the terminal without opening a window.
    void programAnswersOnTheTerminal_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("out");
        QTest::addColumn<QString>("err");

        QTest::newRow("version") << QStringList{"--version"} << 0 << "VELLIX 2.9.2.0\n" << QString();
        // Errors go to the error stream with exit code 1 and leave standard output empty, so a
        // script reading the output does not mistake an error for an answer.
        QTest::newRow("two clips") << QStringList{"a.xml", "b.xml"} << 1 << QString()
                                   << "vellix: Only one clip file can be named, not 2.\n";
        QTest::newRow("unknown option") << QStringList{"--bogus"} << 1 << QString()
                                        << "vellix: Unknown option 'bogus'.\n";
    }

    void programAnswersOnTheTerminal()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, out);
        QFETCH(QString, err);
        QProcess program;
        program.start(QStringLiteral(VELLIX_EXECUTABLE), arguments);
        // A program that opened a window instead of answering would keep running and fail here
        // after 30 seconds.
        QVERIFY(program.waitForFinished(30000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), exitCode);
        QCOMPARE(QString::fromUtf8(program.readAllStandardOutput()), out);
        QCOMPARE(QString::fromUtf8(program.readAllStandardError()), err);
    }

    // Where no display can be opened (a server, a terminal over ssh), the
    // version and the usage are printed all the same.
    void programAnswersWithoutADisplay_data()
    {
        QTest::addColumn<QString>("argument");
        QTest::addColumn<QString>("expected");

        QTest::newRow("version") << "--version"
                                 << "VELLIX 2.9.2.0\n";
        QTest::newRow("short version") << "-v"
                                       << "VELLIX 2.9.2.0\n";
        QTest::newRow("help") << "--help"
                              << "[options] [clip.xml]";
    }

    void programAnswersWithoutADisplay()
    {
        QFETCH(QString, argument);
        QFETCH(QString, expected);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The test run may itself set a platform or display, and a child inherits that. With all
        // three variables gone, the program has no display to connect to and can pass only by
        // answering without one.
        for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
            environment.remove(QString::fromLatin1(name));
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(VELLIX_EXECUTABLE), {argument});
        QVERIFY(program.waitForFinished(30000));
        // Read ahead of the checks, so a failing one can show what the program complained about.
        const QString err = QString::fromUtf8(program.readAllStandardError());
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QVERIFY2(program.exitCode() == 0, qPrintable(err));
        // Looks for a part of the text only, because the help output holds more than the usage
        // line.
        QVERIFY2(QString::fromUtf8(program.readAllStandardOutput()).contains(expected), qPrintable(err));
    }

    void programExplainsItsUsage()
    {
        QProcess program;
        program.start(QStringLiteral(VELLIX_EXECUTABLE), {QStringLiteral("--help")});
        QVERIFY(program.waitForFinished(30000));
        QCOMPARE(program.exitCode(), 0);
        const QString out = QString::fromUtf8(program.readAllStandardOutput());
        QVERIFY2(out.contains(QStringLiteral("[options] [clip.xml]")), qPrintable(out));
        QVERIFY2(out.contains(QStringLiteral("--version")), qPrintable(out));
        QVERIFY2(!out.contains(QStringLiteral("--help-all")), qPrintable(out));
    }
};

// Uses a core application without a GUI, so this test also runs where no display exists.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_command_line.moc"
