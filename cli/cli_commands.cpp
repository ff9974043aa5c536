/*
 * Runs the command-line tool that creates, changes, prints and cleans up clip files. RunCliCommand
 * looks the first argument up in a table and hands the rest to a command function, which checks
 * its arguments and throws UsageError before it touches a file. Commands that change an existing
 * clip go through EditClip, which takes the clip's lock, opens the document, runs the command's
 * lambda and closes the document before the lock goes. Commands that print a clip open it without
 * taking the lock here. Errors gathered by the console interface decide the exit status at the
 * end, even when the work itself went through.
 */
#include "cli/cli_commands.h"

#include <cstdio>
#include <functional>
#include <map>
#include <optional>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "cli/console_ui.h"
#include "cli/ctrl_c_stop.h"
#include "core/clip/clip_lock.h"
#include "core/clip/clip_settings.h"
#include "core/clip/clip_settings_rules.h"
#include "core/clip/effect_catalogue.h"
#include "core/clip/tamsel_doc.h"
#include "core/import/image_import.h"
#include "core/publish/copy_manifest.h"
#include "core/util/path_parts.h"

namespace {

// Carries a command-line mistake up to RunCliCommand, which prints it and returns kExitUsage. It
// is thrown only while arguments are being parsed, before a lock is taken or a clip opened. What
// can be judged only against the loaded clip, such as an index past its last picture, is printed
// on the spot and ends with kExitFailure instead.
class UsageError
{
public:
    explicit UsageError(QString message) : m_strMessage(std::move(message)) {}
    const QString& GetMessage() const { return m_strMessage; }

private:
    QString m_strMessage;
};

// Writes the UTF-8 bytes with their length and not as a printf format, so a percent sign in a path
// or link comes out as it is.
void Print(FILE* stream, const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
}

// A whole-number option: the settings' rule, worded for the command line.
quint32 ParseWholeNumberOption(const QString& option, const QString& text)
{
    const std::optional<quint32> number = ParseWholeNumber(text);
    if (!number)
        throw UsageError(
            QCoreApplication::translate("Cli", "%1 needs an unsigned integer, not \"%2\"").arg(option, text));
    return *number;
}

// Accepts a negative number, since the text only has to be a decimal integer that fits an int.
// Whether the index lies inside the clip is known only after loading, so the edit checks that
// under the lock.
int ParseIndex(const QString& text)
{
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    if (!ok)
        throw UsageError(QCoreApplication::translate("Cli", "INDEX must be an integer, not \"%1\"").arg(text));
    return value;
}

// The effect numbers there are, for messages and the usage text.
QString EffectRangeText()
{
    // Effect numbers start at 0, so the last one is the count less one: a count of 5 would read "0
    // to 4".
    return QCoreApplication::translate("Cli", "0 to %1").arg(kEffectCount - 1);
}

// Parameters given on the command line; what is not given stays as it was.
struct SettingsOptions {
    // An empty optional means the option was not given. That differs from a value of 0 or an empty
    // link, which were given and replace what the clip has.
    std::optional<quint32> width;
    std::optional<quint32> height;
    std::optional<quint32> pauseTime;
    std::optional<quint32> speed;
    std::optional<qint32> effect;
    std::optional<QString> linkUrl;
};

// --width/--height/--pause/--speed/--effect/--link and their values, checked
// before anything is read or written.
SettingsOptions ParseSettingsOptions(const QStringList& args)
{
    SettingsOptions options;
    // Options and values come in pairs, so the step is two. With "--width 640 --height" the second
    // round has i = 2 and i + 1 = 3, the size of the list, and so --height is reported as lacking
    // a value. The word after an option is always its value, even if it starts with dashes, and a
    // repeated option keeps the last value.
    for (qsizetype i = 0; i < args.size(); i += 2) {
        const QString& option = args.at(i);
        if (i + 1 >= args.size())
            throw UsageError(QCoreApplication::translate("Cli", "%1 needs a value").arg(option));
        const QString& value = args.at(i + 1);
        if (option == QLatin1String("--width"))
            options.width = ParseWholeNumberOption(option, value);
        else if (option == QLatin1String("--height"))
            options.height = ParseWholeNumberOption(option, value);
        else if (option == QLatin1String("--pause"))
            options.pauseTime = ParseWholeNumberOption(option, value);
        else if (option == QLatin1String("--speed"))
            options.speed = ParseWholeNumberOption(option, value);
        else if (option == QLatin1String("--link")) {
            // Asked here as well as a matter of arguments, so that a link the file cannot hold
            // ends as a usage error before the clip is locked or a folder made.
            if (const QString reason = LinkRefusalReason(value); !reason.isEmpty())
                throw UsageError(
                    QCoreApplication::translate("Cli", "--link cannot be saved in a clip file: %1").arg(reason));
            options.linkUrl = value;
        } else if (option == QLatin1String("--effect")) {
            // The cast comes before the range check, so numbers above 2147483647 reach
            // IsEffectNumber as negative ones: 4294967295 arrives as -1.
            const qint32 effect = static_cast<qint32>(ParseWholeNumberOption(option, value));
            if (!IsEffectNumber(effect))
                throw UsageError(QCoreApplication::translate("Cli", "--effect takes an effect number from %1")
                                     .arg(EffectRangeText()));
            options.effect = effect;
        } else
            throw UsageError(QCoreApplication::translate("Cli", "unknown option %1").arg(option));
    }
    return options;
}

// The parameters with the options given put in; the numbers go in bit for
// bit, as the settings dialog puts them.
ClipParameters WithOptions(ClipParameters parameters, const SettingsOptions& options)
{
    // Keeps the 32 bits and changes only how they are read: 4294967295 is stored as -1. An option
    // that was not given leaves the parameter alone.
    const auto put = [](qint32& parameter, const std::optional<quint32>& option) {
        if (option)
            parameter = static_cast<qint32>(*option);
    };
    put(parameters.width, options.width);
    put(parameters.height, options.height);
    put(parameters.pauseTime, options.pauseTime);
    put(parameters.speed, options.speed);
    // The effect was already converted and checked in ParseSettingsOptions, so it needs no cast
    // here. A link given as empty text counts as given and replaces the old one.
    parameters.effect = options.effect.value_or(parameters.effect);
    parameters.linkUrl = options.linkUrl.value_or(parameters.linkUrl);
    return parameters;
}

// Takes the arguments after the command name, so the clip is the first. A relative path is
// resolved against the current directory; whether the file exists is not looked at here, since new
// needs one that does not.
QString AbsoluteClipPath(const QStringList& args)
{
    if (args.isEmpty())
        throw UsageError(QCoreApplication::translate("Cli", "CLIP.xml is missing"));
    return QFileInfo(args.front()).absoluteFilePath();
}

// Takes the clip's lock for an edit, waiting in turn behind other editors
// (saying so after a second); false, with the reason printed, when another
// editor keeps it too long. Declare the lock before the clip it guards, so it
// is released only after the clip has been saved.
bool LockForEdit(ClipLock& lock)
{
    // Waiting messages go to stderr as they come, which keeps stdout for the command's own output.
    if (lock.LockWaitingInTurn(
            [](const QString& text) { Print(stderr, QStringLiteral("vellix-cli: %1\n").arg(text)); }))
        return true;
    Print(stderr, QStringLiteral("vellix-cli: %1\n").arg(lock.ErrorMessage()));
    return false;
}

// An open clip with the console as its user interface.
struct OpenedClip {
    // Must stay declared before doc, which is given its address: members are built in this order
    // and destroyed in reverse, so the interface outlives the document that reports to it.
    CConsoleUi ui;
    CTamselDoc doc{&ui};
};

// Opens the clip as the program does; false when it could not be read or is
// not a clip file (a command then must not overwrite it).
bool Open(OpenedClip& clip, const QString& path)
{
    // The path is set only after a successful load, so a document that failed to open does not
    // carry the name of a file it never read.
    if (!clip.doc.OnOpenDocument(path))
        return false;
    clip.doc.SetPathName(path, false);
    return true;
}

// The pictures the clip file names that the load left out, in the file's order.
QStringList SkippedPictures(const CTamselDoc& doc)
{
    QStringList skipped;
    for (const PictureLoadFailure& failure : doc.GetPictureLoadFailures())
        skipped << failure.src;
    return skipped;
}

// Opens the clip for a command that saves it. A clip whose load skipped
// pictures is never saved: that would drop them from it for good, unseen.
bool OpenForEdit(OpenedClip& clip, const QString& path)
{
    if (!Open(clip, path))
        return false;
    // Two signs stop the edit: pictures the load names as failed, and errors the interface holds
    // without such a name. In the second case there is no list to print, and the message says "see
    // above" in its place.
    const QStringList skipped = SkippedPictures(clip.doc);
    if (skipped.isEmpty() && !clip.ui.HasErrors())
        return true;
    // The three texts are filled in by one arg call, in a single pass. With chained calls, a "%2"
    // within the path itself would be taken for a marker and replaced.
    Print(stderr, QCoreApplication::translate(
                      "Cli",
                      "vellix-cli: %1 was not changed: saving it now would drop the pictures that could not "
                      "be loaded (%2). Restore their copies in %3, or open the clip in VELLIX to remove "
                      "them.\n")
                      .arg(path,
                           skipped.isEmpty() ? QCoreApplication::translate("Cli", "see above")
                                             : skipped.join(QStringLiteral(", ")),
                           DirectoryPart(path)));
    return false;
}

// Errors reported to the interface during the command make the status a failure even if the clip
// was saved, so a script can tell partial work from complete work.
int Finish(const OpenedClip& clip)
{
    return clip.ui.HasErrors() ? kExitFailure : kExitSuccess;
}

// A failed save decides the status by itself. After a good save, errors reported earlier in the
// command still count through Finish.
int SaveAndFinish(OpenedClip& clip)
{
    if (!clip.doc.DoFileSave())
        return kExitFailure;
    return Finish(clip);
}

// Puts the settings into the clip; false, with the reason printed, when the
// settings' rule refuses them.
bool ApplySettings(OpenedClip& clip, const ClipSettings& settings)
{
    const std::optional<SettingsRefusal> refusal = clip.doc.ApplySettings(settings);
    if (!refusal)
        return true;
    Print(stderr, QStringLiteral("vellix-cli: %1\n").arg(refusal->reason));
    return false;
}

// Runs one edit of a clip file: takes its lock, opens it for the edit and
// hands it to edit, which returns the exit status; the lock is let go after
// the clip, so only once the edit has saved it.
int EditClip(const QString& path, const std::function<int(OpenedClip&)>& edit)
{
    // The lock comes before the load, so the clip is read as the previous editor left it. Reading
    // first and waiting afterwards would save an old list over that editor's changes. Being
    // declared before the clip, the lock is also destroyed after it.
    ClipLock lock(path);
    if (!LockForEdit(lock))
        return kExitFailure;
    OpenedClip clip;
    // Tells the document that this function holds the lock, and does so before the document opens
    // or saves anything.
    clip.doc.SetHoldsClipLock(true);
    if (!OpenForEdit(clip, path))
        return kExitFailure;
    // The status is kept aside because the document still has to be closed under the lock. The
    // close runs after a refused edit too, but not when the clip could not be opened for editing,
    // as those paths return earlier.
    const int status = edit(clip);
    // Copies the edit dropped, and orphans of imports that were killed, go
    // at once, while the lock still keeps other editors of the clip out.
    clip.doc.OnCloseDocument();
    return status;
}

// Does not use EditClip, as there is no file to open: it starts from a fresh document and goes
// through lock, settings and save itself.
int CommandNew(const QStringList& args)
{
    const QString path = AbsoluteClipPath(args);
    // Parsed before the folder is made, so a mistyped option leaves no empty folder behind.
    const SettingsOptions options = ParseSettingsOptions(args.mid(1));
    const QString folder = DirectoryPart(path);
    // Makes missing parent folders as well, and succeeds if the folder is there already.
    if (!QDir().mkpath(folder)) {
        Print(stderr, QCoreApplication::translate("Cli", "vellix-cli: cannot create the folder %1\n").arg(folder));
        return kExitFailure;
    }
    // The lock, the check for an existing file and the settings use the completed name, not the
    // one typed. "new trip" therefore works on trip.xml and takes the same lock as "set trip.xml".
    // The folder part is joined without a separator, so it has to end with one.
    const QString clipPath = folder + ClipFileName(FileNamePart(path));
    // Taken before the check for an existing file: otherwise two runs of new with the same name
    // could both find it free, and the later one would replace the other's clip.
    ClipLock lock(clipPath);
    if (!LockForEdit(lock))
        return kExitFailure;
    // A new clip never replaces a file: it would take the old clip's list with it.
    if (QFileInfo::exists(clipPath)) {
        Print(stderr, QCoreApplication::translate("Cli", "vellix-cli: %1 exists already; new makes no clip over it\n")
                          .arg(clipPath));
        return kExitFailure;
    }
    OpenedClip clip;
    clip.doc.SetHoldsClipLock(true);
    // The fresh document's parameters serve as defaults, and the options given are laid over them.
    const ClipSettings settings{folder, FileNamePart(clipPath), WithOptions(clip.doc.GetParameters(), options)};
    // The order matters: settings that are refused stop the condition before the save, so no file
    // is written with them.
    if (!ApplySettings(clip, settings) || !clip.doc.DoFileSave())
        return kExitFailure;
    // Prints the document's own path, which shows the caller the name really used, including an
    // added ".xml".
    Print(stdout, clip.doc.GetPathName() + u'\n');
    return Finish(clip);
}

// Passes the clip's current folder and name back with the changed parameters, so the clip stays
// where it is. Without options the settings go in unchanged and the clip is still saved, which
// writes its pages anew.
int CommandSet(const QStringList& args)
{
    const QString path = AbsoluteClipPath(args);
    const SettingsOptions options = ParseSettingsOptions(args.mid(1));
    return EditClip(path, [&options](OpenedClip& clip) {
        const CTamselDoc& doc = clip.doc;
        const ClipSettings settings{doc.GetWorkDir(), doc.GetClipName(), WithOptions(doc.GetParameters(), options)};
        if (!ApplySettings(clip, settings))
            return kExitFailure;
        return SaveAndFinish(clip);
    });
}

// Shared by add and insert. For add the files start at position 1, after the clip; for insert at
// 2, after the clip and INDEX.
int Import(const QStringList& args, bool bInsert)
{
    const QString path = AbsoluteClipPath(args);
    qsizetype firstFile = bInsert ? 2 : 1;
    PhotoMetadataUse metadata = PhotoMetadataUse::Read;
    // The switch is known only to add and only right after the clip; anywhere else it is taken as
    // a file name. In "add a.xml --no-captions b.jpg" firstFile moves from 1 to 2, leaving b.jpg
    // as the one file. Without b.jpg the size is 2 as well, and the check below refuses the
    // command.
    if (!bInsert && args.size() > firstFile && args.at(firstFile) == QLatin1String("--no-captions")) {
        metadata = PhotoMetadataUse::Skip;
        ++firstFile;
    }
    if (args.size() <= firstFile)
        throw UsageError(bInsert ? QCoreApplication::translate("Cli", "insert needs INDEX and at least one FILE")
                                 : QCoreApplication::translate("Cli", "add needs at least one FILE"));
    // The -1 stands for adding at the end and skips the range check in the edit, which is made
    // only for insert.
    const int index = bInsert ? ParseIndex(args.at(1)) : -1;
    const QStringList files = args.mid(firstFile);
    return EditClip(path, [&](OpenedClip& clip) {
        // INDEX must name an existing picture to insert before: with 3 pictures 0 to 2 are
        // accepted and 3 is refused, and an empty clip accepts none. The check waits until now
        // because the count comes from the loaded clip.
        if (bInsert && (index < 0 || index >= clip.doc.GetImageCount())) {
            Print(stderr, QCoreApplication::translate("Cli", "INDEX %1 is outside the clip's %2 pictures\n")
                              .arg(index)
                              .arg(clip.doc.GetImageCount()));
            return kExitFailure;
        }
        bool bStopped = false;
        {
            // Lives only in this inner block, so it covers the import and is gone again before the
            // clip is saved. The request is read into bStopped while the object still exists.
            CCtrlCStop stop;
            ImportImages(clip.doc, files, index, clip.ui, 0, metadata);
            // Ends the progress display before further messages are printed.
            clip.ui.EndProgress();
            bStopped = CCtrlCStop::IsRequested();
        }
        if (!bStopped)
            return SaveAndFinish(clip);
        // The pictures added before the stop are saved: each has its copy.
        Print(stderr, QCoreApplication::translate(
                          "Cli", "vellix-cli: stopped by Ctrl-C; the clip keeps the pictures added before it\n"));
        // The result is not looked at, because a stopped import ends as a failure either way.
        clip.doc.DoFileSave();
        return kExitFailure;
    });
}

int CommandAdd(const QStringList& args)
{
    return Import(args, false);
}

int CommandInsert(const QStringList& args)
{
    return Import(args, true);
}

// Needs exactly one index. RemoveImage does the range check itself, so a negative number, which
// ParseIndex lets through, is also refused there.
int CommandRemove(const QStringList& args)
{
    const QString path = AbsoluteClipPath(args);
    if (args.size() != 2)
        throw UsageError(QCoreApplication::translate("Cli", "remove needs CLIP.xml and INDEX"));
    const int index = ParseIndex(args.at(1));
    return EditClip(path, [index](OpenedClip& clip) {
        if (!clip.doc.RemoveImage(index)) {
            Print(stderr, QCoreApplication::translate("Cli", "INDEX %1 is outside the clip's %2 pictures\n")
                              .arg(index)
                              .arg(clip.doc.GetImageCount()));
            return kExitFailure;
        }
        return SaveAndFinish(clip);
    });
}

// The picture numbered n (from 1, as show lists them) as an index.
int ParsePictureNumber(const QString& text)
{
    // Picture numbers are one higher than indexes: "1" gives 0, while "0" and "-3" are refused.
    // The result is never negative, so callers have only the upper end left to check.
    bool ok = false;
    const int number = text.toInt(&ok, 10);
    if (!ok || number < 1)
        throw UsageError(QCoreApplication::translate("Cli", "N counts the pictures from 1, not \"%1\"").arg(text));
    return number - 1;
}

// Sets or, with no value, clears a picture's caption or link.
int SetPictureText(const QStringList& args, bool bCaption)
{
    const QString path = AbsoluteClipPath(args);
    if (args.size() < 2 || args.size() > 3)
        throw UsageError(bCaption ? QCoreApplication::translate("Cli", "caption needs CLIP.xml, N and an optional TEXT")
                                  : QCoreApplication::translate("Cli", "link needs CLIP.xml, N and an optional URL"));
    const int index = ParsePictureNumber(args.at(1));
    // Without a third argument this is an empty string, so leaving the text out and giving an
    // empty one both clear the field.
    const QString value = args.value(2);
    return EditClip(path, [&](OpenedClip& clip) {
        CTamselDoc& doc = clip.doc;
        if (index >= doc.GetImageCount()) {
            Print(stderr, QCoreApplication::translate("Cli", "vellix-cli: N %1 is outside the clip's %2 pictures\n")
                              .arg(index + 1)
                              .arg(doc.GetImageCount()));
            return kExitFailure;
        }
        // Caption and link are set together, so the one not being changed is read from the picture
        // and passed back; an empty text in its place would wipe it.
        const std::optional<SettingsRefusal> refusal =
            bCaption ? doc.SetImageCaptionAndLink(index, value, doc.GetImageLinkUrl(index))
                     : doc.SetImageCaptionAndLink(index, doc.GetImageCaption(index), value);
        if (refusal) {
            Print(stderr, QStringLiteral("vellix-cli: %1\n").arg(refusal->reason));
            return kExitFailure;
        }
        return SaveAndFinish(clip);
    });
}

int CommandCaption(const QStringList& args)
{
    return SetPictureText(args, true);
}

int CommandLink(const QStringList& args)
{
    return SetPictureText(args, false);
}

int CommandSort(const QStringList& args)
{
    const QString path = AbsoluteClipPath(args);
    // These words are what the user types and are not translated. A new sort key needs an entry
    // here and a mention in the error below and in CliUsage.
    static const std::map<QString, CTamselDoc::PictureSortKey> keys{
        {QStringLiteral("date"), CTamselDoc::PictureSortKey::DateTaken},
        {QStringLiteral("name"), CTamselDoc::PictureSortKey::Name},
        {QStringLiteral("mtime"), CTamselDoc::PictureSortKey::FileDate},
    };
    // A wrong number of arguments gives the same end iterator as an unknown word, so one check
    // covers both. The iterator can be used later in the lambda because the map is static and
    // never changed.
    const auto key = args.size() == 2 ? keys.find(args.at(1)) : keys.end();
    if (key == keys.end())
        throw UsageError(QCoreApplication::translate("Cli", "sort needs CLIP.xml and one of date, name, mtime"));
    return EditClip(path, [&key](OpenedClip& clip) {
        // A clip already in that order is left as it is.
        if (!clip.doc.SortImages(key->second))
            return Finish(clip);
        return SaveAndFinish(clip);
    });
}

// Each object has its three keys even when caption or url is empty, so a reader need not test for
// them. ClipAsText leaves empty ones out instead.
QJsonArray PicturesAsJson(const CTamselDoc& doc)
{
    QJsonArray pictures;
    for (const SlidePicture& picture : doc.GetSlidePictures())
        pictures.append(QJsonObject{{QStringLiteral("src"), picture.src},
                                    {QStringLiteral("caption"), picture.caption},
                                    {QStringLiteral("url"), picture.linkUrl}});
    return pictures;
}

// A caption's lines, each after the indent, so that none looks like a picture of its own.
QString IndentedLines(const QString& text, const QString& indent)
{
    // The first line gets no indent, as it follows a label already printed: "a\nb" becomes "a", a
    // line break, the indent and "b".
    return text.split(u'\n').join(u'\n' + indent);
}

// The messages are passed in because they belong to the console interface and not to the document.
// They let a reader of the JSON see what the load reported along with the settings.
QJsonObject ClipAsJson(const CTamselDoc& doc, const QStringList& messages)
{
    const ClipParameters& parameters = doc.GetParameters();
    return QJsonObject{
        {QStringLiteral("movie_width"), parameters.width},
        {QStringLiteral("movie_height"), parameters.height},
        {QStringLiteral("fx_type"), parameters.effect},
        {QStringLiteral("pause_time"), parameters.pauseTime},
        {QStringLiteral("speed"), parameters.speed},
        {QStringLiteral("url"), parameters.linkUrl},
        {QStringLiteral("images"), QJsonArray::fromStringList(doc.GetImageFileNames())},
        {QStringLiteral("pictures"), PicturesAsJson(doc)},
        {QStringLiteral("messages"), QJsonArray::fromStringList(messages)},
    };
}

QString ClipAsText(const CTamselDoc& doc)
{
    const ClipParameters& parameters = doc.GetParameters();
    // The link is filled in last on purpose. Each arg call replaces the lowest-numbered marker in
    // the text so far, and a link with "%20" in it would offer a false one to any call after it.
    QString text =
        QStringLiteral("movie_width: %1\nmovie_height: %2\nfx_type: %3\npause_time: %4\nspeed: %5\nurl: %6\n")
            .arg(parameters.width)
            .arg(parameters.height)
            .arg(parameters.effect)
            .arg(parameters.pauseTime)
            .arg(parameters.speed)
            .arg(parameters.linkUrl);
    text += QStringLiteral("images: %1\n").arg(doc.GetImageCount());
    // Six spaces match the column where the picture name starts: two spaces, a number padded to
    // two places, and two more spaces. From picture 100 on, the names move one column to the
    // right.
    const QString indent = QStringLiteral("      ");
    int number = 0;
    for (const SlidePicture& picture : doc.GetSlidePictures()) {
        // The name goes in after the number for the same reason as the link above: a percent sign
        // followed by digits in it must not meet another arg call.
        text += QStringLiteral("  %1  %2\n").arg(++number, 2).arg(picture.src);
        // Further caption lines are indented by nine more spaces, the length of "caption: ", so
        // they stand under the first line's text.
        if (!picture.caption.isEmpty())
            text += indent + QStringLiteral("caption: ")
                    + IndentedLines(picture.caption, indent + QStringLiteral("         ")) + u'\n';
        if (!picture.linkUrl.isEmpty())
            text += indent + QStringLiteral("url: ") + picture.linkUrl + u'\n';
    }
    return text;
}

// Uses Open and not OpenForEdit, since nothing is saved: a clip with pictures left out can still
// be shown.
int CommandShow(const QStringList& args)
{
    const QString path = AbsoluteClipPath(args);
    const bool bJson = args.size() == 2 && args.at(1) == QLatin1String("--json");
    if (args.size() > 2 || (args.size() == 2 && !bJson))
        throw UsageError(QCoreApplication::translate("Cli", "show takes CLIP.xml and an optional --json"));
    OpenedClip clip;
    // With --json a failed load still prints a valid object, holding only the messages, so a
    // program reading stdout always has something to parse.
    if (!Open(clip, path)) {
        // No settings of a clip that did not load, only why.
        if (bJson)
            Print(stdout,
                  QString::fromUtf8(QJsonDocument(QJsonObject{{QStringLiteral("messages"),
                                                               QJsonArray::fromStringList(clip.ui.GetMessages())}})
                                        .toJson()));
        return kExitFailure;
    }
    if (bJson)
        Print(stdout, QString::fromUtf8(QJsonDocument(ClipAsJson(clip.doc, clip.ui.GetMessages())).toJson()));
    else
        Print(stdout, ClipAsText(clip.doc));
    return Finish(clip);
}

// Builds the page from the loaded clip and prints it; the page files beside the clip are neither
// read nor written here. Without a second argument form is empty, which selects the player page.
int CommandHtml(const QStringList& args)
{
    const QString path = AbsoluteClipPath(args);
    const QString form = args.size() == 2 ? args.at(1) : QString();
    if (args.size() > 2 || !(form.isEmpty() || form == QLatin1String("--web") || form == QLatin1String("--embed")))
        throw UsageError(QCoreApplication::translate("Cli", "html takes CLIP.xml and an optional --web or --embed"));
    OpenedClip clip;
    if (!Open(clip, path))
        return kExitFailure;
    if (form == QLatin1String("--web"))
        Print(stdout, clip.doc.BuildWebPage());
    else if (form == QLatin1String("--embed"))
        Print(stdout, clip.doc.BuildWebEmbedCode() + u'\n');
    else
        Print(stdout, clip.doc.BuildHtmlPage(clip.doc.GetClipName()));
    return Finish(clip);
}

// Never opens the clip: its path only tells which folder to clean, so the copies of other clips in
// that folder are dealt with too.
int CommandClean(const QStringList& args)
{
    const QString path = AbsoluteClipPath(args);
    const bool bDryRun = args.size() == 2 && args.at(1) == QLatin1String("--dry-run");
    if (args.size() > 2 || (args.size() == 2 && !bDryRun))
        throw UsageError(QCoreApplication::translate("Cli", "clean takes CLIP.xml and an optional --dry-run"));
    const UnpublishedCopies copies = RemoveUnpublishedCopies(DirectoryPart(path), bDryRun);
    // A reason here means the whole run was called off, so it is reported by itself and the two
    // lists are not printed.
    if (!copies.skipped.isEmpty()) {
        Print(stderr, QCoreApplication::translate("Cli", "vellix-cli: nothing was removed: %1\n").arg(copies.skipped));
        return kExitFailure;
    }
    for (const QString& removed : copies.removed)
        Print(stdout, (bDryRun ? QCoreApplication::translate("Cli", "would remove %1\n")
                               : QCoreApplication::translate("Cli", "removed %1\n"))
                          .arg(removed));
    for (const QString& failed : copies.failed)
        Print(stderr, QCoreApplication::translate("Cli", "vellix-cli: cannot remove %1\n").arg(failed));
    // One copy that could not be removed makes the status a failure, though the others are gone
    // and have been listed.
    return copies.failed.isEmpty() ? kExitSuccess : kExitFailure;
}

}  // namespace

// The text is kept by hand apart from the command table in RunCliCommand, so a new command or
// option has to be added here too. Only the effect range, the default effect and its name are
// filled in from the catalogue.
QString CliUsage()
{
    return QCoreApplication::translate(
               "Cli",
               "Usage: vellix-cli COMMAND CLIP.xml [ARGUMENTS]\n"
               "Edits and publishes VELLIX clips; every command that changes a clip saves it,\n"
               "which writes the clip file, its player page CLIP.xml.html, its web page\n"
               "CLIP.xml.web.html (plays in every browser) with the pictures sized for it in\n"
               "CLIP.xml.web/, and xml.swf.\n"
               "One clip is changed by one command at a time: while other processes edit\n"
               "it, a command waits its turn (up to a minute), then fails. A clip whose\n"
               "pictures could not all be loaded (a missing or unreadable copy) is never saved.\n"
               "Copies of pictures that no clip file of the folder names any more are removed\n"
               "by every edit; only copies VELLIX made (listed in .vellix-copies) ever are.\n"
               "\n"
               "Commands:\n"
               "  new CLIP.xml [OPTIONS]        create a clip (missing folders are created) and\n"
               "                                save it; \".xml\" is added to a name without it\n"
               "  set CLIP.xml [OPTIONS]        change settings of a clip\n"
               "  add CLIP.xml FILE...          add pictures at the end\n"
               "  insert CLIP.xml INDEX FILE... insert pictures before the picture at INDEX (0-based)\n"
               "  remove CLIP.xml INDEX         remove the picture at INDEX (and its JPEG copy,\n"
               "                                unless another clip of the folder names it)\n"
               "  add CLIP.xml --no-captions FILE...\n"
               "                                add pictures without reading their captions and\n"
               "                                dates from their metadata\n"
               "  caption CLIP.xml N [TEXT]     set the caption of picture N (from 1, as show\n"
               "                                numbers them); without TEXT, clear it\n"
               "  link CLIP.xml N [URL]         set where a click leads while picture N shows\n"
               "                                in the web page; without URL, the clip's link\n"
               "  sort CLIP.xml date|name|mtime sort the pictures by date taken, by name or by\n"
               "                                file date; pictures without one keep their order\n"
               "                                at the end\n"
               "  show CLIP.xml [--json]        print settings and pictures, numbered from 1, with\n"
               "                                their captions and links\n"
               "  html CLIP.xml [--web|--embed] print the player page; --web: the web page;\n"
               "                                --embed: the code that shows the web page in another page\n"
               "  clean CLIP.xml [--dry-run]    remove the copies of the clip's folder that no clip\n"
               "                                file names (--dry-run: only list them)\n"
               "\n"
               "Options of new and set:\n"
               "  --width N    --height N       size of the show in pixels\n"
               "  --pause N                     seconds each picture stays\n"
               "  --speed N                     seconds a transition lasts\n"
               "  --effect N                    transition effect, %1 (%2 is %3)\n"
               "  --link URL                    where a click on the show leads\n"
               "\n"
               "Exit status: 0 on success, 1 when anything failed, 2 for a usage error.\n")
        .arg(EffectRangeText())
        .arg(kDefaultEffect)
        .arg(GetEffectName(kDefaultEffect));
}

// Expects the arguments without the program name, so the first one is the command. Help is
// recognised only in that place; after a command, "--help" is treated as that command's argument.
int RunCliCommand(const QStringList& arguments)
{
    static const std::map<QString, std::function<int(const QStringList&)>> commands{
        {QStringLiteral("new"), CommandNew},         {QStringLiteral("set"), CommandSet},
        {QStringLiteral("add"), CommandAdd},         {QStringLiteral("insert"), CommandInsert},
        {QStringLiteral("remove"), CommandRemove},   {QStringLiteral("show"), CommandShow},
        {QStringLiteral("html"), CommandHtml},       {QStringLiteral("clean"), CommandClean},
        {QStringLiteral("caption"), CommandCaption}, {QStringLiteral("link"), CommandLink},
        {QStringLiteral("sort"), CommandSort},
    };
    // Usage shown because of a mistake goes to stderr with kExitUsage, while help that was asked
    // for goes to stdout and counts as success.
    if (arguments.isEmpty()) {
        Print(stderr, CliUsage());
        return kExitUsage;
    }
    if (arguments.front() == QLatin1String("--help") || arguments.front() == QLatin1String("-h")) {
        Print(stdout, CliUsage());
        return kExitSuccess;
    }
    const auto command = commands.find(arguments.front());
    if (command == commands.end()) {
        Print(stderr,
              QCoreApplication::translate("Cli", "vellix-cli: unknown command \"%1\"\n\n").arg(arguments.front())
                  + CliUsage());
        return kExitUsage;
    }
    try {
        // The command name is cut off, so within each command the clip is argument 0 and the
        // argument counts include it.
        return command->second(arguments.mid(1));
    } catch (const UsageError& e) {
        Print(stderr, QCoreApplication::translate("Cli", "vellix-cli %1: %2\nTry vellix-cli --help.\n")
                          .arg(arguments.front(), e.GetMessage()));
        return kExitUsage;
    }
}
