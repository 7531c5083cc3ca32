#!/usr/bin/env bash
# Installs the Debian packages that the build, the programs and the tests need.
# Only missing packages are installed; nothing is printed when all are present.
set -euo pipefail

PACKAGES=(
  build-essential cmake pkg-config
  qt6-base-dev qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools qt6-translations-l10n
  libpugixml-dev
  zlib1g-dev libjpeg62-turbo-dev
  libgtest-dev libgmock-dev
  fonts-roboto-unhinted fonts-liberation fonts-liberation2 fonts-crosextra-carlito
  librsvg2-bin libxml2-utils poppler-utils qpdf xvfb
  desktop-file-utils man-db shared-mime-info
  libdxflib-dev libxlsxwriter-dev libzip-dev python3-ezdxf python3-openpyxl python3-matplotlib
  imagemagick librecad libreoffice-calc-nogui qelectrotech x11-utils
  clang
  libcpp-httplib-dev chromium chromium-driver python3-selenium
  tzdata
)

missing=()
for package in "${PACKAGES[@]}"; do
  if ! dpkg -s "$package" 2>/dev/null | grep -q '^Status: install ok installed'; then
    missing+=("$package")
  fi
done

[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
  as_root=()
elif command -v sudo >/dev/null 2>&1; then
  as_root=(sudo)
else
  echo "install-deps: missing packages (${missing[*]}) and no root rights to install them" >&2
  exit 1
fi

echo "install-deps: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
