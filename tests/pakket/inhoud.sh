#!/usr/bin/env bash
# What the package holds and says about itself: the files of the installed layout and nothing the
# program writes, Depends that cover the shared libraries, the sound font and the fonts, no
# maintainer scripts, a menu entry that starts the installed program with an icon that is there.
#
# usage: inhoud.sh <.deb or folder holding it> <application id>
set -euo pipefail
deb=$1
[ -d "$deb" ] && deb=$(ls "$deb"/tuinzin_*.deb)
id=$2

werk=$(mktemp -d /tmp/tuinzin-inhoud-XXXXXX)
trap 'rm -rf "$werk"' EXIT
wortel="$werk/wortel"
dpkg-deb -x "$deb" "$wortel"
dpkg-deb -e "$deb" "$werk/DEBIAN"
lijst=$(dpkg-deb -c "$deb" | awk '{print $NF}' | sed 's|^\./|/|')

fouten=0
fout() { echo "FAIL: $*" >&2; fouten=$((fouten + 1)); }

# The files of the installed layout.
verwacht=(
    /usr/bin/tuinzin
    /usr/lib/tuinzin/libtuinzin_geluid.so
    /usr/share/tuinzin/Data/Help.txt
    /usr/share/tuinzin/Beeld/bloemen.gif /usr/share/tuinzin/Beeld/roos.wmf
    /usr/share/tuinzin/Geluid/goed.wav /usr/share/tuinzin/Geluid/fout.wav
    "/usr/share/applications/$id.desktop"
    "/usr/share/metainfo/$id.metainfo.xml"
    "/usr/share/icons/hicolor/scalable/apps/$id.svg"
    /usr/share/man/man1/tuinzin.1.gz /usr/share/man/nl/man1/tuinzin.1.gz
    /usr/share/doc/tuinzin/copyright /usr/share/doc/tuinzin/changelog.gz
)
for n in 1 2 3 4 5; do verwacht+=("/usr/share/tuinzin/Data/zinnen$n.txt"); done
for n in $(seq 18); do verwacht+=("/usr/share/tuinzin/Beeld/bloem$n.jpg"); done
for maat in 16 22 24 32 48 64 128 256; do verwacht+=("/usr/share/icons/hicolor/${maat}x${maat}/apps/$id.png"); done
for pad in "${verwacht[@]}"; do
    grep -qxF "$pad" <<<"$lijst" || fout "missing $pad"
done
[ "$(grep -c '^/usr/share/tuinzin/Geluid/.*\.mid$' <<<"$lijst")" -ge 8 ] || fout "fewer than eight tunes"
[ -x "$wortel/usr/bin/tuinzin" ] || fout "/usr/bin/tuinzin is not executable"

# Nothing the program writes itself, nothing beside the executable, nothing outside /usr.
if grep -E '/scores1\.dat' <<<"$lijst"; then fout "the package ships a top 10"; fi
if grep -E '^/usr/bin/.' <<<"$lijst" | grep -vxF /usr/bin/tuinzin; then fout "more than the program in /usr/bin"; fi
if grep -vE '^/usr/' <<<"$lijst" | grep -vxE '/|/usr/?'; then fout "files outside /usr"; fi

# The icons are the size their folder says.
for maat in 16 48 256; do
    file "$wortel/usr/share/icons/hicolor/${maat}x${maat}/apps/$id.png" | grep -q "PNG image data, $maat x $maat" ||
        fout "the ${maat}x${maat} icon is not $maat by $maat pixels"
done

# No search path baked into the program: the module is found by its folder, the rest from the system.
for elf in usr/bin/tuinzin usr/lib/tuinzin/libtuinzin_geluid.so; do
    if readelf -d "$wortel/$elf" | grep -E 'RPATH|RUNPATH'; then fout "$elf carries a library search path"; fi
done

# Control fields.
veld() { sed -n "s/^$1: //p" "$werk/DEBIAN/control"; }
[ "$(veld Section)" = education ] || fout "Section is '$(veld Section)', not education"
depends=$(veld Depends)
for pakket in libqt6widgets6 libqt6svg6 libsdl2-mixer-2.0-0 timgm6mb-soundfont fonts-liberation; do
    grep -qE "(^|[ ,|])$pakket( |,|$)" <<<"$depends" || fout "Depends lacks $pakket: $depends"
done
for script in preinst postinst prerm postrm config; do
    [ ! -e "$werk/DEBIAN/$script" ] || fout "the package has a $script script"
done

# The menu entry starts the installed program and shows the installed icon, in Dutch and English.
desktop="$wortel/usr/share/applications/$id.desktop"
sleutel() { sed -n "s/^$1=//p" "$desktop"; }
programma=$(sleutel Exec | awk '{print $1}')
case "$programma" in
/*) [ -x "$wortel$programma" ] || fout "Exec names $programma, which the package does not hold" ;;
*) [ -x "$wortel/usr/bin/$programma" ] || fout "Exec names $programma, which is not in /usr/bin of the package" ;;
esac
[ "$(basename "$programma")" = tuinzin ] || fout "Exec starts '$programma', not tuinzin"
[ "$(sleutel Icon)" = "$id" ] || fout "Icon is '$(sleutel Icon)', not $id"
for sleutel in 'Name' 'Name\[nl\]' 'Comment' 'Comment\[nl\]' 'Keywords' 'Keywords\[nl\]'; do
    [ -n "$(sleutel "$sleutel")" ] || fout "the menu entry has no ${sleutel//\\/}"
done
grep -qx 'Categories=Education;Languages;' "$desktop" || fout "categories: $(sleutel Categories)"

[ "$fouten" -eq 0 ] || exit 1
echo "PASS"
