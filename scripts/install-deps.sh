#!/usr/bin/env bash
# Installs the Debian packages the build, the programs and the tests need.
# Checks first, so a machine that has everything returns at once.
set -euo pipefail

PKGS=(
  cmake ninja-build ccache g++ pkg-config lld
  qt6-base-dev qt6-base-dev-tools libqt6sql6-ibase libqt6opengl6-dev libxkbcommon-dev libgl-dev
  qt6-charts-dev qt6-pdf-dev libqt6svg6
  qt6-multimedia-dev gstreamer1.0-plugins-base gstreamer1.0-plugins-good gstreamer1.0-plugins-bad
  gstreamer1.0-libav gstreamer1.0-tools
  firebird3.0-server-core firebird3.0-utils firebird-dev libfbclient2
  firebird3.0-server
  libcurl4-openssl-dev libpugixml-dev libxlsxwriter-dev libzip-dev libfreexl-dev
  libsodium-dev zlib1g-dev libjpeg62-turbo-dev libzint-dev libssl-dev
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth poppler-utils xlsx2csv zbar-tools locales
)

# Tests also run under a Turkish locale.
ensure_locale() {
  locale -a 2>/dev/null | grep -qi '^tr_TR.utf8$' && return 0
  [ -f /etc/locale.gen ] || return 0
  sed -i 's/^# *tr_TR.UTF-8 UTF-8/tr_TR.UTF-8 UTF-8/' /etc/locale.gen
  grep -q '^tr_TR.UTF-8 UTF-8' /etc/locale.gen || echo 'tr_TR.UTF-8 UTF-8' >> /etc/locale.gen
  locale-gen >/dev/null 2>&1 || true
}

missing=()
for p in "${PKGS[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
if [ ${#missing[@]} -eq 0 ]; then ensure_locale; exit 0; fi

echo "Installing: ${missing[*]}"
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
# The server package would start and enable the system's Firebird service; tests start
# their own server on a private root instead. A policy-rc.d that denies everything keeps
# the service down (we remove it only when we put it there), and the maintainer scripts
# must not see our Firebird root in the environment.
policy=/usr/sbin/policy-rc.d
own_policy=0
if [ ! -e "$policy" ]; then
  printf '#!/bin/sh\nexit 101\n' | $SUDO tee "$policy" >/dev/null
  $SUDO chmod 755 "$policy"
  own_policy=1
  trap '$SUDO rm -f "$policy"' EXIT
fi
unset FIREBIRD FIREBIRD_LOCK FIREBIRD_TMP ISC_USER ISC_PASSWORD TALVO_FIREBIRD_ROOT
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
if [ -e /etc/init.d/firebird3.0 ]; then
  $SUDO update-rc.d firebird3.0 disable >/dev/null 2>&1 || true
  $SUDO deb-systemd-helper disable firebird3.0.service >/dev/null 2>&1 || true
fi
if [ "$own_policy" = 1 ]; then $SUDO rm -f "$policy"; trap - EXIT; fi
ensure_locale
