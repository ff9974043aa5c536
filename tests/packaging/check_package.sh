#!/bin/sh
# Builds the Debian package from a built tree with CPack (nothing is rebuilt)
# and checks what a Debian system gets from it: lintian finds no error, no
# warning and no info tag kept without a reason; the files are exactly those the package must hold, all under /usr;
# the control fields name the section and a package for every library the
# programs link; no maintainer script runs, so a purge leaves nothing behind;
# and the programs run from the unpacked files, in German and French too.
# Usage: check_package.sh BUILD_DIR SOURCE_DIR
set -eu
build=$1
source=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The programs run below keep their settings and caches in here.
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_CACHE_HOME="$work/home/.cache"
export XDG_RUNTIME_DIR="$work/home/run"
mkdir -m 700 "$HOME" "$XDG_RUNTIME_DIR"

status=0
fail() {
    echo "FAIL: $*"
    status=1
}

if ! cpack --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1; then
    cat "$work/cpack.log"
    exit 1
fi
set -- "$work"/out/vellix_*.deb
if [ $# -ne 1 ] || [ ! -f "$1" ]; then
    echo "FAIL: CPack made no single vellix_*.deb"
    ls "$work/out"
    exit 1
fi
deb=$1

# --- control fields --------------------------------------------------------
field() { dpkg-deb --field "$deb" "$1"; }
version=$(field Version)
arch=$(field Architecture)
[ "${deb##*/}" = "vellix_${version}_${arch}.deb" ] || fail "file name ${deb##*/} for $version $arch"
[ "$arch" = "$(dpkg --print-architecture)" ] || fail "Architecture: $arch"
[ "$(field Package)" = vellix ] || fail "Package: $(field Package)"
[ "$(field Section)" = graphics ] || fail "Section: $(field Section)"
[ "$(field Priority)" = optional ] || fail "Priority: $(field Priority)"
field Description | head -n 1 | grep -qx 'designer of picture slide shows for the web' ||
    fail "Description: $(field Description | head -n 1)"
[ "$(field Description | wc -l)" -gt 5 ] || fail "no long description"

# The packages of Depends, one a line, without versions.
depends=$(field Depends | tr ',|' '\n\n' | sed 's/(.*)//; s/ //g' | sort -u)
depends_on() { printf '%s\n' "$depends" | grep -qx "$1"; }
# Qt's TIFF reader is loaded at run time: no linker records it.
depends_on qt6-image-formats-plugins || fail "Depends lacks qt6-image-formats-plugins"

# --- files -----------------------------------------------------------------
mkdir "$work/root" "$work/control"
dpkg-deb --extract "$deb" "$work/root"
dpkg-deb --control "$deb" "$work/control"

# Every path, with its mode and owner, in the order dpkg would unpack them.
dpkg-deb --contents "$deb" | awk '{ print $1, $2, $6 }' >"$work/contents"
awk '$2 != "root/root" { print "FAIL: not owned by root: " $3 }' "$work/contents" | grep . && status=1
# dpkg-deb lists folders with a trailing slash.
awk '$3 !~ /^\.\/(usr\/.*)?$/ { print "FAIL: outside /usr: " $3 }' "$work/contents" | grep . && status=1
awk '$1 ~ /^d/ && $1 != "drwxr-xr-x" { print "FAIL: folder mode " $1 " " $3 }
     $1 ~ /^-/ && $3 ~ /^\.\/usr\/bin\// && $1 != "-rwxr-xr-x" { print "FAIL: program mode " $1 " " $3 }
     $1 ~ /^-/ && $3 !~ /^\.\/usr\/bin\// && $1 != "-rw-r--r--" { print "FAIL: file mode " $1 " " $3 }
     $1 !~ /^[-d]/ { print "FAIL: neither file nor folder: " $3 }' "$work/contents" | grep . && status=1

# Exactly the files the package must hold: a file installed by mistake (a
# library, a header, a test) shows here as well as a missing one.
{
    echo ./usr/bin/vellix
    echo ./usr/bin/vellix-cli
    echo ./usr/share/applications/com.quorvane.vellix.desktop
    echo ./usr/share/bash-completion/completions/vellix-cli
    echo ./usr/share/doc-base/vellix.vellix-manual
    echo ./usr/share/doc/vellix/changelog.Debian.gz
    echo ./usr/share/doc/vellix/copyright
    echo ./usr/share/doc/vellix/vellix.pdf
    for size in 16 22 24 32 48 64 128 256; do
        echo "./usr/share/icons/hicolor/${size}x${size}/apps/vellix.png"
    done
    echo ./usr/share/lintian/overrides/vellix
    echo ./usr/share/man/man1/vellix-cli.1.gz
    echo ./usr/share/man/man1/vellix.1.gz
    echo ./usr/share/metainfo/com.quorvane.vellix.metainfo.xml
    for language in de fr; do
        echo "./usr/share/vellix/translations/vellix_$language.qm"
    done
} | sort >"$work/expected"
awk '$1 !~ /^d/ { print $3 }' "$work/contents" | sort >"$work/files"
if ! diff -u "$work/expected" "$work/files" >"$work/files.diff"; then
    fail "the package's files differ from the expected ones (- missing, + unexpected):"
    sed -n '3,$p' "$work/files.diff" | grep '^[-+]'
fi

# --- maintainer scripts and conffiles ----------------------------------------
# The package carries no script and no conffile: dpkg removes every file it
# unpacked on purge, and nothing is made that it does not know of.
(cd "$work/control" && ls) | sort >"$work/control.files"
printf 'control\nmd5sums\n' | diff -u - "$work/control.files" >/dev/null ||
    fail "control files other than control and md5sums: $(tr '\n' ' ' <"$work/control.files")"
(cd "$work/root" && md5sum --quiet -c "$work/control/md5sums") || fail "md5sums do not match the files"

# --- libraries ----------------------------------------------------------------
# Every library a program links directly comes from a package that Depends
# names, with the least version dpkg-shlibdeps worked out.
for program in vellix vellix-cli; do
    binary="$work/root/usr/bin/$program"
    file "$binary" | grep -q 'stripped' && ! file "$binary" | grep -q 'not stripped' ||
        fail "$program is not stripped"
    ldd "$binary" >"$work/ldd"
    : >"$work/needed"
    for soname in $(readelf -d "$binary" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p'); do
        # "soname => path (address)", or "path (address)" for the loader.
        path=$(awk -v lib="$soname" '$1 == lib && $2 == "=>" { print $3 }
                                     $1 ~ ("/" lib "$") { print $1 }' "$work/ldd")
        if [ -n "$path" ]; then
            # Merged /usr: the package database may know either spelling.
            echo "*${path#/usr}" >>"$work/needed"
        else
            fail "$program: $soname not found"
        fi
    done
    # One look-up for all: dpkg -S reads its whole database each time.
    xargs dpkg -S <"$work/needed" >"$work/owners" 2>"$work/owners.err" || true
    while read -r pattern; do
        owner=$(awk -v p="${pattern#\*}" 'substr($2, length($2) - length(p) + 1) == p { print $1 }' "$work/owners" |
                sed 's/:.*//' | head -n 1)
        if [ -z "$owner" ]; then
            fail "$program: no package holds ${pattern#\*}"
        elif ! depends_on "$owner"; then
            fail "$program links ${pattern#\*} of $owner, which Depends lacks"
        fi
    done <"$work/needed"
done
# The least versions come from the symbols the programs use.
field Depends | grep -q 'libc6 (>= ' || fail "Depends has no version of libc6 worked out"

# --- what the files say ----------------------------------------------------------
doc="$work/root/usr/share/doc/vellix"
zcat "$doc/changelog.Debian.gz" | head -n 1 | grep -q "^vellix ($version) " ||
    fail "the changelog's newest entry is not $version: $(zcat "$doc/changelog.Debian.gz" | head -n 1)"
head -n 1 "$doc/copyright" | grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/$' ||
    fail "copyright is not machine-readable"
desktop="$work/root/usr/share/applications/com.quorvane.vellix.desktop"
desktop-file-validate "$desktop" || fail "desktop entry"
grep -q '^Keywords=.' "$desktop" || fail "the desktop entry has no Keywords="
appstreamcli validate --no-net "$work/root/usr/share/metainfo/com.quorvane.vellix.metainfo.xml" >"$work/appstream.log" 2>&1 ||
    { cat "$work/appstream.log"; fail "AppStream metadata"; }
head -c 5 "$doc/vellix.pdf" | grep -q '%PDF-' || fail "the manual is not a PDF"

# --- the programs run from the unpacked files ----------------------------------
# The version without a display; vellix-cli makes, fills and reads a clip.
bin="$work/root/usr/bin"
upstream=${version%-*}
[ "$(env -u QT_QPA_PLATFORM -u DISPLAY -u WAYLAND_DISPLAY "$bin/vellix" --version)" = "VELLIX $upstream" ] ||
    fail "vellix --version does not print VELLIX $upstream"
clip="$work/show/clip.xml"
pictures="$source/tests/data/published-package"
"$bin/vellix-cli" new "$clip" --width 64 --height 48 >/dev/null || fail "vellix-cli new"
"$bin/vellix-cli" add "$clip" "$pictures/png-with-jpeg-extension.jpg" "$pictures/bmp-rle4-four-quadrants.jpg" ||
    fail "vellix-cli add"
"$bin/vellix-cli" show "$clip" >"$work/show.txt" || fail "vellix-cli show"
grep -qx 'images: 2' "$work/show.txt" || { cat "$work/show.txt"; fail "vellix-cli show does not list two pictures"; }
# The programs find their catalogues among the unpacked files.
LANGUAGE=fr "$bin/vellix-cli" --help | grep -qx 'Commandes :' || fail "vellix-cli does not speak French"
LANGUAGE=de "$bin/vellix-cli" frobnicate 2>&1 | grep -q 'unbekannter Befehl' || fail "vellix-cli does not speak German"

# --- lintian -----------------------------------------------------------------------
# Info tags fail the test as well: each one kept is overridden in
# packaging/lintian-overrides, with the reason. But a build tree for tests is
# built without Debian's hardening flags, which tools/package.sh uses.
if ! lintian --fail-on error,warning,info --display-info \
        --suppress-tags hardening-no-bindnow,hardening-no-fortify-functions "$deb" >"$work/lintian.log" 2>&1; then
    fail "lintian:"
fi
grep -v '^running with root privileges' "$work/lintian.log" || true

[ $status -eq 0 ] && echo "the Debian package ${deb##*/} is complete and clean"
exit $status
