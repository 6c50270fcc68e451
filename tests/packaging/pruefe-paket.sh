#!/usr/bin/env bash
# Both `cmake --install` and the Debian package put exactly the program, a valid menu entry
# that takes a file, the type of maze files and the symbol at every size of the hicolor theme
# in place; the package is called wendelhag and depends on the libraries the binary links, as
# dpkg-shlibdeps found them (printing and SVG included).
# Usage: pruefe-paket.sh <build folder> <cmake> <cpack>
set -euo pipefail
build=$1 cmake=$2 cpack=$3

for werkzeug in dpkg-deb desktop-file-validate file xmllint update-mime-database; do
    if ! command -v "$werkzeug" >/dev/null; then
        echo "SKIP: $werkzeug is missing (scripts/install-deps.sh test installs it)"
        exit 77
    fi
done

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fehler=0
fail() { echo "FAIL: $*"; fehler=1; }

groessen=(16 22 24 32 48 64 128 256)
erwartet=(usr/bin/wendelhag usr/share/applications/wendelhag.desktop
          usr/share/mime/packages/wendelhag.xml
          usr/share/icons/hicolor/scalable/apps/wendelhag.svg)
for n in "${groessen[@]}"; do erwartet+=("usr/share/icons/hicolor/${n}x${n}/apps/wendelhag.png"); done
erwartet_sortiert=$(printf '%s\n' "${erwartet[@]}" | sort)

# $1: the root of an installed tree, $2: what put it there.
pruefe_baum() {
    local wurzel=$1 wo=$2
    local dateien
    dateien=$(cd "$wurzel" && find . -type f -o -type l | sed 's|^\./||' | sort)
    [ "$dateien" = "$erwartet_sortiert" ] ||
        fail "$wo: installs other files than expected:"$'\n'"$(diff <(echo "$erwartet_sortiert") <(echo "$dateien") || true)"

    local programm=$wurzel/usr/bin/wendelhag
    [ -x "$programm" ] && file -b "$programm" | grep -q '^ELF .* executable' ||
        fail "$wo: usr/bin/wendelhag is not an executable program"

    local eintrag=$wurzel/usr/share/applications/wendelhag.desktop
    if [ -f "$eintrag" ]; then
        local meldung
        # Hints are fine (two main categories are wanted); warnings and errors are not.
        meldung=$(desktop-file-validate "$eintrag" 2>&1) || fail "$wo: desktop-file-validate failed: $meldung"
        ! grep -E '(warning|error):' <<<"$meldung" || fail "$wo: desktop-file-validate complains"
        for zeile in 'Type=Application' 'Name=Wendelhag' 'Exec=wendelhag %f' 'Icon=wendelhag' \
                     'Terminal=false' 'Categories=Education;Game;' \
                     'MimeType=application/x-wendelhag;'; do
            grep -qxF "$zeile" "$eintrag" || fail "$wo: the desktop entry lacks the line $zeile"
        done
        grep -qE '^Comment=.*[äöüß]|^Comment=.* (und|die|der|das) ' "$eintrag" ||
            fail "$wo: the desktop entry has no German Comment"
    fi

    # The type as the desktop's database takes it: built from this file alone, it knows
    # *.wendelhag and the first line, as a kind of text with the program's symbol.
    local typ=$wurzel/usr/share/mime/packages/wendelhag.xml
    if [ -f "$typ" ]; then
        xmllint --noout "$typ" || fail "$wo: the type's XML is not well-formed"
        local daten=$tmp/typ-${wo// /-}
        local mime=$daten/mime
        mkdir -p "$mime/packages"
        cp "$typ" "$mime/packages/"
        local meldung
        # Within the data folders it searches, it has nothing to say but faults.
        meldung=$(XDG_DATA_DIRS=$daten XDG_DATA_HOME=$daten update-mime-database "$mime" 2>&1) ||
            fail "$wo: update-mime-database failed: $meldung"
        [ -z "$meldung" ] || fail "$wo: update-mime-database complains: $meldung"
        grep -qxF '50:application/x-wendelhag:*.wendelhag' "$mime/globs2" ||
            fail "$wo: the type does not take *.wendelhag"
        grep -qxF 'application/x-wendelhag text/plain' "$mime/subclasses" ||
            fail "$wo: the type is no kind of text"
        grep -qxF 'application/x-wendelhag:wendelhag' "$mime/icons" ||
            fail "$wo: the type does not show the program's symbol"
        grep -qF 'Wendelhag 1' "$mime/magic" || fail "$wo: the type does not know the first line"
        [ -f "$mime/application/x-wendelhag.xml" ] || fail "$wo: the database lacks the type"
    fi

    for n in "${groessen[@]}"; do
        local png=$wurzel/usr/share/icons/hicolor/${n}x${n}/apps/wendelhag.png
        [ -f "$png" ] && file -b "$png" | grep -q "^PNG image data, $n x $n," ||
            fail "$wo: no PNG of $n x $n pixels at ${png#"$wurzel"/}"
    done
    local svg=$wurzel/usr/share/icons/hicolor/scalable/apps/wendelhag.svg
    [ -f "$svg" ] && file -b "$svg" | grep -q 'SVG' || fail "$wo: no SVG symbol in hicolor/scalable"
}

echo "== cmake --install"
DESTDIR="$tmp/installiert" "$cmake" --install "$build" --prefix /usr >"$tmp/install.log" ||
    { cat "$tmp/install.log"; fail "cmake --install failed"; }
pruefe_baum "$tmp/installiert" "cmake --install"

echo "== cpack -G DEB"
if (cd "$tmp" && "$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$tmp/paket") >"$tmp/cpack.log" 2>&1; then
    pakete=("$tmp"/paket/wendelhag_*.deb)
    if [ ${#pakete[@]} -ne 1 ] || [ ! -f "${pakete[0]}" ]; then
        fail "cpack made no single wendelhag_*.deb"
    else
        deb=${pakete[0]}
        echo "${deb##*/}"
        [ "$(dpkg-deb -f "$deb" Package)" = wendelhag ] || fail "the package is not called wendelhag"
        [ "$(dpkg-deb -f "$deb" Architecture)" = "$(dpkg --print-architecture)" ] ||
            fail "the package is not for $(dpkg --print-architecture)"
        abhaengig=$(dpkg-deb -f "$deb" Depends)
        echo "Depends: $abhaengig"
        namen=$(sed -E 's/ *\([^)]*\)//g; s/, */\n/g' <<<"$abhaengig")
        for paket in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6 libqt6svg6 \
                     qt6-qpa-plugins; do
            grep -qxF "$paket" <<<"$namen" || fail "the package does not depend on $paket"
        done
        inhalt=$(dpkg-deb -c "$deb" | awk '$1 ~ /^-/ { sub(/^\.\//, "", $6); print $6 }' | sort)
        [ "$inhalt" = "$erwartet_sortiert" ] ||
            fail "dpkg-deb -c lists other files than expected:"$'\n'"$(diff <(echo "$erwartet_sortiert") <(echo "$inhalt") || true)"
        dpkg-deb -x "$deb" "$tmp/entpackt"
        pruefe_baum "$tmp/entpackt" "the package"
    fi
else
    cat "$tmp/cpack.log"
    fail "cpack -G DEB failed"
fi

[ $fehler -eq 0 ] && echo "package and installation are complete"
exit $fehler
