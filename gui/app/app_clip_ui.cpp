/*
 * Puts a clip's questions and messages to the user through Qt boxes, a file dialog and the main
 * window, and hands the answers back as plain enum values or strings. Each of the two question
 * boxes is built by one free function and its outcome translated by another, with the member
 * function only running exec between them. Closing a question without choosing counts as Cancel.
 * The progress window is the one piece of state that comes and goes: it is made when first needed
 * and dropped when the last picture is reported.
 */
#include "gui/app/app_clip_ui.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QPushButton>

#include "core/res/resource_ids.h"
#include "core/res/string_table.h"
#include "gui/app/main_frame.h"
#include "gui/app/shell_opener.h"
#include "gui/framework/win_app.h"

// The stand-by function returns false because calling an empty std::function would throw;
// RunClipSettingsDialog can therefore call it without a check.
CAppClipUi::CAppClipUi(CWinApp& app) : m_app(app), m_runClipSettingsDialog([](ClipSettings&) { return false; }) {}

// The function given must be callable, since it replaces the default and is later called
// unchecked.
void CAppClipUi::SetClipSettingsDialog(ClipSettingsDialog dialog)
{
    m_runClipSettingsDialog = std::move(dialog);
}

IDocumentUi::SaveAnswer CAppClipUi::AskSaveChanges(const QString& title)
{
    const auto pBox = CreateSaveChangesBox(title, m_app.GetMainWnd());
    // The cast holds because this box has only standard buttons, for which exec returns the
    // button's own value.
    return SaveAnswerFor(static_cast<QMessageBox::StandardButton>(pBox->exec()));
}

void CAppClipUi::ShowError(const QString& caption, const QString& text)
{
    CreateErrorBox(caption, text)->exec();
}

void CAppClipUi::AddToRecentFileList(const QString& path)
{
    m_app.AddToRecentFileList(path);
}

void CAppClipUi::SetStatusText(const QString& text)
{
    // With no main window, or one of another class, the cast gives null and the text is dropped.
    if (auto* pMainFrame = qobject_cast<CMainFrame*>(m_app.GetMainWnd()))
        pMainFrame->SetStatusText(text);
}

bool CAppClipUi::RunClipSettingsDialog(ClipSettings& values)
{
    return m_runClipSettingsDialog(values);
}

void CAppClipUi::OpenWithShell(const QString& path, const QString& caption, const QString& failureText)
{
    // The strings are captured by value, so they stay valid even if the callback runs after this
    // function has returned. It also captures this, so the object must still exist at that time.
    OpenWithDesktop(path, m_app.GetMainWnd(), [this, path, caption, failureText](const QString& reason) {
        ShowError(caption, failureText + path + u'\n' + reason);
    });
}

namespace {

// Reading and writing the last work directory share these two names; changing either one loses
// sight of the value already stored.
const QString kSettingsSection = QStringLiteral("Settings");
const QString kWorkDirEntry = QStringLiteral("WorkDir");

}  // namespace

QString CAppClipUi::GetLastWorkDir() const
{
    return m_app.GetProfileString(kSettingsSection, kWorkDirEntry);
}

void CAppClipUi::SetLastWorkDir(const QString& directory)
{
    m_app.WriteProfileString(kSettingsSection, kWorkDirEntry, directory);
}

std::unique_ptr<QMessageBox> CreateSaveChangesBox(const QString& title, QWidget* pParent)
{
    auto pBox =
        std::make_unique<QMessageBox>(QMessageBox::Warning, LoadString(IDS_APP_TITLE),
                                      QCoreApplication::translate("AppClipUi", "Save changes to %1?").arg(title),
                                      QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, pParent);
    pBox->setDefaultButton(QMessageBox::Yes);
    // Escape and the close box act as Cancel, so leaving the question unanswered never discards
    // the changes.
    pBox->setEscapeButton(QMessageBox::Cancel);
    return pBox;
}

IDocumentUi::SaveAnswer SaveAnswerFor(QMessageBox::StandardButton button)
{
    switch (button) {
        case QMessageBox::Yes:
            return IDocumentUi::SaveAnswer::Yes;
        case QMessageBox::No:
            return IDocumentUi::SaveAnswer::No;
        // A value other than Yes or No keeps the clip open rather than risking a loss.
        default:
            return IDocumentUi::SaveAnswer::Cancel;
    }
}

IClipUi::DiskChangeAnswer CAppClipUi::AskDiskChanged(const QString& path, bool bModified)
{
    const auto pBox = CreateDiskChangedBox(path, bModified, m_app.GetMainWnd());
    // The result of exec is ignored: for custom buttons it does not name the one pressed. The
    // answer is read from the clicked button instead, while the box still exists.
    pBox->exec();
    return DiskChangeAnswerFor(*pBox);
}

QString CAppClipUi::AskCopyPath(const QString& proposed)
{
    QFileDialog dialog(m_app.GetMainWnd(), QCoreApplication::translate("AppClipUi", "Save a Copy of the Clip"),
                       proposed, QCoreApplication::translate("AppClipUi", "XML Files (*.xml)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // A name typed without an extension gets this one: "holiday" comes back as "holiday.xml".
    dialog.setDefaultSuffix(QStringLiteral("xml"));
    dialog.selectFile(proposed);
    // An empty string tells the caller that no path was chosen.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().first();
}

void CAppClipUi::ShowLockWait(const QString& text)
{
    // Waiting is shown as status text and not in a box, so the user has nothing to dismiss.
    SetStatusText(text);
}

namespace {

// The property that links the two functions below: one stores the answer on each button, the other
// reads it back.
const char* const kAnswerProperty = "diskChangeAnswer";

}  // namespace

std::unique_ptr<QMessageBox> CreateDiskChangedBox(const QString& path, bool bModified, QWidget* pParent)
{
    auto pBox = std::make_unique<QMessageBox>(
        QMessageBox::Warning, LoadString(IDS_APP_TITLE),
        QCoreApplication::translate(
            "AppClipUi", "The clip file %1 was changed by another program since it was opened or saved here.")
            .arg(path),
        QMessageBox::NoButton, pParent);
    // Whether the clip has changes affects only this explanation and the default button; the four
    // choices are the same.
    pBox->setInformativeText(bModified
                                 ? QCoreApplication::translate(
                                     "AppClipUi",
                                     "Reload takes the file as it is now; the changes made here are lost.\n"
                                     "Save as a copy… keeps both: the clip as it is here goes to a new clip file.\n"
                                     "Overwrite replaces the other program's changes with the clip as it is here.")
                                 : QCoreApplication::translate(
                                     "AppClipUi",
                                     "Reload shows the file as it is now.\n"
                                     "Save as a copy… saves the clip as it is here under a new name.\n"
                                     "Overwrite replaces the other program's changes with the clip as it is here."));
    // Reload and Save as a copy share AcceptRole, so the role cannot tell them apart. Each button
    // therefore carries its answer as a number; a new button added without one would be read as
    // Cancel.
    const auto add = [&pBox](const QString& text, QMessageBox::ButtonRole role, IClipUi::DiskChangeAnswer answer) {
        QPushButton* pButton = pBox->addButton(text, role);
        pButton->setProperty(kAnswerProperty, int(answer));
        return pButton;
    };
    QPushButton* pReload = add(QCoreApplication::translate("AppClipUi", "&Reload"), QMessageBox::AcceptRole,
                               IClipUi::DiskChangeAnswer::Reload);
    QPushButton* pCopy = add(QCoreApplication::translate("AppClipUi", "Save as a &copy…"), QMessageBox::AcceptRole,
                             IClipUi::DiskChangeAnswer::SaveCopy);
    add(QCoreApplication::translate("AppClipUi", "&Overwrite"), QMessageBox::DestructiveRole,
        IClipUi::DiskChangeAnswer::Overwrite);
    QPushButton* pCancel = pBox->addButton(QMessageBox::Cancel);
    pCancel->setProperty(kAnswerProperty, int(IClipUi::DiskChangeAnswer::Cancel));
    pBox->setDefaultButton(bModified ? pCopy : pReload);
    pBox->setEscapeButton(pCancel);
    return pBox;
}

IClipUi::DiskChangeAnswer DiskChangeAnswerFor(const QMessageBox& box)
{
    const QAbstractButton* pClicked = box.clickedButton();
    // There is no clicked button before the box has run, and a button without the property has no
    // answer to give.
    if (!pClicked || !pClicked->property(kAnswerProperty).isValid())
        return IClipUi::DiskChangeAnswer::Cancel;
    return static_cast<IClipUi::DiskChangeAnswer>(pClicked->property(kAnswerProperty).toInt());
}

// Returns the one progress window, making it on the first call and again on the first call after
// it was dropped.
CWorkProgress& CAppClipUi::OpenProgress()
{
    if (!m_pOpenProgress)
        m_pOpenProgress = std::make_unique<CWorkProgress>(
            m_app.GetMainWnd(), QCoreApplication::translate("AppClipUi", "Opening clip"), false);
    return *m_pOpenProgress;
}

void CAppClipUi::ShowOpenProgress(int done, int total, const QString& path)
{
    // With a total of 3, done = 1 passes 0 to SetFile, done = 2 passes 1, and done = 3 closes the
    // window. A total of 0 closes it too, and closing when none is open does nothing.
    if (done >= total) {
        m_pOpenProgress.reset();
        return;
    }
    OpenProgress().SetFile(done - 1, total, path);
}

void CAppClipUi::KeepResponding()
{
    // This also creates the window if none is open, so a call after the last picture would bring
    // it back until ShowOpenProgress again gets done >= total.
    OpenProgress().KeepResponding();
}
