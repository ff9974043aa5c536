#include "core/imaging/emf_decoder.h"

#include <climits>
#include <cstdlib>
#include <memory>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPainter>
#include <QSvgRenderer>

#include <emf2svg.h>

#include "core/imaging/byte_reader.h"

namespace {

constexpr double kDotsPerInch = 96.0;
constexpr double kHundredthsOfMmPerInch = 2540.0;
constexpr int kHeaderSize = 88;
constexpr quint32 kCommentRecord = 70;
constexpr quint32 kEmfPlusIdentifier = 0x2B464D45u;  // "EMF+"
constexpr quint16 kEmfPlusHeaderRecord = 0x4001;
constexpr quint16 kEmfPlusDualFlag = 0x0001;

struct FreeDeleter {
    void operator()(char* p) const { std::free(p); }
};

// The size Windows shows the metafile at: its frame (in 0.01 mm) at screen
// resolution, or its bounds in device pixels when the frame is empty.
QSize DisplaySize(QByteArrayView bytes)
{
    ByteReader reader(bytes, 8);
    const qint64 boundsLeft = qint32(reader.Le32()), boundsTop = qint32(reader.Le32());
    const qint64 boundsRight = qint32(reader.Le32()), boundsBottom = qint32(reader.Le32());
    const qint64 frameLeft = qint32(reader.Le32()), frameTop = qint32(reader.Le32());
    const qint64 frameRight = qint32(reader.Le32()), frameBottom = qint32(reader.Le32());
    const qint64 frameWidth = frameRight - frameLeft, frameHeight = frameBottom - frameTop;
    if (frameWidth > 0 && frameHeight > 0) {
        return QSize(
            static_cast<int>(qMin<qint64>(INT_MAX, qRound64(frameWidth * kDotsPerInch / kHundredthsOfMmPerInch))),
            static_cast<int>(qMin<qint64>(INT_MAX, qRound64(frameHeight * kDotsPerInch / kHundredthsOfMmPerInch))));
    }
    return QSize(static_cast<int>(qBound(qint64(0), boundsRight - boundsLeft + 1, qint64(INT_MAX))),
                 static_cast<int>(qBound(qint64(0), boundsBottom - boundsTop + 1, qint64(INT_MAX))));
}

// EMF+ drawing comes first in a file, in a comment record right after the
// header; its own header says whether GDI records draw the same again (a
// dual file). libemf2svg draws only GDI records, so an EMF+ only file would
// come out blank.
bool IsEmfPlusOnly(QByteArrayView bytes)
{
    ByteReader reader(bytes, 4);
    const qsizetype headerSize = reader.Le32();
    reader.Skip(headerSize - 8);
    const quint32 type = reader.Le32();
    reader.Skip(8);  // record size, data size
    const quint32 identifier = reader.Le32();
    const quint16 plusType = reader.Le16();
    const quint16 plusFlags = reader.Le16();
    return !reader.Overrun() && type == kCommentRecord && identifier == kEmfPlusIdentifier
           && plusType == kEmfPlusHeaderRecord && (plusFlags & kEmfPlusDualFlag) == 0;
}

QByteArray ConvertToSvg(QByteArrayView bytes, bool emfPlus)
{
    generatorOptions options{};
    options.svgDelimiter = true;
    options.emfplus = emfPlus;
    char* svg = nullptr;
    size_t length = 0;
    // libemf2svg takes its input through a non-const pointer but only reads it.
    const int ok = emf2svg(const_cast<char*>(bytes.data()), static_cast<size_t>(bytes.size()), &svg, &length, &options);
    const std::unique_ptr<char, FreeDeleter> owner(svg);
    if (!ok || svg == nullptr)
        return QByteArray();
    return QByteArray(svg, static_cast<qsizetype>(length));
}

}  // namespace

DecodeResult DecodeEmf(QByteArrayView bytes, const PictureSizeLimits& limits)
{
    if (bytes.size() < kHeaderSize)
        return DecodeFailure(QCoreApplication::translate("Picture", "The enhanced metafile's header is incomplete."));
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr)
        return DecodeFailure(QCoreApplication::translate(
            "Picture", "Enhanced metafiles are drawn only inside a graphical application."));
    const QSize size = DisplaySize(bytes);
    // Drawn with alpha, then composited onto white.
    if (const QString error = CheckPictureSize(size.width(), size.height(), 4, limits); !error.isEmpty())
        return DecodeFailure(error);

    if (IsEmfPlusOnly(bytes))
        return DecodeFailure(QCoreApplication::translate(
            "Picture", "The enhanced metafile holds EMF+ drawing only, which cannot be shown."));
    bool hasEmfPlus = false;
    emf2svg_is_emfplus(const_cast<char*>(bytes.data()), static_cast<size_t>(bytes.size()), &hasEmfPlus);
    const QByteArray svg = ConvertToSvg(bytes, hasEmfPlus);
    QSvgRenderer renderer(svg);
    if (svg.isEmpty() || !renderer.isValid())
        return DecodeFailure(QCoreApplication::translate("Picture", "Not a readable enhanced metafile."));

    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return DecodeFailure(QCoreApplication::translate("Picture", "Not enough memory for the picture."));
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    painter.end();
    return DecodeResult{image, QString()};
}
