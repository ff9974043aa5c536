#include "core/imaging/wmf_decoder.h"

#include <QCoreApplication>
#include <QtEndian>

#include <libwmf/api.h>
#include <libwmf/gd.h>

#include "core/imaging/qt_reader_decoder.h"

namespace {

constexpr double kDotsPerInch = 96.0;
constexpr quint32 kPlaceableKey = 0x9AC6CDD7u;

// libwmf's player with its gd drawing layer, destroyed however decoding ends
// (which also frees every buffer libwmf took).
class WmfPlayer
{
public:
    WmfPlayer()
    {
        wmfAPI_Options options{};
        options.function = wmf_gd_function;
        const unsigned long flags = WMF_OPT_FUNCTION | WMF_OPT_IGNORE_NONFATAL | WMF_OPT_NO_ERROR | WMF_OPT_NO_DEBUG;
        if (wmf_api_create(&m_pApi, flags, &options) != wmf_E_None)
            m_pApi = nullptr;
    }
    ~WmfPlayer()
    {
        if (m_pApi) {
            if (m_bOpen)
                wmf_mem_close(m_pApi);
            wmf_api_destroy(m_pApi);
        }
    }
    WmfPlayer(const WmfPlayer&) = delete;
    WmfPlayer& operator=(const WmfPlayer&) = delete;

    wmfAPI* Api() const { return m_pApi; }
    bool Open(QByteArrayView bytes)
    {
        // libwmf reads its input through a non-const pointer but only reads it.
        auto* data = const_cast<unsigned char*>(reinterpret_cast<const unsigned char*>(bytes.data()));
        m_bOpen = wmf_mem_open(m_pApi, data, static_cast<long>(bytes.size())) == wmf_E_None;
        return m_bOpen;
    }

private:
    wmfAPI* m_pApi = nullptr;
    bool m_bOpen = false;
};

// Collects the PNG that libwmf's gd layer writes of the played picture.
int AppendPng(void* png, char* buffer, int length)
{
    static_cast<QByteArray*>(png)->append(buffer, length);
    return length;
}

// A placeable metafile shows its bounding box at the header's units per inch.
// libwmf's own display size rounds down, often a pixel short of it.
bool PlaceableDisplaySize(QByteArrayView bytes, float widthUnits, float heightUnits, qint64* width, qint64* height)
{
    // The key, a handle and the bounding box come before the units per inch.
    if (bytes.size() < 16 || qFromLittleEndian<quint32>(bytes.data()) != kPlaceableKey)
        return false;
    const quint16 unitsPerInch = qFromLittleEndian<quint16>(bytes.data() + 14);
    if (unitsPerInch == 0)
        return false;
    *width = qRound64(double(widthUnits) * kDotsPerInch / unitsPerInch);
    *height = qRound64(double(heightUnits) * kDotsPerInch / unitsPerInch);
    return true;
}

}  // namespace

DecodeResult DecodeWmf(QByteArrayView bytes, const PictureSizeLimits& limits)
{
    WmfPlayer player;
    if (player.Api() == nullptr)
        return DecodeFailure(QCoreApplication::translate("Picture", "libwmf could not be started."));
    if (!player.Open(bytes))
        return DecodeFailure(QCoreApplication::translate("Picture", "Not a readable Windows metafile."));

    wmfD_Rect bbox{};
    if (wmf_scan(player.Api(), 0, &bbox) != wmf_E_None)
        return DecodeFailure(QCoreApplication::translate("Picture", "The Windows metafile cannot be read."));
    float widthUnits = 0, heightUnits = 0;
    if (wmf_size(player.Api(), &widthUnits, &heightUnits) != wmf_E_None || !(widthUnits > 0) || !(heightUnits > 0))
        return DecodeFailure(QCoreApplication::translate("Picture", "The Windows metafile declares no size."));
    qint64 declaredWidth = 0, declaredHeight = 0;
    if (!PlaceableDisplaySize(bytes, widthUnits, heightUnits, &declaredWidth, &declaredHeight)) {
        unsigned int w = 0, h = 0;
        if (wmf_display_size(player.Api(), &w, &h, kDotsPerInch, kDotsPerInch) != wmf_E_None)
            return DecodeFailure(QCoreApplication::translate("Picture", "The Windows metafile declares no size."));
        declaredWidth = w;
        declaredHeight = h;
    }
    // gd draws into 32-bit pixels, which Qt reads back from the PNG into as many.
    if (const QString error = CheckPictureSize(declaredWidth, declaredHeight, 8, limits); !error.isEmpty())
        return DecodeFailure(error);
    const auto width = static_cast<unsigned int>(declaredWidth);
    const auto height = static_cast<unsigned int>(declaredHeight);

    // The picture comes back as a PNG on white: libwmf offers no way to free
    // the gd image it would otherwise hand over.
    wmf_gd_t* device = WMF_GD_GetData(player.Api());
    if ((device->flags & WMF_GD_SUPPORTS_PNG) == 0)
        return DecodeFailure(QCoreApplication::translate("Picture", "libwmf was built without PNG output."));
    QByteArray png;
    device->type = wmf_gd_png;
    device->flags |= WMF_GD_OUTPUT_MEMORY | WMF_GD_OWN_BUFFER;
    device->sink.context = &png;
    device->sink.function = AppendPng;
    device->bbox = bbox;
    device->width = width;
    device->height = height;
    if (wmf_play(player.Api(), 0, &bbox) != wmf_E_None || png.isEmpty())
        return DecodeFailure(QCoreApplication::translate("Picture", "The Windows metafile cannot be played."));
    return DecodeWithQtReader(png, "png", limits);
}
