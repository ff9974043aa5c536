/*
 * Prints messages and one self-overwriting progress line to stderr. The callbacks of imports and
 * opens draw that line through ShowProgress, and m_bProgressShown tells EndProgress whether there
 * is a line to wipe. ShowError wipes it first, so that its text starts on an empty line.
 */
#include "cli/console_ui.h"

#include <cstdio>

#include <unistd.h>

#include <QCoreApplication>
#include <QFileInfo>

#include "cli/ctrl_c_stop.h"

CConsoleUi::CConsoleUi() : m_bTerminal(isatty(fileno(stderr)) != 0) {}

IDocumentUi::SaveAnswer CConsoleUi::AskSaveChanges(const QString&)
{
    // Every command that changes a clip saves it itself.
    return SaveAnswer::No;
}

void CConsoleUi::ShowError(const QString& caption, const QString& text)
{
    const QString message = caption + QStringLiteral(": ") + text;
    // Kept without the caption, which goes to stderr alone; one entry makes HasErrors() true.
    m_messages << text;
    EndProgress();
    std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
}

void CConsoleUi::ShowProgress(const QString& text)
{
    if (!m_bTerminal)
        return;
    // Carriage return and erase-line: the next state replaces this one.
    std::fprintf(stderr, "\r\033[K%s", text.toLocal8Bit().constData());
    std::fflush(stderr);
    m_bProgressShown = true;
}

void CConsoleUi::EndProgress()
{
    if (!m_bProgressShown)
        return;
    std::fprintf(stderr, "\r\033[K");
    std::fflush(stderr);
    m_bProgressShown = false;
}

bool CConsoleUi::FileDone(int done, int total)
{
    if (done == total)
        EndProgress();
    // False asks the import to stop; the progress line then stays until something calls
    // EndProgress.
    return !CCtrlCStop::IsRequested();
}

void CConsoleUi::WorkingOn(int index, int total, const QString& path)
{
    // index counts from 0: index 0 with a total of 3 shows "adding 1 of 3".
    ShowProgress(QCoreApplication::translate("ConsoleUi", "adding %1 of %2: %3")
                     .arg(index + 1)
                     .arg(total)
                     .arg(QFileInfo(path).fileName()));
}

void CConsoleUi::ShowOpenProgress(int done, int total, const QString& path)
{
    // With a total of 0 this ends the line at once.
    if (done >= total)
        EndProgress();
    else
        ShowProgress(QCoreApplication::translate("ConsoleUi", "reading %1 of %2: %3")
                         .arg(done)
                         .arg(total)
                         .arg(QFileInfo(path).fileName()));
}
