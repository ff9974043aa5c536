#pragma once

#include <functional>

#include <QDialog>
#include <QLineEdit>
#include <QTest>

#include "core/clip/clip_settings.h"
#include "core/res/resource_ids.h"
#include "gui/settings/clip_settings_dlg.h"

// Acts on a shown settings dialog the way a user does, without ever blocking.

inline QLineEdit* Edit(const CClipSettingsDlg& dialog, int id)
{
    return qobject_cast<QLineEdit*>(dialog.GetDlgItem(id));
}

inline void Retype(CClipSettingsDlg& dialog, int id, const QString& text)
{
    QLineEdit* edit = Edit(dialog, id);
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

inline void Press(CClipSettingsDlg& dialog, int id)
{
    QTest::mouseClick(dialog.GetDlgItem(id), Qt::LeftButton);
}

// What RunClipSettingsDialog does, with the dialog shown modeless: the user
// acts on it and then presses the button (IDOK or IDCANCEL).
inline bool RunAsUser(ClipSettings& values, const std::function<void(CClipSettingsDlg&)>& act, int button)
{
    CClipSettingsDlg dialog;
    dialog.SetFolderChooser([](QWidget*, const QString&, const QString&) { return QString(); });
    dialog.SetValues(values);
    dialog.show();
    if (act)
        act(dialog);
    Press(dialog, button);
    if (dialog.isVisible() || dialog.result() != QDialog::Accepted)
        return false;
    dialog.GetValues(values);
    return true;
}

// The effect number the dialog holds now: the one chosen last, or the one it was given.
inline qint32 ChosenEffect(const CClipSettingsDlg& dialog)
{
    ClipSettings values;
    dialog.GetValues(values);
    return values.parameters.effect;
}

inline bool SamePixels(const QImage& a, const QImage& b)
{
    return a.convertToFormat(QImage::Format_RGB32) == b.convertToFormat(QImage::Format_RGB32);
}
