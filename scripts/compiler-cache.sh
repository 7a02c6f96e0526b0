# Sourced by the build scripts. Every build of the test command goes through
# one ccache, so that a second run in the same checkout compiles only what
# changed. A clone in another folder gains little: CMake's unity batches name
# their files by absolute path, so their text differs from clone to clone.
#
# Sets CASHVANE_LAUNCHER to the cmake arguments that use the cache, empty
# where ccache is not installed.
CASHVANE_LAUNCHER=()
if command -v ccache >/dev/null; then
    CASHVANE_LAUNCHER=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
    # Named once, so that builds whose HOME is elsewhere (debhelper gives
    # dpkg-buildpackage's steps one of their own) use the same cache.
    CCACHE_DIR=${CCACHE_DIR:-$(ccache --get-config cache_dir)}
    # Paths on the compiler's command line are hashed relative to the checkout.
    CCACHE_BASEDIR=${CCACHE_BASEDIR:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)}
    # What ccache needs to cache files compiled with a precompiled header
    # (see "PRECOMPILED HEADERS" in ccache(1)); a fresh clone's headers are
    # new files, which must not keep them from being cached.
    CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
    # The build folder's own path may then differ in the debug information
    # of a test build; the package's builds map it away themselves.
    CCACHE_NOHASHDIR=true
    # A file not in the cache is not run through the preprocessor first (a
    # tenth more time on a fresh clone); its dependencies come from the
    # compiler's own -MD list, which every build here writes.
    CCACHE_DEPEND=true
    export CCACHE_DIR CCACHE_BASEDIR CCACHE_SLOPPINESS CCACHE_NOHASHDIR CCACHE_DEPEND
fi
