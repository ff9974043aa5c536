// Picture Properties (the dialog, the command, the double-click), the caption
// drawn under the current picture's frame, and Sort Pictures in the view.

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>

#include "core/clip/picture_text_rules.h"
#include "core/res/resource_ids.h"
#include "gui/view/film_strip_geometry.h"
#include "gui/view/picture_properties_dlg.h"
#include "tests/common/clip_files.h"
#include "tests/common/recording_clip_ui.h"
#include "tests/gui/view/scripted_view_ui.h"
#include "tests/gui/view/view_fixture.h"

namespace {

// Views that are drawn or clicked get this size first; the layout and the areas compared in the
// shots depend on it.
constexpr QSize kClient{640, 480};

// A clip of n pictures p0.jpg.. whose copies lie in its work directory, the
// picture at c current, with a history that starts here.
struct ClipWithCopies {
    QTemporaryDir dir;
    // Declared before the document, which is given its address, so it is built first and destroyed
    // last.
    RecordingClipUi clipUi;
    CTamselDoc doc{&clipUi};

    // Takes at most as many names as kPictureColours has entries, because the index picks the
    // colour. A negative c leaves the current picture as adding the pictures set it.
    ClipWithCopies(const QStringList& names, int c)
    {
        doc.SetWorkDir(dir.path());
        for (int i = 0; i < names.size(); ++i) {
            // The file on disk and the picture in memory get the same size and colour.
            // QTEST_ASSERT stops the whole program, while a failed QVERIFY would merely leave this
            // constructor and let the test run on with half a clip.
            QTEST_ASSERT(WriteJpeg(dir.filePath(names[i]), 20, 10, QColor(kPictureColours[i])));
            doc.AddImage(ClipImage{Solid(QSize(20, 10), kPictureColours[i]), names[i]});
        }
        if (c >= 0)
            doc.SetCurrentImage(c);
        // Has to follow the adding and selecting above, so that the tests can count history steps
        // from zero.
        doc.GetHistory().clear();
        QTEST_ASSERT(!doc.IsModified());
    }
};

// Sends the command along a route with the view as its single target, so nothing but the view can
// start its handling.
void Run(CTamselView& view, int nID)
{
    const std::array<CCmdTarget*, 1> route{&view};
    RouteCommand(route, nID);
}

// Works from the view's present size, so resize the view before asking for a layout.
FilmStripLayout Layout(const CTamselView& view)
{
    // The metrics of the film art at 1x, as the view loads it.
    return LayoutFilmStrip(view.size(), {QSize(274, 47), QSize(28, 16), 14});
}

void DoubleClick(QWidget& view, QPoint point)
{
    SendMouse(view, QEvent::MouseButtonDblClick, point, Qt::LeftButton, Qt::LeftButton);
}

// The alpha bits are set on both sides, so only the colour decides. QRect's right() and bottom()
// name the last pixel inside, hence the <= in both loops; the area has to lie within the shot.
int CountPixels(const QImage& shot, const QRect& area, QRgb colour)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += (shot.pixel(x, y) | 0xFF000000) == (colour | 0xFF000000);
    return count;
}

}  // namespace

class TestPictureProperties : public QObject
{
    Q_OBJECT

private:
    // Stands in for the dialogs a view would open: it records the values shown and answers with
    // pictureProperties, where an empty optional means Cancel.
    ScriptedViewUi m_viewUi;

private slots:
    // Qt Test calls this before each test, so shownProperties and errors start empty and their
    // sizes can be compared directly.
    void init() { m_viewUi = ScriptedViewUi(); }

    // The dialog

    void dialogShowsAndGivesTheValues()
    {
        CPicturePropertiesDlg dialog;
        dialog.SetValues({2, QStringLiteral("sea.jpg"), QStringLiteral("Dawn\nat sea"), QStringLiteral("a.html")});
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Picture 2 Properties - sea.jpg"));
        auto* pCaption = qobject_cast<QPlainTextEdit*>(dialog.GetDlgItem(IDC_PICTURE_CAPTION));
        auto* pLink = qobject_cast<QLineEdit*>(dialog.GetDlgItem(IDC_PICTURE_LINK));
        auto* pLength = qobject_cast<QLabel*>(dialog.GetDlgItem(IDC_PICTURE_CAPTION_LENGTH));
        QVERIFY(pCaption && pLink && pLength);
        QCOMPARE(pCaption->toPlainText(), QStringLiteral("Dawn\nat sea"));
        QCOMPARE(pLink->text(), QStringLiteral("a.html"));
        // "Dawn" and "at sea" make 4 + 6, and the line break counts as one more: 11.
        QCOMPARE(pLength->text(), QStringLiteral("11 of 1000 characters"));
        pCaption->setPlainText(QStringLiteral("😀 new"));
        // The emoji takes two UTF-16 units in the QString, six in all with " new", but counts as a
        // single character.
        QCOMPARE(pLength->text(), QStringLiteral("5 of 1000 characters"));
        // The blanks around the link are gone when GetValues() returns it.
        pLink->setText(QStringLiteral("  b.html  "));
        dialog.accept();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        PictureProperties values;
        dialog.GetValues(values);
        QCOMPARE(values.caption, QStringLiteral("😀 new"));
        QCOMPARE(values.linkUrl, QStringLiteral("b.html"));
    }

    void dialogKeepsWhatTheClipFileCannotTake_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("link");
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("reasonPart");
        // One character over the limit, the shortest caption that is too long.
        QTest::newRow("caption too long")
            << QString(kMaxCaptionLength + 1, u'x') << QString() << IDC_PICTURE_CAPTION << "at most 1000 characters";
        QTest::newRow("caption with a control character")
            << QStringLiteral("a\x02") << QString() << IDC_PICTURE_CAPTION << "U+0002";
        // A percent sign needs two hexadecimal digits after it, and ".h" is not that.
        QTest::newRow("link with a bad escape") << "fine"
                                                << "100%.html" << IDC_PICTURE_LINK << "hexadecimal";
    }

    void dialogKeepsWhatTheClipFileCannotTake()
    {
        QFETCH(QString, caption);
        QFETCH(QString, link);
        QFETCH(int, field);
        QFETCH(QString, reasonPart);
        CPicturePropertiesDlg dialog;
        // Shown first, because a label inside a hidden dialog never counts as visible and the
        // checks below would fail.
        dialog.show();
        dialog.SetValues({1, QStringLiteral("a.jpg"), caption, link});
        dialog.accept();
        // Rejected is also a dialog's result before it is closed, so this only shows that accept()
        // did not go through; that the dialog is still open is checked next.
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QVERIFY(dialog.isVisible());
        auto* pRefusal = qobject_cast<QLabel*>(dialog.GetDlgItem(IDC_PICTURE_REFUSAL));
        QVERIFY(pRefusal && pRefusal->isVisible());
        QVERIFY2(pRefusal->text().contains(reasonPart), qPrintable(pRefusal->text()));
        // focusWidget() names the child chosen for the focus even if the window is not active, so
        // this does not depend on the window system.
        QCOMPARE(dialog.focusWidget(), dialog.GetDlgItem(field));
        // What was typed stays.
        PictureProperties values;
        dialog.GetValues(values);
        QCOMPARE(values.caption, caption);
    }

    // The command

    void propertiesEditTheCurrentPictureAsOneStep()
    {
        ClipWithCopies clip({"p0.jpg", "p1.jpg", "p2.jpg"}, 1);
        CTamselView view(clip.doc, m_viewUi);
        QVERIFY(IsEnabled(view, ID_PICTURE_PROPERTIES));
        // Taken once the view exists, so text set while building it is not blamed on the command.
        const QStringList statusBefore = clip.clipUi.statusTexts;
        // The answer carries number 0 and no file name, yet the edit reaches picture 1: the view
        // goes by its current picture, not by these two fields.
        m_viewUi.pictureProperties = PictureProperties{0, {}, QStringLiteral("Noon"), QStringLiteral("noon.html")};
        Run(view, ID_PICTURE_PROPERTIES);
        QCOMPARE(m_viewUi.shownProperties.size(), size_t(1));
        QCOMPARE(m_viewUi.shownProperties.front().nNumber, 2);
        QCOMPARE(m_viewUi.shownProperties.front().fileName, QStringLiteral("p1.jpg"));
        QCOMPARE(clip.doc.GetImageCaption(1), QStringLiteral("Noon"));
        QCOMPARE(clip.doc.GetImageLinkUrl(1), QStringLiteral("noon.html"));
        // Caption and link change together in a single step, so one undo takes both back.
        QCOMPARE(clip.doc.GetHistory().count(), 1);
        QVERIFY(m_viewUi.errors.empty());
        // The status bar's text is the picture's position, as ever.
        QCOMPARE(clip.clipUi.statusTexts, statusBefore);

        // The dialog opens on the values; Cancel changes nothing.
        m_viewUi.pictureProperties.reset();
        Run(view, ID_PICTURE_PROPERTIES);
        QCOMPARE(m_viewUi.shownProperties.back().caption, QStringLiteral("Noon"));
        QCOMPARE(m_viewUi.shownProperties.back().linkUrl, QStringLiteral("noon.html"));
        QCOMPARE(clip.doc.GetHistory().count(), 1);

        Run(view, ID_EDIT_UNDO);
        QCOMPARE(clip.doc.GetImageCaption(1), QString());
        Run(view, ID_EDIT_REDO);
        QCOMPARE(clip.doc.GetImageCaption(1), QStringLiteral("Noon"));
    }

    void propertiesNeedAPicture()
    {
        CTamselDoc doc;
        CTamselView view(doc, m_viewUi);
        QVERIFY(!IsEnabled(view, ID_PICTURE_PROPERTIES));
        QVERIFY(!IsEnabled(view, ID_SORT_BY_NAME));
        // The layout is computed for a real size even without pictures, so the click lands where a
        // frame would be.
        view.resize(kClient);
        DoubleClick(view, Layout(view).frame.center());
        QVERIFY(m_viewUi.shownProperties.empty());
    }

    void doubleClickOnTheCurrentPictureOpensThem()
    {
        ClipWithCopies clip({"p0.jpg", "p1.jpg"}, 0);
        CTamselView view(clip.doc, m_viewUi);
        view.resize(kClient);
        const FilmStripLayout layout = Layout(view);
        DoubleClick(view, layout.nextStrip.center());  // the neighbour's strip
        DoubleClick(view, QPoint(10, 10));             // the film's band
        QVERIFY(m_viewUi.shownProperties.empty());
        // Three pixels in from the corner, to show that the frame counts up to near its edge and
        // not just around its middle.
        DoubleClick(view, layout.frame.topLeft() + QPoint(3, 3));
        QCOMPARE(m_viewUi.shownProperties.size(), size_t(1));
        QCOMPARE(m_viewUi.shownProperties.front().nNumber, 1);
    }

    // The caption under the frame: white on black, right of the badge, in
    // the film; the picture and the status text as without it.
    void captionIsDrawnUnderTheFrame()
    {
        ClipWithCopies clip({"p0.jpg", "p1.jpg", "p2.jpg"}, 1);
        CTamselView view(clip.doc, m_viewUi);
        view.resize(kClient);
        const FilmStripLayout layout = Layout(view);
        // The caption must lie clear of the frame and the badge; otherwise the later comparison of
        // those areas would pick up its writing.
        QVERIFY(layout.caption.top() > layout.frame.bottom());
        QVERIFY(layout.caption.left() > layout.badge.right());
        QVERIFY(layout.caption.bottom() < kClient.height());
        const QImage without = Shot(view);

        // The call returns something that tests as true when the text is refused, hence the
        // negation.
        QVERIFY(!clip.doc.SetImageCaptionAndLink(1, QStringLiteral("A harbour at dawn\nsecond line"), QString()));
        const QImage with = Shot(view);
        // Black with white writing.
        const int white = CountPixels(with, layout.caption, qRgb(255, 255, 255));
        const int black = CountPixels(with, layout.caption, qRgb(0, 0, 0));
        QVERIFY2(white > 10, qPrintable(QString::number(white)));
        // More than half the area stays black: the writing sits on a dark ground and does not fill
        // it.
        QVERIFY(black > layout.caption.width() * layout.caption.height() / 2);
        QVERIFY(without.copy(layout.caption) != with.copy(layout.caption));
        // Nothing else changes.
        for (const QRect& area : {layout.frame, layout.badge, layout.prevStrip, QRect(0, 0, kClient.width(), 40)})
            QCOMPARE(with.copy(area), without.copy(area));

        // The neighbour's caption is not drawn; stepping to it draws its own.
        QVERIFY(clip.doc.NextImage());
        // The next picture has no caption, so the area has to look as it did before any was set.
        QCOMPARE(Shot(view).copy(layout.caption), without.copy(layout.caption));
    }

    // Sort Pictures

    void sortCommandsAreOneStepEach()
    {
        ClipWithCopies clip({"b10.jpg", "b9.jpg", "a.jpg"}, 0);
        CTamselView view(clip.doc, m_viewUi);
        for (const int nID : {ID_SORT_BY_DATE_TAKEN, ID_SORT_BY_NAME, ID_SORT_BY_FILE_DATE})
            QVERIFY(IsEnabled(view, nID));
        Run(view, ID_SORT_BY_NAME);
        // Numbers within names are compared by value: 9 comes before 10, where a plain character
        // order would put b10 first.
        QCOMPARE(clip.doc.GetImageFileNames(), (QStringList{"a.jpg", "b9.jpg", "b10.jpg"}));
        // The current picture is followed by identity: b10 was at index 0 and is now last, but
        // still current.
        QCOMPARE(clip.doc.GetImageFileName(clip.doc.GetCurrentImage()), QStringLiteral("b10.jpg"));
        QCOMPARE(clip.doc.GetHistory().count(), 1);
        // No picture has a date taken: the order stays, and no step is made.
        Run(view, ID_SORT_BY_DATE_TAKEN);
        QCOMPARE(clip.doc.GetHistory().count(), 1);
        // As the date sort added no step, this one undo takes back the sort by name.
        Run(view, ID_EDIT_UNDO);
        QCOMPARE(clip.doc.GetImageFileNames(), (QStringList{"b10.jpg", "b9.jpg", "a.jpg"}));
    }

    void sortNeedsTwoPictures()
    {
        // A single picture has no order to change, so all three sort commands are off.
        ClipWithCopies clip({"p0.jpg"}, 0);
        CTamselView view(clip.doc, m_viewUi);
        for (const int nID : {ID_SORT_BY_DATE_TAKEN, ID_SORT_BY_NAME, ID_SORT_BY_FILE_DATE})
            QVERIFY(!IsEnabled(view, nID));
    }
};

// Creates the application object, without which no widget can be built.
QTEST_MAIN(TestPictureProperties)
#include "tst_picture_properties.moc"
