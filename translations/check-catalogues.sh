#!/usr/bin/env bash
# Fails when a catalogue lacks a text that the sources translate, or holds an
# unfinished translation. lupdate runs on copies, so neither the sources nor
# the catalogues change.
#   check-catalogues.sh LUPDATE LRELEASE --sources DIR... --catalogues FILE.ts...
set -euo pipefail
lupdate=$1
lrelease=$2
shift 2
sources=()
catalogues=()
list=
for arg in "$@"; do
    case "$arg" in
    --sources) list=sources ;;
    --catalogues) list=catalogues ;;
    *)
        if [ "$list" = sources ]; then sources+=("$arg"); else catalogues+=("$arg"); fi
        ;;
    esac
done
if [ ${#sources[@]} -eq 0 ] || [ ${#catalogues[@]} -eq 0 ]; then
    echo "usage: $0 LUPDATE LRELEASE --sources DIR... --catalogues FILE.ts..." >&2
    exit 2
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/src"
index=0
for dir in "${sources[@]}"; do
    index=$((index + 1))
    cp -r "$dir" "$work/src/$index-$(basename "$dir")"
done

# One line per message: its state, its context and its source text.
messages() {
    awk '
        /<name>/ { context = $0; gsub(/.*<name>|<\/name>.*/, "", context) }
        /<source>/ { source = $0; gsub(/.*<source>|<\/source>.*/, "", source) }
        /<translation/ {
            state = "done"
            if ($0 ~ /type="unfinished"/) state = "unfinished"
            if ($0 ~ /type="(vanished|obsolete)"/) state = "gone"
            print state "\t" context "\t" source
        }' "$1"
}

failed=0
for catalogue in "${catalogues[@]}"; do
    name=$(basename "$catalogue")
    copy="$work/$name"
    cp "$catalogue" "$copy"
    known=$(messages "$copy" | cut -f2-)

    if ! "$lupdate" -locations none "$work/src" -ts "$copy" >"$work/lupdate.log" 2>&1; then
        echo "$name: lupdate failed:"
        cat "$work/lupdate.log"
        failed=1
        continue
    fi
    while IFS=$'\t' read -r state context source; do
        [ "$state" = unfinished ] || continue
        failed=1
        if grep -Fxq -- "$context"$'\t'"$source" <<<"$known"; then
            echo "$name: the translation of \"$source\" (context $context) is unfinished"
        else
            echo "$name lacks the text \"$source\" (context $context)"
        fi
    done < <(messages "$copy")

    report=$("$lrelease" "$copy" -qm "$work/${name%.ts}.qm" 2>&1) || {
        echo "$name: lrelease failed:"
        echo "$report"
        failed=1
        continue
    }
    if grep -Eq '[1-9][0-9]* unfinished|Ignored' <<<"$report"; then
        echo "$name: lrelease reports unfinished translations:"
        echo "$report"
        failed=1
    fi
done

if [ "$failed" -ne 0 ]; then
    echo "Some catalogues in translations/ are incomplete."
    exit 1
fi
echo "All ${#catalogues[@]} catalogues hold every text, translated."
