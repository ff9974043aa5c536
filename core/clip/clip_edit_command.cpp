/*
 * Runs a step's two closures alternately, undo first, by skipping a call that would repeat the
 * state m_bDone holds.
 */
#include "core/clip/clip_edit_command.h"

CClipEditCommand::CClipEditCommand(const QString& text, std::function<void()> redo, std::function<void()> undo,
                                   QUndoCommand* pGroup)
    : QUndoCommand(text, pGroup),
      m_redo(std::move(redo)),
      m_undo(std::move(undo))
{}

void CClipEditCommand::redo()
{
    if (m_bDone)
        return;
    m_redo();
    // Set after the call: a redo that throws still counts as undone.
    m_bDone = true;
}

void CClipEditCommand::undo()
{
    if (!m_bDone)
        return;
    m_undo();
    m_bDone = false;
}
