/*
 * Runs three rules of a clip's settings against tables of inputs: reading a whole number from
 * text, turning an entered name into a file name, and accepting or refusing a set of settings.
 * Most slots come in pairs, where the _data slot fills a table and Qt Test calls the slot of the
 * same name once per row. ValidateClipSettings gets the entered settings together with the clip's
 * current ones, because some values are accepted only when the clip has them already. Refusal
 * texts are compared word for word, so rewording a message means changing its rows here too.
 */
#include <optional>

#include <QTest>

#include "core/clip/clip_settings.h"
#include "core/clip/clip_settings_rules.h"
#include "tests/common/clip_name_rule.h"

// The rules of a clip's settings that the settings dialog and vellix-cli both
// follow, without either of them.

Q_DECLARE_METATYPE(std::optional<quint32>)

class TestClipSettingsRules : public QObject
{
    Q_OBJECT

private slots:
    // Accepted text is one or more ASCII digits with a value that fits in 32 unsigned bits. All
    // other text gives an empty optional instead of 0, so a typed 0 stays distinct from rejected
    // input.
    void wholeNumber_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<std::optional<quint32>>("number");
        // The rows stream this typed object because QTest checks each value's type against its
        // column, and a bare std::nullopt would not match.
        const std::optional<quint32> none;
        QTest::newRow("zero") << "0" << std::optional<quint32>(0);
        QTest::newRow("leading zeros") << "007" << std::optional<quint32>(7);
        QTest::newRow("largest") << "4294967295" << std::optional<quint32>(4294967295u);
        // This is 2 to the power of 32, which would wrap to 0 if it were narrowed to 32 bits
        // without a range check.
        QTest::newRow("one too large") << "4294967296" << none;
        // Too large for 64 bits as well, so parsing into a wider integer first must also notice
        // the overflow.
        QTest::newRow("far too large") << "99999999999999999999999" << none;
        QTest::newRow("empty") << "" << none;
        QTest::newRow("only blanks") << "   " << none;
        // The dialog takes a field's blanks off before it asks.
        QTest::newRow("blanks around") << "  42\t" << none;
        QTest::newRow("minus") << "-1" << none;
        QTest::newRow("plus") << "+1" << none;
        QTest::newRow("letters") << "abc" << none;
        QTest::newRow("trailing letter") << "12a" << none;
        QTest::newRow("decimal point") << "1.5" << none;
        QTest::newRow("blank inside") << "1 2" << none;
        // A parser that detects the base from the prefix would return 16 here.
        QTest::newRow("hexadecimal") << "0x10" << none;
        // U+0663 is the Arabic-Indic digit three. QChar::isDigit() accepts it, so a digit test has
        // to compare with '0' to '9'.
        QTest::newRow("other script's digits") << QString::fromUtf8("\u0663") << none;
    }
    void wholeNumber()
    {
        QFETCH(QString, text);
        QTEST(ParseWholeNumber(text), "number");
    }

    // The shared rows bring their own columns, and clipFileName() depends on their names "entered"
    // and "expected".
    void clipFileName_data() { AddClipNameRuleRows(); }
    void clipFileName()
    {
        QFETCH(QString, entered);
        QTEST(ClipFileName(entered), "expected");
    }

    void settings_data()
    {
        QTest::addColumn<qint32>("effect");
        QTest::addColumn<qint32>("currentEffect");
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("refusal");  // empty: accepted
        // Holds &, < and >, which XML reserves for markup, so the accepted rows also show that
        // these are no reason for a refusal.
        const QString url = QStringLiteral("http://example.com/a?b=1&c=<2>");
        QTest::newRow("first effect") << 0 << 11 << url << "";
        QTest::newRow("last effect") << 27 << 11 << url << "";
        QTest::newRow("past the last effect")
            << 28 << 11 << url << "No effect has the number 28: the effects are numbered 0 to 27.";
        QTest::newRow("negative effect") << -1 << 11 << url
                                         << "No effect has the number -1: the effects are numbered 0 to 27.";
        // A number outside 0 to 27 passes only when it equals the clip's current effect: 40 over
        // 40 is accepted, while 41 over 40 in the next row is refused.
        QTest::newRow("unknown effect the clip has already") << 40 << 40 << url << "";
        QTest::newRow("other unknown effect than the clip's")
            << 41 << 40 << url << "No effect has the number 41: the effects are numbered 0 to 27.";
        QTest::newRow("empty link") << 11 << 11 << ""
                                    << "";
        // Tab, carriage return and line feed are the control characters below U+0020 that XML 1.0
        // allows.
        QTest::newRow("blanks and line breaks in the link") << 11 << 11 << "a \t\r\nb"
                                                            << "";
        QTest::newRow("control character in the link")
            << 11 << 11 << QStringLiteral("http://x/a\x01")
            << "The link cannot be saved in the clip file. It holds the control character U+0001 at position 11, "
               "which a clip file (XML) cannot store.";
        QTest::newRow("non-character in the link")
            << 11 << 11 << QStringLiteral("http://x/") + QChar(0xFFFF)
            << "The link cannot be saved in the clip file. It holds the non-character U+FFFF at position 10, "
               "which a clip file (XML) cannot store.";
        // The schema's xs:anyURI: what its validator refuses would fail every save.
        QTest::newRow("escaped percent sign") << 11 << 11 << "https://example.com/50%25_off"
                                              << "";
        // A relative reference is enough; a link needs neither scheme nor host.
        QTest::newRow("fragment only") << 11 << 11 << "#a"
                                       << "";
        QTest::newRow("non-ASCII and blanks") << 11 << 11 << "http://bücher.de/ä b?q=ü"
                                              << "";
        QTest::newRow("bare percent sign")
            << 11 << 11 << "https://example.com/50%_off"
            << "The link cannot be saved in the clip file. \"https://example.com/50%_off\" is not a valid link: a % "
               "must begin an escape of two "
               "hexadecimal digits (write %25 for a percent sign).";
        QTest::newRow("percent sign without hexadecimal digits")
            << 11 << 11 << "a%zz"
            << "The link cannot be saved in the clip file. \"a%zz\" is not a valid link: a % must begin an escape of "
               "two hexadecimal digits (write %25 "
               "for a percent sign).";
        QTest::newRow("two fragments") << 11 << 11 << "#a#b"
                                       << "The link cannot be saved in the clip file. \"#a#b\" is not a valid link: a "
                                          "link holds at most one # (write %23 "
                                          "for the others).";
        QTest::newRow("bracket outside a host address")
            << 11 << 11 << "["
            << "The link cannot be saved in the clip file. \"[\" is not a valid link: it holds a character a link "
               "cannot carry as it stands, such as [ ] "
               "or a blank in the wrong place.";
        // Both the effect and the link are bad here. Only one refusal comes back, so the effect
        // has to be checked before the link.
        QTest::newRow("the effect is named first")
            << 28 << 11 << QStringLiteral("\x02") << "No effect has the number 28: the effects are numbered 0 to 27.";
    }
    // Only the effect and the link are set. The other fields keep their defaults, which must pass
    // validation or the accepted rows would fail.
    void settings()
    {
        QFETCH(qint32, effect);
        QFETCH(qint32, currentEffect);
        QFETCH(QString, link);
        ClipSettings entered;
        entered.parameters.effect = effect;
        entered.parameters.linkUrl = link;
        ClipParameters current;
        current.effect = currentEffect;

        const std::optional<SettingsRefusal> refusal = ValidateClipSettings(entered, current);
        // Acceptance becomes a null QString, which compares equal to the empty text in the table.
        QTEST(refusal ? refusal->reason : QString(), "refusal");
    }

    // A show of no pixels plays nothing: a width or height of 0 is refused,
    // by the field's name, unless the clip has it already.
    void sidesOfNoPixelsAreRefused_data()
    {
        QTest::addColumn<qint32>("width");
        QTest::addColumn<qint32>("height");
        QTest::addColumn<qint32>("currentSide");  // the clip's width and height now
        QTest::addColumn<QString>("refusal");
        QTest::newRow("1 by 1") << 1 << 1 << 320 << "";
        // As an unsigned 32-bit number -1 is 4294967295, the upper limit in the messages. A check
        // for "less than 1" on the signed value would wrongly refuse it.
        QTest::newRow("largest") << -1 << -1 << 320 << "";
        QTest::newRow("no width") << 0 << 240 << 320 << "Width must be a whole number from 1 to 4294967295.";
        QTest::newRow("no height") << 320 << 0 << 320 << "Height must be a whole number from 1 to 4294967295.";
        // With both sides at 0 the width is reported, so it is checked first.
        QTest::newRow("0 by 0") << 0 << 0 << 320 << "Width must be a whole number from 1 to 4294967295.";
        QTest::newRow("a clip that has 0 already") << 0 << 0 << 0 << "";
    }
    void sidesOfNoPixelsAreRefused()
    {
        QFETCH(qint32, width);
        QFETCH(qint32, height);
        QFETCH(qint32, currentSide);
        ClipSettings entered;
        entered.parameters.width = width;
        entered.parameters.height = height;
        ClipParameters current;
        // One column supplies both current sides, so a row cannot give the clip a different width
        // and height.
        current.width = currentSide;
        current.height = currentSide;
        const std::optional<SettingsRefusal> refusal = ValidateClipSettings(entered, current);
        QTEST(refusal ? refusal->reason : QString(), "refusal");
    }

    // Delay, speed, folder and name take any value they can hold.
    void otherFieldsTakeAnything()
    {
        // Both sides get valid values, so a refusal could come only from the other fields. A pause
        // of 0 passes, unlike a side of 0, and so does a name with path separators.
        ClipSettings entered;
        entered.workDir = QStringLiteral("");
        entered.clipName = QStringLiteral("../a/b");
        entered.parameters.width = 1;
        entered.parameters.height = -1;
        entered.parameters.pauseTime = 0;
        entered.parameters.speed = -2;
        QVERIFY(!ValidateClipSettings(entered, ClipParameters()));
    }
};

QTEST_GUILESS_MAIN(TestClipSettingsRules)
#include "tst_clip_settings_rules.moc"
