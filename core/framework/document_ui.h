#pragma once

#include <QString>

// What the document base needs from whoever shows documents to the user. The
// core never reaches a window itself; the program, the command-line companion
// and the tests each supply their own.
class IDocumentUi
{
public:
    enum class SaveAnswer { Yes, No, Cancel };

    virtual ~IDocumentUi() = default;

    // "Save changes to <title>?" with Yes, No and Cancel.
    virtual SaveAnswer AskSaveChanges(const QString& title) = 0;

    // A message box with the error icon and an OK button, owned by no window.
    virtual void ShowError(const QString& caption, const QString& text) = 0;

    // A path the user worked with, for the recent-file list.
    virtual void AddToRecentFileList(const QString& path) = 0;
};
