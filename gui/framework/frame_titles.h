#pragma once

#include <QString>

// The titles of the main window and of the clip windows, in one place so that
// every state reads alike. Titles carry Qt's "[*]" placeholder, which the
// window shows as "*" while its document is modified.

// A clip window's title: the document's title, numbered ":1", ":2", ... when
// the document has more than one window. A document without a title is shown
// as "Untitled".
QString ChildFrameTitle(const QString& documentTitle, qsizetype nFrame, qsizetype nFrames);

// The main window's title: the program's name alone without an active clip
// window, "VELLIX - <clip window>" beside a clip window and
// "VELLIX - [<clip window>]" while that window fills the main window.
QString MainFrameTitle(const QString& baseTitle, const QString& activeChildTitle, bool bChildMaximised);
