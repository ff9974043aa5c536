<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AboutDlg</name>
    <message>
        <source>About VELLIX</source>
        <translation>Über VELLIX</translation>
    </message>
    <message>
        <source>VELLIX Version 2.9</source>
        <translation>VELLIX Version 2.9</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>AppClipUi</name>
    <message>
        <source>Save changes to %1?</source>
        <translation>Änderungen an %1 speichern?</translation>
    </message>
    <message>
        <source>Save a Copy of the Clip</source>
        <translation>Kopie des Clips speichern</translation>
    </message>
    <message>
        <source>XML Files (*.xml)</source>
        <translation>XML-Dateien (*.xml)</translation>
    </message>
    <message>
        <source>The clip file %1 was changed by another program since it was opened or saved here.</source>
        <translation>Die Clip-Datei %1 wurde von einem anderen Programm geändert, seit sie hier geöffnet oder gespeichert wurde.</translation>
    </message>
    <message>
        <source>Reload takes the file as it is now; the changes made here are lost.
Save as a copy… keeps both: the clip as it is here goes to a new clip file.
Overwrite replaces the other program&apos;s changes with the clip as it is here.</source>
        <translation>Neu laden übernimmt die Datei, wie sie jetzt ist; die hier gemachten Änderungen gehen verloren.
Als Kopie speichern… behält beides: Der Clip, wie er hier ist, kommt in eine neue Clip-Datei.
Überschreiben ersetzt die Änderungen des anderen Programms durch den Clip, wie er hier ist.</translation>
    </message>
    <message>
        <source>Reload shows the file as it is now.
Save as a copy… saves the clip as it is here under a new name.
Overwrite replaces the other program&apos;s changes with the clip as it is here.</source>
        <translation>Neu laden zeigt die Datei, wie sie jetzt ist.
Als Kopie speichern… speichert den Clip, wie er hier ist, unter einem neuen Namen.
Überschreiben ersetzt die Änderungen des anderen Programms durch den Clip, wie er hier ist.</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>&amp;Neu laden</translation>
    </message>
    <message>
        <source>Save as a &amp;copy…</source>
        <translation>Als &amp;Kopie speichern…</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>&amp;Überschreiben</translation>
    </message>
    <message>
        <source>Opening clip</source>
        <translation>Clip wird geöffnet</translation>
    </message>
</context>
<context>
    <name>Cli</name>
    <message>
        <source>%1 needs an unsigned integer, not &quot;%2&quot;</source>
        <translation>%1 braucht eine ganze Zahl ohne Vorzeichen, nicht „%2“</translation>
    </message>
    <message>
        <source>INDEX must be an integer, not &quot;%1&quot;</source>
        <translation>INDEX muss eine ganze Zahl sein, nicht „%1“</translation>
    </message>
    <message>
        <source>0 to %1</source>
        <translation>0 bis %1</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 braucht einen Wert</translation>
    </message>
    <message>
        <source>--link cannot be saved in a clip file: %1</source>
        <translation>--link kann nicht in einer Clip-Datei gespeichert werden: %1</translation>
    </message>
    <message>
        <source>--effect takes an effect number from %1</source>
        <translation>--effect nimmt eine Effektnummer von %1</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>unbekannte Option %1</translation>
    </message>
    <message>
        <source>CLIP.xml is missing</source>
        <translation>CLIP.xml fehlt</translation>
    </message>
    <message>
        <source>vellix-cli: %1 was not changed: saving it now would drop the pictures that could not be loaded (%2). Restore their copies in %3, or open the clip in VELLIX to remove them.
</source>
        <translation>vellix-cli: %1 wurde nicht geändert: Speichern würde jetzt die Bilder verwerfen, die nicht geladen werden konnten (%2). Stellen Sie ihre Kopien in %3 wieder her oder öffnen Sie den Clip in VELLIX, um sie zu entfernen.
</translation>
    </message>
    <message>
        <source>see above</source>
        <translation>siehe oben</translation>
    </message>
    <message>
        <source>vellix-cli: cannot create the folder %1
</source>
        <translation>vellix-cli: Der Ordner %1 kann nicht angelegt werden
</translation>
    </message>
    <message>
        <source>vellix-cli: %1 exists already; new makes no clip over it
</source>
        <translation>vellix-cli: %1 gibt es schon; new legt keinen Clip darüber an
</translation>
    </message>
    <message>
        <source>insert needs INDEX and at least one FILE</source>
        <translation>insert braucht INDEX und mindestens eine DATEI</translation>
    </message>
    <message>
        <source>add needs at least one FILE</source>
        <translation>add braucht mindestens eine DATEI</translation>
    </message>
    <message>
        <source>INDEX %1 is outside the clip&apos;s %2 pictures
</source>
        <translation>INDEX %1 liegt außerhalb der %2 Bilder des Clips
</translation>
    </message>
    <message>
        <source>vellix-cli: stopped by Ctrl-C; the clip keeps the pictures added before it
</source>
        <translation>vellix-cli: mit Strg-C angehalten; der Clip behält die Bilder, die vorher hinzugefügt wurden
</translation>
    </message>
    <message>
        <source>remove needs CLIP.xml and INDEX</source>
        <translation>remove braucht CLIP.xml und INDEX</translation>
    </message>
    <message>
        <source>N counts the pictures from 1, not &quot;%1&quot;</source>
        <translation>N zählt die Bilder ab 1, nicht „%1“</translation>
    </message>
    <message>
        <source>caption needs CLIP.xml, N and an optional TEXT</source>
        <translation>caption braucht CLIP.xml, N und optional TEXT</translation>
    </message>
    <message>
        <source>link needs CLIP.xml, N and an optional URL</source>
        <translation>link braucht CLIP.xml, N und optional URL</translation>
    </message>
    <message>
        <source>vellix-cli: N %1 is outside the clip&apos;s %2 pictures
</source>
        <translation>vellix-cli: N %1 liegt außerhalb der %2 Bilder des Clips
</translation>
    </message>
    <message>
        <source>sort needs CLIP.xml and one of date, name, mtime</source>
        <translation>sort braucht CLIP.xml und eines von date, name, mtime</translation>
    </message>
    <message>
        <source>show takes CLIP.xml and an optional --json</source>
        <translation>show nimmt CLIP.xml und optional --json</translation>
    </message>
    <message>
        <source>html takes CLIP.xml and an optional --web or --embed</source>
        <translation>html nimmt CLIP.xml und optional --web oder --embed</translation>
    </message>
    <message>
        <source>clean takes CLIP.xml and an optional --dry-run</source>
        <translation>clean nimmt CLIP.xml und optional --dry-run</translation>
    </message>
    <message>
        <source>vellix-cli: nothing was removed: %1
</source>
        <translation>vellix-cli: Nichts wurde entfernt: %1
</translation>
    </message>
    <message>
        <source>would remove %1
</source>
        <translation>würde %1 entfernen
</translation>
    </message>
    <message>
        <source>removed %1
</source>
        <translation>%1 entfernt
</translation>
    </message>
    <message>
        <source>vellix-cli: cannot remove %1
</source>
        <translation>vellix-cli: %1 kann nicht entfernt werden
</translation>
    </message>
    <message>
        <source>vellix-cli: unknown command &quot;%1&quot;

</source>
        <translation>vellix-cli: unbekannter Befehl „%1“

</translation>
    </message>
    <message>
        <source>vellix-cli %1: %2
Try vellix-cli --help.
</source>
        <translation>vellix-cli %1: %2
Mehr mit vellix-cli --help.
</translation>
    </message>
    <message>
        <source>vellix-cli: the name &quot;%1&quot; is not valid UTF-8 text, which VELLIX cannot use; rename the file and try again
</source>
        <translation>vellix-cli: Der Name „%1“ ist kein gültiger UTF-8-Text, den VELLIX verwenden könnte; benennen Sie die Datei um und versuchen Sie es erneut
</translation>
    </message>
    <message>
        <source>Usage: vellix-cli COMMAND CLIP.xml [ARGUMENTS]
Edits and publishes VELLIX clips; every command that changes a clip saves it,
which writes the clip file, its player page CLIP.xml.html, its web page
CLIP.xml.web.html (plays in every browser) with the pictures sized for it in
CLIP.xml.web/, and xml.swf.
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
        <translation>Aufruf: vellix-cli BEFEHL CLIP.xml [ARGUMENTE]
Bearbeitet und veröffentlicht VELLIX-Clips; jeder Befehl, der einen Clip ändert, speichert ihn
und schreibt dabei die Clip-Datei, ihre Player-Seite CLIP.xml.html, ihre Webseite
CLIP.xml.web.html (läuft in jedem Browser) mit den passend bemessenen Bildern in
CLIP.xml.web/, und xml.swf.
Ein Clip wird immer nur von einem Befehl geändert: Solange andere Prozesse ihn
bearbeiten, wartet ein Befehl, bis er dran ist (bis zu einer Minute), dann scheitert er.
Ein Clip, dessen Bilder nicht alle geladen werden konnten (eine fehlende oder unlesbare Kopie), wird nie gespeichert.
Kopien von Bildern, die keine Clip-Datei des Ordners mehr nennt, entfernt
jede Bearbeitung; nur Kopien, die VELLIX gemacht hat (in .vellix-copies verzeichnet), je.

Befehle:
  new CLIP.xml [OPTIONEN]       einen Clip anlegen (fehlende Ordner werden angelegt) und
                                speichern; an einen Namen ohne &quot;.xml&quot; wird es angehängt
  set CLIP.xml [OPTIONEN]       Einstellungen eines Clips ändern
  add CLIP.xml DATEI...         Bilder am Ende hinzufügen
  insert CLIP.xml INDEX DATEI... Bilder vor dem Bild bei INDEX einfügen (ab 0 gezählt)
  remove CLIP.xml INDEX         das Bild bei INDEX entfernen (und seine JPEG-Kopie,
                                sofern kein anderer Clip des Ordners sie nennt)
  add CLIP.xml --no-captions DATEI...
                                Bilder hinzufügen, ohne Bildunterschriften und
                                Daten aus ihren Metadaten zu lesen
  caption CLIP.xml N [TEXT]     die Bildunterschrift von Bild N setzen (ab 1, wie show
                                sie nummeriert); ohne TEXT wird sie gelöscht
  link CLIP.xml N [URL]         setzen, wohin ein Klick führt, während Bild N auf der
                                Webseite zu sehen ist; ohne URL der Link des Clips
  sort CLIP.xml date|name|mtime die Bilder nach Aufnahmedatum, Name oder
                                Dateidatum sortieren; Bilder ohne Datum behalten ihre
                                Reihenfolge am Ende
  show CLIP.xml [--json]        Einstellungen und Bilder ausgeben, ab 1 nummeriert, mit
                                ihren Bildunterschriften und Links
  html CLIP.xml [--web|--embed] die Player-Seite ausgeben; --web: die Webseite;
                                --embed: der Code, der die Webseite in einer anderen Seite zeigt
  clean CLIP.xml [--dry-run]    die Kopien im Ordner des Clips entfernen, die keine
                                Clip-Datei nennt (--dry-run: sie nur auflisten)

Optionen von new und set:
  --width N    --height N       Größe der Show in Pixeln
  --pause N                     Sekunden, die jedes Bild stehen bleibt
  --speed N                     Sekunden, die ein Übergang dauert
  --effect N                    Übergangseffekt, %1 (%2 ist %3)
  --link URL                    wohin ein Klick auf die Show führt

Exit-Status: 0 bei Erfolg, 1 wenn etwas fehlschlug, 2 bei falschem Aufruf.
</translation>
    </message>
</context>
<context>
    <name>ClipLock</name>
    <message>
        <source>another process</source>
        <translation>ein anderer Prozess</translation>
    </message>
    <message>
        <source>process %1</source>
        <translation>Prozess %1</translation>
    </message>
    <message>
        <source>, on %1</source>
        <translation>, auf %1</translation>
    </message>
    <message>
        <source>Waiting for %1 to finish with the clip %2…</source>
        <translation>Warten, bis %1 mit dem Clip %2 fertig ist…</translation>
    </message>
    <message>
        <source>The clip %1 cannot be locked for editing: its lock file %2 names no process (it is damaged). When no VELLIX and no vellix-cli is working on the clip, remove the lock file (rm &quot;%2&quot;) and try again.</source>
        <translation>Der Clip %1 kann nicht zum Bearbeiten gesperrt werden: Seine Sperrdatei %2 nennt keinen Prozess (sie ist beschädigt). Wenn kein VELLIX und kein vellix-cli an dem Clip arbeitet, entfernen Sie die Sperrdatei (rm &quot;%2&quot;) und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The clip %1 is being edited by another process (%2); try again when it has finished.</source>
        <translation>Der Clip %1 wird gerade von einem anderen Prozess (%2) bearbeitet; versuchen Sie es erneut, wenn er fertig ist.</translation>
    </message>
    <message>
        <source>the reason is not known</source>
        <translation>der Grund ist unbekannt</translation>
    </message>
    <message>
        <source>Cannot lock the clip %1 for editing: %2 cannot be created: %3.</source>
        <translation>Der Clip %1 kann nicht zum Bearbeiten gesperrt werden: %2 kann nicht angelegt werden: %3.</translation>
    </message>
</context>
<context>
    <name>ClipPackage</name>
    <message>
        <source>The link %1 cannot be saved in the clip file. %2 Change it under Clip settings.</source>
        <translation>Der Link %1 kann nicht in der Clip-Datei gespeichert werden. %2 Ändern Sie ihn unter Clip-Einstellungen.</translation>
    </message>
    <message>
        <source>The link %1 of picture %2 (%3) cannot be saved in the clip file. %4 Change it under Picture Properties.</source>
        <translation>Der Link %1 von Bild %2 (%3) kann nicht in der Clip-Datei gespeichert werden. %4 Ändern Sie ihn unter Bildeigenschaften.</translation>
    </message>
    <message>
        <source>this build carries no web player</source>
        <translation>diese Programmversion enthält keinen Web-Player</translation>
    </message>
    <message>
        <source>this build carries no player movie</source>
        <translation>diese Programmversion enthält keinen Player-Film</translation>
    </message>
</context>
<context>
    <name>ClipSettingsDlg</name>
    <message>
        <source>Clip settings</source>
        <translation>Clip-Einstellungen</translation>
    </message>
    <message>
        <source>Global settings</source>
        <translation>Allgemeine Einstellungen</translation>
    </message>
    <message>
        <source>Active settings:</source>
        <translation>Wiedergabe:</translation>
    </message>
    <message>
        <source>Image dimentions:</source>
        <translation>Bildgröße:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Breite:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Höhe:</translation>
    </message>
    <message>
        <source>Clip name:</source>
        <translation>Clip-Name:</translation>
    </message>
    <message>
        <source>Delay:</source>
        <translation>Pause:</translation>
    </message>
    <message>
        <source>Http Link:</source>
        <translation>HTTP-Link:</translation>
    </message>
    <message>
        <source>Select Effect:</source>
        <translation>Effekt wählen:</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Tempo:</translation>
    </message>
    <message>
        <source>Work directory:</source>
        <translation>Arbeitsordner:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Select work directory</source>
        <translation>Arbeitsordner wählen</translation>
    </message>
</context>
<context>
    <name>ClipSettingsRules</name>
    <message>
        <source>%1 must be a whole number from %2 to %3.</source>
        <translation>%1 muss eine ganze Zahl von %2 bis %3 sein.</translation>
    </message>
    <message>
        <source>No effect has the number %1: the effects are numbered 0 to %2.</source>
        <translation>Kein Effekt hat die Nummer %1: Die Effekte sind von 0 bis %2 nummeriert.</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>The link cannot be saved in the clip file. </source>
        <translation>Der Link kann nicht in der Clip-Datei gespeichert werden. </translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Designs picture slide shows for the web.</source>
        <translation>Gestaltet Diashows aus Bildern für das Web.</translation>
    </message>
    <message>
        <source>Displays this help.</source>
        <translation>Zeigt diese Hilfe.</translation>
    </message>
    <message>
        <source>The clip file to open; without it a new clip is made.</source>
        <translation>Die zu öffnende Clip-Datei; ohne sie wird ein neuer Clip angelegt.</translation>
    </message>
    <message>
        <source>[clip.xml]</source>
        <translation>[clip.xml]</translation>
    </message>
    <message>
        <source>Only one clip file can be named, not %1.</source>
        <translation>Es kann nur eine Clip-Datei angegeben werden, nicht %1.</translation>
    </message>
</context>
<context>
    <name>ConsoleUi</name>
    <message>
        <source>adding %1 of %2: %3</source>
        <translation>füge %1 von %2 hinzu: %3</translation>
    </message>
    <message>
        <source>reading %1 of %2: %3</source>
        <translation>lese %1 von %2: %3</translation>
    </message>
</context>
<context>
    <name>CopyManifest</name>
    <message>
        <source>The file system took only part of the data.</source>
        <translation>Das Dateisystem hat nur einen Teil der Daten aufgenommen.</translation>
    </message>
    <message>
        <source>%1 cannot be read as XML: %2</source>
        <translation>%1 kann nicht als XML gelesen werden: %2</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
</context>
<context>
    <name>DataExchange</name>
    <message>
        <source>This text cannot be saved in the clip file.
</source>
        <translation>Dieser Text kann nicht in der Clip-Datei gespeichert werden.
</translation>
    </message>
</context>
<context>
    <name>DocTemplate</name>
    <message>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
</context>
<context>
    <name>DroppedFiles</name>
    <message>
        <source>the picture %1</source>
        <translation>das Bild %1</translation>
    </message>
    <message>
        <source>%1 pictures</source>
        <translation>%1 Bilder</translation>
    </message>
    <message>
        <source>make a new clip of %1</source>
        <translation>aus %1 einen neuen Clip machen</translation>
    </message>
    <message>
        <source>add %1 to the clip</source>
        <translation>%1 zum Clip hinzufügen</translation>
    </message>
    <message>
        <source>open the clip %1</source>
        <translation>den Clip %1 öffnen</translation>
    </message>
    <message>
        <source>open %1 clips</source>
        <translation>%1 Clips öffnen</translation>
    </message>
    <message>
        <source>Drop to %1.</source>
        <translation>Ablegen, um %1.</translation>
    </message>
    <message>
        <source> and </source>
        <translation> und </translation>
    </message>
</context>
<context>
    <name>Effect</name>
    <message>
        <source>left slide</source>
        <translation>von links schieben</translation>
    </message>
    <message>
        <source>right slide</source>
        <translation>von rechts schieben</translation>
    </message>
    <message>
        <source>top slide</source>
        <translation>von oben schieben</translation>
    </message>
    <message>
        <source>bottom slide</source>
        <translation>von unten schieben</translation>
    </message>
    <message>
        <source>wipe left</source>
        <translation>nach links wischen</translation>
    </message>
    <message>
        <source>wipe right</source>
        <translation>nach rechts wischen</translation>
    </message>
    <message>
        <source>wipe top</source>
        <translation>nach oben wischen</translation>
    </message>
    <message>
        <source>wipe bottom</source>
        <translation>nach unten wischen</translation>
    </message>
    <message>
        <source>horizontal</source>
        <translation>horizontal</translation>
    </message>
    <message>
        <source>vertical</source>
        <translation>vertikal</translation>
    </message>
    <message>
        <source>simple</source>
        <translation>einfach</translation>
    </message>
    <message>
        <source>fade</source>
        <translation>überblenden</translation>
    </message>
    <message>
        <source>rotation</source>
        <translation>drehen</translation>
    </message>
    <message>
        <source>zoom in</source>
        <translation>hineinzoomen</translation>
    </message>
    <message>
        <source>zoom out</source>
        <translation>herauszoomen</translation>
    </message>
    <message>
        <source>wipe left next</source>
        <translation>nach links wischen, folgendes Bild</translation>
    </message>
    <message>
        <source>wipe right next</source>
        <translation>nach rechts wischen, folgendes Bild</translation>
    </message>
    <message>
        <source>wipe top next</source>
        <translation>nach oben wischen, folgendes Bild</translation>
    </message>
    <message>
        <source>wipe bottom next</source>
        <translation>nach unten wischen, folgendes Bild</translation>
    </message>
    <message>
        <source>left slide + alpha</source>
        <translation>von links schieben + Transparenz</translation>
    </message>
    <message>
        <source>right slide + alpha</source>
        <translation>von rechts schieben + Transparenz</translation>
    </message>
    <message>
        <source>top slide + alpha</source>
        <translation>von oben schieben + Transparenz</translation>
    </message>
    <message>
        <source>bottom slide + alpha</source>
        <translation>von unten schieben + Transparenz</translation>
    </message>
    <message>
        <source>double-side wipe bottom right conner</source>
        <translation>doppelseitig wischen, Ecke unten rechts</translation>
    </message>
    <message>
        <source>double-side wipe bottom left conner</source>
        <translation>doppelseitig wischen, Ecke unten links</translation>
    </message>
    <message>
        <source>double-side wipe top right conner</source>
        <translation>doppelseitig wischen, Ecke oben rechts</translation>
    </message>
    <message>
        <source>double-side wipe top left conner</source>
        <translation>doppelseitig wischen, Ecke oben links</translation>
    </message>
    <message>
        <source>double-side wipe center</source>
        <translation>doppelseitig wischen, Mitte</translation>
    </message>
</context>
<context>
    <name>ErrorBox</name>
    <message>
        <source>
... and %1 more lines under Show Details.</source>
        <translation>
... und %1 weitere Zeilen unter Details anzeigen.</translation>
    </message>
</context>
<context>
    <name>FileIo</name>
    <message>
        <source>a folder</source>
        <translation>ein Ordner</translation>
    </message>
    <message>
        <source>a pipe (FIFO)</source>
        <translation>eine Pipe (FIFO)</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>ein Gerät</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>ein Socket</translation>
    </message>
    <message>
        <source>no regular file</source>
        <translation>keine normale Datei</translation>
    </message>
    <message>
        <source>The file system took only part of the data.</source>
        <translation>Das Dateisystem hat nur einen Teil der Daten aufgenommen.</translation>
    </message>
    <message>
        <source>Cannot read the file %1:
%2</source>
        <translation>Die Datei %1 kann nicht gelesen werden:
%2</translation>
    </message>
    <message>
        <source>Cannot write the file %1:
%2</source>
        <translation>Die Datei %1 kann nicht geschrieben werden:
%2</translation>
    </message>
    <message>
        <source>It is %1, not a regular file.</source>
        <translation>Sie ist %1, keine normale Datei.</translation>
    </message>
    <message>
        <source>It is larger than %1 bytes.</source>
        <translation>Sie ist größer als %1 Bytes.</translation>
    </message>
    <message>
        <source>The file name %1 is %2 bytes long; the file system takes at most %3.</source>
        <translation>Der Dateiname %1 ist %2 Bytes lang; das Dateisystem nimmt höchstens %3.</translation>
    </message>
    <message>
        <source>The path %1 is %2 bytes long; the system takes at most %3.</source>
        <translation>Der Pfad %1 ist %2 Bytes lang; das System nimmt höchstens %3.</translation>
    </message>
</context>
<context>
    <name>FrameTitles</name>
    <message>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>Add Picture</source>
        <translation>Bild hinzufügen</translation>
    </message>
    <message>
        <source>Insert Picture</source>
        <translation>Bild einfügen</translation>
    </message>
    <message>
        <source>Remove Picture</source>
        <translation>Bild entfernen</translation>
    </message>
    <message>
        <source>Change Clip Settings</source>
        <translation>Clip-Einstellungen ändern</translation>
    </message>
    <message>
        <source>Move Picture</source>
        <translation>Bild verschieben</translation>
    </message>
    <message>
        <source>Change Picture Properties</source>
        <translation>Bildeigenschaften ändern</translation>
    </message>
    <message>
        <source>Change Caption</source>
        <translation>Bildunterschrift ändern</translation>
    </message>
    <message>
        <source>Change Link</source>
        <translation>Link ändern</translation>
    </message>
    <message>
        <source>Sort Pictures by Date Taken</source>
        <translation>Bilder nach Aufnahmedatum sortieren</translation>
    </message>
    <message>
        <source>Sort Pictures by Name</source>
        <translation>Bilder nach Name sortieren</translation>
    </message>
    <message>
        <source>Sort Pictures by File Date</source>
        <translation>Bilder nach Dateidatum sortieren</translation>
    </message>
    <message>
        <source>Move %1 Pictures</source>
        <translation>%1 Bilder verschieben</translation>
    </message>
    <message>
        <source>%1 Picture</source>
        <translation>Bild %1</translation>
    </message>
    <message>
        <source>%1 %2 Pictures</source>
        <translation>%2 Bilder %1</translation>
    </message>
    <message>
        <source>Cut Picture</source>
        <translation>Bild ausschneiden</translation>
    </message>
</context>
<context>
    <name>HistoryVerb</name>
    <message>
        <source>Drop</source>
        <translation>ablegen</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>hinzufügen</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>einfügen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>entfernen</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>ausschneiden</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>einfügen</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>verschieben</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>nach links</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>nach rechts</translation>
    </message>
</context>
<context>
    <name>HtmlCodeDlg</name>
    <message>
        <source>Html code view</source>
        <translation>HTML-Code</translation>
    </message>
    <message>
        <source>&amp;Classic page (needs a Flash player)</source>
        <translation>&amp;Klassische Seite (braucht einen Flash-Player)</translation>
    </message>
    <message>
        <source>Copy the classic page</source>
        <translation>Klassische Seite kopieren</translation>
    </message>
    <message>
        <source>&amp;Web page embed code</source>
        <translation>Einbettungscode der &amp;Webseite</translation>
    </message>
    <message>
        <source>Copy the web page embed code</source>
        <translation>Einbettungscode der Webseite kopieren</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
</context>
<context>
    <name>ImageFileFilter</name>
    <message>
        <source>All Picture Files (*.*)</source>
        <translation>Alle Bilddateien (*.*)</translation>
    </message>
    <message>
        <source>BMP Windows bitmap (*.bmp;*.dib;*.rle)</source>
        <translation>BMP Windows-Bitmap (*.bmp;*.dib;*.rle)</translation>
    </message>
    <message>
        <source>GIF Compuserve GIF (*.gif)</source>
        <translation>GIF CompuServe GIF (*.gif)</translation>
    </message>
    <message>
        <source>JPEG JPEG (*.jpg;*.jpeg;*.jpe;*.jif;*.jfif)</source>
        <translation>JPEG JPEG (*.jpg;*.jpeg;*.jpe;*.jif;*.jfif)</translation>
    </message>
    <message>
        <source>PNG Portable Network Graphics (*.png)</source>
        <translation>PNG Portable Network Graphics (*.png)</translation>
    </message>
    <message>
        <source>TIFF Tag Image File Format (*.tif;*.tiff;*.xif)</source>
        <translation>TIFF Tag Image File Format (*.tif;*.tiff;*.xif)</translation>
    </message>
    <message>
        <source>PCX PCX (*.pcx;*.dcx)</source>
        <translation>PCX PCX (*.pcx;*.dcx)</translation>
    </message>
    <message>
        <source>TGA Targa (*.tga)</source>
        <translation>TGA Targa (*.tga)</translation>
    </message>
    <message>
        <source>JPEG-2000 JasPer(*.jp2;*.jpc;*.pgx)</source>
        <translation>JPEG-2000 JasPer(*.jp2;*.jpc;*.pgx)</translation>
    </message>
    <message>
        <source>PGM Portable Graymap (*.pgm)</source>
        <translation>PGM Portable Graymap (*.pgm)</translation>
    </message>
    <message>
        <source>PPM Portable Pixmap (*.ppm)</source>
        <translation>PPM Portable Pixmap (*.ppm)</translation>
    </message>
    <message>
        <source>RAS Sun Rasterfile (*.ras)</source>
        <translation>RAS Sun-Rasterdatei (*.ras)</translation>
    </message>
    <message>
        <source>PNM PNM (*.pnm)</source>
        <translation>PNM PNM (*.pnm)</translation>
    </message>
    <message>
        <source>JBIG JBIG (*.jbg)</source>
        <translation>JBIG JBIG (*.jbg)</translation>
    </message>
    <message>
        <source>ICO Icons (*.ico;*.cur)</source>
        <translation>ICO Symbole (*.ico;*.cur)</translation>
    </message>
    <message>
        <source>EMF Windows Enhanced metafile (*.emf)</source>
        <translation>EMF Windows Enhanced Metafile (*.emf)</translation>
    </message>
    <message>
        <source>WMF Windows metafile (*.wmf)</source>
        <translation>WMF Windows-Metafile (*.wmf)</translation>
    </message>
</context>
<context>
    <name>ImageImport</name>
    <message>
        <source>%1 of the %2 selected files could not be added:</source>
        <translation>%1 der %2 gewählten Dateien konnten nicht hinzugefügt werden:</translation>
    </message>
    <message>
        <source>Incorrect or unknown file format of file: 
</source>
        <translation>Falsches oder unbekanntes Dateiformat der Datei: 
</translation>
    </message>
    <message>
        <source>Cannot write the copy of the picture
%1
as
%2:
%3</source>
        <translation>Die Kopie des Bildes
%1
kann nicht als
%2 geschrieben werden:
%3</translation>
    </message>
    <message>
        <source>%1: its copy %2 cannot be written — %3</source>
        <translation>%1: Die Kopie %2 kann nicht geschrieben werden — %3</translation>
    </message>
    <message>
        <source>Adding image</source>
        <translation>Bild hinzufügen</translation>
    </message>
</context>
<context>
    <name>LightTableView</name>
    <message>
        <source>Size of the pictures (Ctrl and the mouse wheel)</source>
        <translation>Größe der Bilder (Strg und Mausrad)</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;New	Ctrl+N</source>
        <translation>&amp;Neu	Ctrl+N</translation>
    </message>
    <message>
        <source>&amp;Open...	Ctrl+O</source>
        <translation>Ö&amp;ffnen...	Ctrl+O</translation>
    </message>
    <message>
        <source>P&amp;rint Setup...</source>
        <translation>&amp;Druckereinrichtung...</translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation>Zuletzt geöffnete Datei</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>&amp;Werkzeugleiste</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>&amp;Statusleiste</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>&amp;About Tamsel...</source>
        <translation>&amp;Info über Tamsel...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>&amp;Save	Ctrl+S</source>
        <translation>S&amp;peichern	Ctrl+S</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Undo	Ctrl+Z</source>
        <translation>&amp;Rückgängig	Ctrl+Z</translation>
    </message>
    <message>
        <source>&amp;Redo	Ctrl+Y</source>
        <translation>&amp;Wiederholen	Ctrl+Y</translation>
    </message>
    <message>
        <source>Cu&amp;t	Ctrl+X</source>
        <translation>&amp;Ausschneiden	Ctrl+X</translation>
    </message>
    <message>
        <source>&amp;Copy	Ctrl+C</source>
        <translation>&amp;Kopieren	Ctrl+C</translation>
    </message>
    <message>
        <source>&amp;Paste	Ctrl+V</source>
        <translation>&amp;Einfügen	Ctrl+V</translation>
    </message>
    <message>
        <source>Move &amp;Left	Ctrl+Shift+Left</source>
        <translation>Nach &amp;links verschieben	Ctrl+Shift+Left</translation>
    </message>
    <message>
        <source>Move &amp;Right	Ctrl+Shift+Right</source>
        <translation>Nach rech&amp;ts verschieben	Ctrl+Shift+Right</translation>
    </message>
    <message>
        <source>S&amp;ort Pictures</source>
        <translation>Bilder s&amp;ortieren</translation>
    </message>
    <message>
        <source>By &amp;Date Taken</source>
        <translation>Nach &amp;Aufnahmedatum</translation>
    </message>
    <message>
        <source>By &amp;Name</source>
        <translation>Nach &amp;Name</translation>
    </message>
    <message>
        <source>By &amp;File Date</source>
        <translation>Nach &amp;Dateidatum</translation>
    </message>
    <message>
        <source>&amp;Clip</source>
        <translation>&amp;Clip</translation>
    </message>
    <message>
        <source>&amp;Play Clip	F5</source>
        <translation>Clip &amp;abspielen	F5</translation>
    </message>
    <message>
        <source>Clip &amp;Settings...	Ctrl+Shift+S</source>
        <translation>Clip-&amp;Einstellungen...	Ctrl+Shift+S</translation>
    </message>
    <message>
        <source>&amp;Add Image...</source>
        <translation>Bild &amp;hinzufügen...</translation>
    </message>
    <message>
        <source>&amp;Insert Image...	Ins</source>
        <translation>Bild e&amp;infügen...	Ins</translation>
    </message>
    <message>
        <source>&amp;Remove Image	Del</source>
        <translation>Bild ent&amp;fernen	Del</translation>
    </message>
    <message>
        <source>&amp;First Image	Home</source>
        <translation>E&amp;rstes Bild	Home</translation>
    </message>
    <message>
        <source>Pre&amp;vious Image	Left</source>
        <translation>&amp;Vorheriges Bild	Left</translation>
    </message>
    <message>
        <source>&amp;Next Image	Right</source>
        <translation>&amp;Nächstes Bild	Right</translation>
    </message>
    <message>
        <source>&amp;Last Image	End</source>
        <translation>&amp;Letztes Bild	End</translation>
    </message>
    <message>
        <source>&amp;Picture</source>
        <translation>B&amp;ild</translation>
    </message>
    <message>
        <source>P&amp;roperties...	Alt+Enter</source>
        <translation>&amp;Eigenschaften...	Alt+Enter</translation>
    </message>
    <message>
        <source>Show HTML code</source>
        <translation>HTML-Code anzeigen</translation>
    </message>
    <message>
        <source>&amp;Light Table	Ctrl+L</source>
        <translation>&amp;Leuchttisch	Ctrl+L</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Fenster</translation>
    </message>
    <message>
        <source>&amp;New Window</source>
        <translation>&amp;Neues Fenster</translation>
    </message>
    <message>
        <source>&amp;Cascade</source>
        <translation>&amp;Überlappend</translation>
    </message>
    <message>
        <source>&amp;Tile</source>
        <translation>Ne&amp;beneinander</translation>
    </message>
    <message>
        <source>&amp;Arrange Icons</source>
        <translation>Symbole &amp;anordnen</translation>
    </message>
    <message>
        <source>&amp;About VELLIX...</source>
        <translation>&amp;Info über VELLIX...</translation>
    </message>
    <message>
        <source>&amp;Undo %1	Ctrl+Z</source>
        <translation>&amp;Rückgängig: %1	Ctrl+Z</translation>
    </message>
    <message>
        <source>&amp;Redo %1	Ctrl+Y</source>
        <translation>&amp;Wiederholen: %1	Ctrl+Y</translation>
    </message>
    <message>
        <source>Next image</source>
        <translation>Nächstes Bild</translation>
    </message>
    <message>
        <source>Add image</source>
        <translation>Bild hinzufügen</translation>
    </message>
    <message>
        <source>Insert image</source>
        <translation>Bild einfügen</translation>
    </message>
    <message>
        <source>Remove image</source>
        <translation>Bild entfernen</translation>
    </message>
    <message>
        <source>Move Left</source>
        <translation>Nach links verschieben</translation>
    </message>
    <message>
        <source>Move Right</source>
        <translation>Nach rechts verschieben</translation>
    </message>
    <message>
        <source>Prev image</source>
        <translation>Vorheriges Bild</translation>
    </message>
    <message>
        <source>Properties...</source>
        <translation>Eigenschaften...</translation>
    </message>
</context>
<context>
    <name>Picture</name>
    <message>
        <source>Not enough memory for the picture.</source>
        <translation>Nicht genug Speicher für das Bild.</translation>
    </message>
    <message>
        <source>The enhanced metafile&apos;s header is incomplete.</source>
        <translation>Der Kopf des Enhanced Metafile ist unvollständig.</translation>
    </message>
    <message>
        <source>Enhanced metafiles are drawn only inside a graphical application.</source>
        <translation>Enhanced Metafiles werden nur in einer grafischen Anwendung gezeichnet.</translation>
    </message>
    <message>
        <source>The enhanced metafile holds EMF+ drawing only, which cannot be shown.</source>
        <translation>Das Enhanced Metafile enthält nur EMF+-Zeichnungen, die nicht angezeigt werden können.</translation>
    </message>
    <message>
        <source>Not a readable enhanced metafile.</source>
        <translation>Kein lesbares Enhanced Metafile.</translation>
    </message>
    <message>
        <source>Not a readable GIF file: %1</source>
        <translation>Keine lesbare GIF-Datei: %1</translation>
    </message>
    <message>
        <source>The GIF file has no colour table.</source>
        <translation>Die GIF-Datei hat keine Farbtabelle.</translation>
    </message>
    <message>
        <source>The GIF file&apos;s first frame is empty.</source>
        <translation>Das erste Einzelbild der GIF-Datei ist leer.</translation>
    </message>
    <message>
        <source>The GIF file holds no picture.</source>
        <translation>Die GIF-Datei enthält kein Bild.</translation>
    </message>
    <message>
        <source>The JBIG header is incomplete.</source>
        <translation>Der JBIG-Kopf ist unvollständig.</translation>
    </message>
    <message>
        <source>The JBIG file ends too early.</source>
        <translation>Die JBIG-Datei endet zu früh.</translation>
    </message>
    <message>
        <source>Not a readable JBIG file: %1</source>
        <translation>Keine lesbare JBIG-Datei: %1</translation>
    </message>
    <message>
        <source>JBIG files with %1 bit planes are not read.</source>
        <translation>JBIG-Dateien mit %1 Bitebenen werden nicht gelesen.</translation>
    </message>
    <message>
        <source>The JPEG-2000 file holds no component.</source>
        <translation>Die JPEG-2000-Datei enthält keine Komponente.</translation>
    </message>
    <message>
        <source>The JPEG-2000 file&apos;s components are incomplete.</source>
        <translation>Die Komponenten der JPEG-2000-Datei sind unvollständig.</translation>
    </message>
    <message>
        <source>The JPEG-2000 picture is too large.</source>
        <translation>Das JPEG-2000-Bild ist zu groß.</translation>
    </message>
    <message>
        <source>OpenJPEG could not be started.</source>
        <translation>OpenJPEG konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>OpenJPEG could not be set up: %1</source>
        <translation>OpenJPEG konnte nicht eingerichtet werden: %1</translation>
    </message>
    <message>
        <source>Not a readable JPEG-2000 file: %1</source>
        <translation>Keine lesbare JPEG-2000-Datei: %1</translation>
    </message>
    <message>
        <source>The JPEG-2000 file cannot be decoded: %1</source>
        <translation>Die JPEG-2000-Datei kann nicht dekodiert werden: %1</translation>
    </message>
    <message>
        <source>Not a readable JPEG file: %1</source>
        <translation>Keine lesbare JPEG-Datei: %1</translation>
    </message>
    <message>
        <source>Only 8-bit grey and 24-bit RGB pictures are written as JPEG.</source>
        <translation>Nur 8-Bit-Graustufen- und 24-Bit-RGB-Bilder werden als JPEG geschrieben.</translation>
    </message>
    <message>
        <source>There is no picture to write.</source>
        <translation>Es gibt kein Bild zum Schreiben.</translation>
    </message>
    <message>
        <source>The JPEG file could not be written: %1</source>
        <translation>Die JPEG-Datei konnte nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>PCX files with %1 planes of %2 bits are not read.</source>
        <translation>PCX-Dateien mit %1 Ebenen zu %2 Bit werden nicht gelesen.</translation>
    </message>
    <message>
        <source>The PCX header declares rows shorter than the picture.</source>
        <translation>Der PCX-Kopf gibt kürzere Zeilen an als das Bild.</translation>
    </message>
    <message>
        <source>Not a PCX file.</source>
        <translation>Keine PCX-Datei.</translation>
    </message>
    <message>
        <source>The PCX header is incomplete.</source>
        <translation>Der PCX-Kopf ist unvollständig.</translation>
    </message>
    <message>
        <source>The PCX header declares no pixels.</source>
        <translation>Der PCX-Kopf gibt keine Pixel an.</translation>
    </message>
    <message>
        <source>The PCX file&apos;s colour palette is missing.</source>
        <translation>Die Farbpalette der PCX-Datei fehlt.</translation>
    </message>
    <message>
        <source>The PCX file ends too early.</source>
        <translation>Die PCX-Datei endet zu früh.</translation>
    </message>
    <message>
        <source>Not a DCX file.</source>
        <translation>Keine DCX-Datei.</translation>
    </message>
    <message>
        <source>The DCX file holds no page.</source>
        <translation>Die DCX-Datei enthält keine Seite.</translation>
    </message>
    <message>
        <source>The PGX header cannot be read.</source>
        <translation>Der PGX-Kopf kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>PGX samples of %1 bits are not read.</source>
        <translation>PGX-Abtastwerte mit %1 Bit werden nicht gelesen.</translation>
    </message>
    <message>
        <source>The PGX file ends too early.</source>
        <translation>Die PGX-Datei endet zu früh.</translation>
    </message>
    <message>
        <source>The path is not a regular file.</source>
        <translation>Der Pfad ist keine normale Datei.</translation>
    </message>
    <message>
        <source>The file name is not valid UTF-8 text; rename the file.</source>
        <translation>Der Dateiname ist kein gültiger UTF-8-Text; benennen Sie die Datei um.</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>Die Datei existiert nicht.</translation>
    </message>
    <message>
        <source>The file is too large to be a picture within the size limits.</source>
        <translation>Die Datei ist zu groß für ein Bild innerhalb der Größengrenzen.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Die Datei ist leer.</translation>
    </message>
    <message>
        <source>Not enough memory to convert the picture.</source>
        <translation>Nicht genug Speicher, um das Bild umzuwandeln.</translation>
    </message>
    <message>
        <source>Pictures are only written as JPEG.</source>
        <translation>Bilder werden nur als JPEG geschrieben.</translation>
    </message>
    <message>
        <source>The file is not a picture of a known format.</source>
        <translation>Die Datei ist kein Bild eines bekannten Formats.</translation>
    </message>
    <message>
        <source>The picture is %1 × %2 pixels</source>
        <translation>Das Bild hat %1 × %2 Pixel</translation>
    </message>
    <message>
        <source>The picture declares no pixels (%1 × %2).</source>
        <translation>Das Bild gibt keine Pixel an (%1 × %2).</translation>
    </message>
    <message>
        <source>; the largest allowed is %3 × %4.</source>
        <translation>; erlaubt sind höchstens %3 × %4.</translation>
    </message>
    <message>
        <source> and needs %3 MB of working memory; the most allowed is %4 MB.</source>
        <translation> und braucht %3 MB Arbeitsspeicher; erlaubt sind höchstens %4 MB.</translation>
    </message>
    <message>
        <source>Not a plain PBM file.</source>
        <translation>Keine Plain-PBM-Datei.</translation>
    </message>
    <message>
        <source>The plain PBM header cannot be read.</source>
        <translation>Der Plain-PBM-Kopf kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The plain PBM file ends too early.</source>
        <translation>Die Plain-PBM-Datei endet zu früh.</translation>
    </message>
    <message>
        <source>The plain PBM file holds a character that is no pixel.</source>
        <translation>Die Plain-PBM-Datei enthält ein Zeichen, das kein Pixel ist.</translation>
    </message>
    <message>
        <source>The file holds no picture.</source>
        <translation>Die Datei enthält kein Bild.</translation>
    </message>
    <message>
        <source>The bitmap header is incomplete.</source>
        <translation>Der Bitmap-Kopf ist unvollständig.</translation>
    </message>
    <message>
        <source>The bitmap file ends before its last row.</source>
        <translation>Die Bitmap-Datei endet vor ihrer letzten Zeile.</translation>
    </message>
    <message>
        <source>The PNM header cannot be read.</source>
        <translation>Der PNM-Kopf kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The PNG file ends before its IEND chunk.</source>
        <translation>Die PNG-Datei endet vor ihrem IEND-Block.</translation>
    </message>
    <message>
        <source>The PNG file is damaged: a chunk at byte %1 is not well-formed.</source>
        <translation>Die PNG-Datei ist beschädigt: Ein Block bei Byte %1 ist fehlerhaft.</translation>
    </message>
    <message>
        <source>The PNG file does not begin with its IHDR chunk.</source>
        <translation>Die PNG-Datei beginnt nicht mit ihrem IHDR-Block.</translation>
    </message>
    <message>
        <source>The PNG file ends inside its %1 chunk.</source>
        <translation>Die PNG-Datei endet innerhalb ihres %1-Blocks.</translation>
    </message>
    <message>
        <source>The PNG file is damaged: the checksum of its %1 chunk at byte %2 is wrong.</source>
        <translation>Die PNG-Datei ist beschädigt: Die Prüfsumme ihres %1-Blocks bei Byte %2 ist falsch.</translation>
    </message>
    <message>
        <source>Sun raster type %1 is not read.</source>
        <translation>Sun-Raster-Typ %1 wird nicht gelesen.</translation>
    </message>
    <message>
        <source>Sun raster files of depth %1 are not read.</source>
        <translation>Sun-Raster-Dateien der Tiefe %1 werden nicht gelesen.</translation>
    </message>
    <message>
        <source>Sun raster colour map type %1 is not read.</source>
        <translation>Sun-Raster-Farbtabellentyp %1 wird nicht gelesen.</translation>
    </message>
    <message>
        <source>Not a Sun raster file.</source>
        <translation>Keine Sun-Raster-Datei.</translation>
    </message>
    <message>
        <source>The Sun raster header is incomplete.</source>
        <translation>Der Sun-Raster-Kopf ist unvollständig.</translation>
    </message>
    <message>
        <source>The Sun raster colour map is incomplete.</source>
        <translation>Die Sun-Raster-Farbtabelle ist unvollständig.</translation>
    </message>
    <message>
        <source>The Sun raster file ends too early.</source>
        <translation>Die Sun-Raster-Datei endet zu früh.</translation>
    </message>
    <message>
        <source>Only colour-mapped Targa files with 8-bit indices are read.</source>
        <translation>Von Targa-Dateien mit Farbtabelle werden nur solche mit 8-Bit-Indizes gelesen.</translation>
    </message>
    <message>
        <source>The Targa colour map has entries of an unknown size.</source>
        <translation>Die Targa-Farbtabelle hat Einträge unbekannter Größe.</translation>
    </message>
    <message>
        <source>Grey Targa files must have 8 or 16 bits per pixel.</source>
        <translation>Graustufen-Targa-Dateien müssen 8 oder 16 Bit pro Pixel haben.</translation>
    </message>
    <message>
        <source>True-colour Targa files must have 15, 16, 24 or 32 bits per pixel.</source>
        <translation>Echtfarb-Targa-Dateien müssen 15, 16, 24 oder 32 Bit pro Pixel haben.</translation>
    </message>
    <message>
        <source>Targa image type %1 is not read.</source>
        <translation>Targa-Bildtyp %1 wird nicht gelesen.</translation>
    </message>
    <message>
        <source>The Targa header is incomplete.</source>
        <translation>Der Targa-Kopf ist unvollständig.</translation>
    </message>
    <message>
        <source>The Targa colour map is incomplete.</source>
        <translation>Die Targa-Farbtabelle ist unvollständig.</translation>
    </message>
    <message>
        <source>The Targa file ends too early.</source>
        <translation>Die Targa-Datei endet zu früh.</translation>
    </message>
    <message>
        <source>libwmf could not be started.</source>
        <translation>libwmf konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>Not a readable Windows metafile.</source>
        <translation>Kein lesbares Windows-Metafile.</translation>
    </message>
    <message>
        <source>The Windows metafile cannot be read.</source>
        <translation>Das Windows-Metafile kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The Windows metafile declares no size.</source>
        <translation>Das Windows-Metafile gibt keine Größe an.</translation>
    </message>
    <message>
        <source>libwmf was built without PNG output.</source>
        <translation>libwmf wurde ohne PNG-Ausgabe gebaut.</translation>
    </message>
    <message>
        <source>The Windows metafile cannot be played.</source>
        <translation>Das Windows-Metafile kann nicht abgespielt werden.</translation>
    </message>
</context>
<context>
    <name>PictureImport</name>
    <message>
        <source>Adding images</source>
        <translation>Bilder werden hinzugefügt</translation>
    </message>
    <message>
        <source>The picture on the clipboard cannot be stored for the import in
%1</source>
        <translation>Das Bild in der Zwischenablage kann für den Import nicht abgelegt werden in
%1</translation>
    </message>
    <message>
        <source>The clipboard holds no picture.</source>
        <translation>Die Zwischenablage enthält kein Bild.</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
</context>
<context>
    <name>PictureLoadFailure</name>
    <message>
        <source>missing</source>
        <translation>fehlt</translation>
    </message>
    <message>
        <source>not readable</source>
        <translation>nicht lesbar</translation>
    </message>
    <message>
        <source>too large</source>
        <translation>zu groß</translation>
    </message>
    <message>
        <source>not a picture</source>
        <translation>kein Bild</translation>
    </message>
    <message>
        <source>refused</source>
        <translation>abgelehnt</translation>
    </message>
    <message>
        <source>Incorrect or unknown file format of file: </source>
        <translation>Falsches oder unbekanntes Dateiformat der Datei: </translation>
    </message>
    <message>
        <source>%1 pictures of the clip could not be loaded; it opened without them:</source>
        <translation>%1 Bilder des Clips konnten nicht geladen werden; er wurde ohne sie geöffnet:</translation>
    </message>
</context>
<context>
    <name>PicturePropertiesDlg</name>
    <message>
        <source>Caption</source>
        <translation>Bildunterschrift</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>The clip&apos;s link</source>
        <translation>Der Link des Clips</translation>
    </message>
    <message>
        <source>&amp;Caption:</source>
        <translation>&amp;Bildunterschrift:</translation>
    </message>
    <message>
        <source>&amp;Link:</source>
        <translation>&amp;Link:</translation>
    </message>
    <message>
        <source>Where a click leads in the web page while this picture shows; empty: the clip&apos;s link.</source>
        <translation>Wohin ein Klick auf der Webseite führt, während dieses Bild zu sehen ist; leer: der Link des Clips.</translation>
    </message>
    <message>
        <source>Picture %1 Properties - %2</source>
        <translation>Eigenschaften von Bild %1 - %2</translation>
    </message>
    <message>
        <source>%1 of %2 characters</source>
        <translation>%1 von %2 Zeichen</translation>
    </message>
</context>
<context>
    <name>PictureTextRules</name>
    <message>
        <source>A caption holds at most %1 characters; this one has %2.</source>
        <translation>Eine Bildunterschrift hat höchstens %1 Zeichen; diese hat %2.</translation>
    </message>
</context>
<context>
    <name>SaveError</name>
    <message>
        <source>Error while constructing XML data.
Check for properties of saving document</source>
        <translation>Fehler beim Erstellen der XML-Daten.
Prüfen Sie die Eigenschaften des zu speichernden Dokuments</translation>
    </message>
    <message>
        <source>Saving Error</source>
        <translation>Fehler beim Speichern</translation>
    </message>
</context>
<context>
    <name>ShellOpener</name>
    <message>
        <source>The file was not found (xdg-open exit status 2).</source>
        <translation>Die Datei wurde nicht gefunden (xdg-open Exit-Status 2).</translation>
    </message>
    <message>
        <source>The desktop has no program for this kind of file (xdg-open exit status 3).</source>
        <translation>Der Desktop hat kein Programm für diese Art von Datei (xdg-open Exit-Status 3).</translation>
    </message>
    <message>
        <source>The program for this kind of file failed (xdg-open exit status 4).</source>
        <translation>Das Programm für diese Art von Datei ist gescheitert (xdg-open Exit-Status 4).</translation>
    </message>
    <message>
        <source>The desktop&apos;s opener, xdg-open, cannot be run.</source>
        <translation>Das Öffnungsprogramm des Desktops, xdg-open, kann nicht ausgeführt werden.</translation>
    </message>
    <message>
        <source>The desktop&apos;s opener, xdg-open, is not installed.</source>
        <translation>Das Öffnungsprogramm des Desktops, xdg-open, ist nicht installiert.</translation>
    </message>
    <message>
        <source>xdg-open ended with exit status %1.</source>
        <translation>xdg-open endete mit Exit-Status %1.</translation>
    </message>
    <message>
        <source>The opener could not be started: %1.</source>
        <translation>Das Öffnungsprogramm konnte nicht gestartet werden: %1.</translation>
    </message>
</context>
<context>
    <name>SlideXmlReader</name>
    <message>
        <source>%1 is missing</source>
        <translation>%1 fehlt</translation>
    </message>
    <message>
        <source>%1 is not a 32-bit integer: %2</source>
        <translation>%1 ist keine 32-Bit-Ganzzahl: %2</translation>
    </message>
    <message>
        <source>The text is larger than the %1 bytes a clip file may have</source>
        <translation>Der Text ist größer als die %1 Bytes, die eine Clip-Datei haben darf</translation>
    </message>
</context>
<context>
    <name>StringTable</name>
    <message>
        <source>VELLIX</source>
        <translation>VELLIX</translation>
    </message>
    <message>
        <source>
Tamse
Tamse


Tamsel.Document
Tamse Document</source>
        <translation>
Tamse
Tamse


Tamsel.Document
Tamse-Dokument</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>Play clip
Play clip</source>
        <translation>Clip abspielen
Clip abspielen</translation>
    </message>
    <message>
        <source>Next image (Right arrow, Page Down)
Next image</source>
        <translation>Nächstes Bild (Pfeil rechts, Bild ab)
Nächstes Bild</translation>
    </message>
    <message>
        <source>First image (Home)
First image</source>
        <translation>Erstes Bild (Pos1)
Erstes Bild</translation>
    </message>
    <message>
        <source>Prev image (Left arrow, Page Up)
Prev image</source>
        <translation>Vorheriges Bild (Pfeil links, Bild auf)
Vorheriges Bild</translation>
    </message>
    <message>
        <source>Last image (End)
Last image</source>
        <translation>Letztes Bild (Ende)
Letztes Bild</translation>
    </message>
    <message>
        <source>Add new image to end list
Add image</source>
        <translation>Neues Bild am Ende der Liste anfügen
Bild hinzufügen</translation>
    </message>
    <message>
        <source>Remove image (Delete)
Remove image</source>
        <translation>Bild entfernen (Entf)
Bild entfernen</translation>
    </message>
    <message>
        <source>Insert between images (Insert)
Insert image</source>
        <translation>Zwischen Bilder einfügen (Einfg)
Bild einfügen</translation>
    </message>
    <message>
        <source>Move the current picture one place to the left (Ctrl+Shift+Left)
Move Left</source>
        <translation>Das aktuelle Bild um eine Stelle nach links verschieben (Strg+Umschalt+Links)
Nach links verschieben</translation>
    </message>
    <message>
        <source>Move the current picture one place to the right (Ctrl+Shift+Right)
Move Right</source>
        <translation>Das aktuelle Bild um eine Stelle nach rechts verschieben (Strg+Umschalt+Rechts)
Nach rechts verschieben</translation>
    </message>
    <message>
        <source>Clip settings
Clip settings</source>
        <translation>Clip-Einstellungen
Clip-Einstellungen</translation>
    </message>
    <message>
        <source>Edit the caption and the link of the current picture (Alt+Enter)
Picture Properties</source>
        <translation>Bildunterschrift und Link des aktuellen Bildes bearbeiten (Alt+Eingabe)
Bildeigenschaften</translation>
    </message>
    <message>
        <source>Sort the pictures by the date they were taken; pictures without one go last
Sort by Date Taken</source>
        <translation>Die Bilder nach ihrem Aufnahmedatum sortieren; Bilder ohne eines kommen ans Ende
Nach Aufnahmedatum sortieren</translation>
    </message>
    <message>
        <source>Sort the pictures by name, numbers by their value
Sort by Name</source>
        <translation>Die Bilder nach Namen sortieren, Zahlen nach ihrem Wert
Nach Name sortieren</translation>
    </message>
    <message>
        <source>Sort the pictures by the date of their files
Sort by File Date</source>
        <translation>Die Bilder nach dem Datum ihrer Dateien sortieren
Nach Dateidatum sortieren</translation>
    </message>
    <message>
        <source>Show every picture of the clip at a glance, to put them in order (Ctrl+L)
Light Table</source>
        <translation>Alle Bilder des Clips auf einen Blick zeigen, um sie zu ordnen (Strg+L)
Leuchttisch</translation>
    </message>
    <message>
        <source>Display help on Vellix</source>
        <translation>Hilfe zu Vellix anzeigen</translation>
    </message>
    <message>
        <source>Create a new document
New</source>
        <translation>Ein neues Dokument erstellen
Neu</translation>
    </message>
    <message>
        <source>Open an existing document
Open</source>
        <translation>Ein vorhandenes Dokument öffnen
Öffnen</translation>
    </message>
    <message>
        <source>Close the active document
Close</source>
        <translation>Das aktive Dokument schließen
Schließen</translation>
    </message>
    <message>
        <source>Save the active document
Save</source>
        <translation>Das aktive Dokument speichern
Speichern</translation>
    </message>
    <message>
        <source>Change the printer and printing options
Print Setup</source>
        <translation>Drucker und Druckoptionen ändern
Druckereinrichtung</translation>
    </message>
    <message>
        <source>Print the active document
Print</source>
        <translation>Das aktive Dokument drucken
Drucken</translation>
    </message>
    <message>
        <source>Copy the current picture and put it on the Clipboard (Ctrl+C)
Copy</source>
        <translation>Das aktuelle Bild kopieren und in die Zwischenablage legen (Strg+C)
Kopieren</translation>
    </message>
    <message>
        <source>Cut the current picture and put it on the Clipboard (Ctrl+X)
Cut</source>
        <translation>Das aktuelle Bild ausschneiden und in die Zwischenablage legen (Strg+X)
Ausschneiden</translation>
    </message>
    <message>
        <source>Insert the picture on the Clipboard before the current one (Ctrl+V)
Paste</source>
        <translation>Das Bild aus der Zwischenablage vor dem aktuellen einfügen (Strg+V)
Einfügen</translation>
    </message>
    <message>
        <source>Undo the last action (Ctrl+Z)
Undo</source>
        <translation>Die letzte Aktion rückgängig machen (Strg+Z)
Rückgängig</translation>
    </message>
    <message>
        <source>Redo the previously undone action (Ctrl+Y)
Redo</source>
        <translation>Die zuletzt rückgängig gemachte Aktion wiederholen (Strg+Y)
Wiederholen</translation>
    </message>
    <message>
        <source>Open another window for the active document
New Window</source>
        <translation>Ein weiteres Fenster für das aktive Dokument öffnen
Neues Fenster</translation>
    </message>
    <message>
        <source>Arrange icons at the bottom of the window
Arrange Icons</source>
        <translation>Symbole am unteren Fensterrand anordnen
Symbole anordnen</translation>
    </message>
    <message>
        <source>Arrange windows so they overlap
Cascade Windows</source>
        <translation>Fenster überlappend anordnen
Überlappend</translation>
    </message>
    <message>
        <source>Arrange windows as non-overlapping tiles
Tile Windows</source>
        <translation>Fenster nebeneinander anordnen, ohne Überlappung
Nebeneinander</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright
About</source>
        <translation>Programminformationen, Versionsnummer und Copyright anzeigen
Info</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents
Exit</source>
        <translation>Das Programm beenden; fragt, ob Dokumente gespeichert werden sollen
Beenden</translation>
    </message>
    <message>
        <source>Switch to the next window pane
Next Pane</source>
        <translation>Zum nächsten Fensterausschnitt wechseln
Nächster Ausschnitt</translation>
    </message>
    <message>
        <source>Switch back to the previous window pane
Previous Pane</source>
        <translation>Zum vorherigen Fensterausschnitt zurückwechseln
Vorheriger Ausschnitt</translation>
    </message>
    <message>
        <source>Show or hide the toolbar
Toggle ToolBar</source>
        <translation>Werkzeugleiste ein- oder ausblenden
Werkzeugleiste ein/aus</translation>
    </message>
    <message>
        <source>Show or hide the status bar
Toggle StatusBar</source>
        <translation>Statusleiste ein- oder ausblenden
Statusleiste ein/aus</translation>
    </message>
    <message>
        <source>CAP</source>
        <translation>UF</translation>
    </message>
    <message>
        <source>NUM</source>
        <translation>NUM</translation>
    </message>
    <message>
        <source>SCRL</source>
        <translation>RF</translation>
    </message>
    <message>
        <source>Activate this window</source>
        <translation>Dieses Fenster aktivieren</translation>
    </message>
    <message>
        <source>Open this document</source>
        <translation>Dieses Dokument öffnen</translation>
    </message>
</context>
<context>
    <name>TamselApp</name>
    <message>
        <source>The clip %1 is being edited by another process (%2).
Saving it here may undo that process&apos;s changes.</source>
        <translation>Der Clip %1 wird gerade von einem anderen Prozess (%2) bearbeitet.
Wenn Sie ihn hier speichern, können dessen Änderungen verloren gehen.</translation>
    </message>
    <message>
        <source>XML Files (*.xml)</source>
        <translation>XML-Dateien (*.xml)</translation>
    </message>
    <message>
        <source>No program could be started to show the manual:
</source>
        <translation>Es konnte kein Programm gestartet werden, um das Handbuch anzuzeigen:
</translation>
    </message>
</context>
<context>
    <name>TamselDoc</name>
    <message>
        <source>Untitled%1</source>
        <translation>Unbenannt%1</translation>
    </message>
    <message>
        <source>Empty clip.</source>
        <translation>Leerer Clip.</translation>
    </message>
    <message>
        <source>Current image in clip - %1 from %2.</source>
        <translation>Aktuelles Bild im Clip - %1 von %2.</translation>
    </message>
    <message>
        <source>Clip settings</source>
        <translation>Clip-Einstellungen</translation>
    </message>
    <message>
        <source> (copy).xml</source>
        <translation> (Kopie).xml</translation>
    </message>
    <message>
        <source> (copy %1).xml</source>
        <translation> (Kopie %1).xml</translation>
    </message>
    <message>
        <source>Loading Error</source>
        <translation>Fehler beim Laden</translation>
    </message>
    <message>
        <source>Error while loading XML data.
%1
%2</source>
        <translation>Fehler beim Laden der XML-Daten.
%1
%2</translation>
    </message>
    <message>
        <source>A copy of the clip needs a name of its own, not %1.</source>
        <translation>Eine Kopie des Clips braucht einen eigenen Namen, nicht %1.</translation>
    </message>
    <message>
        <source>Error while loading XML data.</source>
        <translation>Fehler beim Laden der XML-Daten.</translation>
    </message>
    <message>
        <source>The copy of the picture
%1
cannot be read back:
%2</source>
        <translation>Die Kopie des Bildes
%1
kann nicht zurückgelesen werden:
%2</translation>
    </message>
    <message>
        <source>The file is damaged or is no XML text. </source>
        <translation>Die Datei ist beschädigt oder kein XML-Text. </translation>
    </message>
    <message>
        <source>The file is no slide XML. </source>
        <translation>Die Datei ist kein Slide-XML. </translation>
    </message>
    <message>
        <source>Adding image</source>
        <translation>Bild hinzufügen</translation>
    </message>
    <message>
        <source>The name leads outside the clip&apos;s folder.</source>
        <translation>Der Name führt aus dem Ordner des Clips hinaus.</translation>
    </message>
    <message>
        <source>The clip has no picture %1.</source>
        <translation>Der Clip hat kein Bild %1.</translation>
    </message>
    <message>
        <source>The caption cannot be saved in the clip file. </source>
        <translation>Die Bildunterschrift kann nicht in der Clip-Datei gespeichert werden. </translation>
    </message>
    <message>
        <source>The link cannot be saved in the clip file. </source>
        <translation>Der Link kann nicht in der Clip-Datei gespeichert werden. </translation>
    </message>
    <message>
        <source>Play clip</source>
        <translation>Clip abspielen</translation>
    </message>
    <message>
        <source>This build carries no web player.</source>
        <translation>Diese Programmversion enthält keinen Web-Player.</translation>
    </message>
    <message>
        <source>No web browser could be started to show the clip:
</source>
        <translation>Es konnte kein Webbrowser gestartet werden, um den Clip zu zeigen:
</translation>
    </message>
    <message>
        <source>
… and %1 more.</source>
        <translation>
… und %1 weitere.</translation>
    </message>
    <message>
        <source>Saving</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>The clip was saved, but the web copies of these pictures could not be made; its web page shows them at full size:</source>
        <translation>Der Clip wurde gespeichert, aber die Webkopien dieser Bilder konnten nicht erstellt werden; seine Webseite zeigt sie in voller Größe:</translation>
    </message>
    <message>
        <source>The clip was saved, but these web copies that it no longer uses could not be removed:</source>
        <translation>Der Clip wurde gespeichert, aber diese Webkopien, die er nicht mehr verwendet, konnten nicht entfernt werden:</translation>
    </message>
    <message>
        <source>It is no folder; move it away so that the web copies can go there.</source>
        <translation>Das ist kein Ordner; verschieben Sie ihn, damit die Webkopien dort Platz finden.</translation>
    </message>
</context>
<context>
    <name>TamselView</name>
    <message>
        <source>Could not start print job.</source>
        <translation>Der Druckauftrag konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>Picture Properties</source>
        <translation>Bildeigenschaften</translation>
    </message>
</context>
<context>
    <name>ThumbnailCache</name>
    <message>
        <source>The picture&apos;s copy %1 is missing.</source>
        <translation>Die Kopie %1 des Bildes fehlt.</translation>
    </message>
    <message>
        <source>The picture&apos;s copy %1 cannot be read: %2</source>
        <translation>Die Kopie %1 des Bildes kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>it is too large</source>
        <translation>sie ist zu groß</translation>
    </message>
    <message>
        <source>it is no regular file</source>
        <translation>sie ist keine normale Datei</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>sie ist leer</translation>
    </message>
</context>
<context>
    <name>WorkProgress</name>
    <message>
        <source>%1 of %2
%3</source>
        <translation>%1 von %2
%3</translation>
    </message>
</context>
<context>
    <name>XmlCharacters</name>
    <message>
        <source>an unpaired surrogate</source>
        <translation>ein einzelnes Surrogat</translation>
    </message>
    <message>
        <source>the control character</source>
        <translation>das Steuerzeichen</translation>
    </message>
    <message>
        <source>the non-character</source>
        <translation>das Nichtzeichen</translation>
    </message>
    <message>
        <source>It holds %1 U+%2 at position %3, which a clip file (XML) cannot store.</source>
        <translation>Er enthält %1 U+%2 an Position %3, das eine Clip-Datei (XML) nicht speichern kann.</translation>
    </message>
</context>
<context>
    <name>XmlEngine</name>
    <message>
        <source>A clip file has no document type declaration (DOCTYPE).</source>
        <translation>Eine Clip-Datei hat keine Dokumenttyp-Deklaration (DOCTYPE).</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>cannot create element %1</source>
        <translation>Element %1 kann nicht erzeugt werden</translation>
    </message>
    <message>
        <source>cannot set attribute %1</source>
        <translation>Attribut %1 kann nicht gesetzt werden</translation>
    </message>
    <message>
        <source>cannot declare namespace %1</source>
        <translation>Namensraum %1 kann nicht deklariert werden</translation>
    </message>
    <message>
        <source>cannot set text</source>
        <translation>Text kann nicht gesetzt werden</translation>
    </message>
    <message>
        <source>cannot create a document</source>
        <translation>ein Dokument kann nicht erzeugt werden</translation>
    </message>
    <message>
        <source>cannot create a parser</source>
        <translation>ein Parser kann nicht erzeugt werden</translation>
    </message>
    <message>
        <source>the text is not well-formed XML</source>
        <translation>der Text ist kein wohlgeformtes XML</translation>
    </message>
    <message>
        <source>cannot create a validation context</source>
        <translation>ein Prüfkontext kann nicht erzeugt werden</translation>
    </message>
    <message>
        <source>the document breaks the schema</source>
        <translation>das Dokument verletzt das Schema</translation>
    </message>
    <message>
        <source>cannot create a buffer</source>
        <translation>ein Puffer kann nicht erzeugt werden</translation>
    </message>
    <message>
        <source>cannot save as %1</source>
        <translation>kann nicht als %1 gespeichert werden</translation>
    </message>
    <message>
        <source>cannot serialise the document</source>
        <translation>das Dokument kann nicht serialisiert werden</translation>
    </message>
    <message>
        <source>cannot create an XPath context</source>
        <translation>ein XPath-Kontext kann nicht erzeugt werden</translation>
    </message>
    <message>
        <source>cannot select %1</source>
        <translation>%1 kann nicht ausgewählt werden</translation>
    </message>
    <message>
        <source>cannot create a schema parser</source>
        <translation>ein Schema-Parser kann nicht erzeugt werden</translation>
    </message>
    <message>
        <source>the schema cannot be compiled</source>
        <translation>das Schema kann nicht übersetzt werden</translation>
    </message>
</context>
<context>
    <name>XmlUri</name>
    <message>
        <source>a % must begin an escape of two hexadecimal digits (write %25 for a percent sign)</source>
        <translation>ein % muss eine Maskierung aus zwei Hexadezimalziffern einleiten (schreiben Sie %25 für ein Prozentzeichen)</translation>
    </message>
    <message>
        <source>a link holds at most one # (write %23 for the others)</source>
        <translation>ein Link enthält höchstens ein # (schreiben Sie %23 für die anderen)</translation>
    </message>
    <message>
        <source>it holds a character a link cannot carry as it stands, such as [ ] or a blank in the wrong place</source>
        <translation>er enthält ein Zeichen, das ein Link so nicht tragen kann, etwa [ ] oder ein Leerzeichen an falscher Stelle</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid link: %2.</source>
        <translation>„%1“ ist kein gültiger Link: %2.</translation>
    </message>
</context>
</TS>
