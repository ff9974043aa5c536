/*
 * Lays out the clip settings dialog from template coordinates and carries a clip's values through
 * it. SetValues copies them into members, the first show writes the members into the fields, and
 * OK or the browse button reads the fields back before GetValues hands them to the caller. The
 * effect number takes its own way: the list's signal writes it straight into its member. SetValues
 * must therefore come before the first show, and GetValues after an accepted OK. The effect
 * pictures are static and shared by the dialogs that exist, with s_nDialogCount deciding when they
 * are loaded and released.
 */
#include "gui/settings/clip_settings_dlg.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

#include "core/clip/clip_settings.h"
#include "core/clip/clip_settings_rules.h"
#include "core/imaging/picture.h"
#include "core/res/resource_ids.h"
#include "core/util/resource_loader.h"
#include "gui/framework/dialog_units.h"
#include "gui/settings/data_exchange.h"

// Indexed by effect number. No lock guards the array or the count, which works because Qt creates
// and destroys widgets on the user-interface thread only.
std::array<QImage, kEffectCount> CClipSettingsDlg::s_effectBitmaps;
int CClipSettingsDlg::s_nDialogCount = 0;

namespace {

// In dialog units, not pixels: the constructor maps it with the base units of the font in use.
const QSize kTemplateSize(269, 196);

// The number fields are unsigned: the clip's signed numbers travel bit for
// bit, so -1 shows as 4294967295 and comes back as -1.
constexpr quint32 AsUnsigned(qint32 value)
{
    return static_cast<quint32>(value);
}
constexpr qint32 AsSigned(quint32 value)
{
    // Values above 2147483647 wrap round to negative ones: 4294967286 comes back as -10.
    return static_cast<qint32>(value);
}
// Only the picture's first place and size, in dialog units; ShowEffectPicture later fits the size
// to the bitmap and keeps the position.
const QRect kPictureBox(11, 88, 16, 14);
// The height of the effect box with its list open, in dialog units. CreateControls turns the part
// below the closed box into a number of visible rows.
constexpr int kDroppedListHeight = 102;

// Data that does not decode gives a null image, which ShowEffectPicture shows as an empty box, so
// one bad picture does not keep the dialog from opening.
QImage LoadEffectBitmap(int effect)
{
    CPicture picture;
    const QByteArray jpeg = LoadResourceBytes(QString::fromLatin1(kEffectIconType), GetEffectIconId(effect));
    if (!picture.Decode(jpeg, PictureFormat::Jpeg))
        return {};
    return picture.MakeBitmap();
}

QString ChooseFolderWithDesktopDialog(QWidget* pParent, const QString& title, const QString& startFolder)
{
    return QFileDialog::getExistingDirectory(pParent, title, startFolder, QFileDialog::ShowDirsOnly);
}

}  // namespace

// The base units have to be known before the size is fixed and the controls are created, since
// both go through MapDialogRect. The fields stay empty here; showEvent fills them.
CClipSettingsDlg::CClipSettingsDlg(QWidget* pParent)
    : QDialog(pParent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      m_folderChooser(ChooseFolderWithDesktopDialog)
{
    // The pictures are shared by all dialogs: the first one loads them, the
    // last one lets them go.
    if (s_nDialogCount++ == 0)
        LoadEffectBitmaps();

    setWindowTitle(QCoreApplication::translate("ClipSettingsDlg", "Clip settings"));
    // The template's font does not exist here: the layout follows the
    // desktop's font instead, which keeps the dialog readable at any size.
    m_baseUnits = GetDialogBaseUnits(font());
    // The controls have absolute positions and no layout to move them, so the window must not
    // change its size.
    setFixedSize(MapDialogRect(QRect(QPoint(0, 0), kTemplateSize), m_baseUnits).size());
    CreateControls();
}

CClipSettingsDlg::~CClipSettingsDlg()
{
    // The array itself stays and holds null images, so a reference from GetEffectBitmaps remains
    // valid with no dialog open.
    if (--s_nDialogCount == 0)
        s_effectBitmaps.fill(QImage());
}

void CClipSettingsDlg::LoadEffectBitmaps()
{
    for (int effect = 0; effect < kEffectCount; ++effect)
        s_effectBitmaps[effect] = LoadEffectBitmap(effect);
}

void CClipSettingsDlg::Place(QWidget* pControl, const QRect& dialogUnits)
{
    pControl->setGeometry(MapDialogRect(dialogUnits, m_baseUnits));
}

// Registers the field under its id for GetDlgItem. The dialog owns the field as its parent;
// m_controls and the returned pointer only refer to it.
QLineEdit* CClipSettingsDlg::AddEdit(int id, const QRect& dialogUnits)
{
    auto* edit = new QLineEdit(this);
    Place(edit, dialogUnits);
    m_controls[id] = edit;
    return edit;
}

void CClipSettingsDlg::CreateControls()
{
    // Group boxes first, so that the controls inside them lie above them.
    Place(new QGroupBox(QCoreApplication::translate("ClipSettingsDlg", "Global settings"), this),
          QRect(7, 39, 255, 28));
    Place(new QGroupBox(QCoreApplication::translate("ClipSettingsDlg", "Active settings:"), this),
          QRect(7, 70, 255, 100));

    // QT_TRANSLATE_NOOP merely marks the texts; the lookup happens in the loop below. Each text is
    // also the key of its translation, so changing a letter here parts the two.
    const struct {
        const char* text;
        QRect rect;
    } labels[] = {
        {QT_TRANSLATE_NOOP("ClipSettingsDlg", "Image dimentions:"), QRect(14, 79, 59, 8)},
        {QT_TRANSLATE_NOOP("ClipSettingsDlg", "Width:"), QRect(104, 82, 20, 8)},
        {QT_TRANSLATE_NOOP("ClipSettingsDlg", "Height:"), QRect(192, 82, 22, 8)},
        {QT_TRANSLATE_NOOP("ClipSettingsDlg", "Clip name:"), QRect(14, 7, 51, 11)},
        {QT_TRANSLATE_NOOP("ClipSettingsDlg", "Delay:"), QRect(104, 95, 27, 8)},
        {QT_TRANSLATE_NOOP("ClipSettingsDlg", "Http Link:"), QRect(14, 49, 51, 11)},
        {QT_TRANSLATE_NOOP("ClipSettingsDlg", "Select Effect:"), QRect(104, 108, 153, 8)},
        {QT_TRANSLATE_NOOP("ClipSettingsDlg", "Speed:"), QRect(192, 97, 24, 8)},
        {QT_TRANSLATE_NOOP("ClipSettingsDlg", "Work directory:"), QRect(14, 22, 51, 12)},
    };
    for (const auto& label : labels) {
        auto* text = new QLabel(QCoreApplication::translate("ClipSettingsDlg", label.text), this);
        text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // The template's boxes were measured with another font; a text that
        // needs more room runs on to the right rather than losing its end.
        QRect box = MapDialogRect(label.rect, m_baseUnits);
        box.setWidth(qMax(box.width(), text->sizeHint().width()));
        text->setGeometry(box);
    }

    m_editClipName = AddEdit(IDC_CLIP_NAME, QRect(74, 7, 188, 12));
    m_editWorkDir = AddEdit(IDC_WORK_DIR, QRect(74, 22, 173, 12));
    m_editLinkUrl = AddEdit(IDC_LINK_URL, QRect(74, 49, 183, 12));
    m_editImageWidth = AddEdit(IDC_IMAGE_WIDTH, QRect(137, 80, 36, 12));
    m_editImageHeight = AddEdit(IDC_IMAGE_HEIGHT, QRect(221, 80, 36, 12));
    m_editPauseTime = AddEdit(IDC_PAUSE_TIME, QRect(137, 94, 36, 12));
    m_editSpeed = AddEdit(IDC_SPEED, QRect(221, 94, 36, 12));
    // The numbers refuse anything but digits as they are typed; a number too
    // large is caught on OK.
    const QRegularExpression digitsOnly(QStringLiteral("[0-9]*"));
    // The pattern also matches an empty text, so a field can be cleared while typing. A minus sign
    // is refused, which fits the unsigned form in which negative numbers are shown.
    for (QLineEdit* edit : {m_editImageWidth, m_editImageHeight, m_editPauseTime, m_editSpeed})
        edit->setValidator(new QRegularExpressionValidator(digitsOnly, edit));

    m_cbEffects = new QComboBox(this);
    const QRect list = MapDialogRect(QRect(104, 118, 153, kDroppedListHeight), m_baseUnits);
    // The closed box keeps its natural height and the rest of the mapped height goes to the list.
    // With 200 pixels in all, 24 for the closed box and 16 a line, (200 - 24) / 16 gives 11 rows;
    // qMax keeps one row when a large font leaves no room.
    const int closedHeight = m_cbEffects->sizeHint().height();
    m_cbEffects->setGeometry(list.x(), list.y(), list.width(), closedHeight);
    m_cbEffects->setMaxVisibleItems(qMax(1, (list.height() - closedHeight) / fontMetrics().height()));
    m_controls[IDC_EFFECT_LIST] = m_cbEffects;

    auto* ok = new QPushButton(QCoreApplication::translate("ClipSettingsDlg", "OK"), this);
    ok->setDefault(true);
    Place(ok, QRect(151, 175, 50, 14));
    m_controls[IDOK] = ok;
    auto* cancel = new QPushButton(QCoreApplication::translate("ClipSettingsDlg", "Cancel"), this);
    Place(cancel, QRect(212, 175, 50, 14));
    m_controls[IDCANCEL] = cancel;

    m_picEffect = new QLabel(this);
    m_picEffect->setFrameShape(QFrame::Box);
    m_picEffect->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Place(m_picEffect, kPictureBox);
    m_controls[IDC_EFFECT_PICTURE] = m_picEffect;

    auto* browse = new QPushButton(QStringLiteral("..."), this);
    browse->setFlat(true);
    Place(browse, QRect(248, 22, 14, 12));
    m_controls[IDC_BROWSE_WORK_DIR] = browse;

    // Tab follows this list and not the order of creation: the browse button comes last although
    // it stands beside the work directory. The pairs are linked front to back because each
    // setTabOrder call builds on the one before.
    QWidget* tabOrder[] = {m_editClipName,
                           m_editWorkDir,
                           m_editLinkUrl,
                           m_editImageWidth,
                           m_editImageHeight,
                           m_editPauseTime,
                           m_editSpeed,
                           m_cbEffects,
                           ok,
                           cancel,
                           browse};
    for (size_t i = 1; i < std::size(tabOrder); ++i)
        setTabOrder(tabOrder[i - 1], tabOrder[i]);

    // Reaches the accept override below, so a click on OK closes the dialog only when the fields
    // can be read.
    connect(ok, &QPushButton::clicked, this, &CClipSettingsDlg::accept);
    connect(cancel, &QPushButton::clicked, this, &CClipSettingsDlg::reject);
    connect(browse, &QPushButton::clicked, this, &CClipSettingsDlg::OnBrowseWorkDir);
    // Connected while the list is still empty, which is why OnInitDialog has to block the box's
    // signals while it fills it.
    connect(m_cbEffects, &QComboBox::currentIndexChanged, this, &CClipSettingsDlg::OnSelChangeEffect);
}

// Touches no field. After the first show the fields would keep their old text, and the next
// reading run would copy that text over everything set here except the effect.
void CClipSettingsDlg::SetValues(const ClipSettings& values)
{
    const ClipParameters& parameters = values.parameters;
    m_strWorkDir = values.workDir;
    m_strClipName = values.clipName;
    m_strLinkUrl = parameters.linkUrl;
    m_nFxType = parameters.effect;
    m_nSpeed = AsUnsigned(parameters.speed);
    m_nPauseTime = AsUnsigned(parameters.pauseTime);
    m_nImageWidth = AsUnsigned(parameters.width);
    m_nImageHeight = AsUnsigned(parameters.height);
}

// Hands out the members, which match the fields only after a successful DoDataExchange(true).
// Anything else the caller's structure holds is left as it was.
void CClipSettingsDlg::GetValues(ClipSettings& values) const
{
    ClipParameters& parameters = values.parameters;
    values.workDir = m_strWorkDir;
    values.clipName = m_strClipName;
    parameters.linkUrl = m_strLinkUrl;
    parameters.effect = m_nFxType;
    parameters.speed = AsSigned(m_nSpeed);
    parameters.pauseTime = AsSigned(m_nPauseTime);
    parameters.width = AsSigned(m_nImageWidth);
    parameters.height = AsSigned(m_nImageHeight);
}

QWidget* CClipSettingsDlg::GetDlgItem(int id) const
{
    const auto found = m_controls.find(id);
    return found == m_controls.end() ? nullptr : found->second;
}

void CClipSettingsDlg::SetFolderChooser(FolderChooser chooser)
{
    m_folderChooser = std::move(chooser);
}

// The && chain ends at the first refusal, so a run shows one message at most. Members before that
// field are already updated and later ones are not: with an unreadable delay, width, height and
// clip name are stored, but link, speed and work directory keep their old values. The caller's
// settings are not touched by this. With false the chain runs to its end.
bool CClipSettingsDlg::DoDataExchange(bool bSaveAndValidate)
{
    // The order decides which field a failed run stops at. The effect list
    // takes no part: OnSelChangeEffect keeps the effect number.
    const CDataExchange dx(this, bSaveAndValidate);
    // The minimum is checked only when reading. A smaller size that came with the clip is
    // displayed as it is, but OK refuses it until it is raised.
    return dx.Unsigned(m_editImageWidth, m_nImageWidth, QCoreApplication::translate("ClipSettingsDlg", "Width"),
                       kMinShowSide)
           && dx.Unsigned(m_editImageHeight, m_nImageHeight, QCoreApplication::translate("ClipSettingsDlg", "Height"),
                          kMinShowSide)
           && dx.Text(m_editClipName, m_strClipName)
           && dx.Unsigned(m_editPauseTime, m_nPauseTime, QCoreApplication::translate("ClipSettingsDlg", "Delay"))
           && dx.Link(m_editLinkUrl, m_strLinkUrl)
           && dx.Unsigned(m_editSpeed, m_nSpeed, QCoreApplication::translate("ClipSettingsDlg", "Speed"))
           && dx.Text(m_editWorkDir, m_strWorkDir);
}

void CClipSettingsDlg::showEvent(QShowEvent* pEvent)
{
    // A dialog can be shown more than once. Filling it again would add the effects to the list a
    // second time and overwrite what the user has typed.
    if (!m_bInitialized) {
        m_bInitialized = true;
        OnInitDialog();
    }
    QDialog::showEvent(pEvent);
}

void CClipSettingsDlg::OnInitDialog()
{
    DoDataExchange(false);

    // Filling and selecting must not count as the user's choice: a number
    // outside the catalogue goes back unchanged unless the user picks one.
    const QSignalBlocker blocker(m_cbEffects);
    // Adding the effects in order from 0 makes each list index equal to its effect number, and
    // OnSelChangeEffect relies on that.
    for (int effect = 0; effect < GetEffectCount(); ++effect)
        m_cbEffects->addItem(GetEffectName(effect));
    // Index -1 leaves the box without a selection, while m_nFxType keeps the number it came with.
    m_cbEffects->setCurrentIndex(IsEffectNumber(m_nFxType) ? m_nFxType : -1);
    ShowEffectPicture(m_nFxType);

    m_editClipName->setFocus();
}

void CClipSettingsDlg::OnSelChangeEffect(int index)
{
    // The box reports -1 when its selection is cleared; the last effect number is kept then.
    if (!IsEffectNumber(index))
        return;
    m_nFxType = index;
    ShowEffectPicture(index);
}

void CClipSettingsDlg::ShowEffectPicture(int effect)
{
    // The number has to pass before it is used as an index. A label that is cleared keeps the size
    // of the picture shown before.
    if (!IsEffectNumber(effect) || s_effectBitmaps[effect].isNull()) {
        m_picEffect->clear();
        return;
    }
    const QImage& bitmap = s_effectBitmaps[effect];
    m_picEffect->setPixmap(QPixmap::fromImage(bitmap));
    // The frame is drawn inside the label on both sides, so a picture 24 pixels wide with a frame
    // of 1 needs a label of 26.
    const int frame = 2 * m_picEffect->frameWidth();
    m_picEffect->resize(bitmap.width() + frame, bitmap.height() + frame);
}

void CClipSettingsDlg::OnBrowseWorkDir()
{
    // What was typed so far survives the refresh below. A field that cannot be
    // read is reported first; the folder dialog waits until it is put right,
    // rather than opening over the message and throwing the typing away.
    if (!DoDataExchange(true))
        return;
    const QString folder =
        m_folderChooser(this, QCoreApplication::translate("ClipSettingsDlg", "Select work directory"), m_strWorkDir);
    // An empty answer means cancelled, and the refresh then puts back the folder just read from
    // the field. A chosen folder stays in the dialog until OK.
    if (!folder.isEmpty())
        m_strWorkDir = folder;
    DoDataExchange(false);
}

void CClipSettingsDlg::accept()
{
    // On a refusal the base call is left out, so exec goes on and the user can correct the field.
    if (DoDataExchange(true))
        QDialog::accept();
}

bool RunClipSettingsDialog(ClipSettings& values, QWidget* pParent)
{
    CClipSettingsDlg dialog(pParent);
    dialog.SetValues(values);
    // Cancel, Escape and the close button all end here, before GetValues could write anything to
    // the caller's values.
    if (dialog.exec() != QDialog::Accepted)
        return false;
    dialog.GetValues(values);
    return true;
}
