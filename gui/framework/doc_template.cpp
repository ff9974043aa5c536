/*
 * Opens, tracks and destroys documents together with the frames and views that show them. An open
 * goes through AddDocument, the document's own new or open step, CreateNewFrame and
 * InitialUpdateFrame; a step that fails takes the new entry out of m_documents again. Closing
 * starts at the frames: a frame's destructor calls OnFrameDestroyed, and the entry whose last
 * frame has gone is removed with its document. These paths share m_documents, and Find turns a
 * document pointer back into its entry.
 */
#include "gui/framework/doc_template.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMdiArea>
#include <QPointer>

#include "core/framework/document.h"
#include "core/res/resource_ids.h"
#include "core/res/string_table.h"
#include "core/util/resource_loader.h"
#include "gui/framework/cmd_target.h"
#include "gui/framework/frame_titles.h"
#include "gui/framework/mdi_child_wnd.h"
#include "gui/framework/mdi_frame_wnd.h"
#include "gui/framework/view.h"

// Members are destroyed in reverse order, so the command handlers, which hold a pointer to the
// document, go before the document does.
struct CMultiDocTemplate::OpenDocument {
    std::unique_ptr<CDocument> pDocument;
    CCmdTarget commands;
    QList<CMDIChildWnd*> frames;
};

namespace {

// Paths name the same file when their full forms agree, through links too.
QString ComparablePath(const QString& path)
{
    const QFileInfo info(path);
    // canonicalFilePath is empty for a file that does not exist, so such a path is compared by its
    // cleaned absolute form, where "/a/b/../c" becomes "/a/c".
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

// "[*]" in a window title marks where the modified mark goes; a literal one
// in a document's title must not be taken for it.
}  // namespace

CMultiDocTemplate::CMultiDocTemplate(int nIDResource, Classes classes, CMenuResource menu)
    : m_nIDResource(nIDResource),
      m_classes(std::move(classes)),
      m_menu(std::move(menu)),
      m_icon(ResourcePath(QStringLiteral("ICON"), nIDResource))
{}

CMultiDocTemplate::~CMultiDocTemplate()
{
    // With the flag set OnFrameDestroyed returns at once; otherwise it would take frames out of
    // the list that qDeleteAll walks and entries out of m_documents under this loop. The documents
    // go after the frames, since the views show them.
    m_bDestroying = true;
    for (const auto& pEntry : m_documents)
        qDeleteAll(pEntry->frames);
    m_documents.clear();
}

QString CMultiDocTemplate::GetDocString(DocString index) const
{
    return LoadString(m_nIDResource).split(u'\n').value(static_cast<int>(index));
}

CDocument* CMultiDocTemplate::OpenDocumentFile(CMDIFrameWnd& mainFrame, const QString& path)
{
    if (!path.isEmpty()) {
        if (CDocument* pOpen = FindDocument(path)) {
            if (const auto frames = GetFrames(*pOpen); !frames.isEmpty())
                mainFrame.MDIActivate(frames.first());
            return pOpen;
        }
    }

    // createDocument must not return null, as the pointer is used at once. The entry is held by a
    // unique_ptr, so this reference stays good even when m_documents grows.
    OpenDocument& entry = AddDocument(m_classes.createDocument());
    CDocument* pDocument = entry.pDocument.get();
    // The clip window comes once the new or open step has succeeded: one
    // made and dropped again would take the other windows out of their
    // maximised state on the way.
    if (path.isEmpty()) {
        const QString docName = GetDocString(DocString::DocName);
        // The number is one above the count of successful New steps: after two of them the title
        // ends in 3, and a failed New does not use up its number.
        pDocument->SetTitle((docName.isEmpty() ? QCoreApplication::translate("DocTemplate", "Untitled") : docName)
                            + QString::number(m_nUntitledCount + 1));
        if (!pDocument->OnNewDocument()) {
            RemoveDocument(&entry);
            return nullptr;
        }
        ++m_nUntitledCount;
    } else {
        if (!pDocument->OnOpenDocument(path)) {
            RemoveDocument(&entry);
            return nullptr;
        }
        pDocument->SetPathName(path);
    }
    CMDIChildWnd* pFrame = CreateNewFrame(mainFrame, entry, m_classes.createView);
    if (!pFrame) {
        // Without a frame no OnFrameDestroyed will come to remove the entry, so it is removed
        // here.
        RemoveDocument(&entry);
        return nullptr;
    }
    InitialUpdateFrame(mainFrame, *pFrame);
    return pDocument;
}

CMDIChildWnd* CMultiDocTemplate::CreateNewWindow(CMDIFrameWnd& mainFrame, CDocument& document)
{
    return CreateNewWindow(mainFrame, document, m_classes.createView);
}

CMDIChildWnd* CMultiDocTemplate::CreateNewWindow(CMDIFrameWnd& mainFrame, CDocument& document,
                                                 const std::function<CView*(CDocument&)>& createView)
{
    OpenDocument* pEntry = Find(&document);
    if (!pEntry)
        return nullptr;
    CMDIChildWnd* pFrame = CreateNewFrame(mainFrame, *pEntry, createView);
    if (pFrame)
        InitialUpdateFrame(mainFrame, *pFrame);
    return pFrame;
}

QList<CDocument*> CMultiDocTemplate::GetDocuments() const
{
    // The list is a copy, so callers can close documents while they walk it.
    QList<CDocument*> documents;
    for (const auto& pEntry : m_documents)
        documents << pEntry->pDocument.get();
    return documents;
}

CDocument* CMultiDocTemplate::FindDocument(const QString& path) const
{
    const QString wanted = ComparablePath(path);
    for (const auto& pEntry : m_documents) {
        const QString& own = pEntry->pDocument->GetPathName();
        if (!own.isEmpty() && ComparablePath(own) == wanted)
            return pEntry->pDocument.get();
    }
    return nullptr;
}

QList<CMDIChildWnd*> CMultiDocTemplate::GetFrames(const CDocument& document) const
{
    const OpenDocument* pEntry = Find(&document);
    return pEntry ? pEntry->frames : QList<CMDIChildWnd*>();
}

CCmdTarget* CMultiDocTemplate::GetDocumentCommands(const CDocument& document) const
{
    OpenDocument* pEntry = Find(&document);
    return pEntry ? &pEntry->commands : nullptr;
}

bool CMultiDocTemplate::SaveAllModified()
{
    for (CDocument* pDocument : GetDocuments()) {
        if (!pDocument->SaveModified())
            return false;
    }
    return true;
}

void CMultiDocTemplate::CloseDocument(CDocument& document)
{
    OpenDocument* pEntry = Find(&document);
    if (!pEntry)
        return;
    if (pEntry->frames.isEmpty()) {
        RemoveDocument(pEntry);
        return;
    }
    // The last frame to go takes the document with it.
    const QList<QPointer<CMDIChildWnd>> frames(pEntry->frames.begin(), pEntry->frames.end());
    // Each delete takes the frame out of pEntry->frames, and the last one frees pEntry, so the
    // loop runs over a copy and touches neither pEntry nor the document.
    for (const QPointer<CMDIChildWnd>& pFrame : frames)
        delete pFrame.data();
}

void CMultiDocTemplate::CloseAllDocuments()
{
    for (CDocument* pDocument : GetDocuments())
        CloseDocument(*pDocument);
}

bool CMultiDocTemplate::CanCloseFrame(CMDIChildWnd& frame)
{
    // With two frames open, closing one asks nothing, because the document stays open in the
    // other.
    const OpenDocument* pEntry = Find(frame.GetActiveDocument());
    if (!pEntry || pEntry->frames.size() > 1)
        return true;
    return pEntry->pDocument->SaveModified();
}

void CMultiDocTemplate::OnFrameDestroyed(CMDIChildWnd* pFrame)
{
    if (m_bDestroying)
        return;
    for (const auto& pEntry : m_documents) {
        if (!pEntry->frames.removeOne(pFrame))
            continue;
        // The remaining frames are numbered anew: when the second of three goes, ":3" becomes
        // ":2", and a sole survivor loses its number. The return below must follow, since
        // RemoveDocument changes the vector this loop walks.
        if (pEntry->frames.isEmpty())
            RemoveDocument(pEntry.get());
        else
            UpdateFrameTitles(pEntry->pDocument.get());
        return;
    }
}

CMultiDocTemplate::OpenDocument* CMultiDocTemplate::Find(const CDocument* pDocument) const
{
    for (const auto& pEntry : m_documents) {
        if (pEntry->pDocument.get() == pDocument)
            return pEntry.get();
    }
    return nullptr;
}

CMultiDocTemplate::OpenDocument& CMultiDocTemplate::AddDocument(std::unique_ptr<CDocument> pDocument)
{
    auto pEntry = std::make_unique<OpenDocument>();
    pEntry->pDocument = std::move(pDocument);
    CDocument* pDoc = pEntry->pDocument.get();
    pEntry->commands.MapCommand(ID_FILE_CLOSE, [this, pDoc] { OnFileClose(pDoc); });
    if (m_classes.mapDocumentCommands)
        m_classes.mapDocumentCommands(*pDoc, pEntry->commands);
    connect(pDoc, &CDocument::titleChanged, this, [this, pDoc] { UpdateFrameTitles(pDoc); });
    connect(pDoc, &CDocument::modifiedChanged, this, [this, pDoc] { UpdateFrameTitles(pDoc); });
    m_documents.push_back(std::move(pEntry));
    return *m_documents.back();
}

void CMultiDocTemplate::RemoveDocument(OpenDocument* pEntry)
{
    // The document is told while it is still whole; the erase then frees the entry, and pEntry
    // must not be used afterwards.
    pEntry->pDocument->OnCloseDocument();
    std::erase_if(m_documents, [pEntry](const auto& pOwned) { return pOwned.get() == pEntry; });
}

CMDIChildWnd* CMultiDocTemplate::CreateNewFrame(CMDIFrameWnd& mainFrame, OpenDocument& entry,
                                                const std::function<CView*(CDocument&)>& createView)
{
    CMDIChildWnd* pFrame = m_classes.createFrame();
    if (!pFrame)
        return nullptr;
    // The frame is listed before the titles are set, as its place in the list gives its number and
    // a second frame makes the first one show ":1".
    entry.frames << pFrame;
    pFrame->Attach(*this, *entry.pDocument, createView(*entry.pDocument));
    if (!m_icon.isNull())
        pFrame->setWindowIcon(m_icon);
    mainFrame.GetMdiArea()->addSubWindow(pFrame);
    UpdateFrameTitles(entry.pDocument.get());
    pFrame->OnCreate();
    return pFrame;
}

void CMultiDocTemplate::InitialUpdateFrame(CMDIFrameWnd& mainFrame, CMDIChildWnd& frame)
{
    // The view is prepared before it can be painted. The frame is shown before it is activated,
    // because MDIGetActive passes over a hidden window and the activation would find no frame.
    if (CView* pView = frame.GetActiveView())
        pView->OnInitialUpdate();
    frame.show();
    mainFrame.MDIActivate(&frame);
    mainFrame.FocusActiveView();
}

void CMultiDocTemplate::UpdateFrameTitles(const CDocument* pDocument)
{
    const OpenDocument* pEntry = Find(pDocument);
    if (!pEntry)
        return;
    const auto nFrames = pEntry->frames.size();
    for (qsizetype i = 0; i < nFrames; ++i) {
        CMDIChildWnd* pFrame = pEntry->frames[i];
        const QString title = ChildFrameTitle(pDocument->GetTitle(), i, nFrames);
        if (pFrame->windowTitle() != title)
            pFrame->setWindowTitle(title);
        if (pFrame->isWindowModified() != pDocument->IsModified())
            pFrame->setWindowModified(pDocument->IsModified());
    }
}

void CMultiDocTemplate::OnFileClose(CDocument* pDocument)
{
    // CloseDocument deletes the frames without a close event, so CanCloseFrame does not ask a
    // second time.
    if (pDocument->SaveModified())
        CloseDocument(*pDocument);
}
