/*
 * Pins the effect list to fixed data: the name and icon id of each effect number, the size of the
 * list and the answers for numbers outside it. entry() runs once for each row that entry_data()
 * builds from its table, while everyPictureBelongsToExactlyOneEffect() looks at the icon ids as a
 * set. The tests share no state and need no order.
 */
#include <climits>
#include <set>

#include <QTest>

#include "core/clip/effect_catalogue.h"
#include "core/res/resource_ids.h"

class TestEffectCatalogue : public QObject
{
    Q_OBJECT

private slots:
    void holdsTwentyEightEffects()
    {
        QCOMPARE(GetEffectCount(), 28);
        QCOMPARE(kEffectCount, 28);
        QCOMPARE(GetEffectName(kDefaultEffect), QStringLiteral("fade"));
    }

    void entry_data()
    {
        QTest::addColumn<int>("effect");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("iconId");
        // A row's place in the table is its effect number, so the order counts as much as the
        // content: "left slide" is 0, "fade" is 11. A row put in the middle would shift the number
        // of every row after it.
        const struct {
            const char* name;
            int iconId;
        } table[] = {
            {"left slide", 174},
            {"right slide", 175},
            {"top slide", 176},
            {"bottom slide", 173},
            {"wipe left", 180},
            {"wipe right", 182},
            {"wipe top", 184},
            {"wipe bottom", 177},
            {"horizontal", 179},
            {"vertical", 186},
            {"simple", 168},
            {"fade", 166},
            {"rotation", 167},
            {"zoom in", 187},
            {"zoom out", 188},
            {"wipe left next", 181},
            {"wipe right next", 183},
            {"wipe top next", 185},
            {"wipe bottom next", 178},
            {"left slide + alpha", 170},
            {"right slide + alpha", 171},
            {"top slide + alpha", 172},
            {"bottom slide + alpha", 169},
            {"double-side wipe bottom right conner", 190},
            {"double-side wipe bottom left conner", 189},
            {"double-side wipe top right conner", 193},
            {"double-side wipe top left conner", 192},
            {"double-side wipe center", 191},
        };
        for (int effect = 0; effect < int(std::size(table)); ++effect)
            QTest::addRow("%d %s", effect, table[effect].name)
                << effect << QString::fromLatin1(table[effect].name) << table[effect].iconId;
    }
    void entry()
    {
        QFETCH(int, effect);
        QVERIFY(IsEffectNumber(effect));
        QTEST(GetEffectName(effect), "name");
        QTEST(GetEffectIconId(effect), "iconId");
    }

    void everyPictureBelongsToExactlyOneEffect()
    {
        std::set<int> ids;
        for (int effect = 0; effect < GetEffectCount(); ++effect)
            ids.insert(GetEffectIconId(effect));
        // The set drops duplicates, so its size reaches 28 only if no two effects share an icon.
        // The ids in entry_data()'s table run from 166 to 193, exactly 28 numbers, so there is no
        // gap either.
        QCOMPARE(int(ids.size()), GetEffectCount());
        QCOMPARE(*ids.begin(), IDR_EFFECT_ICON_FIRST);
        QCOMPARE(*ids.rbegin(), IDR_EFFECT_ICON_LAST);
    }

    // A clip file may carry any number: it must never be used as an index.
    void numberWithoutEntry_data()
    {
        QTest::addColumn<int>("effect");
        // -1 and 28 are the nearest numbers outside 0 to 27; the two ends of int would show up a
        // range check that overflows.
        QTest::newRow("-1") << -1;
        QTest::newRow("28") << 28;
        QTest::newRow("40") << 40;
        QTest::newRow("smallest int") << INT_MIN;
        QTest::newRow("largest int") << INT_MAX;
    }
    void numberWithoutEntry()
    {
        QFETCH(int, effect);
        QVERIFY(!IsEffectNumber(effect));
        QVERIFY(GetEffectName(effect).isEmpty());
        QCOMPARE(GetEffectIconId(effect), 0);
    }
};

QTEST_APPLESS_MAIN(TestEffectCatalogue)
#include "tst_effect_catalogue.moc"
