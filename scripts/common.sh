# Shared by scripts/run, scripts/test, scripts/bench and scripts/fuzz: where the sources are, how
# many jobs to build with, how to configure and build, and what sanitized programs are run with.
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
jobs="$(nproc 2>/dev/null || echo 2)"

# The compiler cache, when installed. Its folder is the user's (outside the checkout), and paths
# under the checkout are hashed relative to it, so a fresh clone anywhere on this machine reuses
# what an earlier one compiled. Depend mode hashes the headers the compiler reports instead of
# running the preprocessor first, which would expand the precompiled header on every miss. The
# precompiled header needs the sloppiness settings.
build_tool_args=()
if command -v ccache >/dev/null 2>&1; then
  export CCACHE_BASEDIR="$root"
  export CCACHE_NOHASHDIR=true
  export CCACHE_DEPEND=true
  export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
  build_tool_args+=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
else
  build_tool_args+=(-DCMAKE_CXX_COMPILER_LAUNCHER=)
fi

# The fastest linker installed: mold, then lld, else the compiler's default.
if command -v mold >/dev/null 2>&1; then
  build_tool_args+=(-DCMAKE_EXE_LINKER_FLAGS=-fuse-ld=mold)
elif command -v ld.lld >/dev/null 2>&1; then
  build_tool_args+=(-DCMAKE_EXE_LINKER_FLAGS=-fuse-ld=lld)
else
  build_tool_args+=(-DCMAKE_EXE_LINKER_FLAGS=)
fi

# configure_and_build BUILD_DIR [CMAKE_ARGS...]
configure_and_build() {
  local build_dir="$1"
  shift
  cmake -S "$root" -B "$build_dir" -G Ninja "${build_tool_args[@]}" "$@" >/dev/null
  cmake --build "$build_dir" --parallel "$jobs"
}

# export_sanitizer_options [EXTRA_ASAN_OPTIONS]: the options of every sanitized program the scripts
# run; leak checking stays on. The runtime's __tls_get_addr interceptor (GCC up to 13, clang up to
# 16) can take a dynamic TLS block that malloc placed just past a page boundary for an old glibc
# layout and hand the leak checker a made-up range, so a sound program died at exit now and then.
export_sanitizer_options() {
  export ASAN_OPTIONS="halt_on_error=1:detect_leaks=1:intercept_tls_get_addr=0${1:+:$1}"
  export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
}
