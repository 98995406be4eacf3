#!/usr/bin/env bash
# Set-up, build, start and test in one place:
#   scripts/luvo.sh run    install what is missing, build, start the program
#   scripts/luvo.sh test   install what is missing, build, run every test headless
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$(pwd)
BUILD="$ROOT/build"
SANITIZED_PROGRAM="$ROOT/build-sanitize-gui"
JOBS=$(nproc 2>/dev/null || echo 2)
. "$ROOT/scripts/work_folder.sh"

PACKAGES=(g++ cmake ninja-build pkg-config libgtest-dev libgmock-dev libbenchmark-dev
          libwxgtk3.2-dev libgtk-3-dev xvfb xauth x11-utils xdotool imagemagick
          fonts-dejavu-core fonts-liberation2 locales clang-14 libclang-rt-14-dev clang-format-14
          liblapacke-dev libopenblas-openmp-dev libx11-dev libxtst-dev xfoil xfonts-base
          openbox python3 python3-xlib wx3.2-i18n)

as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

missing_packages() {
  local p
  for p in "${PACKAGES[@]}"; do
    [ "$(dpkg-query -W -f='${db:Status-Status}' "$p" 2>/dev/null)" = installed ] || echo "$p"
  done
}

# apt's lock timeout covers dpkg's lock but not the package lists' lock, which another apt run
# (a second test command started beside this one, or the system's own updates) may hold.
apt_update() {
  local tries=0
  until as_root apt-get -o DPkg::Lock::Timeout=600 update -qq 9>&-; do
    tries=$((tries + 1))
    ((tries < 60)) || return 1
    echo "apt-get update failed (the package lists may be locked); trying again in 10 s" >&2
    sleep 10
  done
}

# Test commands started side by side on a fresh machine set it up one after the other (apt and
# localedef each want the machine to themselves); the later one finds everything in place.
install_missing() {
  { exec 9>>"${TMPDIR:-/tmp}/luvo-setup.lock" && flock -w 3600 9; } 2>/dev/null ||
    echo "Setting up without the set-up lock; a second test command may meet apt's locks" >&2
  local missing=()
  mapfile -t missing < <(missing_packages)
  if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt_update
    as_root apt-get -o DPkg::Lock::Timeout=600 install -y -qq --no-install-recommends 9>&- \
      "${missing[@]}" >/dev/null
  fi
  # The window tests also run under a German numeric locale when one exists.
  if ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
    as_root localedef -i de_DE -f UTF-8 de_DE.UTF-8 >/dev/null 2>&1 9>&- || true
  fi
  exec 9>&-
}

# Extra arguments go to CMake.
configure() {
  cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
}

# The program alone: the tests and benchmarks are built by the test command.
build_program() {
  configure
  cmake --build "$BUILD" -j"$JOBS" --target luvo
}

run_program() {
  # The program reads and writes its files in its working folder: the user's, never the checkout.
  # A relative LUVO_WORK_DIR counts from where the command was given ($OLDPWD, before the cd above).
  local work="${LUVO_WORK_DIR:-${HOME:?neither LUVO_WORK_DIR nor HOME is set}/Luvo}"
  case "$work" in /*) ;; *) work="$OLDPWD/$work" ;; esac
  make_work_folder "$work" "$ROOT/samples" && cd -- "$work" ||
    { echo "Cannot use the working folder $work" >&2; exit 1; }
  echo "Luvo works in $(pwd): its files are read and written there (LUVO_WORK_DIR chooses another folder)."
  if [ -n "${DISPLAY:-}" ]; then
    exec "$BUILD/app/luvo"
  fi
  local shot="$BUILD/luvo-main-window.png"
  # A picture from an earlier run must not pass for this one.
  rm -f -- "$shot"
  echo "No display found (DISPLAY is not set): starting Luvo on a virtual X display instead."
  # Success is the program's own main window on the screen while the program still runs: a window
  # found by class alone could belong to another process, and a picture of the whole screen shows
  # nothing about the program.
  local shown=0
  sh "$ROOT/scripts/on_own_display.sh" 1280x1024 bash -c '
    "$1" & app=$!
    ended() {
      local rc=0
      wait "$app" || rc=$?
      echo "Luvo ended with exit status $rc $1." >&2
      exit 1
    }
    wid=""
    # A loaded machine may take long to show the window; a program that ends is not waited for.
    # The minute is measured on the clock: there each look for the window takes long, too.
    deadline=$((SECONDS + 60))
    while :; do
      wid=$(xdotool search --all --onlyvisible --pid "$app" --class luvo 2>/dev/null | head -1 || true)
      [ -n "$wid" ] && break
      kill -0 "$app" 2>/dev/null || ended "before it showed its main window"
      ((SECONDS < deadline)) || break
      sleep 0.1
    done
    if [ -z "$wid" ]; then
      echo "Luvo showed no main window within 60 seconds." >&2
      kill "$app" 2>/dev/null || true
      wait "$app" 2>/dev/null || true
      exit 1
    fi
    sleep 1
    kill -0 "$app" 2>/dev/null || ended "right after it showed its main window"
    if ! timeout 20 import -window "$wid" "$2"; then
      echo "The picture of the main window could not be taken." >&2
      kill "$app" 2>/dev/null || true
      wait "$app" 2>/dev/null || true
      exit 1
    fi
    kill -0 "$app" 2>/dev/null || ended "while its main window was photographed"
    kill "$app" 2>/dev/null || true
    wait "$app" 2>/dev/null || true
  ' _ "$BUILD/app/luvo" "$shot" || shown=$?
  if ((shown == 0)) && [ -s "$shot" ]; then
    echo "Luvo started and showed its main window; screenshot saved as $shot"
    echo "Run this command on a machine with a display to use the program."
  else
    rm -f -- "$shot"
    echo "Luvo could not be shown on the virtual display; no screenshot was saved." >&2
    exit 1
  fi
}

# What the tests run: the program and the two test programs. The builds of the test command
# treat warnings as errors.
build_tested() {
  configure -DLUVO_WERROR=ON
  cmake --build "$BUILD" -j"$JOBS" --target luvo core_tests gui_tests
}

# The rest: the benchmarks, the numerical cores once more under AddressSanitizer and
# UndefinedBehaviorSanitizer, the program itself under both for the random input test, and the
# file readers' fuzzers.
build_checked() {
  cmake --build "$BUILD" -j"$JOBS"
  cmake -S "$ROOT" -B "$ROOT/build-sanitize" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
    -DLUVO_BUILD_GUI=OFF -DLUVO_SANITIZE=ON -DLUVO_BUILD_BENCH=OFF -DLUVO_WERROR=ON >/dev/null
  cmake --build "$ROOT/build-sanitize" -j"$JOBS"
  # Only the program: its window tests run in the plain build.
  cmake -S "$ROOT" -B "$SANITIZED_PROGRAM" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
    -DLUVO_SANITIZE=ON -DLUVO_BUILD_BENCH=OFF -DLUVO_WERROR=ON >/dev/null
  cmake --build "$SANITIZED_PROGRAM" -j"$JOBS" --target luvo
  LUVO_WERROR=ON "$ROOT/scripts/fuzz.sh" --build-only
}

# The checkout as git sees it: changed and untracked files, one a line, sorted; nothing outside a
# git work tree.
checkout_state() {
  git -C "$ROOT" status --porcelain --untracked-files=all 2>/dev/null | LC_ALL=C sort || true
}

# Fails when the run left files in the checkout that were not there (or not changed) before it:
# the tests write into build folders and temporary folders only.
expect_clean_checkout() {
  local left
  left=$(LC_ALL=C comm -13 <(printf '%s\n' "$1") <(checkout_state) | sed '/^$/d')
  if [ -n "$left" ]; then
    echo "The tests left files in the checkout (git status):" >&2
    echo "$left" >&2
    exit 1
  fi
}

run_tests() {
  local checkout_before
  checkout_before=$(checkout_state)
  export LUVO_SCREENSHOT_DIR="$BUILD/screenshots"
  rm -rf "$LUVO_SCREENSHOT_DIR"
  # The benchmarks, sanitizer and fuzzer builds compile while the window tests run, which mostly
  # wait for the X server and for their own pauses.
  local checked_log="$BUILD/checked-builds.log"
  build_checked >"$checked_log" 2>&1 &
  local checked=$!
  local windows=0
  sh "$ROOT/scripts/on_own_display.sh" 1280x1024 \
    ctest --test-dir "$BUILD" --output-on-failure -j"$JOBS" --timeout 600 || windows=$?
  echo "Window pictures: $LUVO_SCREENSHOT_DIR"
  if ! wait "$checked"; then
    cat "$checked_log" >&2
    echo "The benchmark, sanitizer or fuzzer build failed." >&2
    exit 1
  fi
  if ((windows != 0)); then exit "$windows"; fi

  # The fuzzers run for a fixed time beside the sanitizer tests.
  "$ROOT/scripts/fuzz.sh" 60 &
  local fuzz=$!
  local sanitized=0
  ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --test-dir "$ROOT/build-sanitize" --output-on-failure -j"$JOBS" --timeout 600 || sanitized=$?
  local fuzzed=0
  wait "$fuzz" || fuzzed=$?
  if ((sanitized != 0)); then exit "$sanitized"; fi
  if ((fuzzed != 0)); then exit "$fuzzed"; fi

  # Random real input to the sanitized program, alone on the machine, so that its liveness
  # pings see the program and not a crowd of fuzzers.
  ctest --test-dir "$SANITIZED_PROGRAM" --output-on-failure --no-tests=error -L randominput \
    --timeout 900
  expect_clean_checkout "$checkout_before"
}

case "${1:-}" in
  run) install_missing; build_program; run_program ;;
  test) install_missing; build_tested; run_tests ;;
  *) echo "usage: $0 run|test" >&2; exit 2 ;;
esac
