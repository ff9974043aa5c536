#!/bin/sh
# Installs the built tree into an empty folder and checks what a desktop needs
# of it: the program and its manual, the menu entry, the icon theme's
# pictures, the release information and the catalogues, all valid.
# Usage: check_install.sh BUILD_DIR
set -eu
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$1" --prefix "$prefix" >/dev/null

status=0
for file in bin/vellix bin/vellix-cli share/doc/vellix/vellix.pdf \
            share/man/man1/vellix.1.gz share/man/man1/vellix-cli.1.gz \
            share/bash-completion/completions/vellix-cli \
            share/applications/com.quorvane.vellix.desktop \
            share/metainfo/com.quorvane.vellix.metainfo.xml \
            share/vellix/translations/vellix_de.qm share/vellix/translations/vellix_fr.qm; do
    if [ ! -s "$prefix/$file" ]; then
        echo "not installed: $file"
        status=1
    fi
done
# A PNG's width and height, from its header.
png_size() {
    head -c 8 "$1" | od -An -c | grep -q 'P   N   G' || return 0
    od -An -tu1 -j16 -N8 "$1" | awk '{ print $1*16777216+$2*65536+$3*256+$4 "x" $5*16777216+$6*65536+$7*256+$8 }'
}

# The icon at every size of the theme's hicolor folders, each a PNG of its size.
for size in 16 22 24 32 48 64 128 256; do
    icon="$prefix/share/icons/hicolor/${size}x${size}/apps/vellix.png"
    if [ ! -s "$icon" ]; then
        echo "not installed: $icon"
        status=1
    elif [ "$(png_size "$icon")" != "${size}x${size}" ]; then
        echo "not a $size x $size PNG: $icon"
        status=1
    fi
done
[ $status -eq 0 ] || exit 1

# The entry names the installed program and icon.
grep -qx 'Exec=vellix %f' "$prefix/share/applications/com.quorvane.vellix.desktop"
grep -qx 'Icon=vellix' "$prefix/share/applications/com.quorvane.vellix.desktop"
desktop-file-validate "$prefix/share/applications/com.quorvane.vellix.desktop"
appstreamcli validate --no-net "$prefix/share/metainfo/com.quorvane.vellix.metainfo.xml" >/dev/null
grep -q '<release version="2.9.2.0"' "$prefix/share/metainfo/com.quorvane.vellix.metainfo.xml"
head -c 5 "$prefix/share/doc/vellix/vellix.pdf" | grep -q '%PDF-'
test "$(QT_QPA_PLATFORM=offscreen "$prefix/bin/vellix" --version)" = "VELLIX 2.9.2.0"
# The installed programs find their catalogues.
LANGUAGE=de "$prefix/bin/vellix-cli" --help | grep -qx 'Befehle:'
LANGUAGE=fr QT_QPA_PLATFORM=offscreen "$prefix/bin/vellix" --help | grep -q 'Affiche cette aide'
echo "installed layout is complete"
