#!/usr/bin/env bash
# Installs what is missing, builds, prepares the demo company and starts a program on it
# (embedded engine, no Firebird server): talvo_v4 when none is named, kaspo_v4 for the
# store terminal.
set -euo pipefail
program=${1:-talvo_v4}
case "$program" in
  talvo_v4|kaspo_v4) ;;
  *) echo "usage: scripts/run.sh [talvo_v4|kaspo_v4]" >&2; exit 2 ;;
esac
source "$(dirname "$0")/env.sh"
"$TALVO_SRC/scripts/install-deps.sh"
talvo_configure
talvo_build --target "$program" demo_db
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  exec xvfb-run -a "$TALVO_BUILD/bin/$program"
fi
exec "$TALVO_BUILD/bin/$program"
