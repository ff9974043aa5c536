#pragma once

#include <array>
#include <functional>
#include <map>

#include <QDialog>
#include <QImage>
#include <QString>

#include "core/clip/effect_catalogue.h"

class QComboBox;
class QLabel;
class QLineEdit;
struct ClipSettings;

// The Clip settings dialog (template IDD_CLIP_SETTINGS): the one place where a clip's
// settings are edited. It works on a copy that the caller fills with SetValues
// before showing it and reads back with GetValues after OK.
class CClipSettingsDlg : public QDialog
{
    Q_OBJECT

public:
    // Asks the user for a folder: the folder chosen, or empty when cancelled.
    using FolderChooser = std::function<QString(QWidget* pParent, const QString& title, const QString& startFolder)>;

    explicit CClipSettingsDlg(QWidget* pParent = nullptr);
    ~CClipSettingsDlg() override;

    void SetValues(const ClipSettings& values);
    void GetValues(ClipSettings& values) const;

    // The control with the template's id; null for an id the template lacks.
    QWidget* GetDlgItem(int id) const;

    // Replaces the desktop's folder dialog that "..." opens.
    void SetFolderChooser(FolderChooser chooser);

    void accept() override;  // OK: only when every field can be read

    QComboBox* GetEffectList() const { return m_cbEffects; }
    // The picture of the chosen effect.
    QLabel* GetEffectPicture() const { return m_picEffect; }

    // One picture per effect number, there while any dialog exists; a picture
    // that could not be loaded stays null.
    static const std::array<QImage, kEffectCount>& GetEffectBitmaps() { return s_effectBitmaps; }

protected:
    void showEvent(QShowEvent* pEvent) override;

private:
    void CreateControls();
    QLineEdit* AddEdit(int id, const QRect& dialogUnits);
    void Place(QWidget* pControl, const QRect& dialogUnits);

    bool DoDataExchange(bool bSaveAndValidate);
    void OnInitDialog();
    void OnSelChangeEffect(int index);
    void OnBrowseWorkDir();
    void ShowEffectPicture(int effect);

    static void LoadEffectBitmaps();

    // The values the fields show and edit.
    quint32 m_nImageWidth = 220;
    quint32 m_nImageHeight = 220;
    QString m_strClipName;
    quint32 m_nPauseTime = 0;
    QString m_strLinkUrl;
    quint32 m_nSpeed = 0;
    qint32 m_nFxType = -1;  // the caller sets it; until then no effect is chosen
    QString m_strWorkDir;

    QComboBox* m_cbEffects = nullptr;
    QLabel* m_picEffect = nullptr;
    QSize m_baseUnits;
    std::map<int, QWidget*> m_controls;
    QLineEdit* m_editClipName = nullptr;
    QLineEdit* m_editWorkDir = nullptr;
    QLineEdit* m_editLinkUrl = nullptr;
    QLineEdit* m_editImageWidth = nullptr;
    QLineEdit* m_editImageHeight = nullptr;
    QLineEdit* m_editPauseTime = nullptr;
    QLineEdit* m_editSpeed = nullptr;
    FolderChooser m_folderChooser;
    bool m_bInitialized = false;

    static std::array<QImage, kEffectCount> s_effectBitmaps;
    static int s_nDialogCount;
};

// Runs the dialog modally over the parent on the values; true on OK, the
// values then holding what the user entered; false on Cancel, the values
// untouched.
bool RunClipSettingsDialog(ClipSettings& values, QWidget* pParent);
