#include "gui/view/picture_import.h"

#include <optional>

#include <QClipboard>
#include <QCursor>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QTemporaryDir>

#include "core/clip/tamsel_doc.h"
#include "core/import/image_import.h"
#include "gui/framework/work_progress.h"
#include "gui/view/dropped_files.h"
#include "gui/view/picture_transfer.h"
#include "gui/view/view_ui.h"

namespace {

// A picture pasted as image data is imported from a file of this name, so
// its copy is named like any import: Pasted.jpg, Pasted_0001.jpg, ...
const QString kPastedFileName = QStringLiteral("Pasted.png");

// A selection that takes a while shows its progress, with Cancel. The files
// it could not bring in are kept for one message once the progress has gone.
class CViewImportObserver : public IImportObserver
{
public:
    struct Message {
        QString caption;
        QString text;
    };

    CViewImportObserver(QWidget& owner, std::optional<Message>& error)
        : m_error(error),
          m_progress(&owner, QStringLiteral("Adding images"), true)
    {}
    void ShowError(const QString& caption, const QString& text) override { m_error = Message{caption, text}; }
    bool FileDone(int, int) override { return !m_progress.WasCancelled(); }
    void WorkingOn(int index, int total, const QString& path) override { m_progress.SetFile(index, total, path); }
    void Waiting() override { m_progress.KeepResponding(); }

private:
    std::optional<Message>& m_error;
    CWorkProgress m_progress;
};

class CWaitCursor
{
public:
    CWaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~CWaitCursor() { QGuiApplication::restoreOverrideCursor(); }
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;
};

// The picture files a paste imports: those copied in a file manager, else the
// picture data stored as a file in folder. Empty, with why in error, when
// there is none or it cannot be stored.
QStringList ClipboardPictureFiles(const QTemporaryDir& folder, QString& error)
{
    const QMimeData* pData = QGuiApplication::clipboard()->mimeData();
    QStringList paths = pData ? SortDroppedFiles(*pData).pictureFiles : QStringList();
    if (paths.isEmpty() && pData && pData->hasImage()) {
        const QString path = folder.filePath(kPastedFileName);
        if (!folder.isValid() || !qvariant_cast<QImage>(pData->imageData()).save(path, "PNG", 100)) {
            error = QStringLiteral("The picture on the clipboard cannot be stored for the import in\n%1")
                        .arg(folder.path());
            return {};
        }
        paths << path;
    }
    if (paths.isEmpty())
        error = QStringLiteral("The clipboard holds no picture.");
    return paths;
}

}  // namespace

int ImportPictureFiles(CTamselDoc& doc, const QStringList& paths, int nIndex, const QString& verb, QWidget& owner,
                       ITamselViewUi& ui, const CarriedTextsByPath& texts)
{
    int nAdded = 0;
    std::optional<CViewImportObserver::Message> error;
    doc.BeginEditGroup();
    {
        CWaitCursor wait;
        CViewImportObserver observer(owner, error);
        nAdded = ImportImages(doc, paths, nIndex, observer, 0, PhotoMetadataUse::Read, texts);
    }
    doc.EndEditGroup(nAdded == 1 ? QStringLiteral("%1 Picture").arg(verb)
                                 : QStringLiteral("%1 %2 Pictures").arg(verb, QString::number(nAdded)));
    if (error)
        ui.ShowError(&owner, error->caption, error->text);
    return nAdded;
}

bool ClipboardHasPicture()
{
    const QMimeData* pData = QGuiApplication::clipboard()->mimeData();
    return pData && (!SortDroppedFiles(*pData).pictureFiles.isEmpty() || pData->hasImage());
}

void PasteClipboardPictures(QWidget& owner, ITamselViewUi& ui, const PastedFilesImport& import)
{
    // Picture data stored for the import lives as long as the import.
    QTemporaryDir pastedDir;
    QString error;
    const QStringList paths = ClipboardPictureFiles(pastedDir, error);
    if (paths.isEmpty()) {
        ui.ShowError(&owner, QStringLiteral("Paste"), error);
        return;
    }
    const QMimeData* pData = QGuiApplication::clipboard()->mimeData();
    import(paths, pData ? CarriedTextsOf(*pData) : CarriedTextsByPath());
}
