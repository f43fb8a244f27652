#!/usr/bin/env bash
# Installs what is missing, builds, prepares the demo company and starts talvo_v4 on it
# (embedded engine, no Firebird server).
set -euo pipefail
source "$(dirname "$0")/env.sh"
"$TALVO_SRC/scripts/install-deps.sh"
talvo_configure
talvo_build --target talvo_v4 demo_db
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  exec xvfb-run -a "$TALVO_BUILD/bin/talvo_v4"
fi
exec "$TALVO_BUILD/bin/talvo_v4"
