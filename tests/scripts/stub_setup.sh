# shellcheck shell=bash
# Sourced by the tests of scripts/luvo.sh, which run on a finished build: puts commands that stand
# in for the set-up and the build into the folder given. Run the script with that folder first on
# PATH.
stub_setup_and_build() {
  mkdir -p "$1"
  printf '#!/bin/sh\necho installed\n' >"$1/dpkg-query"
  printf '#!/bin/sh\nexit 0\n' >"$1/cmake"
  printf '#!/bin/sh\necho de_DE.utf8\n' >"$1/locale"
  chmod +x "$1/dpkg-query" "$1/cmake" "$1/locale"
}
