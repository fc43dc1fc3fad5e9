#!/usr/bin/env bash
# Builds the same commit twice, in two folders, and compares the results byte for byte: the Windows
# programs reelwright.exe and reelwright-cli.exe (windows preset); with --packages also the portable ZIP
# and the installer. With --deb instead the Linux .deb (release preset), and where two packages differ,
# the files inside that differ. Each build is made from scratch without the compiler cache, so the
# compiler itself makes the bytes both times.
# Usage: scripts/check-reproducible.sh [--against BUILD-FOLDER] [--packages] | --deb
#   --against BUILD-FOLDER  take the programs already built there (windows preset) as the first build, so
#                           only one more build is made
set -euo pipefail
cd "$(dirname "$0")/.."
against= packages=0 deb=0
while (($#)); do
  case $1 in
    --against) against=$(realpath "$2"); shift 2 ;;
    --packages) packages=1; shift ;;
    --deb) deb=1; shift ;;
    *) echo "usage: $0 [--against BUILD-FOLDER] [--packages] [--deb]" >&2; exit 2 ;;
  esac
done
if [[ -n $against && $packages == 1 ]]; then
  echo "--packages builds both folders itself; give it without --against" >&2
  exit 2
fi
if [[ $deb == 1 && ( -n $against || $packages == 1 ) ]]; then
  echo "--deb builds the Linux package alone; give it without the Windows options" >&2
  exit 2
fi
jobs=$(nproc)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export CCACHE_DISABLE=1
unset CMAKE_CXX_COMPILER_LAUNCHER

differences=0
same() {  # WHAT FILE-1 FILE-2
  if cmp -s "$2" "$3"; then
    echo "same: $1 ($(stat -c %s "$2") bytes, SHA-256 $(sha256sum <"$2" | cut -d" " -f1))"
  else
    echo "DIFFERENT: $1"; cmp "$2" "$3" | head -5 || true
    differences=$((differences + 1))
  fi
}

# windows_build FOLDER: the two programs, and with --packages the packages, built in FOLDER.
windows_build() {
  local tests=ON targets=(reelwright reelwright-cli)
  ((packages)) && tests=OFF
  cmake --preset windows -B "$1" -DCMAKE_RUNTIME_OUTPUT_DIRECTORY="$1/bin" -DREELWRIGHT_TESTS=$tests >/dev/null
  cmake --build "$1" -j "$jobs" --target "${targets[@]}" >/dev/null
  if ((packages)); then
    (cd "$1" && cpack >/dev/null)
  fi
}

# deb_contents PACKAGE FOLDER: the package's control and data members unpacked into FOLDER.
deb_contents() {
  mkdir -p "$2/control" "$2/data"
  dpkg-deb --control "$1" "$2/control"
  dpkg-deb --fsys-tarfile "$1" | tar -x -C "$2/data"
  dpkg-deb --fsys-tarfile "$1" | tar -tv --full-time >"$2/listing"
}

if ((deb)); then
  echo "== Linux package"
  for n in 1 2; do
    cmake --preset release -B "$scratch/linux-$n" >/dev/null
    cmake --build "$scratch/linux-$n" -j "$jobs" >/dev/null
    (cd "$scratch/linux-$n" && cpack -G DEB >/dev/null)
  done
  for package in "$scratch"/linux-1/*.deb; do
    other=$scratch/linux-2/$(basename "$package")
    same "$(basename "$package")" "$package" "$other"
    if ! cmp -s "$package" "$other"; then
      deb_contents "$package" "$scratch/deb-1"
      deb_contents "$other" "$scratch/deb-2"
      diff -r "$scratch/deb-1" "$scratch/deb-2" | head -40 || true
    fi
  done
  ((differences == 0)) && echo "reproducible: every file the same in both builds"
  exit $((differences > 0))
fi

echo "== Windows programs"
if [[ -n $against ]]; then
  first=$against
else
  first=$scratch/windows-1
  windows_build "$first"
fi
windows_build "$scratch/windows-2"
for program in reelwright.exe reelwright-cli.exe; do
  same "$program" "$first/bin/$program" "$scratch/windows-2/bin/$program"
done
if ((packages)); then
  for package in "$first"/Reelwright-*-windows-x64-*; do
    same "$(basename "$package")" "$package" "$scratch/windows-2/$(basename "$package")"
  done
fi

((differences == 0)) && echo "reproducible: every file the same in both builds"
((differences == 0))
