#pragma once

#include <functional>

#include <QUndoCommand>

// One step of a clip's history. It is recorded once its change is made, so
// the first redo, which the stack runs on recording, does nothing; after that
// redo and undo alternate.
class CClipEditCommand : public QUndoCommand
{
public:
    CClipEditCommand(const QString& text, std::function<void()> redo, std::function<void()> undo,
                     QUndoCommand* pGroup = nullptr);

    void redo() override;
    void undo() override;

private:
    std::function<void()> m_redo;
    std::function<void()> m_undo;
    bool m_bDone = true;
};
