<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AboutDlg</name>
    <message>
        <source>About VELLIX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VELLIX Version 2.9</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AppClipUi</name>
    <message>
        <source>Save changes to %1?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save a Copy of the Clip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>XML Files (*.xml)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The clip file %1 was changed by another program since it was opened or saved here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reload takes the file as it is now; the changes made here are lost.
Save as a copy… keeps both: the clip as it is here goes to a new clip file.
Overwrite replaces the other program&apos;s changes with the clip as it is here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reload shows the file as it is now.
Save as a copy… saves the clip as it is here under a new name.
Overwrite replaces the other program&apos;s changes with the clip as it is here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as a &amp;copy…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opening clip</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Cli</name>
    <message>
        <source>%1 needs an unsigned integer, not &quot;%2&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>INDEX must be an integer, not &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0 to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--link cannot be saved in a clip file: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--effect takes an effect number from %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CLIP.xml is missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vellix-cli: %1 was not changed: saving it now would drop the pictures that could not be loaded (%2). Restore their copies in %3, or open the clip in VELLIX to remove them.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>see above</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vellix-cli: cannot create the folder %1
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vellix-cli: %1 exists already; new makes no clip over it
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>insert needs INDEX and at least one FILE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>add needs at least one FILE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>INDEX %1 is outside the clip&apos;s %2 pictures
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vellix-cli: stopped by Ctrl-C; the clip keeps the pictures added before it
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>remove needs CLIP.xml and INDEX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N counts the pictures from 1, not &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>caption needs CLIP.xml, N and an optional TEXT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>link needs CLIP.xml, N and an optional URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vellix-cli: N %1 is outside the clip&apos;s %2 pictures
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sort needs CLIP.xml and one of date, name, mtime</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>show takes CLIP.xml and an optional --json</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>html takes CLIP.xml and an optional --web or --embed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>clean takes CLIP.xml and an optional --dry-run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vellix-cli: nothing was removed: %1
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>would remove %1
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>removed %1
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vellix-cli: cannot remove %1
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: vellix-cli COMMAND CLIP.xml [ARGUMENTS]
Edits and publishes VELLIX clips; every command that changes a clip saves it,
which writes the clip file, its player page CLIP.xml.html, its web page
CLIP.xml.web.html (plays in every browser) and xml.swf.
One clip is changed by one command at a time: while other processes edit
it, a command waits its turn (up to a minute), then fails. A clip whose
pictures could not all be loaded (a missing or unreadable copy) is never saved.
Copies of pictures that no clip file of the folder names any more are removed
by every edit; only copies VELLIX made (listed in .vellix-copies) ever are.

Commands:
  new CLIP.xml [OPTIONS]        create a clip (missing folders are created) and
                                save it; &quot;.xml&quot; is added to a name without it
  set CLIP.xml [OPTIONS]        change settings of a clip
  add CLIP.xml FILE...          add pictures at the end
  insert CLIP.xml INDEX FILE... insert pictures before the picture at INDEX (0-based)
  remove CLIP.xml INDEX         remove the picture at INDEX (and its JPEG copy,
                                unless another clip of the folder names it)
  add CLIP.xml --no-captions FILE...
                                add pictures without reading their captions and
                                dates from their metadata
  caption CLIP.xml N [TEXT]     set the caption of picture N (from 1, as show
                                numbers them); without TEXT, clear it
  link CLIP.xml N [URL]         set where a click leads while picture N shows
                                in the web page; without URL, the clip&apos;s link
  sort CLIP.xml date|name|mtime sort the pictures by date taken, by name or by
                                file date; pictures without one keep their order
                                at the end
  show CLIP.xml [--json]        print settings and pictures, numbered from 1, with
                                their captions and links
  html CLIP.xml [--web|--embed] print the player page; --web: the web page;
                                --embed: the code that shows the web page in another page
  clean CLIP.xml [--dry-run]    remove the copies of the clip&apos;s folder that no clip
                                file names (--dry-run: only list them)

Options of new and set:
  --width N    --height N       size of the show in pixels
  --pause N                     seconds each picture stays
  --speed N                     seconds a transition lasts
  --effect N                    transition effect, %1 (%2 is %3)
  --link URL                    where a click on the show leads

Exit status: 0 on success, 1 when anything failed, 2 for a usage error.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vellix-cli: unknown command &quot;%1&quot;

</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vellix-cli %1: %2
Try vellix-cli --help.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vellix-cli: the name &quot;%1&quot; is not valid UTF-8 text, which VELLIX cannot use; rename the file and try again
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ClipLock</name>
    <message>
        <source>another process</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>process %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, on %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting for %1 to finish with the clip %2…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The clip %1 cannot be locked for editing: its lock file %2 names no process (it is damaged). When no VELLIX and no vellix-cli is working on the clip, remove the lock file (rm &quot;%2&quot;) and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The clip %1 is being edited by another process (%2); try again when it has finished.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the reason is not known</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot lock the clip %1 for editing: %2 cannot be created: %3.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ClipPackage</name>
    <message>
        <source>The link %1 cannot be saved in the clip file. %2 Change it under Clip settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The link %1 of picture %2 (%3) cannot be saved in the clip file. %4 Change it under Picture Properties.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>this build carries no web player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>this build carries no player movie</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ClipSettingsDlg</name>
    <message>
        <source>Clip settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Global settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Active settings:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image dimentions:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clip name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delay:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Http Link:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Effect:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Work directory:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select work directory</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ClipSettingsRules</name>
    <message>
        <source>%1 must be a whole number from %2 to %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No effect has the number %1: the effects are numbered 0 to %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The link cannot be saved in the clip file. </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Designs picture slide shows for the web.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Displays this help.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The clip file to open; without it a new clip is made.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[clip.xml]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only one clip file can be named, not %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConsoleUi</name>
    <message>
        <source>adding %1 of %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>reading %1 of %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CopyManifest</name>
    <message>
        <source>The file system took only part of the data.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be read as XML: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DataExchange</name>
    <message>
        <source>This text cannot be saved in the clip file.
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DocTemplate</name>
    <message>
        <source>Untitled</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DroppedFiles</name>
    <message>
        <source>the picture %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 pictures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>make a new clip of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>add %1 to the clip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>open the clip %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>open %1 clips</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drop to %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> and </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Effect</name>
    <message>
        <source>left slide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>right slide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>top slide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bottom slide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wipe left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wipe right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wipe top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wipe bottom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>horizontal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vertical</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>simple</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rotation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zoom in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zoom out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wipe left next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wipe right next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wipe top next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wipe bottom next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>left slide + alpha</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>right slide + alpha</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>top slide + alpha</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bottom slide + alpha</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>double-side wipe bottom right conner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>double-side wipe bottom left conner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>double-side wipe top right conner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>double-side wipe top left conner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>double-side wipe center</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ErrorBox</name>
    <message>
        <source>
... and %1 more lines under Show Details.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileIo</name>
    <message>
        <source>a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a pipe (FIFO)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a socket</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file system took only part of the data.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read the file %1:
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write the file %1:
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is %1, not a regular file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is larger than %1 bytes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file name %1 is %2 bytes long; the file system takes at most %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The path %1 is %2 bytes long; the system takes at most %3.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FrameTitles</name>
    <message>
        <source>Untitled</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>Add Picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert Picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Clip Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Picture Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Caption</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort Pictures by Date Taken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort Pictures by Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort Pictures by File Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move %1 Pictures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 Pictures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut Picture</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HistoryVerb</name>
    <message>
        <source>Drop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HtmlCodeDlg</name>
    <message>
        <source>Html code view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Classic page (needs a Flash player)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy the classic page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Web page embed code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy the web page embed code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImageFileFilter</name>
    <message>
        <source>All Picture Files (*.*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BMP Windows bitmap (*.bmp;*.dib;*.rle)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GIF Compuserve GIF (*.gif)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JPEG JPEG (*.jpg;*.jpeg;*.jpe;*.jif;*.jfif)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNG Portable Network Graphics (*.png)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TIFF Tag Image File Format (*.tif;*.tiff;*.xif)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PCX PCX (*.pcx;*.dcx)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TGA Targa (*.tga)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JPEG-2000 JasPer(*.jp2;*.jpc;*.pgx)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PGM Portable Graymap (*.pgm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PPM Portable Pixmap (*.ppm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAS Sun Rasterfile (*.ras)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNM PNM (*.pnm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JBIG JBIG (*.jbg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ICO Icons (*.ico;*.cur)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EMF Windows Enhanced metafile (*.emf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WMF Windows metafile (*.wmf)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImageImport</name>
    <message>
        <source>%1 of the %2 selected files could not be added:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incorrect or unknown file format of file: 
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write the copy of the picture
%1
as
%2:
%3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: its copy %2 cannot be written — %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adding image</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LightTableView</name>
    <message>
        <source>Size of the pictures (Ctrl and the mouse wheel)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New	Ctrl+N</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open...	Ctrl+O</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P&amp;rint Setup...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About Tamsel...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save	Ctrl+S</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo	Ctrl+Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo	Ctrl+Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cu&amp;t	Ctrl+X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy	Ctrl+C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Paste	Ctrl+V</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move &amp;Left	Ctrl+Shift+Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move &amp;Right	Ctrl+Shift+Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;ort Pictures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>By &amp;Date Taken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>By &amp;Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>By &amp;File Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Clip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Play Clip	F5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clip &amp;Settings...	Ctrl+Shift+S</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add Image...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Insert Image...	Ins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Remove Image	Del</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;First Image	Home</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pre&amp;vious Image	Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Next Image	Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Last Image	End</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P&amp;roperties...	Alt+Enter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show HTML code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Light Table	Ctrl+L</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cascade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Arrange Icons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About VELLIX...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo %1	Ctrl+Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo %1	Ctrl+Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prev image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Properties...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PictureImport</name>
    <message>
        <source>Adding images</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture on the clipboard cannot be stored for the import in
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The clipboard holds no picture.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PictureLoadFailure</name>
    <message>
        <source>missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not readable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>too large</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>refused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incorrect or unknown file format of file: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 pictures of the clip could not be loaded; it opened without them:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PicturePropertiesDlg</name>
    <message>
        <source>Caption</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The clip&apos;s link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Caption:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Link:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Where a click leads in the web page while this picture shows; empty: the clip&apos;s link.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture %1 Properties - %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2 characters</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PictureTextRules</name>
    <message>
        <source>A caption holds at most %1 characters; this one has %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SaveError</name>
    <message>
        <source>Error while constructing XML data.
Check for properties of saving document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saving Error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ShellOpener</name>
    <message>
        <source>The file was not found (xdg-open exit status 2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The desktop has no program for this kind of file (xdg-open exit status 3).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The program for this kind of file failed (xdg-open exit status 4).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The desktop&apos;s opener, xdg-open, cannot be run.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The desktop&apos;s opener, xdg-open, is not installed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>xdg-open ended with exit status %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The opener could not be started: %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SlideXmlReader</name>
    <message>
        <source>%1 is missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a 32-bit integer: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The text is larger than the %1 bytes a clip file may have</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StringTable</name>
    <message>
        <source>VELLIX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Tamse
Tamse


Tamsel.Document
Tamse Document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ready</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play clip
Play clip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next image (Right arrow, Page Down)
Next image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First image (Home)
First image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prev image (Left arrow, Page Up)
Prev image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last image (End)
Last image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add new image to end list
Add image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove image (Delete)
Remove image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert between images (Insert)
Insert image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move the current picture one place to the left (Ctrl+Shift+Left)
Move Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move the current picture one place to the right (Ctrl+Shift+Right)
Move Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clip settings
Clip settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit the caption and the link of the current picture (Alt+Enter)
Picture Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort the pictures by the date they were taken; pictures without one go last
Sort by Date Taken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort the pictures by name, numbers by their value
Sort by Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort the pictures by the date of their files
Sort by File Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show every picture of the clip at a glance, to put them in order (Ctrl+L)
Light Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display help on Vellix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create a new document
New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open an existing document
Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close the active document
Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the active document
Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change the printer and printing options
Print Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print the active document
Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy the current picture and put it on the Clipboard (Ctrl+C)
Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut the current picture and put it on the Clipboard (Ctrl+X)
Cut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert the picture on the Clipboard before the current one (Ctrl+V)
Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo the last action (Ctrl+Z)
Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo the previously undone action (Ctrl+Y)
Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open another window for the active document
New Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrange icons at the bottom of the window
Arrange Icons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrange windows so they overlap
Cascade Windows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrange windows as non-overlapping tiles
Tile Windows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display program information, version number and copyright
About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents
Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch to the next window pane
Next Pane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch back to the previous window pane
Previous Pane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show or hide the toolbar
Toggle ToolBar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show or hide the status bar
Toggle StatusBar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CAP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NUM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SCRL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activate this window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open this document</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TamselApp</name>
    <message>
        <source>The clip %1 is being edited by another process (%2).
Saving it here may undo that process&apos;s changes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>XML Files (*.xml)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No program could be started to show the manual:
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TamselDoc</name>
    <message>
        <source>Untitled%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Empty clip.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current image in clip - %1 from %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clip settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (copy).xml</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (copy %1).xml</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error while loading XML data.
%1
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A copy of the clip needs a name of its own, not %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error while loading XML data.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The copy of the picture
%1
cannot be read back:
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is damaged or is no XML text. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is no slide XML. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adding image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The name leads outside the clip&apos;s folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The clip has no picture %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The caption cannot be saved in the clip file. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The link cannot be saved in the clip file. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play clip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This build carries no web player.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No web browser could be started to show the clip:
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TamselView</name>
    <message>
        <source>Could not start print job.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture Properties</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ThumbnailCache</name>
    <message>
        <source>The picture&apos;s copy %1 is missing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture&apos;s copy %1 cannot be read: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is too large</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is no regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WorkProgress</name>
    <message>
        <source>%1 of %2
%3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>XmlCharacters</name>
    <message>
        <source>an unpaired surrogate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the control character</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the non-character</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It holds %1 U+%2 at position %3, which a clip file (XML) cannot store.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>XmlEngine</name>
    <message>
        <source>A clip file has no document type declaration (DOCTYPE).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>XmlUri</name>
    <message>
        <source>a % must begin an escape of two hexadecimal digits (write %25 for a percent sign)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a link holds at most one # (write %23 for the others)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it holds a character a link cannot carry as it stands, such as [ ] or a blank in the wrong place</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid link: %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
