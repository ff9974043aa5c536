#pragma once

#include <QString>
#include <QtGlobal>

// The values the Clip settings dialog edits, in the dialog's own types: the
// clip's signed numbers travel bit for bit as unsigned ones (-1 shows as
// 4294967295); only the effect number stays signed.
struct ClipSettingsValues {
    QString strWorkDir;
    QString strClipName;
    QString strLinkUrl;
    qint32 nFxType = 0;
    quint32 nSpeed = 0;
    quint32 nPauseTime = 0;
    quint32 nImageWidth = 220;
    quint32 nImageHeight = 220;
};
