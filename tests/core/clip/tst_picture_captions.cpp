// A picture's caption and link: kept by the clip file as optional attributes
// of img (a clip without them written exactly as before), read leniently,
// refused where typed when the file cannot keep them, and every change one
// step of the history.

#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include "core/clip/picture_text_rules.h"
#include "core/clip/tamsel_doc.h"
#include "core/xml/slide_schema.h"
#include "core/xml/slide_xml_reader.h"
#include "core/xml/slide_xml_writer.h"
#include "core/xml/xml_engine.h"
#include "tests/common/clip_files.h"
#include "tests/common/recording_clip_ui.h"

namespace {

// The build defines the macro as a string literal, which the compiler joins with the path after
// it. The closing slash lets the tests append a bare file name.
const QString kCorpus = QStringLiteral(VELLIX_SOURCE_DIR "/tests/fuzz/corpus/slide_xml/");

// The longest caption: 999 characters and one outside the Basic
// Multilingual Plane, two code units that count once.
QString LongestCaption()
{
    // The limit is 1000 characters, but this string's size() is 1001, because the emoji takes two
    // code units. A check that used size() would refuse it.
    return QString(kMaxCaptionLength - 1, u'x') + QStringLiteral("😀");
}

// A clip of three pictures with their copies in a folder of its own.
struct ClipOfThree {
    // The members are built in this order and destroyed in reverse, so the document, which holds a
    // pointer to ui, goes first and the folder with the pictures last. Moving doc above ui would
    // break that.
    QTemporaryDir dir;
    RecordingClipUi ui;
    CTamselDoc doc{&ui};

    ClipOfThree()
    {
        doc.SetWorkDir(dir.path());
        for (const char* name : {"a.jpg", "b.jpg", "c.jpg"}) {
            // QTEST_ASSERT ends the whole run, so no test goes on with a clip that lacks one of
            // its picture files.
            QTEST_ASSERT(WriteJpeg(dir.filePath(QString::fromLatin1(name)), 6, 4, Qt::darkGreen));
            doc.AddImage(ClipImage{QImage(), QString::fromLatin1(name)});
        }
        // Each AddImage() is itself a step that can be undone. Clearing them lets the tests count
        // from zero, so the first caption set afterwards makes count() 1.
        doc.GetHistory().clear();
    }
    QString Path() const { return dir.filePath(QStringLiteral("show.xml")); }
};

}  // namespace

// Most tests work on a fresh ClipOfThree and set texts through SetImageCaptionAndLink(), which
// returns an empty optional when it accepts them and a refusal with a reason when it does not.
// That is why success reads as QVERIFY(!...) throughout. The others call the XML writer, the
// reader, the schema or StorableCaption() directly.
class TestPictureCaptions : public QObject
{
    Q_OBJECT

private slots:
    void captionsAndLinksSurviveSaveAndReopen_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("link");
        // The "&amp;" in this caption is plain text of five characters. It must come back as those
        // five and not as a single ampersand, which holds only if the writer escapes its ampersand
        // once more.
        QTest::newRow("XML-special characters") << "<b>Tom & \"Jerry\"</b> 'n' ]]> &amp;"
                                                << "http://example.org/?a=1&b=%22x%22#top";
        // An XML parser turns a raw line break or tab inside an attribute into a blank. These come
        // back unchanged only if they are written as character references such as &#10;.
        QTest::newRow("line breaks and a tab") << "Dawn\nat sea\n\n\tthird line"
                                               << "landed.html";
        QTest::newRow("non-ASCII") << QStringLiteral("Grüße aus Köln — 東京 😀")
                                   << QStringLiteral("http://例え.jp/ä?ö=ü");
        QTest::newRow("longest allowed caption") << LongestCaption() << QString();
        // What the user types is not trimmed, unlike a description that goes through
        // StorableCaption().
        QTest::newRow("blanks at either end") << "  kept as typed  "
                                              << "mailto:someone@example.org";
        QTest::newRow("link alone") << QString() << "https://example.org/a%20b";
    }

    void captionsAndLinksSurviveSaveAndReopen()
    {
        QFETCH(QString, caption);
        QFETCH(QString, link);
        ClipOfThree clip;
        // Only the middle picture gets texts, so a caption or link that slipped to a neighbour
        // would show up at index 0 or 2.
        QVERIFY(!clip.doc.SetImageCaptionAndLink(1, caption, link));
        QVERIFY(clip.doc.DoSave(clip.Path()));
        QVERIFY(clip.ui.errors.empty());

        RecordingClipUi ui;
        CTamselDoc reopened(&ui);
        QVERIFY(reopened.OnOpenDocument(clip.Path()));
        QVERIFY(ui.errors.empty());
        QCOMPARE(reopened.GetImageFileNames(), (QStringList{"a.jpg", "b.jpg", "c.jpg"}));
        QCOMPARE(reopened.GetImageCaption(1), caption);
        QCOMPARE(reopened.GetImageLinkUrl(1), link);
        for (const int other : {0, 2}) {
            QCOMPARE(reopened.GetImageCaption(other), QString());
            QCOMPARE(reopened.GetImageLinkUrl(other), QString());
        }
        // The other pictures' lines are as they always were.
        const QString xml = reopened.BuildSlideXml();
        // A picture without texts gets no caption or url attribute at all, not even an empty one.
        QVERIFY(xml.contains(QStringLiteral("<img src=\"a.jpg\"/>")));
        QVERIFY(xml.contains(QStringLiteral("<img src=\"c.jpg\"/>")));
        // An independent reader of the file sees the same.
        const SlideXmlContent content = ParseSlideXml(ReadBytes(clip.Path()));
        QCOMPARE(content.pictures.at(1), (SlidePicture{QStringLiteral("b.jpg"), caption, link}));
    }

    // Lines typed on another system come back as LF, and are kept as such.
    void lineBreaksAreKeptAsLineFeeds()
    {
        ClipOfThree clip;
        // CR LF counts as one break and a lone CR as one, so the four words end up with three line
        // feeds. The change is made when the text is set, before any save.
        QVERIFY(!clip.doc.SetImageCaptionAndLink(0, QStringLiteral("one\r\ntwo\rthree\nfour"), QString()));
        QCOMPARE(clip.doc.GetImageCaption(0), QStringLiteral("one\ntwo\nthree\nfour"));
        QVERIFY(clip.doc.BuildSlideXml().contains(QStringLiteral("caption=\"one&#10;two&#10;three&#10;four\"")));
    }

    // The writer of today made the corpus's clip files; a clip with the same
    // content and no caption or link is written to the byte.
    void clipWithoutCaptionsIsWrittenAsBefore()
    {
        ClipParameters parameters;
        parameters.width = 2147483647;
        parameters.height = 100;
        parameters.effect = 11;
        // The smallest int has to be written as a subtraction, because 2147483648 on its own does
        // not fit an int and the minus sign is applied only afterwards.
        parameters.pauseTime = -2147483647 - 1;
        parameters.speed = 2;
        parameters.linkUrl = QStringLiteral("http://example.org/a?b=1&c=\"Köln\"<>");
        // Three kinds of difficult names: markup characters, a U+FEFF at the start beside letters
        // outside ASCII, and a tab and line break with the CDATA end mark. The comparison covers
        // every byte, so even a change in spacing or attribute order in the writer makes it fail.
        const std::vector<SlidePicture> pictures{{QStringLiteral("R&D <1>.jpg")},
                                                 {QStringLiteral("\uFEFFGrüße 東京😀.jpg")},
                                                 {QStringLiteral("tab\there\nline]]>.jpg")}};
        QCOMPARE(Utf16LeWithBom(WriteSlideXml(parameters, pictures)),
                 ReadBytes(kCorpus + QStringLiteral("writer-pictures-and-markup.xml")));

        // Opened and saved again, such a clip file stays as it was.
        QTemporaryDir dir;
        // The corpus file is copied first, because DoSave() writes to the path it is given and
        // would otherwise touch the corpus itself.
        const QString path = dir.filePath(QStringLiteral("fresh.xml"));
        const QByteArray fresh = ReadBytes(kCorpus + QStringLiteral("writer-fresh-clip.xml"));
        QVERIFY(WriteBytes(path, fresh));
        RecordingClipUi ui;
        CTamselDoc doc(&ui);
        QVERIFY(doc.OnOpenDocument(path));
        QVERIFY(doc.DoSave(path));
        QCOMPARE(ReadBytes(path), fresh);
    }

    void olderClipsStillValidateAndRead_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("fresh clip") << "writer-fresh-clip.xml";
        QTest::newRow("pictures and markup") << "writer-pictures-and-markup.xml";
    }

    void olderClipsStillValidateAndRead()
    {
        QFETCH(QString, file);
        const QByteArray bytes = ReadBytes(kCorpus + file);
        QVERIFY(!bytes.isEmpty());
        const auto schema = GetSlideSchema();
        QVERIFY(schema);
        // Validate() reports a mismatch by throwing. Catching it here turns the exception into a
        // test failure that shows the schema's reason.
        try {
            XmlDocument::LoadUntrusted(bytes).Validate(*schema);
        } catch (const XmlError& e) {
            QFAIL(qPrintable(e.GetReason()));
        }
        const SlideXmlContent content = ParseSlideXml(bytes);
        for (const SlidePicture& picture : content.pictures) {
            // An absent attribute reads as an empty string, so older clips need no special case.
            QCOMPARE(picture.caption, QString());
            QCOMPARE(picture.linkUrl, QString());
        }
    }

    // Read by the reader's rules for the clip's link: as the attribute stands.
    void readerTakesTheAttributesAsTheyStand()
    {
        // With 1005 characters this caption is over the limit, yet the reader must neither cut nor
        // refuse it. The limit applies where a text is typed, not where a file is read.
        const QString over = QString(kMaxCaptionLength + 5, u'y');
        const QString text = QStringLiteral(
                                 "<slide><parameters><movie_width>1</movie_width><movie_height>1</movie_height>"
                                 "<fx_type>1</fx_type><pause_time>1</pause_time><speed>1</speed>"
                                 "<global_link url=\"x\"/></parameters><images>"
                                 "<img src=\"a.jpg\" caption=\"\" url=\"\"/>"
                                 "<img url=\"not a uri [x]\" src=\"b.jpg\" caption=\"%1\"/>"
                                 "<img src=\"c.jpg\" caption=\" line&#10;break \" extra=\"ignored\"/>"
                                 "</images></slide>")
                                 .arg(over);
        const SlideXmlContent content = ParseSlideXml(text.toUtf8());
        // Row by row: empty attributes equal absent ones; the order of attributes does not matter
        // and a link that is no URI is kept; an unknown attribute is skipped, while the blanks at
        // both ends and the line feed stay.
        const std::vector<SlidePicture> expected{{QStringLiteral("a.jpg")},
                                                 {QStringLiteral("b.jpg"), over, QStringLiteral("not a uri [x]")},
                                                 {QStringLiteral("c.jpg"), QStringLiteral(" line\nbreak ")}};
        QCOMPARE(content.pictures, expected);
    }

    void refusedWhereTyped_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("reasonPart");
        // LongestCaption() has exactly 1000 characters, so the added z makes 1001, the first
        // length to be refused.
        QTest::newRow("caption one character too long")
            << LongestCaption() + u'z' << QString() << QStringLiteral("at most 1000 characters");
        // Positions in the reason count from 1: "bell" fills 1 to 4 and the control character
        // stands at 5.
        QTest::newRow("caption with a control character")
            << QStringLiteral("bell\a") << QString() << QStringLiteral("U+0007 at position 5");
        QTest::newRow("caption with U+FFFE")
            << QStringLiteral("x") + QChar(0xFFFE) << QString() << QStringLiteral("U+FFFE");
        QTest::newRow("caption with a lone surrogate")
            << QStringLiteral("x") + QChar(0xD800) << QString() << QStringLiteral("unpaired surrogate");
        QTest::newRow("link with a control character")
            << QString() << QStringLiteral("http://a/\x01") << QStringLiteral("U+0001");
        // In a URI a percent sign has to be followed by two hexadecimal digits; here the text ends
        // right after it.
        QTest::newRow("link with a bad escape")
            << QString() << QStringLiteral("http://a/100%") << QStringLiteral("two hexadecimal digits");
        QTest::newRow("link with two #") << QString() << QStringLiteral("a#b#c") << QStringLiteral("at most one #");
        QTest::newRow("link with brackets")
            << QString() << QStringLiteral("http://a/[x]") << QStringLiteral("is not a valid link");
    }

    void refusedWhereTyped()
    {
        QFETCH(QString, caption);
        QFETCH(QString, link);
        QFETCH(QString, reasonPart);
        ClipOfThree clip;
        QVERIFY(!clip.doc.SetImageCaptionAndLink(0, QStringLiteral("before"), QStringLiteral("before.html")));
        const int steps = clip.doc.GetHistory().count();
        // A null column stands for the text that is not under test and is replaced by the value
        // already set. Each row therefore changes one text only, and the reason must name that
        // one.
        const std::optional<SettingsRefusal> refusal =
            clip.doc.SetImageCaptionAndLink(0, caption.isNull() ? QStringLiteral("before") : caption,
                                            link.isNull() ? QStringLiteral("before.html") : link);
        QVERIFY(refusal);
        QVERIFY2(refusal->reason.contains(reasonPart), qPrintable(refusal->reason));
        QVERIFY(
            refusal->reason.contains(caption.isNull() ? QStringLiteral("The link") : QStringLiteral("The caption")));
        QCOMPARE(clip.doc.GetImageCaption(0), QStringLiteral("before"));
        QCOMPARE(clip.doc.GetImageLinkUrl(0), QStringLiteral("before.html"));
        // A refusal leaves both texts and the history as they were, so there is no empty step to
        // undo.
        QCOMPARE(clip.doc.GetHistory().count(), steps);
    }

    // A text a clip file brought in under other rules stays until it changes.
    void unchangedTextIsNotChecked()
    {
        ClipOfThree clip;
        const QString over = QString(kMaxCaptionLength + 1, u'o');
        // SetImageCaptionAndLink() would refuse 1001 characters, so the caption is put straight
        // into the XML text and reaches the document by opening the file.
        QVERIFY(WriteBytes(clip.Path(), Utf16LeWithBom(clip.doc.BuildSlideXml().replace(
                                            QStringLiteral("src=\"a.jpg\""),
                                            QStringLiteral("src=\"a.jpg\" caption=\"%1\"").arg(over)))));
        RecordingClipUi ui;
        CTamselDoc reopened(&ui);
        QVERIFY(reopened.OnOpenDocument(clip.Path()));
        QCOMPARE(reopened.GetImageCaption(0), over);
        // The overlong caption is passed again unchanged beside a new link, and that is accepted,
        // since only a text that differs from the stored one is checked. One more letter makes it
        // a changed text, and then the limit applies.
        QVERIFY(!reopened.SetImageCaptionAndLink(0, over, QStringLiteral("new.html")));
        QCOMPARE(reopened.GetImageLinkUrl(0), QStringLiteral("new.html"));
        QVERIFY(reopened.SetImageCaptionAndLink(0, over + u'o', QStringLiteral("new.html")));
    }

    void noPictureThere()
    {
        ClipOfThree clip;
        // The valid indexes are 0 to 2, so these are the nearest on either side. Reading a caption
        // at such an index gives an empty string instead of a refusal.
        for (const int index : {-1, 3}) {
            const std::optional<SettingsRefusal> refusal = clip.doc.SetImageCaptionAndLink(index, "x", QString());
            QVERIFY(refusal);
            QVERIFY2(refusal->reason.contains(QStringLiteral("no picture")), qPrintable(refusal->reason));
        }
        QCOMPARE(clip.doc.GetImageCaption(3), QString());
        QCOMPARE(clip.doc.GetHistory().count(), 0);
    }

    // Each change one step, named for what changed; undo and redo put back
    // both texts, and the modified flag follows the history.
    void eachChangeIsOneStep_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("stepText");
        QTest::newRow("caption") << "new caption"
                                 << "old.html"
                                 << "Change Caption";
        QTest::newRow("link") << "old caption"
                              << "new.html"
                              << "Change Link";
        QTest::newRow("both") << "new caption"
                              << "new.html"
                              << "Change Picture Properties";
        // Clearing a caption is a change like any other and gets the same step name.
        QTest::newRow("caption cleared") << ""
                                         << "old.html"
                                         << "Change Caption";
    }

    void eachChangeIsOneStep()
    {
        QFETCH(QString, caption);
        QFETCH(QString, link);
        QFETCH(QString, stepText);
        ClipOfThree clip;
        // The first change is step 1, and saving there makes it the clean state. Undoing the next
        // change returns to it, so the document no longer counts as modified; redoing leaves it
        // again.
        QVERIFY(!clip.doc.SetImageCaptionAndLink(2, QStringLiteral("old caption"), QStringLiteral("old.html")));
        QVERIFY(clip.doc.DoSave(clip.Path()));
        QCOMPARE(clip.doc.GetHistory().count(), 1);

        int updates = 0;
        connect(&clip.doc, &CDocument::contentChanged, this, [&updates] { ++updates; });
        QVERIFY(!clip.doc.SetImageCaptionAndLink(2, caption, link));
        QCOMPARE(updates, 1);  // the views hear of it
        QCOMPARE(clip.doc.GetHistory().count(), 2);
        QCOMPARE(clip.doc.GetHistory().undoText(), stepText);
        QVERIFY(clip.doc.IsModified());
        // The same values again are no change and no step.
        QVERIFY(!clip.doc.SetImageCaptionAndLink(2, caption, link));
        QCOMPARE(clip.doc.GetHistory().count(), 2);

        clip.doc.GetHistory().undo();
        QCOMPARE(clip.doc.GetImageCaption(2), QStringLiteral("old caption"));
        QCOMPARE(clip.doc.GetImageLinkUrl(2), QStringLiteral("old.html"));
        QVERIFY(!clip.doc.IsModified());
        clip.doc.GetHistory().redo();
        QCOMPARE(clip.doc.GetImageCaption(2), caption);
        QCOMPARE(clip.doc.GetImageLinkUrl(2), link);
        QVERIFY(clip.doc.IsModified());
        // One signal each for the change, the undo and the redo. Setting the same values again
        // sent none, or this would be 4.
        QCOMPARE(updates, 3);
    }

    // A picture that leaves and comes back through the history keeps its texts.
    void removeAndAddKeepTheTexts()
    {
        ClipOfThree clip;
        QVERIFY(!clip.doc.SetImageCaptionAndLink(1, QStringLiteral("middle"), QStringLiteral("m.html")));
        QVERIFY(clip.doc.RemoveImage(1));
        clip.doc.GetHistory().undo();
        QCOMPARE(clip.doc.GetImageCaption(1), QStringLiteral("middle"));
        QCOMPARE(clip.doc.GetImageLinkUrl(1), QStringLiteral("m.html"));

        QVERIFY(WriteJpeg(clip.dir.filePath(QStringLiteral("d.jpg")), 6, 4, Qt::red));
        // Here the texts come in with the picture itself, as the last two values of ClipImage, and
        // not through SetImageCaptionAndLink(). Undo takes the fourth picture out and redo must
        // bring it back at index 3 with both texts.
        clip.doc.AddImage(
            ClipImage{QImage(), QStringLiteral("d.jpg"), QSize(), QStringLiteral("added"), QStringLiteral("d.html")});
        clip.doc.GetHistory().undo();
        QCOMPARE(clip.doc.GetImageCount(), 3);
        clip.doc.GetHistory().redo();
        QCOMPARE(clip.doc.GetImageCaption(3), QStringLiteral("added"));
        QCOMPARE(clip.doc.GetImageLinkUrl(3), QStringLiteral("d.html"));
    }

    // Picture texts never reach the status bar.
    void statusTextIsUnchanged()
    {
        ClipOfThree clip;
        clip.doc.SetCurrentImage(1);
        const QString before = clip.doc.GetStatusText();
        QVERIFY(!clip.doc.SetImageCaptionAndLink(1, QStringLiteral("A caption"), QStringLiteral("x.html")));
        QCOMPARE(clip.doc.GetStatusText(), before);
        // The index counts from 0 and the text from 1, so image 1 is shown as "2 from 3".
        QCOMPARE(before, QStringLiteral("Current image in clip - 2 from 3."));
    }

    // The metadata's descriptions made captions a clip keeps.
    void storableCaptions_data()
    {
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("caption");
        QTest::newRow("trimmed") << "  Sunset \r\n"
                                 << "Sunset";
        QTest::newRow("CR LF inside") << "one\r\ntwo"
                                      << "one\ntwo";
        // The literal is split because a \x escape takes in every hexadecimal digit that follows:
        // "\x01b" would be the single character 0x1B and not 0x01 and a b.
        QTest::newRow("control characters as blanks") << QStringLiteral(
            "a\x01"
            "b\x1F"
            "c") << "a b c";
        QTest::newRow("cut at the limit") << QString(kMaxCaptionLength + 20, u'q') << QString(kMaxCaptionLength, u'q');
        // 999 letters and two emoji make 1001 characters, so one emoji has to go. The result has
        // 1000 characters in 1001 code units; a cut after 1000 units would leave half a surrogate
        // pair.
        QTest::newRow("never in a surrogate pair") << QString(kMaxCaptionLength - 1, u'q') + QStringLiteral("😀😀")
                                                   << QString(kMaxCaptionLength - 1, u'q') + QStringLiteral("😀");
    }

    void storableCaptions()
    {
        QFETCH(QString, description);
        QFETCH(QString, caption);
        const QString storable = StorableCaption(description);
        QCOMPARE(storable, caption);
        // Whatever the description held, the result must pass the caption check, so a caption made
        // this way is not refused later.
        QCOMPARE(CaptionRefusalReason(storable), QString());
    }
};

QTEST_GUILESS_MAIN(TestPictureCaptions)
#include "tst_picture_captions.moc"
