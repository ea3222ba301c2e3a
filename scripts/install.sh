#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs Padsmith for every user: the packages it needs, a build without
# the tests (in build-install/), and an installation with stripped programs,
# after which the desktop's menu, MIME and icon caches are refreshed.
#   bash scripts/install.sh [PREFIX]      (PREFIX: /usr/local unless given)
# Works as root and as a user; sudo is used only where the user cannot write.
# scripts/uninstall.sh removes what this installed.
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
PREFIX="${1:-/usr/local}"
BUILD="$ROOT/build-install"

bash "$ROOT/scripts/install-deps.sh"
bash "$ROOT/scripts/build.sh" "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DPADSMITH_TESTS=OFF -DCMAKE_INSTALL_PREFIX="$PREFIX"

# The nearest existing directory of the prefix tells whether sudo is needed.
existing="$PREFIX"
while [ ! -d "$existing" ]; do existing=$(dirname "$existing"); done
SUDO=()
if [ "$(id -u)" -ne 0 ] && [ ! -w "$existing" ]; then SUDO=(sudo); fi
"${SUDO[@]}" cmake --install "$BUILD" --strip
echo "Padsmith is installed in $PREFIX. To remove it: bash scripts/uninstall.sh"
