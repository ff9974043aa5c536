#include "core/publish/web_copies.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <numeric>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include <QBuffer>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QUrl>

#include "core/imaging/jpeg_encoder.h"
#include "core/imaging/picture.h"
#include "core/util/file_io.h"
#include "core/util/memory_budget.h"
#include "core/util/ordered_work.h"
#include "core/util/path_parts.h"

namespace {

// Measured on photographs: at twice a show's size as close to the picture
// (SSIM) as WebP of quality 88, in a sixth of its encoding time, for a sixth
// more bytes.
constexpr int kWebCopyQuality = 85;
// A JPEG's side is at most 65535; the area keeps a worker's memory sensible.
constexpr int kMaxWebCopySide = 16383;
constexpr qint64 kMaxWebCopyPixels = 40'000'000;
constexpr int kMaxNameBytes = 255;

QString ErrnoText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// What tells a file apart from its next version without reading it.
struct FileStamp {
    qint64 size = 0;
    qint64 mtimeNs = 0;
    qint64 inode = 0;  // 0: none (a copy recorded before it was written)
    bool operator==(const FileStamp&) const = default;
};

// A file's stamp; with a folder's descriptor, path is a name in it.
std::optional<FileStamp> StampOf(const QString& path, int* pError = nullptr, int folderFd = AT_FDCWD)
{
    struct stat info {};
    const int result = ::fstatat(folderFd, QFile::encodeName(path).constData(), &info, 0);
    if (result != 0 || !S_ISREG(info.st_mode)) {
        if (pError)
            *pError = result != 0 ? errno : EISDIR;
        return std::nullopt;
    }
    return FileStamp{qint64(info.st_size), qint64(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec,
                     qint64(info.st_ino)};
}

// The regular files of a folder and their inode numbers, read in one pass:
// cheaper than a stat of each of hundreds of copies.
QHash<QString, qint64> FilesIn(const QString& folder)
{
    QHash<QString, qint64> files;
    DIR* dir = ::opendir(QFile::encodeName(folder).constData());
    if (!dir)
        return files;
    while (const dirent* entry = ::readdir(dir)) {
        if (entry->d_type == DT_REG || entry->d_type == DT_UNKNOWN)
            files.insert(QFile::decodeName(entry->d_name), qint64(entry->d_ino));
    }
    ::closedir(dir);
    return files;
}

// A folder open for looking names up in it: a save stats every picture
// and its web copies, and a name is found faster than a whole path.
class FolderFd
{
public:
    explicit FolderFd(const QString& folder)
        : m_fd(::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
    {}
    ~FolderFd()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    FolderFd(const FolderFd&) = delete;
    FolderFd& operator=(const FolderFd&) = delete;
    // -1 when the folder is not there: every name then is missing.
    int Get() const { return m_fd; }

private:
    int m_fd;
};

// One web copy as the record knows it: made from which picture copy as it
// was then, and how the web copy was when written.
struct RecordEntry {
    QString source;
    FileStamp sourceStamp;
    FileStamp copyStamp;
};
using Record = QHash<QString, RecordEntry>;

bool IsSizeSuffix(QStringView text)
{
    const qsizetype x = text.indexOf(u'x');
    const auto digits = [](QStringView part) {
        return !part.isEmpty() && std::all_of(part.begin(), part.end(), [](QChar c) { return c.isDigit(); });
    };
    return x > 0 && digits(text.left(x)) && digits(text.mid(x + 1));
}

// Only names of WebCopyName's form are ever taken from a record: an edited
// record cannot make a save replace or remove anything else.
bool IsWebCopyName(const QString& name)
{
    static const QString kExtension = QStringLiteral(".jpg");
    if (!IsBareFileName(name) || !name.endsWith(kExtension))
        return false;
    const QStringView stem = QStringView(name).chopped(kExtension.size());
    const qsizetype dot = stem.lastIndexOf(u'.');
    return dot > 0 && IsSizeSuffix(stem.mid(dot + 1));
}

QByteArray StampFields(const FileStamp& stamp)
{
    return QByteArray::number(stamp.size) + '\t' + QByteArray::number(stamp.mtimeNs) + '\t'
           + QByteArray::number(stamp.inode);
}

QByteArray RecordBytes(const Record& record)
{
    QByteArray bytes;
    for (auto it = record.cbegin(); it != record.cend(); ++it)
        bytes += QUrl::toPercentEncoding(it.key()) + '\t' + QUrl::toPercentEncoding(it->source) + '\t'
                 + StampFields(it->sourceStamp) + '\t' + StampFields(it->copyStamp) + '\n';
    return bytes;
}

QString DecodedName(QByteArrayView field)
{
    if (!field.contains('%'))
        return QString::fromUtf8(field);
    return QString::fromUtf8(QByteArray::fromPercentEncoding(field.toByteArray()));
}

// A line that does not parse names nothing: its copy is then not known as
// ours and stays. Read on every save: no field is copied that need not be.
Record ParseRecord(QByteArrayView bytes)
{
    Record record;
    for (qsizetype start = 0; start < bytes.size();) {
        qsizetype end = bytes.indexOf('\n', start);
        if (end < 0)
            break;  // cut short by a kill
        const QByteArrayView line = bytes.sliced(start, end - start);
        start = end + 1;
        QByteArrayView fields[8];
        int count = 0;
        for (qsizetype from = 0; count < 8;) {
            const qsizetype tab = line.indexOf('\t', from);
            fields[count++] = line.sliced(from, (tab < 0 ? line.size() : tab) - from);
            if (tab < 0)
                break;
            from = tab + 1;
        }
        if (count != 8 || line.count('\t') != 7)
            continue;
        qint64 numbers[6] = {};
        bool bRead = true;
        for (int i = 0; i < 6 && bRead; ++i) {
            const char* first = fields[2 + i].data();
            const char* last = first + fields[2 + i].size();
            const std::from_chars_result result = std::from_chars(first, last, numbers[i]);
            bRead = result.ec == std::errc() && result.ptr == last && first != last;
        }
        const QString name = DecodedName(fields[0]);
        const QString source = DecodedName(fields[1]);
        if (!bRead || !IsWebCopyName(name) || !IsBareFileName(source))
            continue;
        record.insert(name,
                      RecordEntry{source, {numbers[0], numbers[1], numbers[2]}, {numbers[3], numbers[4], numbers[5]}});
    }
    return record;
}

QString FolderOf(const QString& workDir, const QString& clipName)
{
    return WithTrailingSeparator(workDir) + WebCopiesFolderName(clipName) + u'/';
}

Record ReadRecord(const QString& folder)
{
    QFile file(folder + kWebCopiesRecordName);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return ParseRecord(file.read(16 << 20));
}

void WriteRecord(const QString& folder, const Record& record)
{
    WriteFileAtomically(folder + kWebCopiesRecordName, RecordBytes(record));
}

void MakeFolder(const QString& folder)
{
    const QString path = folder.chopped(1);
    const QByteArray encoded = QFile::encodeName(path);
    if (::mkdir(encoded.constData(), 0777) != 0 && errno != EEXIST)
        throw CFileException(CFileException::Operation::Write, path, ErrnoText(errno));
    struct stat info {};
    if (::stat(encoded.constData(), &info) != 0 || !S_ISDIR(info.st_mode))
        throw CFileException(CFileException::Operation::Write, path,
                             QCoreApplication::translate(
                                 "TamselDoc", "It is no folder; move it away so that the web copies can go there."));
}

// The pictures of one picture copy, at each size wanted, as JPEG files.
struct EncodedCopies {
    QString error;
    std::vector<QByteArray> files;
};

EncodedCopies Encode(const QString& path, const std::vector<QSize>& sizes)
{
    QSize largest;
    for (const QSize& size : sizes)
        largest = largest.expandedTo(size);
    QByteArray file;
    try {
        // Opened by its bytes, as the save stats it: any name it can stat.
        file = ReadWholeFile(path, CPicture::GetSizeLimits().nMaxBytes);
    } catch (const CFileException& e) {
        return {e.GetReason(), {}};
    }
    CMemoryBudget::HoldInput(file.size());
    CPicture picture;
    // The smallest DCT scale that still covers the largest copy: a photo of
    // many megapixels decodes at an eighth or a quarter of its work.
    picture.SetJpegDecodeSize(largest);
    const bool bDecoded = picture.Decode(file, PictureFormat::Unknown);
    file.clear();
    if (!bDecoded)
        return {picture.GetLastError(), {}};
    // Grey stays grey: a one-component file is smaller and looks the same.
    const bool bGrey = picture.IsGrayScale();
    const QImage bitmap =
        picture.MakeBitmap().convertToFormat(bGrey ? QImage::Format_Grayscale8 : QImage::Format_RGB32);
    picture.Release();
    if (bitmap.isNull())
        return {QCoreApplication::translate("Picture", "Not enough memory for the picture."), {}};
    EncodedCopies copies;
    copies.files.resize(sizes.size());
    // Largest first: a copy of half its size is the average of its pixels
    // by twos, far less work than scaling the decoded picture again.
    std::vector<size_t> order(sizes.size());
    std::iota(order.begin(), order.end(), size_t(0));
    std::sort(order.begin(), order.end(), [&sizes](size_t a, size_t b) { return sizes[a].width() > sizes[b].width(); });
    QImage larger;
    for (const size_t i : order) {
        const QImage& from = !larger.isNull() && larger.size() == sizes[i] * 2 ? larger : bitmap;
        QImage scaled = from.scaled(sizes[i], Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        const QImage encoded = scaled.convertToFormat(bGrey ? QImage::Format_Grayscale8 : QImage::Format_RGB888);
        if (const QString error = EncodeJpeg(encoded, kWebCopyQuality, &buffer, JpegLayout::ProgressiveOptimised);
            !error.isEmpty())
            return {error, {}};
        copies.files[i] = buffer.data();
        larger = std::move(scaled);
    }
    return copies;
}

struct Job {
    QString source;
    FileStamp stamp;
    std::vector<QSize> sizes;  // to make
    QStringList names;         // of those
    QStringList allNames;      // of every web copy of the source
};

}  // namespace

QString WebCopiesFolderName(const QString& clipName)
{
    return clipName + kWebCopiesFolderSuffix;
}

WebCopySizes GetWebCopySizes(const ClipParameters& parameters)
{
    const auto fits = [](qint64 width, qint64 height) {
        return width >= 1 && height >= 1 && width <= kMaxWebCopySide && height <= kMaxWebCopySide
               && width * height <= kMaxWebCopyPixels;
    };
    const qint64 width = parameters.width;
    const qint64 height = parameters.height;
    WebCopySizes sizes;
    if (fits(width, height))
        sizes.one = QSize(int(width), int(height));
    if (fits(2 * width, 2 * height))
        sizes.two = QSize(int(2 * width), int(2 * height));
    return sizes;
}

namespace {

QString SizeSuffix(QSize size)
{
    return u'.' + QString::number(size.width()) + u'x' + QString::number(size.height()) + QStringLiteral(".jpg");
}

QString WebCopyNameWithSuffix(const QString& source, const QString& suffix)
{
    // A UTF-16 unit is at most three bytes of UTF-8: most names fit unmeasured.
    if ((source.size() + suffix.size()) * 3 <= kMaxNameBytes || (source + suffix).toUtf8().size() <= kMaxNameBytes)
        return source + suffix;
    // Two long names that share their start still get two names.
    const QString digest =
        u'~'
        + QString::fromLatin1(QCryptographicHash::hash(source.toUtf8(), QCryptographicHash::Sha1).toHex().left(10));
    const qsizetype room = kMaxNameBytes - (digest + suffix).toUtf8().size();
    QString stem;
    qsizetype bytes = 0;
    for (qsizetype i = 0; i < source.size();) {
        const qsizetype length = source.at(i).isHighSurrogate() && i + 1 < source.size() ? 2 : 1;
        const qsizetype more = source.mid(i, length).toUtf8().size();
        if (bytes + more > room)
            break;
        stem += source.mid(i, length);
        bytes += more;
        i += length;
    }
    return stem + digest + suffix;
}

}  // namespace

QString WebCopyName(const QString& source, QSize size)
{
    return WebCopyNameWithSuffix(source, SizeSuffix(size));
}

QString LongestWebCopyName(const ClipParameters& parameters, const QStringList& sources)
{
    // The larger size has the longer suffix, and every name is the source
    // and its suffix, or shortened to the longest a name may be.
    const WebCopySizes sizes = GetWebCopySizes(parameters);
    const QSize size = sizes.two.isEmpty() ? sizes.one : sizes.two;
    const QString* longest = nullptr;
    qsizetype longestBytes = -1;
    for (const QString& source : sources) {
        if (const qsizetype bytes = source.toUtf8().size(); bytes > longestBytes) {
            longest = &source;
            longestBytes = bytes;
        }
    }
    return size.isEmpty() || !longest ? QString() : WebCopyName(*longest, size);
}

struct CWebCopies::Data {
    QString workDir;
    QString folder;
    WebCopySizes sizes;
    std::vector<std::pair<QSize, QString>> suffixes;  // of the sizes there are
    Record record;
    QSet<QString> shown;  // the copies the page names
};

CWebCopies::CWebCopies(const QString& workDir, const QString& clipName, const ClipParameters& parameters)
    : m_pData(std::make_unique<Data>())
{
    m_pData->workDir = WithTrailingSeparator(workDir);
    m_pData->folder = FolderOf(workDir, clipName);
    m_pData->sizes = GetWebCopySizes(parameters);
    for (const QSize& size : {m_pData->sizes.one, m_pData->sizes.two}) {
        if (!size.isEmpty())
            m_pData->suffixes.emplace_back(size, SizeSuffix(size));
    }
    m_pData->record = ReadRecord(m_pData->folder);
}

CWebCopies::~CWebCopies() = default;

WebCopiesOutcome CWebCopies::Make(const QStringList& sources, const std::function<void()>& waiting)
{
    WebCopiesOutcome outcome;
    const WebCopySizes& sizes = m_pData->sizes;
    if (sizes.one.isEmpty())
        return outcome;
    const QString& folder = m_pData->folder;
    Record& record = m_pData->record;

    // Only stats: an unchanged clip of hundreds of pictures re-saves at once.
    const FolderFd workFd(m_pData->workDir);
    const QHash<QString, qint64> copiesThere = FilesIn(folder);
    const auto stampIn = [](const FolderFd& fd, const QString& path, const QString& name, int* pError = nullptr) {
        return fd.Get() >= 0 ? StampOf(name, pError, fd.Get()) : StampOf(path + name, pError);
    };
    std::vector<Job> jobs;
    QSet<QString> seen;
    for (const QString& source : sources) {
        if (seen.contains(source))
            continue;
        seen.insert(source);
        int error = 0;
        const std::optional<FileStamp> stamp =
            IsBareFileName(source) ? stampIn(workFd, m_pData->workDir, source, &error) : std::nullopt;
        if (!stamp) {
            outcome.withoutCopies.insert(source);
            outcome.failures << QStringLiteral("%1: %2").arg(
                source, error == ENOENT ? QCoreApplication::translate("Picture", "The file does not exist.")
                                        : ErrnoText(error ? error : EINVAL));
            continue;
        }
        Job job{source, *stamp, {}, {}, {}};
        for (const auto& [size, suffix] : m_pData->suffixes) {
            const QString name = WebCopyNameWithSuffix(source, suffix);
            m_pData->shown.insert(name);
            job.allNames << name;
            const auto entry = record.constFind(name);
            // The copy itself by its file alone: one that is gone, or another
            // file put in its place, has another.
            const bool bFresh = entry != record.cend() && entry->source == source && entry->sourceStamp == *stamp
                                && entry->copyStamp.inode != 0 && copiesThere.value(name, 0) == entry->copyStamp.inode;
            if (!bFresh) {
                job.sizes.push_back(size);
                job.names << name;
            }
        }
        if (!job.sizes.empty())
            jobs.push_back(std::move(job));
    }
    if (jobs.empty())
        return outcome;

    MakeFolder(folder);
    RemoveLeftoverTemporaries(folder);
    // Recorded before they are written, with no stamp of their own yet: a
    // save killed meanwhile leaves no copy that is not known as ours, and
    // none that passes for up to date.
    for (const Job& job : jobs) {
        for (const QString& name : job.names)
            record[name] = RecordEntry{job.source, job.stamp, FileStamp{}};
    }
    WriteRecord(folder, record);

    CMemoryBudget budget(CPicture::GetSizeLimits().nMaxBytes);
    const std::function<EncodedCopies(int)> work = [&](int i) {
        const CMemoryBudget::Scope scope(budget);
        const Job& job = jobs[size_t(i)];
        return Encode(m_pData->workDir + job.source, job.sizes);
    };
    const std::function<bool(int, EncodedCopies&&)> take = [&](int i, EncodedCopies&& encoded) {
        const Job& job = jobs[size_t(i)];
        if (!encoded.error.isEmpty()) {
            outcome.withoutCopies.insert(job.source);
            outcome.failures << QStringLiteral("%1: %2").arg(job.source, encoded.error);
            // The page shows the picture's JPEG copy: none of its web copies.
            for (const QString& name : job.allNames)
                m_pData->shown.remove(name);
            return true;
        }
        for (size_t k = 0; k < encoded.files.size(); ++k) {
            const QString path = folder + job.names[qsizetype(k)];
            WriteFileAtomically(path, encoded.files[k]);
            if (const std::optional<FileStamp> written = StampOf(path))
                record[job.names[qsizetype(k)]].copyStamp = *written;
            ++outcome.made;
        }
        return true;
    };
    try {
        RunInOrder<EncodedCopies>(int(jobs.size()), 0, work, take, [&waiting] {
            if (waiting)
                waiting();
        });
    } catch (const CFileException&) {
        // What was made stays known as made.
        try {
            WriteRecord(folder, record);
        } catch (const CFileException&) {
        }
        throw;
    }
    WriteRecord(folder, record);
    return outcome;
}

QStringList CWebCopies::RemoveUnused()
{
    const QString& folder = m_pData->folder;
    Record& record = m_pData->record;
    QStringList failed;
    bool bChanged = false;
    for (auto it = record.begin(); it != record.end();) {
        if (m_pData->shown.contains(it.key())) {
            ++it;
            continue;
        }
        const QString path = folder + it.key();
        struct stat info {};
        const QByteArray encoded = QFile::encodeName(path);
        if (::lstat(encoded.constData(), &info) == 0 && S_ISREG(info.st_mode) && ::unlink(encoded.constData()) != 0) {
            failed << QStringLiteral("%1: %2").arg(path, ErrnoText(errno));
            ++it;
            continue;
        }
        it = record.erase(it);
        bChanged = true;
    }
    if (record.empty()) {
        // Nothing of ours left: the record goes, and the folder when it is
        // empty (files of the user's in it stay, and so does it).
        if (bChanged || QFileInfo::exists(folder + kWebCopiesRecordName)) {
            ::unlink(QFile::encodeName(folder + kWebCopiesRecordName).constData());
            ::rmdir(QFile::encodeName(folder.chopped(1)).constData());
        }
    } else if (bChanged) {
        // A save killed while it wrote the record last time left its
        // temporary: the record it meant to replace names what it removed.
        RemoveLeftoverTemporaries(folder);
        try {
            WriteRecord(folder, record);
        } catch (const CFileException& e) {
            failed << e.GetErrorMessage();
        }
    }
    return failed;
}
