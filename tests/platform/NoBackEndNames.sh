#!/bin/sh
# Callers of the dataset layer know only the interface: no file outside
# platform/ and tests/platform/ names a class that implements Dataset.
# The classes are found from their declarations in platform/ (every class
# derived from Dataset, directly or through another), so a new back end is
# covered without touching this script.
set -eu
cd "${1:?source folder}"

classes=Dataset
while :; do
    bases=$(printf '%s' "$classes" | tr ' ' '|')
    found=$( (printf '%s\n' $classes; grep -hoE "class +[A-Za-z0-9_]+ *(final *)?: *public +($bases)\b" platform/*.h \
        | sed -E 's/class +([A-Za-z0-9_]+).*/\1/') | sort -u | tr '\n' ' ' | sed 's/ $//')
    [ "$found" = "$classes" ] && break
    classes=$found
done
backends=$(printf '%s\n' $classes | grep -vx Dataset | tr '\n' '|' | sed 's/|$//')
[ -n "$backends" ] || { echo "no back-end classes found in platform/" >&2; exit 1; }

hits=$(grep -rnwE "$backends" --exclude-dir='build*' --exclude-dir=.git --include='*.cpp' --include='*.h' --include='CMakeLists.txt' --include='*.cmake' . \
    | grep -vE '^\./(platform|tests/platform|build[^/]*|\.git)/' || true)
if [ -n "$hits" ]; then
    echo "back-end classes of the dataset layer ($backends) named outside platform/:" >&2
    echo "$hits" >&2
    exit 1
fi
echo "back ends kept inside platform/: $backends"
