#!/usr/bin/env bash
# A --sprache that names no language ends the program at once with exit code 1 and says so in
# both languages, since the reader's is the one that could not be told.
# Usage: pruefe-befehlszeile.sh WENDELHAG
set -uo pipefail
programm=$1
ausgabe=$(QT_QPA_PLATFORM=offscreen "$programm" --sprache fr 2>&1 >/dev/null)
status=$?
fehler=0
if [ "$status" -ne 1 ]; then
    echo "exit code $status, not 1" >&2
    fehler=1
fi
for zeile in 'wendelhag: Die Sprache „fr“ gibt es nicht. Möglich sind de und en, zum Beispiel: wendelhag --sprache en' \
    'wendelhag: There is no language "fr". Possible are de and en, for example: wendelhag --sprache en'; do
    if ! grep -qxF "$zeile" <<<"$ausgabe"; then
        echo "missing: $zeile" >&2
        fehler=1
    fi
done
[ "$fehler" -eq 0 ] && echo "--sprache fr is refused in both languages"
exit "$fehler"
