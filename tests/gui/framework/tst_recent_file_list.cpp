/*
 * Checks the list of recently used files: its order, its length, how it treats paths, and the text
 * it offers for a menu. The lists share one settings store under the two names below, so a list
 * built later sees what an earlier one kept. That is why the store is cleared before each test,
 * and why the tests of persistence end the first list's scope before building the second.
 */
#include <QDir>
#include <QSettings>
#include <QTest>

#include "gui/framework/recent_file_list.h"

namespace {

// The list and the direct QSettings access must use the same pair of names, or init() would clear
// a different store from the one tested.
const QString kOrganization = QStringLiteral("Quorvane");
const QString kApplication = QStringLiteral("VELLIX");

QString Clip(int n)
{
    return QStringLiteral("/clips/show%1.xml").arg(n);
}

}  // namespace

class TestRecentFileList : public QObject
{
    Q_OBJECT

private slots:
    // QTest calls this before each test function. Without it, entries kept by one test would
    // appear in the next.
    void init() { QSettings(kOrganization, kApplication).clear(); }

    void keepsTheFourMostRecentFirst()
    {
        CRecentFileList list(kOrganization, kApplication, 4);
        for (int n = 1; n <= 5; ++n)
            list.Add(Clip(n));
        QCOMPARE(list.GetEntries(), (QStringList{Clip(5), Clip(4), Clip(3), Clip(2)}));
    }

    void addingAnEntryAgainMovesItFirst()
    {
        CRecentFileList list(kOrganization, kApplication, 4);
        list.Add(Clip(1));
        list.Add(Clip(2));
        // The path resolves to that of Clip(1), so the entry must move to the front and not be
        // added a third time.
        list.Add(QStringLiteral("/clips/../clips/show1.xml"));
        QCOMPARE(list.GetEntries(), (QStringList{Clip(1), Clip(2)}));
    }

    void relativePathsBecomeFull()
    {
        CRecentFileList list(kOrganization, kApplication, 4);
        list.Add(QStringLiteral("show.xml"));
        QCOMPARE(list.GetEntries(), QStringList{QDir::current().absoluteFilePath(QStringLiteral("show.xml"))});
    }

    void keptAcrossRunsInTheProgramsSettings()
    {
        {
            CRecentFileList list(kOrganization, kApplication, 4);
            for (int n = 1; n <= 5; ++n)
                list.Add(Clip(n));
            // The index counts from zero: the list holds 5, 4, 3, 2, so this takes out 4 and
            // leaves 5, 3, 2.
            list.Remove(1);
        }
        const CRecentFileList nextRun(kOrganization, kApplication, 4);
        QCOMPARE(nextRun.GetEntries(), (QStringList{Clip(5), Clip(3), Clip(2)}));

        // In the user's own configuration folder, which the test run isolates.
        const QSettings settings(kOrganization, kApplication);
        // The stored keys count from one, with the most recent file in File1.
        QCOMPARE(settings.value(QStringLiteral("Recent File List/File1")).toString(), Clip(5));
        QVERIFY(settings.fileName().startsWith(qEnvironmentVariable("XDG_CONFIG_HOME")));
    }

    void aSmallerListReadsOnlyItsSize()
    {
        {
            CRecentFileList list(kOrganization, kApplication, 4);
            for (int n = 1; n <= 4; ++n)
                list.Add(Clip(n));
        }
        // Four entries are stored, but a list of size two takes only the two most recent.
        QCOMPARE(CRecentFileList(kOrganization, kApplication, 2).GetEntries(), (QStringList{Clip(4), Clip(3)}));
    }

    void menuTextNumbersEntriesAndKeepsAmpersands()
    {
        CRecentFileList list(kOrganization, kApplication, 4);
        list.Add(QStringLiteral("/clips/rock&roll.xml"));
        list.Add(Clip(1));
        QCOMPARE(list.GetMenuText(0), QStringLiteral("&1 /clips/show1.xml"));
        // A single & marks the shortcut letter in a menu, so one within a file name is doubled to
        // be shown as it is.
        QCOMPARE(list.GetMenuText(1), QStringLiteral("&2 /clips/rock&&roll.xml"));
        // Only two entries exist, so index 2 is past the end and gives an empty text.
        QCOMPARE(list.GetMenuText(2), QString());
    }
};

QTEST_MAIN(TestRecentFileList)
#include "tst_recent_file_list.moc"
