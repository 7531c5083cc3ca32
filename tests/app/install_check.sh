#!/usr/bin/env bash
# Installs the build into a scratch prefix and checks what a desktop and a user get from it.
# Arguments: the build folder, the project version.
set -euo pipefail
build=$1
version=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
fail() { echo "install_check: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null

for program in vemra vemra-cli vemra-server; do
  [ -x "$prefix/bin/$program" ] || fail "bin/$program is missing"
done
for page in index.html app.js style.css; do
  [ -f "$prefix/share/vemra/web/$page" ] || fail "the web page's $page is missing"
done
[ -f "$prefix/share/vemra/vemra.ENU.qm" ] || fail "the English language module is missing"
[ ! -e "$prefix/bin/vemra.ENU.qm" ] || fail "the language module belongs under share/vemra"

desktop="$prefix/share/applications/vemra.desktop"
[ -f "$desktop" ] || fail "the desktop entry is missing"
desktop-file-validate "$desktop" || fail "the desktop entry does not validate"
grep -qx 'Exec=vemra %f' "$desktop" || fail "the desktop entry does not start vemra with a file"
grep -qx 'MimeType=application/x-kvor-drawing;' "$desktop" || fail "the desktop entry opens no drawing documents"

for size in 16 22 24 32 48 64 128 256; do
  icon="$prefix/share/icons/hicolor/${size}x${size}/apps/vemra.png"
  [ -f "$icon" ] || fail "icon ${size}x${size} is missing"
  file "$icon" | grep -q "PNG image data, $size x $size" || fail "icon ${size}x${size} has another size"
done
[ -f "$prefix/share/icons/hicolor/scalable/apps/vemra.svg" ] || fail "the scalable icon is missing"

# The document type takes drawing documents and leaves other XML files alone.
mime="$prefix/share/mime"
[ -f "$mime/packages/vemra.xml" ] || fail "the document type is missing"
cp -r /usr/share/mime/packages/freedesktop.org.xml "$mime/packages/"
update-mime-database "$mime" || fail "the document type does not register"
[ -f "$mime/application/x-kvor-drawing.xml" ] || fail "the document type is not registered"
grep -q 'localName="Kolvex"' "$mime/packages/vemra.xml" || fail "the document type does not look at the root element"

for page in vemra vemra-cli; do
  man_page="$prefix/share/man/man1/$page.1"
  [ -f "$man_page" ] || fail "manual page $page.1 is missing"
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$man_page" 2>&1 >/dev/null)
  [ -z "$warnings" ] || fail "manual page $page.1: $warnings"
  LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$man_page" | grep -q "$page" || fail "manual page $page.1 does not render"
  grep -q "$version" "$man_page" || fail "manual page $page.1 does not carry the version"
done
MANWIDTH=200 man -l "$prefix/share/man/man1/vemra-cli.1" | grep -q "csv, xlsx" || fail "vemra-cli.1 does not list the terminal list types"

# The installed programs answer without a window and find their language module.
export QT_QPA_PLATFORM=offscreen
for program in vemra vemra-cli; do
  [ "$("$prefix/bin/$program" --version)" = "$program $version" ] || fail "$program --version"
  "$prefix/bin/$program" --help | grep -q -- "--version" || fail "$program --help"
done
answer=$("$prefix/bin/vemra-cli" --lang en hint kVOR400-P-XXXX-XP-XXXXX-22-XXXX X4.module.IO.12) \
  || fail "the installed vemra-cli finds no English module"
[ "$answer" = "IO module configuration" ] || fail "the installed vemra-cli answers '$answer'"
echo "install_check: all files in place"
