#!/usr/bin/env bash
# Installs what is missing, builds, prepares the demo company and starts a program on it
# (embedded engine, no Firebird server): talvo_v4 when none is named, kaspo_v4 for the
# store terminal, talvo.mesaj for the messenger (on the demo company as its administrator when
# this user has no hand-over yet), tlvexp for the guided-video player (in the data folder,
# where talvo_v4 writes its config.ini).
set -euo pipefail
program=${1:-talvo_v4}
case "$program" in
  talvo_v4|kaspo_v4|talvo.mesaj|tlvexp) ;;
  *) echo "usage: scripts/run.sh [talvo_v4|kaspo_v4|talvo.mesaj|tlvexp]" >&2; exit 2 ;;
esac
source "$(dirname "$0")/env.sh"
"$TALVO_SRC/scripts/install-deps.sh"
talvo_configure
talvo_build --target "$program" demo_db
case "$program" in
  talvo.mesaj)
    "$TALVO_BUILD/bin/talvo_dbtool" handover "$TALVO_BUILD/bin/db/DEMO_$(date +%Y).FDB" >/dev/null ;;
  tlvexp)
    cd "${TALVO_DATA_DIR:-$TALVO_BUILD/bin}" ;;
esac
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  exec xvfb-run -a "$TALVO_BUILD/bin/$program"
fi
exec "$TALVO_BUILD/bin/$program"
