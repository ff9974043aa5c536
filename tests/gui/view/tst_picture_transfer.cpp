// What a copied or dragged picture takes along: its copy's file and its
// caption and link, read back by the clip it goes to; what another program
// put under the same type is read with care.

#include <QFile>
#include <QMimeData>
#include <QTest>
#include <QUrl>

#include "gui/view/picture_transfer.h"
#include "tests/gui/view/light_table_fixture.h"

class TestPictureTransfer : public QObject
{
    Q_OBJECT

private slots:
    void textsAreReadBackByTheCopiesPaths()
    {
        LightTableClip clip(4);
        QVERIFY(!clip.doc.SetImageCaptionAndLink(0, "First\nof all", "https://example.org/a"));
        QVERIFY(!clip.doc.SetImageCaptionAndLink(2, "Gone", QString()));
        QVERIFY(!clip.doc.SetImageCaptionAndLink(3, QString(), "https://example.org/d"));
        QVERIFY(QFile::remove(clip.CopyPath("c.jpg")));
        const std::unique_ptr<QMimeData> pData(NewPicturesMimeData(clip.doc, {0, 1, 2, 3}, false));
        // A picture whose copy is gone has nothing to give.
        QCOMPARE(pData->urls(),
                 (QList<QUrl>{QUrl::fromLocalFile(clip.CopyPath("a.jpg")), QUrl::fromLocalFile(clip.CopyPath("b.jpg")),
                              QUrl::fromLocalFile(clip.CopyPath("d.jpg"))}));
        QVERIFY(!pData->hasImage());
        const CarriedTextsByPath expected{
            {clip.CopyPath("a.jpg"), CarriedTexts{"First\nof all", "https://example.org/a"}},
            {clip.CopyPath("b.jpg"), CarriedTexts{}},
            {clip.CopyPath("d.jpg"), CarriedTexts{QString(), "https://example.org/d"}},
        };
        QCOMPARE(CarriedTextsOf(*pData), expected);
    }

    void onePictureAlsoAsItself()
    {
        LightTableClip clip(2);
        const std::unique_ptr<QMimeData> pOne(NewPicturesMimeData(clip.doc, {1}, true));
        QCOMPARE(qvariant_cast<QImage>(pOne->imageData()).size(), QSize(160, 120));
        const std::unique_ptr<QMimeData> pTwo(NewPicturesMimeData(clip.doc, {0, 1}, true));
        QVERIFY(!pTwo->hasImage());
    }

    // Another program may put anything under the type: what is not a list
    // of pictures with absolute paths gives nothing, and never a crash.
    void foreignDataIsPassedOver_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("nTexts");
        QTest::newRow("nothing") << QByteArray() << 0;
        QTest::newRow("not JSON") << QByteArray("caption=hello") << 0;
        QTest::newRow("an object, not a list") << QByteArray("{\"path\": \"/tmp/a.jpg\", \"caption\": \"x\"}") << 0;
        QTest::newRow("no objects in the list") << QByteArray("[1, \"a\", null, []]") << 0;
        QTest::newRow("a relative path") << QByteArray("[{\"path\": \"a.jpg\", \"caption\": \"x\"}]") << 0;
        QTest::newRow("no path") << QByteArray("[{\"caption\": \"x\"}]") << 0;
        QTest::newRow("texts of another kind read as none")
            << QByteArray("[{\"path\": \"/tmp/a.jpg\", \"caption\": 5, \"link\": {}}]") << 1;
        QTest::newRow("cut short") << QByteArray("[{\"path\": \"/tmp/a.jpg\", \"capt") << 0;
    }

    void foreignDataIsPassedOver()
    {
        QFETCH(QByteArray, bytes);
        QMimeData data;
        data.setData(kPictureTextsMimeType, bytes);
        const CarriedTextsByPath texts = CarriedTextsOf(data);
        QTEST(int(texts.size()), "nTexts");
        for (const CarriedTexts& carried : texts)
            QCOMPARE(carried, CarriedTexts{});
    }
};

QTEST_MAIN(TestPictureTransfer)
#include "tst_picture_transfer.moc"
