#pragma once

#include <QString>

#include "core/framework/document_ui.h"

struct ClipSettings;

// What a clip needs from the user interface beyond the document base.
class IClipUi : public IDocumentUi
{
public:
    // Shows the text in the main window's status bar at once.
    virtual void SetStatusText(const QString& text) = 0;

    // Runs the Clip settings dialog on the values; true on OK (the values then
    // hold what the user entered), false on Cancel.
    virtual bool RunClipSettingsDialog(ClipSettings& values) = 0;

    // Opens the file with the desktop's program for it. When no program can
    // be started or it fails, an error under the caption tells so: the
    // failure text, the path and the reason (later, once the desktop knows).
    virtual void OpenWithShell(const QString& path, const QString& caption, const QString& failureText) = 0;

    // The pictures of a clip being opened: done of total read, the last one
    // at path. A long open shows it; done == total ends it.
    virtual void ShowOpenProgress(int /*done*/, int /*total*/, const QString& /*path*/) {}
    // Called every few milliseconds while an open waits for its readers: the
    // program keeps its windows painted there.
    virtual void KeepResponding() {}

    // The work directory a clip was last saved, opened or set up in, kept
    // between runs; empty when there is none. A new clip proposes it.
    virtual QString GetLastWorkDir() const = 0;
    virtual void SetLastWorkDir(const QString& directory) = 0;

    // What to do with a clip whose file another editor changed since it was
    // opened or saved here.
    enum class DiskChangeAnswer {
        Reload,     // take the file as it is now; the changes made here go
        SaveCopy,   // save the clip as it is here under another name
        Overwrite,  // save over the other editor's changes
        Cancel,     // nothing now; a save asks again
    };
    // Asks it; bModified tells whether the clip holds unsaved changes. The
    // default answer loses nothing. Without a user to ask, nothing is done.
    virtual DiskChangeAnswer AskDiskChanged(const QString& /*path*/, bool /*bModified*/)
    {
        return DiskChangeAnswer::Cancel;
    }
    // The path to save a copy of the clip at, proposed first; empty cancels.
    virtual QString AskCopyPath(const QString& /*proposed*/) { return QString(); }
    // A save waits for another editor of the clip: text says for whom.
    virtual void ShowLockWait(const QString& /*text*/) {}
};
