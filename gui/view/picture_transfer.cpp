/*
 * Packs the pictures at the given rows into mime data for copying or dragging, and reads their
 * captions and links back on the receiving side. Both directions share the private mime type and
 * the three JSON keys, so a change to the writer's format needs the same change in the reader. The
 * absolute path of each copy ties a file to its texts.
 */
#include "gui/view/picture_transfer.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMimeData>
#include <QUrl>

#include "core/clip/tamsel_doc.h"

const QString kPictureTextsMimeType = QStringLiteral("application/x-vellix-picture-texts");

namespace {

const QString kPathKey = QStringLiteral("path");
const QString kCaptionKey = QStringLiteral("caption");
const QString kLinkKey = QStringLiteral("link");

}  // namespace

QMimeData* NewPicturesMimeData(const CTamselDoc& doc, const QList<int>& rows, bool bWithBitmap)
{
    // Allocated without an owner; it passes to the caller with the return.
    auto* pData = new QMimeData;
    QList<QUrl> urls;
    QByteArray copied("copy");
    QJsonArray texts;
    for (int row : rows) {
        const QFileInfo copy(doc.GetImageCopyPath(row));
        if (!copy.isFile())
            continue;
        urls << QUrl::fromLocalFile(copy.absoluteFilePath());
        // Two files give "copy", a newline, the first URL, a newline, the second URL. The encoded
        // form holds no raw newline, so the lines stay separable.
        copied += '\n' + urls.last().toEncoded();
        texts.append(QJsonObject{{kPathKey, copy.absoluteFilePath()},
                                 {kCaptionKey, doc.GetImageCaption(row)},
                                 {kLinkKey, doc.GetImageLinkUrl(row)}});
    }
    pData->setUrls(urls);
    pData->setData(QStringLiteral("x-special/gnome-copied-files"), copied);
    pData->setData(kPictureTextsMimeType, QJsonDocument(texts).toJson(QJsonDocument::Compact));
    if (bWithBitmap && rows.size() == 1) {
        const QImage bitmap = doc.GetFullSizeBitmap(rows.first());
        if (!bitmap.isNull())
            pData->setImageData(bitmap);
    }
    return pData;
}

CarriedTextsByPath CarriedTextsOf(const QMimeData& data)
{
    // Any program can put anything under the type: what is not as written
    // above is passed over, and the import checks the texts themselves.
    CarriedTextsByPath carried;
    // Missing or malformed JSON yields a null document whose array is empty, so the loop does not
    // run and the result is empty.
    const QJsonDocument document = QJsonDocument::fromJson(data.data(kPictureTextsMimeType));
    for (const QJsonValue& value : document.array()) {
        const QJsonObject picture = value.toObject();
        const QString path = picture.value(kPathKey).toString();
        if (!path.isEmpty() && QFileInfo(path).isAbsolute())
            carried.insert(QFileInfo(path).absoluteFilePath(),
                           CarriedTexts{picture.value(kCaptionKey).toString(), picture.value(kLinkKey).toString()});
    }
    return carried;
}
