# Sourced by the build scripts. The Release and sanitizer builds go through
# ccache, so that a second run in the same checkout compiles only what
# changed. A clone in another folder, and the package's builds in their new
# folders, would gain nothing: CMake's unity batches name their files by
# absolute path, so their text differs from folder to folder.
#
# Sets CASHVANE_LAUNCHER to the cmake arguments that use the cache, empty
# where ccache is not installed.
CASHVANE_LAUNCHER=()
if command -v ccache >/dev/null; then
    CASHVANE_LAUNCHER=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
    # What ccache needs to cache files compiled with a precompiled header
    # (see "PRECOMPILED HEADERS" in ccache(1)); a fresh clone's headers are
    # new files, which must not keep them from being cached.
    CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
    # A file not in the cache is not run through the preprocessor first (a
    # tenth more time on a fresh clone); its dependencies come from the
    # compiler's own -MD list, which every build here writes.
    CCACHE_DEPEND=true
    export CCACHE_SLOPPINESS CCACHE_DEPEND
fi
