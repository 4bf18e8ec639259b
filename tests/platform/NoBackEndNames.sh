#!/bin/sh
# Callers of the dataset layer know only the interface: no file outside
# platform/ and tests/platform/ names a class that implements Dataset.
# The classes are found from their declarations in platform/, so a new
# back end is covered without touching this script.
set -eu
root=${1:?source folder}
cd "$root"

names=Dataset
found=
while :; do
    pattern=$(printf '%s' "$names" | tr ' ' '|')
    more=$(grep -hoE "class +[A-Za-z_][A-Za-z0-9_]* *(final *)?: *public +($pattern)\b" platform/*.h \
        | sed -E 's/class +([A-Za-z0-9_]+).*/\1/' | sort -u | tr '\n' ' ')
    all=$(printf '%s %s\n' "Dataset" "$more" | tr ' ' '\n' | sed '/^$/d' | sort -u | tr '\n' ' ')
    [ "$all" = "$names " ] || [ "$all" = "$names" ] && break
    names=$(printf '%s' "$all" | sed 's/ $//')
done
backends=$(printf '%s' "$names" | tr ' ' '\n' | grep -vx Dataset | tr '\n' '|' | sed 's/|$//')
if [ -z "$backends" ]; then
    echo "no back-end classes found in platform/" >&2
    exit 1
fi

hits=$(grep -rnwE "$backends" --include='*.cpp' --include='*.h' --include='*.txt' --include='*.cmake' . \
    | grep -vE '^\./(platform|tests/platform|build[^/]*|\.git)/' || true)
if [ -n "$hits" ]; then
    echo "back-end classes of the dataset layer ($backends) named outside platform/:" >&2
    echo "$hits" >&2
    exit 1
fi
echo "back ends kept inside platform/: $backends"
