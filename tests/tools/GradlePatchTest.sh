#!/usr/bin/env bash
# The Gradle template patching tool on templates in a temporary folder: lines go in before their tags in the
# template of their type, a line already there stays single, a line that is a prefix of another still goes in,
# the build-settings assets' lines are applied, a template without the tag is left alone, a linked template is
# patched at its target, and a damaged settings asset, a missing template or a bad argument fails with its exit
# code.
set -euo pipefail
tool=$1
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

mkdir -p "$root/Plugins/Android" "$root/Resources"
main=$root/Plugins/Android/mainTemplate.gradle
base=$root/Plugins/Android/baseProjectTemplate.gradle
printf 'dependencies {\n    implementation "a:b:1.2"\n    **CUSTOMDEPENDENCIES**\n}\n' > "$main"
printf 'allprojects {\n    repositories {\n        **CUSTOMREPOSITORIES**\n    }\n}\n' > "$base"

out=$("$tool" --assets "$root" --add Dependencies '  implementation "a:b:1"  ' --add Repositories 'google()' \
      --add Dependencies 'implementation "a:b:1.2"')
[[ $out == *'inserted: Plugins/Android/mainTemplate.gradle: implementation "a:b:1"'* ]] || fail "report: $out"
[[ $out == *'already present: Plugins/Android/mainTemplate.gradle: implementation "a:b:1.2"'* ]] || fail "report: $out"
expected_main=$'dependencies {\n    implementation "a:b:1.2"\n    implementation "a:b:1"\n**CUSTOMDEPENDENCIES**\n}'
[[ $(cat "$main") == "$expected_main" ]] || fail "main template: $(cat "$main")"
grep -qx '        google()' "$base" || fail "base template: $(cat "$base")"
grep -qx '\*\*CUSTOMREPOSITORIES\*\*' "$base" || fail "the tag stays: $(cat "$base")"

# Again: nothing changes.
before=$(cat "$main" "$base")
"$tool" --assets "$root" --add Dependencies 'implementation "a:b:1"' --add Repositories 'google()' >/dev/null
[[ $(cat "$main" "$base") == "$before" ]] || fail "a second run changed the templates"

# A tag the template does not hold: reported, nothing written.
out=$("$tool" --assets "$root" --add PluginsAbove "apply plugin: 'x'")
[[ $out == "no tag: Plugins/Android/mainTemplate.gradle: apply plugin: 'x'" ]] || fail "missing tag: $out"
[[ $(cat "$main" "$base") == "$before" ]] || fail "a missing tag changed the templates"

# The settings assets: the build step's own line, and the game services' standard lines.
cat > "$root/Resources/GradleBuldSettings.json" <<'JSON'
{"dataAsset": "GradleBuldSettings", "fields": {"androidSettings": {"isUseStartGradleElements": false,
 "androidGradleElements": [{"type": "BuildScriptRepositories", "additionalText": " mavenCentral() "}]}}}
JSON
printf 'buildscript {\n    repositories {\n        **CUSTOMBUILDSCRIPTREPOSITORIES**\n    }\n}\n' >> "$base"
cat > "$root/Resources/QxGPGSSettings.json" <<'JSON'
{"dataAsset": "QxGPGSSettings", "fields": {"webClientId": "x"}}
JSON
"$tool" --assets "$root" --from-settings >/dev/null
grep -qx '[[:space:]]*mavenCentral()' "$base" || fail "settings line: $(cat "$base")"
grep -q "^implementation 'com.google.android.gms:play-services-games:17.0.0'$" "$main" || fail "standard lines: $(cat "$main")"
grep -q 'androidx.appcompat' "$main" && fail "the build step's standard lines were not asked for"

# A template that is a symbolic link is patched at its target; the link stays a link.
mkdir -p "$root/shared"
mv "$main" "$root/shared/mainTemplate.gradle"
ln -s ../../shared/mainTemplate.gradle "$main"
"$tool" --assets "$root" --add Dependencies 'implementation "l:i:1"' >/dev/null
[[ -L $main ]] || fail "the template link was replaced by a file"
grep -q 'implementation "l:i:1"' "$root/shared/mainTemplate.gradle" || fail "link target: $(cat "$root/shared/mainTemplate.gradle")"

# A settings asset that is there but damaged fails with 1 and names the asset; nothing is patched.
before=$(cat "$main" "$base")
for damaged in '{"dataAsset": "QxGPGSSettings", "fields": {' '{"dataAsset": "QxGPGSSettings", "fields": {"webClientId": 5}}'; do
    printf '%s\n' "$damaged" > "$root/Resources/QxGPGSSettings.json"
    set +e
    "$tool" --assets "$root" --from-settings --add Dependencies 'implementation "d:a:1"' >/dev/null 2>"$root/err"
    code=$?
    set -e
    [[ $code == 1 ]] || fail "damaged settings ($damaged): exit $code"
    grep -q 'QxGPGSSettings' "$root/err" || fail "damaged settings message: $(cat "$root/err")"
    [[ $(cat "$main" "$base") == "$before" ]] || fail "damaged settings patched the templates"
done
rm "$root/Resources/QxGPGSSettings.json"

# A missing template fails with 1 and names it; bad arguments fail with 2.
rm "$base"
set +e
"$tool" --assets "$root" --add Repositories 'jcenter()' >/dev/null 2>"$root/err"
code=$?
"$tool" --assets "$root" --add Nowhere 'x' >/dev/null 2>&1
usage=$?
"$tool" >/dev/null 2>&1
empty=$?
set -e
[[ $code == 1 ]] || fail "missing template: exit $code"
grep -q 'baseProjectTemplate.gradle' "$root/err" || fail "missing template message: $(cat "$root/err")"
[[ $usage == 2 && $empty == 2 ]] || fail "usage errors: $usage $empty"
echo "gradle patch: ok"
