#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
set -euo pipefail
source "$(dirname "$0")/env.sh"
"$TALVO_SRC/scripts/install-deps.sh"
talvo_configure
talvo_build
export QT_QPA_PLATFORM=offscreen
cd "$TALVO_BUILD"
ctest --output-on-failure -j "$TALVO_TEST_JOBS" --timeout 300
# the same results under a Turkish locale
if locale -a 2>/dev/null | grep -qi '^tr_TR.utf8$'; then
  LC_ALL=tr_TR.UTF-8 ctest --output-on-failure -j "$TALVO_TEST_JOBS" --timeout 300
fi
