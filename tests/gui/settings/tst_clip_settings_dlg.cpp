/*
 * Drives the clip settings dialog as a user would and checks its layout, its fields, its refusals
 * and the effect pictures. Values go in with SetValues before the dialog is shown; keys and clicks
 * then change the controls, and GetValues reads the result after OK. The dialog is shown modeless
 * and the folder chooser is replaced by a function, so no test waits for a person. Expected
 * positions are given in dialog units and converted with the dialog's own font. The effect
 * pictures are shared by all dialogs and exist only while at least one dialog does.
 */
#include <memory>

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include "core/clip/effect_catalogue.h"
#include "core/util/resource_loader.h"
#include "dialog_driver.h"
#include "gui/framework/dialog_units.h"

namespace {

// A set of valid values from which the tests start. Effect 11 is a catalogue entry with neighbours
// on both sides, and the pause time of -1 checks how a negative number is displayed.
ClipSettings SomeValues()
{
    ClipSettings values;
    values.workDir = QStringLiteral("/clips/");
    values.clipName = QStringLiteral("show.xml");
    values.parameters.linkUrl = QStringLiteral("http://example.org/");
    values.parameters.effect = 11;
    values.parameters.speed = 2;
    values.parameters.pauseTime = -1;
    values.parameters.width = 130;
    values.parameters.height = 100;
    return values;
}

// A dialog already filled and shown, with a folder chooser that records its arguments and returns
// chooserAnswer. An empty answer stands for a cancelled choice. The chooser holds the address of
// this object, so the object must not be moved or copied.
struct ShownDialog {
    explicit ShownDialog(const ClipSettings& values = SomeValues())
    {
        dialog.SetFolderChooser([this](QWidget* pParent, const QString& title, const QString& startFolder) {
            ++chooserCalls;
            chooserParent = pParent;
            chooserTitle = title;
            chooserStart = startFolder;
            return chooserAnswer;
        });
        // The values are set before showing, so the first thing visible is the filled dialog.
        dialog.SetValues(values);
        dialog.show();
    }

    CClipSettingsDlg dialog;
    QString chooserAnswer;
    int chooserCalls = 0;
    QWidget* chooserParent = nullptr;
    QString chooserTitle;
    QString chooserStart;
};

// The average difference per colour channel, from 0 for equal images to 255. Images of different
// size get 255, the largest value, because their pixels cannot be paired.
double MeanDifference(const QImage& a, const QImage& b)
{
    // Both images are brought to one format first, so that a different storage format does not
    // count as a difference.
    const QImage p = a.convertToFormat(QImage::Format_RGB32);
    const QImage q = b.convertToFormat(QImage::Format_RGB32);
    if (p.size() != q.size())
        return 255;
    qint64 sum = 0;
    for (int y = 0; y < p.height(); ++y) {
        for (int x = 0; x < p.width(); ++x) {
            const QRgb s = p.pixel(x, y);
            const QRgb t = q.pixel(x, y);
            sum += std::abs(qRed(s) - qRed(t)) + std::abs(qGreen(s) - qGreen(t)) + std::abs(qBlue(s) - qBlue(t));
        }
    }
    // Divides by three channels for each pixel. A single pixel that differs by 30 in red alone
    // gives 30 / 3 = 10.
    return double(sum) / (3.0 * p.width() * p.height());
}

// The number of the effect picture resource that the image shows.
int PictureResourceShown(const QImage& image)
{
    // The starting difference of 256 lies above the possible maximum of 255, so the first
    // comparison can already set a result. The answer means something only for an image that has
    // the size of the resources.
    int best = 0;
    double bestDifference = 256;
    for (int id = 166; id <= 193; ++id) {
        // Decodes each of the 28 resources and keeps the nearest one. On a tie the lower number
        // stays, as only a smaller difference replaces it.
        const QImage resource = QImage::fromData(LoadResourceBytes(QStringLiteral("ICONEFFECTS"), id), "JPEG");
        const double difference = MeanDifference(image, resource);
        if (difference < bestDifference) {
            bestDifference = difference;
            best = id;
        }
    }
    return best;
}

QImage ShownPicture(const CClipSettingsDlg& dialog)
{
    return dialog.GetEffectPicture()->pixmap().toImage();
}

}  // namespace

class TestClipSettingsDlg : public QObject
{
    Q_OBJECT

private slots:
    void captionSizeAndTexts()
    {
        ShownDialog shown;
        CClipSettingsDlg& dialog = shown.dialog;
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Clip settings"));
        const QSize size = MapDialogRect(QRect(0, 0, 269, 196), GetDialogBaseUnits(dialog.font())).size();
        // Equal minimum and maximum sizes mean that the user cannot resize the dialog.
        QCOMPARE(dialog.minimumSize(), size);
        QCOMPARE(dialog.maximumSize(), size);

        QStringList labels;
        // The picture is a QLabel as well but carries no text, so it is left out of the list of
        // labels.
        for (const QLabel* label : dialog.findChildren<QLabel*>())
            if (label != dialog.GetEffectPicture())
                labels << label->text();
        labels.sort();
        QStringList expected = {"Image dimentions:", "Width:",         "Height:", "Clip name:",     "Delay:",
                                "Http Link:",        "Select Effect:", "Speed:",  "Work directory:"};
        // Both lists are sorted, so the order in which the dialog creates its labels does not
        // matter, while a missing, extra or doubled label still does.
        expected.sort();
        QCOMPARE(labels, expected);

        QStringList groups;
        for (const QGroupBox* group : dialog.findChildren<QGroupBox*>())
            groups << group->title();
        groups.sort();
        QCOMPARE(groups, (QStringList{"Active settings:", "Global settings"}));

        auto* ok = qobject_cast<QPushButton*>(dialog.GetDlgItem(IDOK));
        auto* cancel = qobject_cast<QPushButton*>(dialog.GetDlgItem(IDCANCEL));
        auto* browse = qobject_cast<QPushButton*>(dialog.GetDlgItem(IDC_BROWSE_WORK_DIR));
        QCOMPARE(ok->text(), QStringLiteral("OK"));
        QVERIFY(ok->isDefault());
        QCOMPARE(cancel->text(), QStringLiteral("Cancel"));
        QCOMPARE(browse->text(), QStringLiteral("..."));
        QVERIFY(browse->isFlat());
        QVERIFY(!dialog.GetEffectList()->isEditable());
    }

    void placedInDialogUnits_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QRect>("dialogUnits");
        // The rectangles are left, top, width and height in dialog units, which scale with the
        // font, so no pixel numbers are fixed here.
        QTest::newRow("clip name") << IDC_CLIP_NAME << QRect(74, 7, 188, 12);
        QTest::newRow("work directory") << IDC_WORK_DIR << QRect(74, 22, 173, 12);
        QTest::newRow("link") << IDC_LINK_URL << QRect(74, 49, 183, 12);
        QTest::newRow("width") << IDC_IMAGE_WIDTH << QRect(137, 80, 36, 12);
        QTest::newRow("height") << IDC_IMAGE_HEIGHT << QRect(221, 80, 36, 12);
        QTest::newRow("delay") << IDC_PAUSE_TIME << QRect(137, 94, 36, 12);
        QTest::newRow("speed") << IDC_SPEED << QRect(221, 94, 36, 12);
        QTest::newRow("OK") << IDOK << QRect(151, 175, 50, 14);
        QTest::newRow("Cancel") << IDCANCEL << QRect(212, 175, 50, 14);
        QTest::newRow("...") << IDC_BROWSE_WORK_DIR << QRect(248, 22, 14, 12);
    }
    void placedInDialogUnits()
    {
        QFETCH(int, id);
        QFETCH(QRect, dialogUnits);
        // The dialog is never shown here, so the controls must have their places as soon as it is
        // constructed.
        CClipSettingsDlg dialog;
        QCOMPARE(dialog.GetDlgItem(id)->geometry(), MapDialogRect(dialogUnits, GetDialogBaseUnits(dialog.font())));
    }

    // Labels start where the template puts them and never lose the end of
    // their text, whatever the font.
    void labelsShowTheirWholeText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QRect>("dialogUnits");
        // These rectangles come from the dialog's template. The left, top and height must be met
        // exactly, while the width is only a lower limit.
        QTest::newRow("Image dimentions:") << "Image dimentions:" << QRect(14, 79, 59, 8);
        QTest::newRow("Width:") << "Width:" << QRect(104, 82, 20, 8);
        QTest::newRow("Height:") << "Height:" << QRect(192, 82, 22, 8);
        QTest::newRow("Clip name:") << "Clip name:" << QRect(14, 7, 51, 11);
        QTest::newRow("Delay:") << "Delay:" << QRect(104, 95, 27, 8);
        QTest::newRow("Http Link:") << "Http Link:" << QRect(14, 49, 51, 11);
        QTest::newRow("Select Effect:") << "Select Effect:" << QRect(104, 108, 153, 8);
        QTest::newRow("Speed:") << "Speed:" << QRect(192, 97, 24, 8);
        QTest::newRow("Work directory:") << "Work directory:" << QRect(14, 22, 51, 12);
    }
    void labelsShowTheirWholeText()
    {
        QFETCH(QString, text);
        QFETCH(QRect, dialogUnits);
        const QFont original = QApplication::font();
        // A small and a large font are tried, because a label that fits at one size may be cut off
        // at the other.
        for (const int pointSize : {8, 14}) {
            QFont font = original;
            font.setPointSize(pointSize);
            QApplication::setFont(font);
            CClipSettingsDlg dialog;
            // The application font is restored right after the dialog is built and before any
            // check. A failing check returns at once and would otherwise leave the changed font to
            // the tests that follow.
            QApplication::setFont(original);
            const QRect box = MapDialogRect(dialogUnits, GetDialogBaseUnits(dialog.font()));
            QLabel* found = nullptr;
            for (QLabel* label : dialog.findChildren<QLabel*>())
                if (label->text() == text)
                    found = label;
            QVERIFY(found);
            QCOMPARE(found->pos(), box.topLeft());
            QCOMPARE(found->height(), box.height());
            QVERIFY(found->width() >= box.width());
            // The size hint is the room the text needs in the current font, so a label at least
            // this wide does not cut it off.
            QVERIFY(found->width() >= found->sizeHint().width());
        }
    }

    // The closed list takes the height its font needs; the picture starts at
    // its template size and takes the size of the picture it shows.
    void listAndPictureGeometry()
    {
        ClipSettings values = SomeValues();
        // An effect of -1 selects nothing, so the picture still has its template size when it is
        // measured first.
        values.parameters.effect = -1;
        ShownDialog shown(values);
        CClipSettingsDlg& dialog = shown.dialog;
        const QSize base = GetDialogBaseUnits(dialog.font());
        const QRect list = MapDialogRect(QRect(104, 118, 153, 102), base);
        QCOMPARE(dialog.GetEffectList()->geometry().topLeft(), list.topLeft());
        // Only the width is compared, since the template's height of 102 does not apply to the
        // closed list.
        QCOMPARE(dialog.GetEffectList()->width(), list.width());
        QCOMPARE(dialog.GetEffectPicture()->geometry(), MapDialogRect(QRect(11, 88, 16, 14), base));

        dialog.GetEffectList()->setCurrentIndex(0);
        // The frame is drawn on both sides, so twice its width is added to the picture's 124 by
        // 123 pixels in each direction.
        const int frame = 2 * dialog.GetEffectPicture()->frameWidth();
        QVERIFY(frame > 0);
        QCOMPARE(dialog.GetEffectPicture()->size(), QSize(124 + frame, 123 + frame));
        // Only the size follows the picture; the top left corner stays at its template position.
        QCOMPARE(dialog.GetEffectPicture()->pos(), MapDialogRect(QRect(11, 88, 16, 14), base).topLeft());
    }

    void tabOrderAndFirstFocus()
    {
        ShownDialog shown;
        CClipSettingsDlg& dialog = shown.dialog;
        QCOMPARE(dialog.focusWidget(), dialog.GetDlgItem(IDC_CLIP_NAME));

        const QList<int> expected = {
            IDC_CLIP_NAME, IDC_WORK_DIR,    IDC_LINK_URL, IDC_IMAGE_WIDTH, IDC_IMAGE_HEIGHT,   IDC_PAUSE_TIME,
            IDC_SPEED,     IDC_EFFECT_LIST, IDOK,         IDCANCEL,        IDC_BROWSE_WORK_DIR};
        QList<int> order;
        QWidget* start = dialog.GetDlgItem(IDC_CLIP_NAME);
        QWidget* widget = start;
        // Walks once round the focus chain, starting at the clip name, and notes the controls that
        // the Tab key can reach. The chain is circular, so the walk ends when it is back at the
        // start. The size limit ends it early if controls turn up more often than expected.
        do {
            // The chain also contains widgets that are not in the expected list, such as labels;
            // they match no id and are skipped.
            for (int id : expected)
                if (dialog.GetDlgItem(id) == widget && widget->focusPolicy() & Qt::TabFocus)
                    order << id;
            widget = widget->nextInFocusChain();
        } while (widget != start && order.size() <= expected.size());
        QCOMPARE(order, expected);
    }

    void fieldsShowTheMembers()
    {
        ShownDialog shown;
        CClipSettingsDlg& dialog = shown.dialog;
        QCOMPARE(Edit(dialog, IDC_WORK_DIR)->text(), QStringLiteral("/clips/"));
        QCOMPARE(Edit(dialog, IDC_CLIP_NAME)->text(), QStringLiteral("show.xml"));
        QCOMPARE(Edit(dialog, IDC_LINK_URL)->text(), QStringLiteral("http://example.org/"));
        QCOMPARE(Edit(dialog, IDC_IMAGE_WIDTH)->text(), QStringLiteral("130"));
        QCOMPARE(Edit(dialog, IDC_IMAGE_HEIGHT)->text(), QStringLiteral("100"));
        // The stored -1 is shown as an unsigned 32-bit number: 2^32 - 1 = 4294967295.
        QCOMPARE(Edit(dialog, IDC_PAUSE_TIME)->text(), QStringLiteral("4294967295"));
        QCOMPARE(Edit(dialog, IDC_SPEED)->text(), QStringLiteral("2"));
    }

    void typing_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        // Only the refused character is lost: of "12a3" the a is dropped and the 3 typed after it
        // still arrives.
        QTest::newRow("width refuses letters") << IDC_IMAGE_WIDTH << "12a3"
                                               << "123";
        QTest::newRow("height refuses signs") << IDC_IMAGE_HEIGHT << "-4.5"
                                              << "45";
        QTest::newRow("delay refuses letters") << IDC_PAUSE_TIME << "12a3"
                                               << "123";
        QTest::newRow("speed refuses signs and points") << IDC_SPEED << "-1.5"
                                                        << "15";
        QTest::newRow("delay refuses blanks") << IDC_PAUSE_TIME << " 7 "
                                              << "7";
    }
    void typing()
    {
        QFETCH(int, id);
        QFETCH(QString, typed);
        ShownDialog shown;
        // The text is sent key by key, so each character passes through the field's own check as
        // it would for a user.
        Retype(shown.dialog, id, typed);
        QTEST(Edit(shown.dialog, id)->text(), "shown");
    }

    void unreadableNumberKeepsTheDialogOpen_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("field");  // what the message calls it
        QTest::newRow("empty width") << IDC_IMAGE_WIDTH << ""
                                     << "Width";
        QTest::newRow("no width") << IDC_IMAGE_WIDTH << "0"
                                  << "Width";
        // Zero is refused for the width and the height only; the delay and the speed accept it.
        QTest::newRow("no height") << IDC_IMAGE_HEIGHT << "0"
                                   << "Height";
        // This is 2^32, one more than the largest accepted number, 4294967295.
        QTest::newRow("height too large") << IDC_IMAGE_HEIGHT << "4294967296"
                                          << "Height";
        QTest::newRow("empty delay") << IDC_PAUSE_TIME << ""
                                     << "Delay";
        QTest::newRow("delay too large") << IDC_PAUSE_TIME << "99999999999"
                                         << "Delay";
        QTest::newRow("speed too large") << IDC_SPEED << "4294967296"
                                         << "Speed";
        QTest::newRow("empty speed") << IDC_SPEED << ""
                                     << "Speed";
    }
    void unreadableNumberKeepsTheDialogOpen()
    {
        QFETCH(int, id);
        QFETCH(QString, typed);
        ShownDialog shown;
        CClipSettingsDlg& dialog = shown.dialog;
        Retype(dialog, id, typed);
        Press(dialog, IDOK);

        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(dialog.focusWidget(), dialog.GetDlgItem(id));
        // The message is a child window of the dialog. The click on OK has already returned, so
        // the box must not block while it is open.
        auto* box = dialog.findChild<QMessageBox*>();
        QVERIFY(box);
        QVERIFY(box->isVisible());
        QFETCH(QString, field);
        // A show has at least one pixel each way.
        const QString from =
            id == IDC_IMAGE_WIDTH || id == IDC_IMAGE_HEIGHT ? QStringLiteral("1") : QStringLiteral("0");
        QCOMPARE(box->text(), field + QStringLiteral(" must be a whole number from %1 to 4294967295.").arg(from));
        // The refused text stays in the field, so the user can correct it instead of typing it
        // again.
        QCOMPARE(Edit(dialog, id)->text(), typed);
        box->close();

        // 9 is valid in each of the four number fields, so one value serves all rows. A refusal
        // must not prevent a later OK from succeeding.
        Retype(dialog, id, QStringLiteral("9"));
        Press(dialog, IDOK);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }

    // A link the clip file could not store is refused on OK, saying why,
    // whether typed, pasted or brought by the clip: a character XML forbids
    // (which and where), or a link the file's URI type does not take.
    void linkTheClipFileCannotHoldKeepsTheDialogOpen_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("named");
        const QString xml = QStringLiteral("cannot be saved in the clip file.\nIt holds ");
        QTest::newRow("control character")
            << QStringLiteral("http://a/\x01") << xml + "the control character U+0001 at position 10";
        QTest::newRow("escape") << QStringLiteral("http://\x1B[0m")
                                << xml + "the control character U+001B at position 8";
        QTest::newRow("U+FFFF") << QStringLiteral("http://a/\uFFFF") << xml + "the non-character U+FFFF at position 10";
        // Half of a surrogate pair without its partner is no character, and so it cannot be
        // written to XML.
        QTest::newRow("lone surrogate") << QStringLiteral("http://") + QChar(0xD800) << "U+D800 at position 8";
        // A percent sign needs two hexadecimal digits after it, and "_o" is not such a pair.
        QTest::newRow("bare percent sign") << "https://example.com/50%_off"
                                           << "a % must begin an escape";
        QTest::newRow("two fragments") << "#a#b"
                                       << "at most one #";
        QTest::newRow("bad escape") << "a%zz"
                                    << "\"a%zz\" is not a valid link";
        QTest::newRow("bracket") << "["
                                 << "\"[\" is not a valid link";
    }
    void linkTheClipFileCannotHoldKeepsTheDialogOpen()
    {
        QFETCH(QString, link);
        QFETCH(QString, named);
        ShownDialog shown;
        CClipSettingsDlg& dialog = shown.dialog;
        // Sets the text directly, as a link brought by the clip would arrive, so the check on OK
        // has to catch it and not a filter on the keys.
        Edit(dialog, IDC_LINK_URL)->setText(link);
        Press(dialog, IDOK);

        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(dialog.focusWidget(), dialog.GetDlgItem(IDC_LINK_URL));
        auto* box = dialog.findChild<QMessageBox*>();
        QVERIFY(box);
        QVERIFY(box->isVisible());
        // The table gives only the telling part of the message, so a substring is looked for. The
        // whole text is printed if it is missing.
        QVERIFY2(box->text().contains(named), qPrintable(box->text()));
        box->close();

        // The tab is a control character that XML allows. The link must therefore be accepted and
        // come back unchanged, which shows that control characters are not refused wholesale.
        Edit(dialog, IDC_LINK_URL)->setText(QStringLiteral("http://example.org/\tok"));
        Press(dialog, IDOK);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        ClipSettings values;
        dialog.GetValues(values);
        QCOMPARE(values.parameters.linkUrl, QStringLiteral("http://example.org/\tok"));
    }

    // The exchange runs width, height, delay, speed: the first bad one is shown.
    void firstUnreadableFieldGetsTheFocus_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        QTest::newRow("width before speed") << IDC_IMAGE_WIDTH << IDC_SPEED;
        QTest::newRow("height before delay") << IDC_IMAGE_HEIGHT << IDC_PAUSE_TIME;
        QTest::newRow("delay before speed") << IDC_PAUSE_TIME << IDC_SPEED;
    }
    void firstUnreadableFieldGetsTheFocus()
    {
        QFETCH(int, first);
        QFETCH(int, second);
        ShownDialog shown;
        // The field that is checked later is emptied first, so both are unreadable when OK is
        // pressed.
        Retype(shown.dialog, second, QString());
        Retype(shown.dialog, first, QString());
        Press(shown.dialog, IDOK);
        QCOMPARE(shown.dialog.focusWidget(), shown.dialog.GetDlgItem(first));
        // A single box shows that the check stops at the first bad field and does not go on to
        // report the second.
        QCOMPARE(shown.dialog.findChildren<QMessageBox*>().size(), 1);
    }

    void smallestNumbersAndBlanksAroundThemAreAccepted()
    {
        ClipSettings values = SomeValues();
        const bool accepted = RunAsUser(
            values,
            [](CClipSettingsDlg& dialog) {
                Retype(dialog, IDC_IMAGE_WIDTH, QStringLiteral("1"));
                // The field refuses the blanks as they are typed, so only the 1 arrives.
                Retype(dialog, IDC_IMAGE_HEIGHT, QStringLiteral(" 1 "));
                Retype(dialog, IDC_PAUSE_TIME, QStringLiteral(" 0 "));
                Retype(dialog, IDC_SPEED, QStringLiteral("4294967295"));
            },
            IDOK);
        QVERIFY(accepted);
        QCOMPARE(values.parameters.width, 1);
        QCOMPARE(values.parameters.height, 1);
        QCOMPARE(values.parameters.pauseTime, 0);
        // 4294967295 is the unsigned form of the 32-bit -1, so the largest accepted input comes
        // back as -1. It is the reverse of how a stored -1 is displayed.
        QCOMPARE(values.parameters.speed, -1);
    }

    void cancelKeepsTheValues()
    {
        ClipSettings values = SomeValues();
        const bool accepted = RunAsUser(
            values,
            [](CClipSettingsDlg& dialog) {
                Retype(dialog, IDC_CLIP_NAME, QStringLiteral("other"));
                // The text contains no digit and so gives no readable speed. Cancel must still
                // leave the stored 2 alone.
                Retype(dialog, IDC_SPEED, QStringLiteral("not a number"));
                dialog.GetEffectList()->setCurrentIndex(3);
            },
            IDCANCEL);
        QVERIFY(!accepted);
        QCOMPARE(values.clipName, QStringLiteral("show.xml"));
        QCOMPARE(values.parameters.speed, 2);
        QCOMPARE(values.parameters.effect, 11);
    }

    void effectListFollowsTheCatalogue()
    {
        ShownDialog shown;
        QComboBox* list = shown.dialog.GetEffectList();
        QCOMPARE(shown.dialog.GetDlgItem(IDC_EFFECT_LIST), list);
        QCOMPARE(list->count(), 28);
        // The position in the list is the effect number itself, so a change in the list's order
        // would change which effect is stored.
        for (int effect = 0; effect < 28; ++effect)
            QCOMPARE(list->itemText(effect), GetEffectName(effect));
    }

    void pictureOfTheEffect_data()
    {
        QTest::addColumn<int>("effect");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("iconId");
        // The picture numbers do not follow the effect numbers: effect 0 has 174 and effect 11 has
        // 166. The expected ids are therefore written out and not calculated.
        QTest::newRow("left slide") << 0 << "left slide" << 174;
        QTest::newRow("bottom slide") << 3 << "bottom slide" << 173;
        QTest::newRow("fade") << 11 << "fade" << 166;
        QTest::newRow("double-side wipe center") << 27 << "double-side wipe center" << 191;
    }
    void pictureOfTheEffect()
    {
        QFETCH(int, effect);
        ClipSettings values = SomeValues();
        values.parameters.effect = effect;
        ShownDialog shown(values);
        CClipSettingsDlg& dialog = shown.dialog;
        QCOMPARE(dialog.GetEffectList()->currentIndex(), effect);
        QTEST(dialog.GetEffectList()->currentText(), "name");
        // Compares with the bitmap held for this effect. The next check then finds out which
        // resource that bitmap came from, as the first alone would pass with the bitmaps in the
        // wrong order.
        QVERIFY(SamePixels(ShownPicture(dialog), CClipSettingsDlg::GetEffectBitmaps()[effect]));
        QTEST(PictureResourceShown(ShownPicture(dialog)), "iconId");
    }

    void pictureFollowsEverySelectionChange()
    {
        ShownDialog shown;  // effect 11
        CClipSettingsDlg& dialog = shown.dialog;
        // Each key press moves the selection by one, from 11 to 12 and then to 13. The chosen
        // number and the picture are both checked after each step, as one could change without the
        // other.
        QTest::keyClick(dialog.GetEffectList(), Qt::Key_Down);
        QCOMPARE(ChosenEffect(dialog), 12);
        QCOMPARE(PictureResourceShown(ShownPicture(dialog)), 167);
        QTest::keyClick(dialog.GetEffectList(), Qt::Key_Down);
        QCOMPARE(dialog.GetEffectList()->currentText(), QStringLiteral("zoom in"));
        QCOMPARE(ChosenEffect(dialog), 13);
        QCOMPARE(PictureResourceShown(ShownPicture(dialog)), 187);
        QTest::keyClick(dialog.GetEffectList(), Qt::Key_Home);
        QCOMPARE(ChosenEffect(dialog), 0);
        QCOMPARE(PictureResourceShown(ShownPicture(dialog)), 174);
    }

    void numberOutsideTheCatalogue_data()
    {
        QTest::addColumn<int>("effect");
        QTest::newRow("-1") << -1;
        // The catalogue runs from 0 to 27, so 28 is the first number past its end and -1 the last
        // one before its start.
        QTest::newRow("28") << 28;
        QTest::newRow("40") << 40;
    }
    void numberOutsideTheCatalogue()
    {
        QFETCH(int, effect);
        ClipSettings values = SomeValues();
        values.parameters.effect = effect;
        const bool accepted = RunAsUser(
            values,
            [](CClipSettingsDlg& dialog) {
                // A failed check in here leaves only the lambda, not the test function. The
                // failure is still recorded, and OK is pressed all the same.
                QCOMPARE(dialog.GetEffectList()->currentIndex(), -1);
                QVERIFY(dialog.GetEffectPicture()->pixmap().isNull());
            },
            IDOK);
        QVERIFY(accepted);
        // With nothing selected the dialog keeps the number it was given, so pressing OK does not
        // change an effect it cannot show.
        QCOMPARE(values.parameters.effect, effect);
    }

    void browseOpensAtTheTypedFolder_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("shown");
        QTest::newRow("folder chosen") << "/home/user/clips"
                                       << "/home/user/clips";
        // An empty answer means that no folder was chosen, so the typed one stays in the field.
        QTest::newRow("cancelled") << ""
                                   << "/typed/dir";
    }
    void browseOpensAtTheTypedFolder()
    {
        QFETCH(QString, answer);
        ShownDialog shown;
        CClipSettingsDlg& dialog = shown.dialog;
        shown.chooserAnswer = answer;
        Retype(dialog, IDC_WORK_DIR, QStringLiteral("/typed/dir"));
        Retype(dialog, IDC_CLIP_NAME, QStringLiteral("typed name"));
        Retype(dialog, IDC_SPEED, QStringLiteral("8"));
        Press(dialog, IDC_BROWSE_WORK_DIR);

        QCOMPARE(shown.chooserCalls, 1);
        QCOMPARE(shown.chooserParent, &dialog);
        QCOMPARE(shown.chooserTitle, QStringLiteral("Select work directory"));
        // The chooser starts at the typed folder and not at the stored "/clips/", so the dialog
        // has to read its fields before it calls the chooser.
        QCOMPARE(shown.chooserStart, QStringLiteral("/typed/dir"));
        QTEST(Edit(dialog, IDC_WORK_DIR)->text(), "shown");
        // What was typed elsewhere survives the refresh.
        QCOMPARE(Edit(dialog, IDC_CLIP_NAME)->text(), QStringLiteral("typed name"));
        QCOMPARE(Edit(dialog, IDC_SPEED)->text(), QStringLiteral("8"));
        QVERIFY(dialog.isVisible());
    }

    void browseWaitsForAnUnreadableNumber()
    {
        ShownDialog shown;
        CClipSettingsDlg& dialog = shown.dialog;
        shown.chooserAnswer = QStringLiteral("/elsewhere");
        // The number is larger than 32 bits can hold, so reading the fields fails. The chooser
        // must then not be called, and the answer prepared above must not reach the folder field.
        Retype(dialog, IDC_PAUSE_TIME, QStringLiteral("99999999999"));
        Press(dialog, IDC_BROWSE_WORK_DIR);
        QCOMPARE(shown.chooserCalls, 0);
        QVERIFY(dialog.findChild<QMessageBox*>());
        QCOMPARE(dialog.focusWidget(), dialog.GetDlgItem(IDC_PAUSE_TIME));
        QCOMPARE(Edit(dialog, IDC_PAUSE_TIME)->text(), QStringLiteral("99999999999"));
        QCOMPARE(Edit(dialog, IDC_WORK_DIR)->text(), QStringLiteral("/clips/"));
    }

    void effectPicturesLiveWhileADialogExists()
    {
        // The bitmaps are reached through the class and not through a dialog, so they can be
        // examined while no dialog exists.
        auto allNull = [] {
            for (const QImage& bitmap : CClipSettingsDlg::GetEffectBitmaps())
                if (!bitmap.isNull())
                    return false;
            return true;
        };
        auto allLoaded = [] {
            // An image that is not loaded has no size and so fails this comparison too.
            for (const QImage& bitmap : CClipSettingsDlg::GetEffectBitmaps())
                if (bitmap.size() != QSize(124, 123))
                    return false;
            return true;
        };
        // Holds only if no dialog is alive at this point. The other tests keep theirs in local
        // variables, which are gone when the test function ends.
        QVERIFY(allNull());
        auto first = std::make_unique<CClipSettingsDlg>();
        QVERIFY(allLoaded());
        auto second = std::make_unique<CClipSettingsDlg>();
        // The dialog that was created first goes first, so the pictures must not belong to it
        // alone; they are released with the last dialog, whichever that is.
        first.reset();
        QVERIFY(allLoaded());
        second.reset();
        QVERIFY(allNull());
    }
};

QTEST_MAIN(TestClipSettingsDlg)
#include "tst_clip_settings_dlg.moc"
