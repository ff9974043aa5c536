#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <QIcon>
#include <QList>
#include <QObject>
#include <QString>

#include "gui/framework/menu_resource.h"

class CCmdTarget;
class CDocument;
class CMDIChildWnd;
class CMDIFrameWnd;
class CView;

// Ties a document class to its child frame and view classes: makes a fresh
// document, frame and view for every New and Open, more frames and views for
// New Window, and destroys a document with its last frame. It owns the open
// documents.
//
// A document has no widgets, so the commands it handles live in a command
// target that the template keeps beside it; the document class's own handlers
// are added to it through mapDocumentCommands.
class CMultiDocTemplate : public QObject
{
    Q_OBJECT

public:
    struct Classes {
        std::function<std::unique_ptr<CDocument>()> createDocument;
        std::function<void(CDocument&, CCmdTarget&)> mapDocumentCommands;
        std::function<CMDIChildWnd*()> createFrame;
        std::function<CView*(CDocument&)> createView;
    };

    // The fields of the template's document string, in their order.
    enum class DocString { WindowTitle, DocName, FileNewName, FilterName, FilterExt, RegFileTypeId, RegFileTypeName };

    // The document string is the string resource nIDResource and the frames'
    // icon the icon resource of that number; the menu is shown while one of
    // the template's frames is active.
    CMultiDocTemplate(int nIDResource, Classes classes, CMenuResource menu);
    ~CMultiDocTemplate() override;

    int GetResourceId() const { return m_nIDResource; }
    QString GetDocString(DocString index) const;
    const CMenuResource& GetMenu() const { return m_menu; }

    // New with an empty path, otherwise Open; an open document with that path
    // is activated instead. Null when the document's new or open step fails
    // (it has reported why); nothing of the attempt is left then.
    CDocument* OpenDocumentFile(CMDIFrameWnd& mainFrame, const QString& path);
    // New Window: another frame and view on the document, shown and active.
    CMDIChildWnd* CreateNewWindow(CMDIFrameWnd& mainFrame, CDocument& document);
    // The same with a view of another kind, made by createView.
    CMDIChildWnd* CreateNewWindow(CMDIFrameWnd& mainFrame, CDocument& document,
                                  const std::function<CView*(CDocument&)>& createView);

    QList<CDocument*> GetDocuments() const;
    CDocument* FindDocument(const QString& path) const;
    QList<CMDIChildWnd*> GetFrames(const CDocument& document) const;
    CCmdTarget* GetDocumentCommands(const CDocument& document) const;

    // Asks about each modified document in turn; false as soon as one answer
    // is Cancel or a save fails.
    bool SaveAllModified();
    // Destroys the document's frames and views and the document, asking nothing.
    void CloseDocument(CDocument& document);
    void CloseAllDocuments();

private:
    friend class CMDIChildWnd;
    struct OpenDocument;

    bool CanCloseFrame(CMDIChildWnd& frame);
    void OnFrameDestroyed(CMDIChildWnd* pFrame);

    OpenDocument* Find(const CDocument* pDocument) const;
    OpenDocument& AddDocument(std::unique_ptr<CDocument> pDocument);
    void RemoveDocument(OpenDocument* pEntry);
    CMDIChildWnd* CreateNewFrame(CMDIFrameWnd& mainFrame, OpenDocument& entry,
                                 const std::function<CView*(CDocument&)>& createView);
    void InitialUpdateFrame(CMDIFrameWnd& mainFrame, CMDIChildWnd& frame);
    void UpdateFrameTitles(const CDocument* pDocument);
    void OnFileClose(CDocument* pDocument);

    int m_nIDResource;
    Classes m_classes;
    CMenuResource m_menu;
    QIcon m_icon;
    int m_nUntitledCount = 0;
    bool m_bDestroying = false;
    std::vector<std::unique_ptr<OpenDocument>> m_documents;
};
