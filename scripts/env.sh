# Shared settings of the build scripts (sourced).
TALVO_SRC=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
TALVO_BUILD=${TALVO_BUILD:-$TALVO_SRC/build}
# HOME may be unset in a bare CI container (and these scripts run with set -u)
export CCACHE_DIR=${CCACHE_DIR:-${HOME:-/root}/.cache/talvo-ccache}
# a fresh clone in another folder still hits the cache
export CCACHE_BASEDIR=$TALVO_SRC
export CCACHE_NOHASHDIR=1
export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
export CCACHE_MAXSIZE=${CCACHE_MAXSIZE:-5G}

talvo_configure() {
  if [ ! -f "$TALVO_BUILD/build.ninja" ]; then
    cmake -S "$TALVO_SRC" -B "$TALVO_BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  fi
}
