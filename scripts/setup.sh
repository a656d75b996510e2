#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the demo need.
# Idempotent and quick when everything is present already.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config
  libxcb1-dev libxcb-shm0-dev libxau-dev libxdmcp-dev libpng-dev libgtest-dev libgmock-dev libbenchmark-dev
  fonts-wine
  xvfb xauth xdotool x11-utils x11-apps imagemagick file
  clang-14 libclang-rt-14-dev
  valgrind
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "setup: installing ${missing[*]}"
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
  $SUDO apt-get update -q
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
