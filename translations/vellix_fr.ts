<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AboutDlg</name>
    <message>
        <source>About VELLIX</source>
        <translation>À propos de VELLIX</translation>
    </message>
    <message>
        <source>VELLIX Version 2.9</source>
        <translation>VELLIX version 2.9</translation>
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
        <translation>Enregistrer les modifications de %1 ?</translation>
    </message>
    <message>
        <source>Save a Copy of the Clip</source>
        <translation>Enregistrer une copie du clip</translation>
    </message>
    <message>
        <source>XML Files (*.xml)</source>
        <translation>Fichiers XML (*.xml)</translation>
    </message>
    <message>
        <source>The clip file %1 was changed by another program since it was opened or saved here.</source>
        <translation>Le fichier de clip %1 a été modifié par un autre programme depuis qu’il a été ouvert ou enregistré ici.</translation>
    </message>
    <message>
        <source>Reload takes the file as it is now; the changes made here are lost.
Save as a copy… keeps both: the clip as it is here goes to a new clip file.
Overwrite replaces the other program&apos;s changes with the clip as it is here.</source>
        <translation>Recharger reprend le fichier tel qu’il est maintenant ; les modifications faites ici sont perdues.
Enregistrer une copie… garde les deux : le clip tel qu’il est ici va dans un nouveau fichier de clip.
Écraser remplace les modifications de l’autre programme par le clip tel qu’il est ici.</translation>
    </message>
    <message>
        <source>Reload shows the file as it is now.
Save as a copy… saves the clip as it is here under a new name.
Overwrite replaces the other program&apos;s changes with the clip as it is here.</source>
        <translation>Recharger affiche le fichier tel qu’il est maintenant.
Enregistrer une copie… enregistre le clip tel qu’il est ici sous un nouveau nom.
Écraser remplace les modifications de l’autre programme par le clip tel qu’il est ici.</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>&amp;Recharger</translation>
    </message>
    <message>
        <source>Save as a &amp;copy…</source>
        <translation>Enregistrer une &amp;copie…</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>É&amp;craser</translation>
    </message>
    <message>
        <source>Opening clip</source>
        <translation>Ouverture du clip</translation>
    </message>
</context>
<context>
    <name>Cli</name>
    <message>
        <source>%1 needs an unsigned integer, not &quot;%2&quot;</source>
        <translation>%1 attend un entier non signé, pas « %2 »</translation>
    </message>
    <message>
        <source>INDEX must be an integer, not &quot;%1&quot;</source>
        <translation>INDEX doit être un entier, pas « %1 »</translation>
    </message>
    <message>
        <source>0 to %1</source>
        <translation>0 à %1</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 attend une valeur</translation>
    </message>
    <message>
        <source>--link cannot be saved in a clip file: %1</source>
        <translation>--link ne peut pas être enregistré dans un fichier de clip : %1</translation>
    </message>
    <message>
        <source>--effect takes an effect number from %1</source>
        <translation>--effect prend un numéro d’effet de %1</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>option inconnue %1</translation>
    </message>
    <message>
        <source>CLIP.xml is missing</source>
        <translation>CLIP.xml manque</translation>
    </message>
    <message>
        <source>vellix-cli: %1 was not changed: saving it now would drop the pictures that could not be loaded (%2). Restore their copies in %3, or open the clip in VELLIX to remove them.
</source>
        <translation>vellix-cli : %1 n’a pas été modifié : l’enregistrer maintenant perdrait les images qui n’ont pas pu être chargées (%2). Restaurez leurs copies dans %3, ou ouvrez le clip dans VELLIX pour les retirer.
</translation>
    </message>
    <message>
        <source>see above</source>
        <translation>voir plus haut</translation>
    </message>
    <message>
        <source>vellix-cli: cannot create the folder %1
</source>
        <translation>vellix-cli : impossible de créer le dossier %1
</translation>
    </message>
    <message>
        <source>vellix-cli: %1 exists already; new makes no clip over it
</source>
        <translation>vellix-cli : %1 existe déjà ; new ne crée pas de clip par-dessus
</translation>
    </message>
    <message>
        <source>insert needs INDEX and at least one FILE</source>
        <translation>insert attend INDEX et au moins un FICHIER</translation>
    </message>
    <message>
        <source>add needs at least one FILE</source>
        <translation>add attend au moins un FICHIER</translation>
    </message>
    <message>
        <source>INDEX %1 is outside the clip&apos;s %2 pictures
</source>
        <translation>INDEX %1 est en dehors des %2 images du clip
</translation>
    </message>
    <message>
        <source>vellix-cli: stopped by Ctrl-C; the clip keeps the pictures added before it
</source>
        <translation>vellix-cli : arrêté par Ctrl-C ; le clip garde les images ajoutées avant
</translation>
    </message>
    <message>
        <source>remove needs CLIP.xml and INDEX</source>
        <translation>remove attend CLIP.xml et INDEX</translation>
    </message>
    <message>
        <source>N counts the pictures from 1, not &quot;%1&quot;</source>
        <translation>N compte les images à partir de 1, pas « %1 »</translation>
    </message>
    <message>
        <source>caption needs CLIP.xml, N and an optional TEXT</source>
        <translation>caption attend CLIP.xml, N et un TEXTE facultatif</translation>
    </message>
    <message>
        <source>link needs CLIP.xml, N and an optional URL</source>
        <translation>link attend CLIP.xml, N et une URL facultative</translation>
    </message>
    <message>
        <source>vellix-cli: N %1 is outside the clip&apos;s %2 pictures
</source>
        <translation>vellix-cli : N %1 est en dehors des %2 images du clip
</translation>
    </message>
    <message>
        <source>sort needs CLIP.xml and one of date, name, mtime</source>
        <translation>sort attend CLIP.xml et l’un de date, name, mtime</translation>
    </message>
    <message>
        <source>show takes CLIP.xml and an optional --json</source>
        <translation>show prend CLIP.xml et un --json facultatif</translation>
    </message>
    <message>
        <source>html takes CLIP.xml and an optional --web or --embed</source>
        <translation>html prend CLIP.xml et un --web ou --embed facultatif</translation>
    </message>
    <message>
        <source>clean takes CLIP.xml and an optional --dry-run</source>
        <translation>clean prend CLIP.xml et un --dry-run facultatif</translation>
    </message>
    <message>
        <source>vellix-cli: nothing was removed: %1
</source>
        <translation>vellix-cli : rien n’a été supprimé : %1
</translation>
    </message>
    <message>
        <source>would remove %1
</source>
        <translation>supprimerait %1
</translation>
    </message>
    <message>
        <source>removed %1
</source>
        <translation>%1 supprimé
</translation>
    </message>
    <message>
        <source>vellix-cli: cannot remove %1
</source>
        <translation>vellix-cli : impossible de supprimer %1
</translation>
    </message>
    <message>
        <source>vellix-cli: unknown command &quot;%1&quot;

</source>
        <translation>vellix-cli : commande inconnue « %1 »

</translation>
    </message>
    <message>
        <source>vellix-cli %1: %2
Try vellix-cli --help.
</source>
        <translation>vellix-cli %1 : %2
Essayez vellix-cli --help.
</translation>
    </message>
    <message>
        <source>vellix-cli: the name &quot;%1&quot; is not valid UTF-8 text, which VELLIX cannot use; rename the file and try again
</source>
        <translation>vellix-cli : le nom « %1 » n’est pas un texte UTF-8 valide, que VELLIX ne peut pas utiliser ; renommez le fichier et réessayez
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
        <translation>Usage : vellix-cli COMMANDE CLIP.xml [ARGUMENTS]
Modifie et publie des clips VELLIX ; chaque commande qui modifie un clip l’enregistre,
ce qui écrit le fichier de clip, sa page de lecture CLIP.xml.html, sa page web
CLIP.xml.web.html (lue par tous les navigateurs) avec les images à sa taille dans
CLIP.xml.web/, et xml.swf.
Un clip n’est modifié que par une commande à la fois : tant que d’autres processus le
modifient, une commande attend son tour (jusqu’à une minute), puis échoue. Un clip dont
les images n’ont pas toutes pu être chargées (une copie manquante ou illisible) n’est jamais enregistré.
Les copies d’images qu’aucun fichier de clip du dossier ne nomme plus sont supprimées
à chaque modification ; seules les copies faites par VELLIX (listées dans .vellix-copies) le sont.

Commandes :
  new CLIP.xml [OPTIONS]        créer un clip (les dossiers manquants sont créés) et
                                l’enregistrer ; &quot;.xml&quot; est ajouté à un nom qui ne l’a pas
  set CLIP.xml [OPTIONS]        modifier les paramètres d’un clip
  add CLIP.xml FICHIER...       ajouter des images à la fin
  insert CLIP.xml INDEX FICHIER... insérer des images avant l’image à INDEX (à partir de 0)
  remove CLIP.xml INDEX         supprimer l’image à INDEX (et sa copie JPEG, sauf
                                si un autre clip du dossier la nomme)
  add CLIP.xml --no-captions FICHIER...
                                ajouter des images sans lire leurs légendes ni
                                leurs dates dans leurs métadonnées
  caption CLIP.xml N [TEXTE]    définir la légende de l’image N (à partir de 1, comme show
                                les numérote) ; sans TEXTE, l’effacer
  link CLIP.xml N [URL]         définir où mène un clic pendant que l’image N s’affiche
                                dans la page web ; sans URL, le lien du clip
  sort CLIP.xml date|name|mtime trier les images par date de prise de vue, par nom ou par
                                date de fichier ; les images sans date gardent leur ordre
                                à la fin
  show CLIP.xml [--json]        afficher les paramètres et les images, numérotées à partir de 1,
                                avec leurs légendes et leurs liens
  html CLIP.xml [--web|--embed] afficher la page de lecture ; --web : la page web ;
                                --embed : le code qui montre la page web dans une autre page
  clean CLIP.xml [--dry-run]    supprimer les copies du dossier du clip qu’aucun fichier
                                de clip ne nomme (--dry-run : seulement les lister)

Options de new et set :
  --width N    --height N       taille du diaporama en pixels
  --pause N                     secondes pendant lesquelles chaque image reste
  --speed N                     secondes que dure une transition
  --effect N                    effet de transition, %1 (%2 est %3)
  --link URL                    où mène un clic sur le diaporama

Code de sortie : 0 en cas de succès, 1 si quelque chose a échoué, 2 pour une erreur d’usage.
</translation>
    </message>
</context>
<context>
    <name>ClipLock</name>
    <message>
        <source>another process</source>
        <translation>un autre processus</translation>
    </message>
    <message>
        <source>process %1</source>
        <translation>processus %1</translation>
    </message>
    <message>
        <source>, on %1</source>
        <translation>, sur %1</translation>
    </message>
    <message>
        <source>Waiting for %1 to finish with the clip %2…</source>
        <translation>En attente que %1 ait fini avec le clip %2…</translation>
    </message>
    <message>
        <source>The clip %1 cannot be locked for editing: its lock file %2 names no process (it is damaged). When no VELLIX and no vellix-cli is working on the clip, remove the lock file (rm &quot;%2&quot;) and try again.</source>
        <translation>Le clip %1 ne peut pas être verrouillé pour modification : son fichier de verrou %2 ne nomme aucun processus (il est endommagé). Si aucun VELLIX ni aucun vellix-cli ne travaille sur le clip, supprimez le fichier de verrou (rm &quot;%2&quot;) et réessayez.</translation>
    </message>
    <message>
        <source>The clip %1 is being edited by another process (%2); try again when it has finished.</source>
        <translation>Le clip %1 est en cours de modification par un autre processus (%2) ; réessayez quand il aura fini.</translation>
    </message>
    <message>
        <source>the reason is not known</source>
        <translation>la raison est inconnue</translation>
    </message>
    <message>
        <source>Cannot lock the clip %1 for editing: %2 cannot be created: %3.</source>
        <translation>Impossible de verrouiller le clip %1 pour modification : %2 ne peut pas être créé : %3.</translation>
    </message>
</context>
<context>
    <name>ClipPackage</name>
    <message>
        <source>The link %1 cannot be saved in the clip file. %2 Change it under Clip settings.</source>
        <translation>Le lien %1 ne peut pas être enregistré dans le fichier de clip. %2 Modifiez-le dans les paramètres du clip.</translation>
    </message>
    <message>
        <source>The link %1 of picture %2 (%3) cannot be saved in the clip file. %4 Change it under Picture Properties.</source>
        <translation>Le lien %1 de l’image %2 (%3) ne peut pas être enregistré dans le fichier de clip. %4 Modifiez-le dans les propriétés de l’image.</translation>
    </message>
    <message>
        <source>this build carries no web player</source>
        <translation>cette version du programme ne contient pas de lecteur web</translation>
    </message>
    <message>
        <source>this build carries no player movie</source>
        <translation>cette version du programme ne contient pas d’animation de lecture</translation>
    </message>
</context>
<context>
    <name>ClipSettingsDlg</name>
    <message>
        <source>Clip settings</source>
        <translation>Paramètres du clip</translation>
    </message>
    <message>
        <source>Global settings</source>
        <translation>Paramètres généraux</translation>
    </message>
    <message>
        <source>Active settings:</source>
        <translation>Lecture :</translation>
    </message>
    <message>
        <source>Image dimentions:</source>
        <translation>Taille des images :</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Larg. :</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Haut. :</translation>
    </message>
    <message>
        <source>Clip name:</source>
        <translation>Nom du clip :</translation>
    </message>
    <message>
        <source>Delay:</source>
        <translation>Pause :</translation>
    </message>
    <message>
        <source>Http Link:</source>
        <translation>Lien HTTP :</translation>
    </message>
    <message>
        <source>Select Effect:</source>
        <translation>Choisir l’effet :</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Vitesse :</translation>
    </message>
    <message>
        <source>Work directory:</source>
        <translation>Dossier :</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Hauteur</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>Select work directory</source>
        <translation>Choisir le dossier de travail</translation>
    </message>
</context>
<context>
    <name>ClipSettingsRules</name>
    <message>
        <source>%1 must be a whole number from %2 to %3.</source>
        <translation>%1 doit être un nombre entier de %2 à %3.</translation>
    </message>
    <message>
        <source>No effect has the number %1: the effects are numbered 0 to %2.</source>
        <translation>Aucun effet ne porte le numéro %1 : les effets sont numérotés de 0 à %2.</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Hauteur</translation>
    </message>
    <message>
        <source>The link cannot be saved in the clip file. </source>
        <translation>Le lien ne peut pas être enregistré dans le fichier de clip. </translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Designs picture slide shows for the web.</source>
        <translation>Conçoit des diaporamas d’images pour le web.</translation>
    </message>
    <message>
        <source>Displays this help.</source>
        <translation>Affiche cette aide.</translation>
    </message>
    <message>
        <source>The clip file to open; without it a new clip is made.</source>
        <translation>Le fichier de clip à ouvrir ; sans lui, un nouveau clip est créé.</translation>
    </message>
    <message>
        <source>[clip.xml]</source>
        <translation>[clip.xml]</translation>
    </message>
    <message>
        <source>Only one clip file can be named, not %1.</source>
        <translation>Un seul fichier de clip peut être indiqué, pas %1.</translation>
    </message>
</context>
<context>
    <name>ConsoleUi</name>
    <message>
        <source>adding %1 of %2: %3</source>
        <translation>ajout de %1 sur %2 : %3</translation>
    </message>
    <message>
        <source>reading %1 of %2: %3</source>
        <translation>lecture de %1 sur %2 : %3</translation>
    </message>
</context>
<context>
    <name>CopyManifest</name>
    <message>
        <source>The file system took only part of the data.</source>
        <translation>Le système de fichiers n’a pris qu’une partie des données.</translation>
    </message>
    <message>
        <source>%1 cannot be read as XML: %2</source>
        <translation>%1 ne peut pas être lu comme XML : %2</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Impossible de lire %1 : %2</translation>
    </message>
</context>
<context>
    <name>DataExchange</name>
    <message>
        <source>This text cannot be saved in the clip file.
</source>
        <translation>Ce texte ne peut pas être enregistré dans le fichier de clip.
</translation>
    </message>
</context>
<context>
    <name>DocTemplate</name>
    <message>
        <source>Untitled</source>
        <translation>Sans titre</translation>
    </message>
</context>
<context>
    <name>DroppedFiles</name>
    <message>
        <source>the picture %1</source>
        <translation>l’image %1</translation>
    </message>
    <message>
        <source>%1 pictures</source>
        <translation>%1 images</translation>
    </message>
    <message>
        <source>make a new clip of %1</source>
        <translation>faire un nouveau clip de %1</translation>
    </message>
    <message>
        <source>add %1 to the clip</source>
        <translation>ajouter %1 au clip</translation>
    </message>
    <message>
        <source>open the clip %1</source>
        <translation>ouvrir le clip %1</translation>
    </message>
    <message>
        <source>open %1 clips</source>
        <translation>ouvrir %1 clips</translation>
    </message>
    <message>
        <source>Drop to %1.</source>
        <translation>Déposer pour %1.</translation>
    </message>
    <message>
        <source> and </source>
        <translation> et </translation>
    </message>
</context>
<context>
    <name>Effect</name>
    <message>
        <source>left slide</source>
        <translation>glissement depuis la gauche</translation>
    </message>
    <message>
        <source>right slide</source>
        <translation>glissement depuis la droite</translation>
    </message>
    <message>
        <source>top slide</source>
        <translation>glissement depuis le haut</translation>
    </message>
    <message>
        <source>bottom slide</source>
        <translation>glissement depuis le bas</translation>
    </message>
    <message>
        <source>wipe left</source>
        <translation>balayage vers la gauche</translation>
    </message>
    <message>
        <source>wipe right</source>
        <translation>balayage vers la droite</translation>
    </message>
    <message>
        <source>wipe top</source>
        <translation>balayage vers le haut</translation>
    </message>
    <message>
        <source>wipe bottom</source>
        <translation>balayage vers le bas</translation>
    </message>
    <message>
        <source>horizontal</source>
        <translation>horizontal</translation>
    </message>
    <message>
        <source>vertical</source>
        <translation>vertical</translation>
    </message>
    <message>
        <source>simple</source>
        <translation>simple</translation>
    </message>
    <message>
        <source>fade</source>
        <translation>fondu</translation>
    </message>
    <message>
        <source>rotation</source>
        <translation>rotation</translation>
    </message>
    <message>
        <source>zoom in</source>
        <translation>zoom avant</translation>
    </message>
    <message>
        <source>zoom out</source>
        <translation>zoom arrière</translation>
    </message>
    <message>
        <source>wipe left next</source>
        <translation>balayage vers la gauche, image suivante</translation>
    </message>
    <message>
        <source>wipe right next</source>
        <translation>balayage vers la droite, image suivante</translation>
    </message>
    <message>
        <source>wipe top next</source>
        <translation>balayage vers le haut, image suivante</translation>
    </message>
    <message>
        <source>wipe bottom next</source>
        <translation>balayage vers le bas, image suivante</translation>
    </message>
    <message>
        <source>left slide + alpha</source>
        <translation>glissement depuis la gauche + transparence</translation>
    </message>
    <message>
        <source>right slide + alpha</source>
        <translation>glissement depuis la droite + transparence</translation>
    </message>
    <message>
        <source>top slide + alpha</source>
        <translation>glissement depuis le haut + transparence</translation>
    </message>
    <message>
        <source>bottom slide + alpha</source>
        <translation>glissement depuis le bas + transparence</translation>
    </message>
    <message>
        <source>double-side wipe bottom right conner</source>
        <translation>balayage double, coin inférieur droit</translation>
    </message>
    <message>
        <source>double-side wipe bottom left conner</source>
        <translation>balayage double, coin inférieur gauche</translation>
    </message>
    <message>
        <source>double-side wipe top right conner</source>
        <translation>balayage double, coin supérieur droit</translation>
    </message>
    <message>
        <source>double-side wipe top left conner</source>
        <translation>balayage double, coin supérieur gauche</translation>
    </message>
    <message>
        <source>double-side wipe center</source>
        <translation>balayage double, centre</translation>
    </message>
</context>
<context>
    <name>ErrorBox</name>
    <message>
        <source>
... and %1 more lines under Show Details.</source>
        <translation>
... et %1 lignes de plus sous Afficher les détails.</translation>
    </message>
</context>
<context>
    <name>FileIo</name>
    <message>
        <source>a folder</source>
        <translation>un dossier</translation>
    </message>
    <message>
        <source>a pipe (FIFO)</source>
        <translation>un tube (FIFO)</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>un périphérique</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>une socket</translation>
    </message>
    <message>
        <source>no regular file</source>
        <translation>pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>The file system took only part of the data.</source>
        <translation>Le système de fichiers n’a pris qu’une partie des données.</translation>
    </message>
    <message>
        <source>Cannot read the file %1:
%2</source>
        <translation>Impossible de lire le fichier %1 :
%2</translation>
    </message>
    <message>
        <source>Cannot write the file %1:
%2</source>
        <translation>Impossible d’écrire le fichier %1 :
%2</translation>
    </message>
    <message>
        <source>It is %1, not a regular file.</source>
        <translation>C’est %1, pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>It is larger than %1 bytes.</source>
        <translation>Il dépasse %1 octets.</translation>
    </message>
    <message>
        <source>The file name %1 is %2 bytes long; the file system takes at most %3.</source>
        <translation>Le nom de fichier %1 fait %2 octets ; le système de fichiers en accepte au plus %3.</translation>
    </message>
    <message>
        <source>The path %1 is %2 bytes long; the system takes at most %3.</source>
        <translation>Le chemin %1 fait %2 octets ; le système en accepte au plus %3.</translation>
    </message>
</context>
<context>
    <name>FrameTitles</name>
    <message>
        <source>Untitled</source>
        <translation>Sans titre</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>Add Picture</source>
        <translation>Ajouter l’image</translation>
    </message>
    <message>
        <source>Insert Picture</source>
        <translation>Insérer l’image</translation>
    </message>
    <message>
        <source>Remove Picture</source>
        <translation>Supprimer l’image</translation>
    </message>
    <message>
        <source>Change Clip Settings</source>
        <translation>Modifier les paramètres du clip</translation>
    </message>
    <message>
        <source>Move Picture</source>
        <translation>Déplacer l’image</translation>
    </message>
    <message>
        <source>Change Picture Properties</source>
        <translation>Modifier les propriétés de l’image</translation>
    </message>
    <message>
        <source>Change Caption</source>
        <translation>Modifier la légende</translation>
    </message>
    <message>
        <source>Change Link</source>
        <translation>Modifier le lien</translation>
    </message>
    <message>
        <source>Sort Pictures by Date Taken</source>
        <translation>Trier les images par date de prise de vue</translation>
    </message>
    <message>
        <source>Sort Pictures by Name</source>
        <translation>Trier les images par nom</translation>
    </message>
    <message>
        <source>Sort Pictures by File Date</source>
        <translation>Trier les images par date de fichier</translation>
    </message>
    <message>
        <source>Move %1 Pictures</source>
        <translation>Déplacer %1 images</translation>
    </message>
    <message>
        <source>%1 Picture</source>
        <translation>%1 l’image</translation>
    </message>
    <message>
        <source>%1 %2 Pictures</source>
        <translation>%1 %2 images</translation>
    </message>
    <message>
        <source>Cut Picture</source>
        <translation>Couper l’image</translation>
    </message>
</context>
<context>
    <name>HistoryVerb</name>
    <message>
        <source>Drop</source>
        <translation>Déposer</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Insérer</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Déplacer</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>vers la gauche</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>vers la droite</translation>
    </message>
</context>
<context>
    <name>HtmlCodeDlg</name>
    <message>
        <source>Html code view</source>
        <translation>Code HTML</translation>
    </message>
    <message>
        <source>&amp;Classic page (needs a Flash player)</source>
        <translation>Page &amp;classique (nécessite un lecteur Flash)</translation>
    </message>
    <message>
        <source>Copy the classic page</source>
        <translation>Copier la page classique</translation>
    </message>
    <message>
        <source>&amp;Web page embed code</source>
        <translation>Code d’intégration de la page &amp;web</translation>
    </message>
    <message>
        <source>Copy the web page embed code</source>
        <translation>Copier le code d’intégration de la page web</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
</context>
<context>
    <name>ImageFileFilter</name>
    <message>
        <source>All Picture Files (*.*)</source>
        <translation>Tous les fichiers d’images (*.*)</translation>
    </message>
    <message>
        <source>BMP Windows bitmap (*.bmp;*.dib;*.rle)</source>
        <translation>BMP Bitmap Windows (*.bmp;*.dib;*.rle)</translation>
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
        <translation>RAS Fichier raster Sun (*.ras)</translation>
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
        <translation>ICO Icônes (*.ico;*.cur)</translation>
    </message>
    <message>
        <source>EMF Windows Enhanced metafile (*.emf)</source>
        <translation>EMF Métafichier Windows amélioré (*.emf)</translation>
    </message>
    <message>
        <source>WMF Windows metafile (*.wmf)</source>
        <translation>WMF Métafichier Windows (*.wmf)</translation>
    </message>
</context>
<context>
    <name>ImageImport</name>
    <message>
        <source>%1 of the %2 selected files could not be added:</source>
        <translation>%1 des %2 fichiers choisis n’ont pas pu être ajoutés :</translation>
    </message>
    <message>
        <source>Incorrect or unknown file format of file: 
</source>
        <translation>Format incorrect ou inconnu du fichier : 
</translation>
    </message>
    <message>
        <source>Cannot write the copy of the picture
%1
as
%2:
%3</source>
        <translation>Impossible d’écrire la copie de l’image
%1
sous
%2 :
%3</translation>
    </message>
    <message>
        <source>%1: its copy %2 cannot be written — %3</source>
        <translation>%1 : sa copie %2 ne peut pas être écrite — %3</translation>
    </message>
    <message>
        <source>Adding image</source>
        <translation>Ajout d’image</translation>
    </message>
</context>
<context>
    <name>LightTableView</name>
    <message>
        <source>Size of the pictures (Ctrl and the mouse wheel)</source>
        <translation>Taille des images (Ctrl et molette de la souris)</translation>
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
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;New	Ctrl+N</source>
        <translation>&amp;Nouveau	Ctrl+N</translation>
    </message>
    <message>
        <source>&amp;Open...	Ctrl+O</source>
        <translation>&amp;Ouvrir...	Ctrl+O</translation>
    </message>
    <message>
        <source>P&amp;rint Setup...</source>
        <translation>Configuration de l’&amp;impression...</translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation>Fichier récent</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>Affic&amp;hage</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>&amp;Barre d’outils</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>Barre d’é&amp;tat</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>&amp;About Tamsel...</source>
        <translation>À &amp;propos de Tamsel...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>&amp;Save	Ctrl+S</source>
        <translation>&amp;Enregistrer	Ctrl+S</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Édition</translation>
    </message>
    <message>
        <source>&amp;Undo	Ctrl+Z</source>
        <translation>&amp;Annuler	Ctrl+Z</translation>
    </message>
    <message>
        <source>&amp;Redo	Ctrl+Y</source>
        <translation>&amp;Rétablir	Ctrl+Y</translation>
    </message>
    <message>
        <source>Cu&amp;t	Ctrl+X</source>
        <translation>Co&amp;uper	Ctrl+X</translation>
    </message>
    <message>
        <source>&amp;Copy	Ctrl+C</source>
        <translation>&amp;Copier	Ctrl+C</translation>
    </message>
    <message>
        <source>&amp;Paste	Ctrl+V</source>
        <translation>C&amp;oller	Ctrl+V</translation>
    </message>
    <message>
        <source>Move &amp;Left	Ctrl+Shift+Left</source>
        <translation>Déplacer à &amp;gauche	Ctrl+Shift+Left</translation>
    </message>
    <message>
        <source>Move &amp;Right	Ctrl+Shift+Right</source>
        <translation>Déplacer à &amp;droite	Ctrl+Shift+Right</translation>
    </message>
    <message>
        <source>S&amp;ort Pictures</source>
        <translation>&amp;Trier les images</translation>
    </message>
    <message>
        <source>By &amp;Date Taken</source>
        <translation>Par date de &amp;prise de vue</translation>
    </message>
    <message>
        <source>By &amp;Name</source>
        <translation>Par &amp;nom</translation>
    </message>
    <message>
        <source>By &amp;File Date</source>
        <translation>Par date de &amp;fichier</translation>
    </message>
    <message>
        <source>&amp;Clip</source>
        <translation>&amp;Clip</translation>
    </message>
    <message>
        <source>&amp;Play Clip	F5</source>
        <translation>&amp;Lire le clip	F5</translation>
    </message>
    <message>
        <source>Clip &amp;Settings...	Ctrl+Shift+S</source>
        <translation>&amp;Paramètres du clip...	Ctrl+Shift+S</translation>
    </message>
    <message>
        <source>&amp;Add Image...</source>
        <translation>&amp;Ajouter une image...</translation>
    </message>
    <message>
        <source>&amp;Insert Image...	Ins</source>
        <translation>&amp;Insérer une image...	Ins</translation>
    </message>
    <message>
        <source>&amp;Remove Image	Del</source>
        <translation>&amp;Supprimer l’image	Del</translation>
    </message>
    <message>
        <source>&amp;First Image	Home</source>
        <translation>P&amp;remière image	Home</translation>
    </message>
    <message>
        <source>Pre&amp;vious Image	Left</source>
        <translation>Image pré&amp;cédente	Left</translation>
    </message>
    <message>
        <source>&amp;Next Image	Right</source>
        <translation>Image sui&amp;vante	Right</translation>
    </message>
    <message>
        <source>&amp;Last Image	End</source>
        <translation>&amp;Dernière image	End</translation>
    </message>
    <message>
        <source>&amp;Picture</source>
        <translation>&amp;Image</translation>
    </message>
    <message>
        <source>P&amp;roperties...	Alt+Enter</source>
        <translation>P&amp;ropriétés...	Alt+Enter</translation>
    </message>
    <message>
        <source>Show HTML code</source>
        <translation>Afficher le code HTML</translation>
    </message>
    <message>
        <source>&amp;Light Table	Ctrl+L</source>
        <translation>Table &amp;lumineuse	Ctrl+L</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>Fe&amp;nêtre</translation>
    </message>
    <message>
        <source>&amp;New Window</source>
        <translation>&amp;Nouvelle fenêtre</translation>
    </message>
    <message>
        <source>&amp;Cascade</source>
        <translation>&amp;Cascade</translation>
    </message>
    <message>
        <source>&amp;Tile</source>
        <translation>&amp;Mosaïque</translation>
    </message>
    <message>
        <source>&amp;Arrange Icons</source>
        <translation>&amp;Réorganiser les icônes</translation>
    </message>
    <message>
        <source>&amp;About VELLIX...</source>
        <translation>À &amp;propos de VELLIX...</translation>
    </message>
    <message>
        <source>&amp;Undo %1	Ctrl+Z</source>
        <translation>&amp;Annuler : %1	Ctrl+Z</translation>
    </message>
    <message>
        <source>&amp;Redo %1	Ctrl+Y</source>
        <translation>&amp;Rétablir : %1	Ctrl+Y</translation>
    </message>
    <message>
        <source>Next image</source>
        <translation>Image suivante</translation>
    </message>
    <message>
        <source>Add image</source>
        <translation>Ajouter une image</translation>
    </message>
    <message>
        <source>Insert image</source>
        <translation>Insérer une image</translation>
    </message>
    <message>
        <source>Remove image</source>
        <translation>Supprimer l’image</translation>
    </message>
    <message>
        <source>Move Left</source>
        <translation>Déplacer à gauche</translation>
    </message>
    <message>
        <source>Move Right</source>
        <translation>Déplacer à droite</translation>
    </message>
    <message>
        <source>Prev image</source>
        <translation>Image précédente</translation>
    </message>
    <message>
        <source>Properties...</source>
        <translation>Propriétés...</translation>
    </message>
</context>
<context>
    <name>Picture</name>
    <message>
        <source>Not enough memory for the picture.</source>
        <translation>Pas assez de mémoire pour l’image.</translation>
    </message>
    <message>
        <source>The enhanced metafile&apos;s header is incomplete.</source>
        <translation>L’en-tête du métafichier amélioré est incomplet.</translation>
    </message>
    <message>
        <source>Enhanced metafiles are drawn only inside a graphical application.</source>
        <translation>Les métafichiers améliorés ne sont dessinés que dans une application graphique.</translation>
    </message>
    <message>
        <source>The enhanced metafile holds EMF+ drawing only, which cannot be shown.</source>
        <translation>Le métafichier amélioré ne contient que des dessins EMF+, qui ne peuvent pas être affichés.</translation>
    </message>
    <message>
        <source>Not a readable enhanced metafile.</source>
        <translation>Ce n’est pas un métafichier amélioré lisible.</translation>
    </message>
    <message>
        <source>Not a readable GIF file: %1</source>
        <translation>Ce n’est pas un fichier GIF lisible : %1</translation>
    </message>
    <message>
        <source>The GIF file has no colour table.</source>
        <translation>Le fichier GIF n’a pas de table de couleurs.</translation>
    </message>
    <message>
        <source>The GIF file&apos;s first frame is empty.</source>
        <translation>La première image du fichier GIF est vide.</translation>
    </message>
    <message>
        <source>The GIF file holds no picture.</source>
        <translation>Le fichier GIF ne contient pas d’image.</translation>
    </message>
    <message>
        <source>The JBIG header is incomplete.</source>
        <translation>L’en-tête JBIG est incomplet.</translation>
    </message>
    <message>
        <source>The JBIG file ends too early.</source>
        <translation>Le fichier JBIG se termine trop tôt.</translation>
    </message>
    <message>
        <source>Not a readable JBIG file: %1</source>
        <translation>Ce n’est pas un fichier JBIG lisible : %1</translation>
    </message>
    <message>
        <source>JBIG files with %1 bit planes are not read.</source>
        <translation>Les fichiers JBIG à %1 plans de bits ne sont pas lus.</translation>
    </message>
    <message>
        <source>The JPEG-2000 file holds no component.</source>
        <translation>Le fichier JPEG-2000 ne contient aucune composante.</translation>
    </message>
    <message>
        <source>The JPEG-2000 file&apos;s components are incomplete.</source>
        <translation>Les composantes du fichier JPEG-2000 sont incomplètes.</translation>
    </message>
    <message>
        <source>The JPEG-2000 picture is too large.</source>
        <translation>L’image JPEG-2000 est trop grande.</translation>
    </message>
    <message>
        <source>OpenJPEG could not be started.</source>
        <translation>OpenJPEG n’a pas pu être lancé.</translation>
    </message>
    <message>
        <source>OpenJPEG could not be set up: %1</source>
        <translation>OpenJPEG n’a pas pu être configuré : %1</translation>
    </message>
    <message>
        <source>Not a readable JPEG-2000 file: %1</source>
        <translation>Ce n’est pas un fichier JPEG-2000 lisible : %1</translation>
    </message>
    <message>
        <source>The JPEG-2000 file cannot be decoded: %1</source>
        <translation>Le fichier JPEG-2000 ne peut pas être décodé : %1</translation>
    </message>
    <message>
        <source>Not a readable JPEG file: %1</source>
        <translation>Ce n’est pas un fichier JPEG lisible : %1</translation>
    </message>
    <message>
        <source>Only 8-bit grey and 24-bit RGB pictures are written as JPEG.</source>
        <translation>Seules les images en niveaux de gris 8 bits et RVB 24 bits sont écrites en JPEG.</translation>
    </message>
    <message>
        <source>There is no picture to write.</source>
        <translation>Il n’y a pas d’image à écrire.</translation>
    </message>
    <message>
        <source>The JPEG file could not be written: %1</source>
        <translation>Le fichier JPEG n’a pas pu être écrit : %1</translation>
    </message>
    <message>
        <source>PCX files with %1 planes of %2 bits are not read.</source>
        <translation>Les fichiers PCX à %1 plans de %2 bits ne sont pas lus.</translation>
    </message>
    <message>
        <source>The PCX header declares rows shorter than the picture.</source>
        <translation>L’en-tête PCX déclare des lignes plus courtes que l’image.</translation>
    </message>
    <message>
        <source>Not a PCX file.</source>
        <translation>Ce n’est pas un fichier PCX.</translation>
    </message>
    <message>
        <source>The PCX header is incomplete.</source>
        <translation>L’en-tête PCX est incomplet.</translation>
    </message>
    <message>
        <source>The PCX header declares no pixels.</source>
        <translation>L’en-tête PCX ne déclare aucun pixel.</translation>
    </message>
    <message>
        <source>The PCX file&apos;s colour palette is missing.</source>
        <translation>La palette de couleurs du fichier PCX manque.</translation>
    </message>
    <message>
        <source>The PCX file ends too early.</source>
        <translation>Le fichier PCX se termine trop tôt.</translation>
    </message>
    <message>
        <source>Not a DCX file.</source>
        <translation>Ce n’est pas un fichier DCX.</translation>
    </message>
    <message>
        <source>The DCX file holds no page.</source>
        <translation>Le fichier DCX ne contient aucune page.</translation>
    </message>
    <message>
        <source>The PGX header cannot be read.</source>
        <translation>L’en-tête PGX ne peut pas être lu.</translation>
    </message>
    <message>
        <source>PGX samples of %1 bits are not read.</source>
        <translation>Les échantillons PGX de %1 bits ne sont pas lus.</translation>
    </message>
    <message>
        <source>The PGX file ends too early.</source>
        <translation>Le fichier PGX se termine trop tôt.</translation>
    </message>
    <message>
        <source>The path is not a regular file.</source>
        <translation>Le chemin n’est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>The file name is not valid UTF-8 text; rename the file.</source>
        <translation>Le nom de fichier n’est pas un texte UTF-8 valide ; renommez le fichier.</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>Le fichier n’existe pas.</translation>
    </message>
    <message>
        <source>The file is too large to be a picture within the size limits.</source>
        <translation>Le fichier est trop grand pour être une image dans les limites de taille.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Le fichier est vide.</translation>
    </message>
    <message>
        <source>Not enough memory to convert the picture.</source>
        <translation>Pas assez de mémoire pour convertir l’image.</translation>
    </message>
    <message>
        <source>Pictures are only written as JPEG.</source>
        <translation>Les images ne sont écrites qu’en JPEG.</translation>
    </message>
    <message>
        <source>The file is not a picture of a known format.</source>
        <translation>Le fichier n’est pas une image d’un format connu.</translation>
    </message>
    <message>
        <source>The picture is %1 × %2 pixels</source>
        <translation>L’image fait %1 × %2 pixels</translation>
    </message>
    <message>
        <source>The picture declares no pixels (%1 × %2).</source>
        <translation>L’image ne déclare aucun pixel (%1 × %2).</translation>
    </message>
    <message>
        <source>; the largest allowed is %3 × %4.</source>
        <translation> ; le maximum permis est %3 × %4.</translation>
    </message>
    <message>
        <source> and needs %3 MB of working memory; the most allowed is %4 MB.</source>
        <translation> et demande %3 Mo de mémoire de travail ; le maximum permis est %4 Mo.</translation>
    </message>
    <message>
        <source>Not a plain PBM file.</source>
        <translation>Ce n’est pas un fichier PBM texte.</translation>
    </message>
    <message>
        <source>The plain PBM header cannot be read.</source>
        <translation>L’en-tête PBM texte ne peut pas être lu.</translation>
    </message>
    <message>
        <source>The plain PBM file ends too early.</source>
        <translation>Le fichier PBM texte se termine trop tôt.</translation>
    </message>
    <message>
        <source>The plain PBM file holds a character that is no pixel.</source>
        <translation>Le fichier PBM texte contient un caractère qui n’est pas un pixel.</translation>
    </message>
    <message>
        <source>The file holds no picture.</source>
        <translation>Le fichier ne contient pas d’image.</translation>
    </message>
    <message>
        <source>The bitmap header is incomplete.</source>
        <translation>L’en-tête bitmap est incomplet.</translation>
    </message>
    <message>
        <source>The bitmap file ends before its last row.</source>
        <translation>Le fichier bitmap se termine avant sa dernière ligne.</translation>
    </message>
    <message>
        <source>The PNM header cannot be read.</source>
        <translation>L’en-tête PNM ne peut pas être lu.</translation>
    </message>
    <message>
        <source>The PNG file ends before its IEND chunk.</source>
        <translation>Le fichier PNG se termine avant son bloc IEND.</translation>
    </message>
    <message>
        <source>The PNG file is damaged: a chunk at byte %1 is not well-formed.</source>
        <translation>Le fichier PNG est endommagé : un bloc à l’octet %1 est mal formé.</translation>
    </message>
    <message>
        <source>The PNG file does not begin with its IHDR chunk.</source>
        <translation>Le fichier PNG ne commence pas par son bloc IHDR.</translation>
    </message>
    <message>
        <source>The PNG file ends inside its %1 chunk.</source>
        <translation>Le fichier PNG se termine dans son bloc %1.</translation>
    </message>
    <message>
        <source>The PNG file is damaged: the checksum of its %1 chunk at byte %2 is wrong.</source>
        <translation>Le fichier PNG est endommagé : la somme de contrôle de son bloc %1 à l’octet %2 est fausse.</translation>
    </message>
    <message>
        <source>Sun raster type %1 is not read.</source>
        <translation>Le type raster Sun %1 n’est pas lu.</translation>
    </message>
    <message>
        <source>Sun raster files of depth %1 are not read.</source>
        <translation>Les fichiers raster Sun de profondeur %1 ne sont pas lus.</translation>
    </message>
    <message>
        <source>Sun raster colour map type %1 is not read.</source>
        <translation>Le type de table de couleurs raster Sun %1 n’est pas lu.</translation>
    </message>
    <message>
        <source>Not a Sun raster file.</source>
        <translation>Ce n’est pas un fichier raster Sun.</translation>
    </message>
    <message>
        <source>The Sun raster header is incomplete.</source>
        <translation>L’en-tête raster Sun est incomplet.</translation>
    </message>
    <message>
        <source>The Sun raster colour map is incomplete.</source>
        <translation>La table de couleurs raster Sun est incomplète.</translation>
    </message>
    <message>
        <source>The Sun raster file ends too early.</source>
        <translation>Le fichier raster Sun se termine trop tôt.</translation>
    </message>
    <message>
        <source>Only colour-mapped Targa files with 8-bit indices are read.</source>
        <translation>Parmi les fichiers Targa à palette, seuls ceux à index de 8 bits sont lus.</translation>
    </message>
    <message>
        <source>The Targa colour map has entries of an unknown size.</source>
        <translation>La table de couleurs Targa a des entrées de taille inconnue.</translation>
    </message>
    <message>
        <source>Grey Targa files must have 8 or 16 bits per pixel.</source>
        <translation>Les fichiers Targa en niveaux de gris doivent avoir 8 ou 16 bits par pixel.</translation>
    </message>
    <message>
        <source>True-colour Targa files must have 15, 16, 24 or 32 bits per pixel.</source>
        <translation>Les fichiers Targa en couleurs vraies doivent avoir 15, 16, 24 ou 32 bits par pixel.</translation>
    </message>
    <message>
        <source>Targa image type %1 is not read.</source>
        <translation>Le type d’image Targa %1 n’est pas lu.</translation>
    </message>
    <message>
        <source>The Targa header is incomplete.</source>
        <translation>L’en-tête Targa est incomplet.</translation>
    </message>
    <message>
        <source>The Targa colour map is incomplete.</source>
        <translation>La table de couleurs Targa est incomplète.</translation>
    </message>
    <message>
        <source>The Targa file ends too early.</source>
        <translation>Le fichier Targa se termine trop tôt.</translation>
    </message>
    <message>
        <source>libwmf could not be started.</source>
        <translation>libwmf n’a pas pu être lancé.</translation>
    </message>
    <message>
        <source>Not a readable Windows metafile.</source>
        <translation>Ce n’est pas un métafichier Windows lisible.</translation>
    </message>
    <message>
        <source>The Windows metafile cannot be read.</source>
        <translation>Le métafichier Windows ne peut pas être lu.</translation>
    </message>
    <message>
        <source>The Windows metafile declares no size.</source>
        <translation>Le métafichier Windows ne déclare aucune taille.</translation>
    </message>
    <message>
        <source>libwmf was built without PNG output.</source>
        <translation>libwmf a été compilé sans sortie PNG.</translation>
    </message>
    <message>
        <source>The Windows metafile cannot be played.</source>
        <translation>Le métafichier Windows ne peut pas être rendu.</translation>
    </message>
</context>
<context>
    <name>PictureImport</name>
    <message>
        <source>Adding images</source>
        <translation>Ajout des images</translation>
    </message>
    <message>
        <source>The picture on the clipboard cannot be stored for the import in
%1</source>
        <translation>L’image du presse-papiers ne peut pas être stockée pour l’importation dans
%1</translation>
    </message>
    <message>
        <source>The clipboard holds no picture.</source>
        <translation>Le presse-papiers ne contient pas d’image.</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
</context>
<context>
    <name>PictureLoadFailure</name>
    <message>
        <source>missing</source>
        <translation>manquante</translation>
    </message>
    <message>
        <source>not readable</source>
        <translation>illisible</translation>
    </message>
    <message>
        <source>too large</source>
        <translation>trop grande</translation>
    </message>
    <message>
        <source>not a picture</source>
        <translation>pas une image</translation>
    </message>
    <message>
        <source>refused</source>
        <translation>refusée</translation>
    </message>
    <message>
        <source>Incorrect or unknown file format of file: </source>
        <translation>Format incorrect ou inconnu du fichier : </translation>
    </message>
    <message>
        <source>%1 pictures of the clip could not be loaded; it opened without them:</source>
        <translation>%1 images du clip n’ont pas pu être chargées ; il s’est ouvert sans elles :</translation>
    </message>
</context>
<context>
    <name>PicturePropertiesDlg</name>
    <message>
        <source>Caption</source>
        <translation>Légende</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Lien</translation>
    </message>
    <message>
        <source>The clip&apos;s link</source>
        <translation>Le lien du clip</translation>
    </message>
    <message>
        <source>&amp;Caption:</source>
        <translation>&amp;Légende :</translation>
    </message>
    <message>
        <source>&amp;Link:</source>
        <translation>L&amp;ien :</translation>
    </message>
    <message>
        <source>Where a click leads in the web page while this picture shows; empty: the clip&apos;s link.</source>
        <translation>Où mène un clic dans la page web pendant que cette image s’affiche ; vide : le lien du clip.</translation>
    </message>
    <message>
        <source>Picture %1 Properties - %2</source>
        <translation>Propriétés de l’image %1 - %2</translation>
    </message>
    <message>
        <source>%1 of %2 characters</source>
        <translation>%1 sur %2 caractères</translation>
    </message>
</context>
<context>
    <name>PictureTextRules</name>
    <message>
        <source>A caption holds at most %1 characters; this one has %2.</source>
        <translation>Une légende compte au plus %1 caractères ; celle-ci en a %2.</translation>
    </message>
</context>
<context>
    <name>SaveError</name>
    <message>
        <source>Error while constructing XML data.
Check for properties of saving document</source>
        <translation>Erreur lors de la construction des données XML.
Vérifiez les propriétés du document à enregistrer</translation>
    </message>
    <message>
        <source>Saving Error</source>
        <translation>Erreur d’enregistrement</translation>
    </message>
</context>
<context>
    <name>ShellOpener</name>
    <message>
        <source>The file was not found (xdg-open exit status 2).</source>
        <translation>Le fichier est introuvable (code de sortie 2 de xdg-open).</translation>
    </message>
    <message>
        <source>The desktop has no program for this kind of file (xdg-open exit status 3).</source>
        <translation>Le bureau n’a pas de programme pour ce type de fichier (code de sortie 3 de xdg-open).</translation>
    </message>
    <message>
        <source>The program for this kind of file failed (xdg-open exit status 4).</source>
        <translation>Le programme pour ce type de fichier a échoué (code de sortie 4 de xdg-open).</translation>
    </message>
    <message>
        <source>The desktop&apos;s opener, xdg-open, cannot be run.</source>
        <translation>Le programme d’ouverture du bureau, xdg-open, ne peut pas être lancé.</translation>
    </message>
    <message>
        <source>The desktop&apos;s opener, xdg-open, is not installed.</source>
        <translation>Le programme d’ouverture du bureau, xdg-open, n’est pas installé.</translation>
    </message>
    <message>
        <source>xdg-open ended with exit status %1.</source>
        <translation>xdg-open s’est terminé avec le code de sortie %1.</translation>
    </message>
    <message>
        <source>The opener could not be started: %1.</source>
        <translation>Le programme d’ouverture n’a pas pu être lancé : %1.</translation>
    </message>
</context>
<context>
    <name>SlideXmlReader</name>
    <message>
        <source>%1 is missing</source>
        <translation>%1 manque</translation>
    </message>
    <message>
        <source>%1 is not a 32-bit integer: %2</source>
        <translation>%1 n’est pas un entier sur 32 bits : %2</translation>
    </message>
    <message>
        <source>The text is larger than the %1 bytes a clip file may have</source>
        <translation>Le texte dépasse les %1 octets qu’un fichier de clip peut avoir</translation>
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
Document Tamse</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>Play clip
Play clip</source>
        <translation>Lire le clip
Lire le clip</translation>
    </message>
    <message>
        <source>Next image (Right arrow, Page Down)
Next image</source>
        <translation>Image suivante (flèche droite, Page suivante)
Image suivante</translation>
    </message>
    <message>
        <source>First image (Home)
First image</source>
        <translation>Première image (Début)
Première image</translation>
    </message>
    <message>
        <source>Prev image (Left arrow, Page Up)
Prev image</source>
        <translation>Image précédente (flèche gauche, Page précédente)
Image précédente</translation>
    </message>
    <message>
        <source>Last image (End)
Last image</source>
        <translation>Dernière image (Fin)
Dernière image</translation>
    </message>
    <message>
        <source>Add new image to end list
Add image</source>
        <translation>Ajouter une nouvelle image en fin de liste
Ajouter une image</translation>
    </message>
    <message>
        <source>Remove image (Delete)
Remove image</source>
        <translation>Supprimer l’image (Suppr)
Supprimer l’image</translation>
    </message>
    <message>
        <source>Insert between images (Insert)
Insert image</source>
        <translation>Insérer entre les images (Inser)
Insérer une image</translation>
    </message>
    <message>
        <source>Move the current picture one place to the left (Ctrl+Shift+Left)
Move Left</source>
        <translation>Déplacer l’image courante d’une place vers la gauche (Ctrl+Maj+Gauche)
Déplacer à gauche</translation>
    </message>
    <message>
        <source>Move the current picture one place to the right (Ctrl+Shift+Right)
Move Right</source>
        <translation>Déplacer l’image courante d’une place vers la droite (Ctrl+Maj+Droite)
Déplacer à droite</translation>
    </message>
    <message>
        <source>Clip settings
Clip settings</source>
        <translation>Paramètres du clip
Paramètres du clip</translation>
    </message>
    <message>
        <source>Edit the caption and the link of the current picture (Alt+Enter)
Picture Properties</source>
        <translation>Modifier la légende et le lien de l’image courante (Alt+Entrée)
Propriétés de l’image</translation>
    </message>
    <message>
        <source>Sort the pictures by the date they were taken; pictures without one go last
Sort by Date Taken</source>
        <translation>Trier les images par date de prise de vue ; les images sans date vont à la fin
Trier par date de prise de vue</translation>
    </message>
    <message>
        <source>Sort the pictures by name, numbers by their value
Sort by Name</source>
        <translation>Trier les images par nom, les nombres selon leur valeur
Trier par nom</translation>
    </message>
    <message>
        <source>Sort the pictures by the date of their files
Sort by File Date</source>
        <translation>Trier les images par la date de leurs fichiers
Trier par date de fichier</translation>
    </message>
    <message>
        <source>Show every picture of the clip at a glance, to put them in order (Ctrl+L)
Light Table</source>
        <translation>Voir toutes les images du clip d’un coup d’œil, pour les mettre en ordre (Ctrl+L)
Table lumineuse</translation>
    </message>
    <message>
        <source>Display help on Vellix</source>
        <translation>Afficher l’aide de Vellix</translation>
    </message>
    <message>
        <source>Create a new document
New</source>
        <translation>Créer un nouveau document
Nouveau</translation>
    </message>
    <message>
        <source>Open an existing document
Open</source>
        <translation>Ouvrir un document existant
Ouvrir</translation>
    </message>
    <message>
        <source>Close the active document
Close</source>
        <translation>Fermer le document actif
Fermer</translation>
    </message>
    <message>
        <source>Save the active document
Save</source>
        <translation>Enregistrer le document actif
Enregistrer</translation>
    </message>
    <message>
        <source>Change the printer and printing options
Print Setup</source>
        <translation>Changer l’imprimante et les options d’impression
Configuration de l’impression</translation>
    </message>
    <message>
        <source>Print the active document
Print</source>
        <translation>Imprimer le document actif
Imprimer</translation>
    </message>
    <message>
        <source>Copy the current picture and put it on the Clipboard (Ctrl+C)
Copy</source>
        <translation>Copier l’image courante dans le presse-papiers (Ctrl+C)
Copier</translation>
    </message>
    <message>
        <source>Cut the current picture and put it on the Clipboard (Ctrl+X)
Cut</source>
        <translation>Couper l’image courante et la placer dans le presse-papiers (Ctrl+X)
Couper</translation>
    </message>
    <message>
        <source>Insert the picture on the Clipboard before the current one (Ctrl+V)
Paste</source>
        <translation>Insérer l’image du presse-papiers avant l’image courante (Ctrl+V)
Coller</translation>
    </message>
    <message>
        <source>Undo the last action (Ctrl+Z)
Undo</source>
        <translation>Annuler la dernière action (Ctrl+Z)
Annuler</translation>
    </message>
    <message>
        <source>Redo the previously undone action (Ctrl+Y)
Redo</source>
        <translation>Rétablir l’action annulée (Ctrl+Y)
Rétablir</translation>
    </message>
    <message>
        <source>Open another window for the active document
New Window</source>
        <translation>Ouvrir une autre fenêtre pour le document actif
Nouvelle fenêtre</translation>
    </message>
    <message>
        <source>Arrange icons at the bottom of the window
Arrange Icons</source>
        <translation>Réorganiser les icônes en bas de la fenêtre
Réorganiser les icônes</translation>
    </message>
    <message>
        <source>Arrange windows so they overlap
Cascade Windows</source>
        <translation>Disposer les fenêtres en cascade
Fenêtres en cascade</translation>
    </message>
    <message>
        <source>Arrange windows as non-overlapping tiles
Tile Windows</source>
        <translation>Disposer les fenêtres en mosaïque sans chevauchement
Fenêtres en mosaïque</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright
About</source>
        <translation>Afficher les informations sur le programme, le numéro de version et le copyright
À propos</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents
Exit</source>
        <translation>Quitter l’application ; propose d’enregistrer les documents
Quitter</translation>
    </message>
    <message>
        <source>Switch to the next window pane
Next Pane</source>
        <translation>Passer au volet suivant de la fenêtre
Volet suivant</translation>
    </message>
    <message>
        <source>Switch back to the previous window pane
Previous Pane</source>
        <translation>Revenir au volet précédent de la fenêtre
Volet précédent</translation>
    </message>
    <message>
        <source>Show or hide the toolbar
Toggle ToolBar</source>
        <translation>Afficher ou masquer la barre d’outils
Barre d’outils</translation>
    </message>
    <message>
        <source>Show or hide the status bar
Toggle StatusBar</source>
        <translation>Afficher ou masquer la barre d’état
Barre d’état</translation>
    </message>
    <message>
        <source>CAP</source>
        <translation>MAJ</translation>
    </message>
    <message>
        <source>NUM</source>
        <translation>NUM</translation>
    </message>
    <message>
        <source>SCRL</source>
        <translation>DEFIL</translation>
    </message>
    <message>
        <source>Activate this window</source>
        <translation>Activer cette fenêtre</translation>
    </message>
    <message>
        <source>Open this document</source>
        <translation>Ouvrir ce document</translation>
    </message>
</context>
<context>
    <name>TamselApp</name>
    <message>
        <source>The clip %1 is being edited by another process (%2).
Saving it here may undo that process&apos;s changes.</source>
        <translation>Le clip %1 est en cours de modification par un autre processus (%2).
L’enregistrer ici peut annuler les modifications de ce processus.</translation>
    </message>
    <message>
        <source>XML Files (*.xml)</source>
        <translation>Fichiers XML (*.xml)</translation>
    </message>
    <message>
        <source>No program could be started to show the manual:
</source>
        <translation>Aucun programme n’a pu être lancé pour afficher le manuel :
</translation>
    </message>
</context>
<context>
    <name>TamselDoc</name>
    <message>
        <source>Untitled%1</source>
        <translation>SansTitre%1</translation>
    </message>
    <message>
        <source>Empty clip.</source>
        <translation>Clip vide.</translation>
    </message>
    <message>
        <source>Current image in clip - %1 from %2.</source>
        <translation>Image courante du clip - %1 sur %2.</translation>
    </message>
    <message>
        <source>Clip settings</source>
        <translation>Paramètres du clip</translation>
    </message>
    <message>
        <source> (copy).xml</source>
        <translation> (copie).xml</translation>
    </message>
    <message>
        <source> (copy %1).xml</source>
        <translation> (copie %1).xml</translation>
    </message>
    <message>
        <source>Loading Error</source>
        <translation>Erreur de chargement</translation>
    </message>
    <message>
        <source>Error while loading XML data.
%1
%2</source>
        <translation>Erreur lors du chargement des données XML.
%1
%2</translation>
    </message>
    <message>
        <source>A copy of the clip needs a name of its own, not %1.</source>
        <translation>Une copie du clip a besoin de son propre nom, pas %1.</translation>
    </message>
    <message>
        <source>Error while loading XML data.</source>
        <translation>Erreur lors du chargement des données XML.</translation>
    </message>
    <message>
        <source>The copy of the picture
%1
cannot be read back:
%2</source>
        <translation>La copie de l’image
%1
ne peut pas être relue :
%2</translation>
    </message>
    <message>
        <source>The file is damaged or is no XML text. </source>
        <translation>Le fichier est endommagé ou n’est pas du texte XML. </translation>
    </message>
    <message>
        <source>The file is no slide XML. </source>
        <translation>Le fichier n’est pas un XML de diaporama. </translation>
    </message>
    <message>
        <source>Adding image</source>
        <translation>Ajout d’image</translation>
    </message>
    <message>
        <source>The name leads outside the clip&apos;s folder.</source>
        <translation>Le nom mène hors du dossier du clip.</translation>
    </message>
    <message>
        <source>The clip has no picture %1.</source>
        <translation>Le clip n’a pas d’image %1.</translation>
    </message>
    <message>
        <source>The caption cannot be saved in the clip file. </source>
        <translation>La légende ne peut pas être enregistrée dans le fichier de clip. </translation>
    </message>
    <message>
        <source>The link cannot be saved in the clip file. </source>
        <translation>Le lien ne peut pas être enregistré dans le fichier de clip. </translation>
    </message>
    <message>
        <source>Play clip</source>
        <translation>Lire le clip</translation>
    </message>
    <message>
        <source>This build carries no web player.</source>
        <translation>Cette version du programme ne contient pas de lecteur web.</translation>
    </message>
    <message>
        <source>No web browser could be started to show the clip:
</source>
        <translation>Aucun navigateur web n’a pu être lancé pour afficher le clip :
</translation>
    </message>
    <message>
        <source>
… and %1 more.</source>
        <translation>
… et %1 de plus.</translation>
    </message>
    <message>
        <source>Saving</source>
        <translation>Enregistrement</translation>
    </message>
    <message>
        <source>The clip was saved, but the web copies of these pictures could not be made; its web page shows them at full size:</source>
        <translation>Le clip a été enregistré, mais les copies web de ces images n’ont pas pu être créées ; sa page web les montre en taille réelle :</translation>
    </message>
    <message>
        <source>The clip was saved, but these web copies that it no longer uses could not be removed:</source>
        <translation>Le clip a été enregistré, mais ces copies web qu’il n’utilise plus n’ont pas pu être supprimées :</translation>
    </message>
    <message>
        <source>It is no folder; move it away so that the web copies can go there.</source>
        <translation>Ce n’est pas un dossier ; déplacez-le pour que les copies web puissent y aller.</translation>
    </message>
</context>
<context>
    <name>TamselView</name>
    <message>
        <source>Could not start print job.</source>
        <translation>Impossible de lancer l’impression.</translation>
    </message>
    <message>
        <source>Picture Properties</source>
        <translation>Propriétés de l’image</translation>
    </message>
</context>
<context>
    <name>ThumbnailCache</name>
    <message>
        <source>The picture&apos;s copy %1 is missing.</source>
        <translation>La copie %1 de l’image manque.</translation>
    </message>
    <message>
        <source>The picture&apos;s copy %1 cannot be read: %2</source>
        <translation>La copie %1 de l’image ne peut pas être lue : %2</translation>
    </message>
    <message>
        <source>it is too large</source>
        <translation>elle est trop grande</translation>
    </message>
    <message>
        <source>it is no regular file</source>
        <translation>ce n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>elle est vide</translation>
    </message>
</context>
<context>
    <name>WorkProgress</name>
    <message>
        <source>%1 of %2
%3</source>
        <translation>%1 sur %2
%3</translation>
    </message>
</context>
<context>
    <name>XmlCharacters</name>
    <message>
        <source>an unpaired surrogate</source>
        <translation>un demi-code isolé</translation>
    </message>
    <message>
        <source>the control character</source>
        <translation>le caractère de contrôle</translation>
    </message>
    <message>
        <source>the non-character</source>
        <translation>le non-caractère</translation>
    </message>
    <message>
        <source>It holds %1 U+%2 at position %3, which a clip file (XML) cannot store.</source>
        <translation>Il contient %1 U+%2 à la position %3, qu’un fichier de clip (XML) ne peut pas stocker.</translation>
    </message>
</context>
<context>
    <name>XmlEngine</name>
    <message>
        <source>A clip file has no document type declaration (DOCTYPE).</source>
        <translation>Un fichier de clip n’a pas de déclaration de type de document (DOCTYPE).</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Ligne %1 : %2</translation>
    </message>
    <message>
        <source>cannot create element %1</source>
        <translation>impossible de créer l’élément %1</translation>
    </message>
    <message>
        <source>cannot set attribute %1</source>
        <translation>impossible de définir l’attribut %1</translation>
    </message>
    <message>
        <source>cannot declare namespace %1</source>
        <translation>impossible de déclarer l’espace de noms %1</translation>
    </message>
    <message>
        <source>cannot set text</source>
        <translation>impossible de définir le texte</translation>
    </message>
    <message>
        <source>cannot create a document</source>
        <translation>impossible de créer un document</translation>
    </message>
    <message>
        <source>cannot create a parser</source>
        <translation>impossible de créer un analyseur</translation>
    </message>
    <message>
        <source>the text is not well-formed XML</source>
        <translation>le texte n’est pas du XML bien formé</translation>
    </message>
    <message>
        <source>cannot create a validation context</source>
        <translation>impossible de créer un contexte de validation</translation>
    </message>
    <message>
        <source>the document breaks the schema</source>
        <translation>le document enfreint le schéma</translation>
    </message>
    <message>
        <source>cannot create a buffer</source>
        <translation>impossible de créer un tampon</translation>
    </message>
    <message>
        <source>cannot save as %1</source>
        <translation>impossible d’enregistrer en %1</translation>
    </message>
    <message>
        <source>cannot serialise the document</source>
        <translation>impossible de sérialiser le document</translation>
    </message>
    <message>
        <source>cannot create an XPath context</source>
        <translation>impossible de créer un contexte XPath</translation>
    </message>
    <message>
        <source>cannot select %1</source>
        <translation>impossible de sélectionner %1</translation>
    </message>
    <message>
        <source>cannot create a schema parser</source>
        <translation>impossible de créer un analyseur de schéma</translation>
    </message>
    <message>
        <source>the schema cannot be compiled</source>
        <translation>le schéma ne peut pas être compilé</translation>
    </message>
</context>
<context>
    <name>XmlUri</name>
    <message>
        <source>a % must begin an escape of two hexadecimal digits (write %25 for a percent sign)</source>
        <translation>un % doit commencer un échappement de deux chiffres hexadécimaux (écrivez %25 pour un signe pour cent)</translation>
    </message>
    <message>
        <source>a link holds at most one # (write %23 for the others)</source>
        <translation>un lien contient au plus un # (écrivez %23 pour les autres)</translation>
    </message>
    <message>
        <source>it holds a character a link cannot carry as it stands, such as [ ] or a blank in the wrong place</source>
        <translation>il contient un caractère qu’un lien ne peut pas porter tel quel, comme [ ] ou une espace mal placée</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid link: %2.</source>
        <translation>« %1 » n’est pas un lien valide : %2.</translation>
    </message>
</context>
</TS>
