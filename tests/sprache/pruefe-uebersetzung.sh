#!/usr/bin/env bash
# Fails when a text shown to users has no finished English translation, or the translation
# file keeps one whose text the sources no longer have.
# Usage: pruefe-uebersetzung.sh LUPDATE SOURCE_DIR TS_FILE
set -euo pipefail
lupdate=$1 quellen=$2 ts=$3
probe=$(mktemp -d)
trap 'rm -rf "$probe"' EXIT
cp "$ts" "$probe/probe.ts"
# lupdate brings the copy up to the sources: a new text comes in "unfinished", a text gone
# from them stays "vanished"; the committed file is then no longer what lupdate writes.
"$lupdate" -silent -locations none -no-ui-lines -source-language de -target-language en \
    "$quellen" -ts "$probe/probe.ts"
status=0
if grep -n -B3 'type="unfinished"\|type="vanished"\|type="obsolete"' "$probe/probe.ts"; then
    echo "A text has no finished English translation, or one has lost its text (above)." >&2
    status=1
fi
if grep -n -B3 '<translation></translation>\|<numerusform></numerusform>' "$probe/probe.ts"; then
    echo "An English translation is empty (above)." >&2
    status=1
fi
if ! diff -u "$ts" "$probe/probe.ts"; then
    echo "The translation file is not what lupdate makes of the sources:" \
        "run 'cmake --build build --target update_translations' and translate." >&2
    status=1
fi
[ "$status" -eq 0 ] && echo "Every text has its English translation."
exit "$status"
