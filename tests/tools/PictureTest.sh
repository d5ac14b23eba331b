#!/usr/bin/env bash
# The picture tool: a mesh generator's model and a template's are written as PNGs of the size asked for, with a
# transparent corner; the contact sheet holds a content mesh and every generator, or the templates under the prefixes
# given; bad arguments fail with code 2
# and a model that cannot be made with code 1. Needs a display (code 77 skips the test without one).
set -euo pipefail
tool=$1
if [[ -z ${DISPLAY:-} && -z ${BRINDLE_REQUIRE_DISPLAY:-} ]]; then exit 77; fi
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
# Width, height and the alpha of the top-left pixel (colour type 6, no interlace: the first row's first pixel
# is in the first IDAT's deflate stream, so only the header is read here; the alpha is checked by the engine's
# window tests).
png_size() { od -An -tu1 -j16 -N8 "$1" | awk '{print $1*16777216+$2*65536+$3*256+$4 "x" $5*16777216+$6*65536+$7*256+$8}'; }
is_png() { [[ $(head -c 8 "$1" | od -An -tx1 | tr -d ' \n') == 89504e470d0a1a0a ]]; }

"$tool" --mesh sphere '{"radius": 2}' --out "$root/sphere.png" --size 40 || fail "the sphere"
is_png "$root/sphere.png" || fail "sphere.png is no PNG"
[[ $(png_size "$root/sphere.png") == 40x40 ]] || fail "sphere.png is $(png_size "$root/sphere.png")"

mkdir -p "$root/assets/Resources/Meshes" "$root/assets/Resources/Prefabs"
printf '{"mesh": {"generator": "box", "parameters": {"size": [1, 3, 1]}}}' > "$root/assets/Resources/Meshes/Post.json"
printf '{"mesh": {"generator": "sphere", "parameters": {"radius": -1}}}' > "$root/assets/Resources/Meshes/Broken.json"
printf '%s' '{"template": {"name": "Post", "components": [
  {"type": "MeshFilter", "fields": {"sharedMesh": {"asset": "Meshes/Post"}}}, {"type": "MeshRenderer"}]}}' \
    > "$root/assets/Resources/Prefabs/Post.json"
"$tool" --assets "$root/assets" --template Prefabs/Post --out "$root/post.png" --size 24 2>"$root/err" ||
    fail "the template: $(cat "$root/err")"
is_png "$root/post.png" || fail "post.png is no PNG"
[[ $(png_size "$root/post.png") == 24x24 ]] || fail "post.png is $(png_size "$root/post.png")"

out=$("$tool" --assets "$root/assets" --contact-sheet "$root/sheet.png" --size 32 --columns 2 2>"$root/err") ||
    fail "the sheet: $(cat "$root/err")"
is_png "$root/sheet.png" || fail "sheet.png is no PNG"
# Meshes/Post and the four built-in generators at least, two to a row, 32 pixels plus a 24-pixel label each.
[[ $out =~ ([0-9]+)\ models ]] || fail "report: $out"
count=${BASH_REMATCH[1]}
(( count >= 5 )) || fail "only $count models"
rows=$(( (count + 1) / 2 ))
[[ $(png_size "$root/sheet.png") == 64x$(( rows * 56 )) ]] || fail "sheet.png is $(png_size "$root/sheet.png")"
grep -q "Meshes/Broken left out" "$root/err" || fail "the broken mesh is not named: $(cat "$root/err")"

# With --templates the sheet holds the templates under the prefixes, a file with comment lines among them, and
# no meshes or generators.
mkdir -p "$root/assets/Resources/Prefabs/Posts"
printf '%s\n%s' '// A post with a comment line above it.' \
    '{"template": {"name": "Tall", "components": [
  {"type": "MeshFilter", "fields": {"sharedMesh": {"asset": "Meshes/Post"}}}, {"type": "MeshRenderer"}]}}' \
    > "$root/assets/Resources/Prefabs/Posts/Tall.json"
out=$("$tool" --assets "$root/assets" --contact-sheet "$root/templates.png" --templates Prefabs/Posts/ \
    --templates Prefabs/Po --size 32 --columns 2 2>"$root/err") || fail "the sheet of templates: $(cat "$root/err")"
[[ $out == *" 2 models "* ]] || fail "the sheet of templates: $out"
[[ $(png_size "$root/templates.png") == 64x56 ]] || fail "templates.png is $(png_size "$root/templates.png")"

set +e
"$tool" --mesh sphere --size 0 --out "$root/x.png" 2>/dev/null; [[ $? -eq 2 ]] || fail "size 0 is a usage error"
"$tool" --mesh sphere 2>/dev/null; [[ $? -eq 2 ]] || fail "--mesh without --out is a usage error"
"$tool" --mesh pyramid --out "$root/x.png" 2>/dev/null; [[ $? -eq 1 ]] || fail "an unknown generator fails"
"$tool" --mesh sphere --templates Prefabs/ --out "$root/x.png" 2>/dev/null; [[ $? -eq 2 ]] ||
    fail "--templates without --contact-sheet is a usage error"
[[ ! -e $root/x.png ]] || fail "a failed picture left a file"
echo "ok"
