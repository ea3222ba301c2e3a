#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages Padsmith needs to build, run and test.
# Quick when everything is already there: apt-get only runs for missing packages.
set -euo pipefail

PACKAGES=(
  build-essential cmake pkg-config
  qtbase5-dev qtbase5-dev-tools qttools5-dev qttools5-dev-tools
  qtmultimedia5-dev libqt5multimedia5-plugins libqt5svg5-dev
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good gstreamer1.0-tools
  libzip-dev libicu-dev
  ffmpeg sox abcmidi midicsv python3-mido
  librtmidi-dev libebur128-dev pulseaudio pulseaudio-utils jackd2
  xvfb xdotool x11-utils imagemagick
  at-spi2-core python3-pyatspi dbus-daemon libglib2.0-bin
  fonts-wqy-microhei
  qttranslations5-l10n help2man
  desktop-file-utils appstream shared-mime-info libxml2-utils man-db bsdextrautils bash-completion dpkg-dev lintian
  clang libclang-rt-14-dev
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "All build and test packages are installed."
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
