#!/usr/bin/env bash
# Installs a build into a temporary prefix and checks it as the desktop sees it: the desktop entry and the
# metainfo pass freedesktop.org's validators, the installed MIME database knows a Myth film by its content
# (bare and MacBinary-wrapped) and nothing else, the icons have their sizes, both programs answer --version
# and --help without a display, the manual pages read cleanly, bash completes reelwright-cli's commands,
# Help (F1) in the installed program hands the installed user guide to the browser, and xdg-open under a
# plain window manager opens a film in Reelwright. Then the package made from the build: its fields, its
# files, lintian --pedantic, and both programs hardened as Debian builds (PIE, relro, bind now, stack
# protector, fortified functions).
#   scripts/check-install.sh [BUILD_DIR]      default: build/release (the release preset), built already
# The tools come from scripts/setup.sh (test.sh installs them).
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${1:-build/release}")

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
root=$work/root
prefix=$root/usr
cmake --install "$build" --prefix "$prefix" >/dev/null
(cd "$root" && find . -type f | sort) >"$work/installed-files"
app_id=com.quorbel.Reelwright
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")

passed=0 failed=0
check() {
  local what=$1
  shift
  if "$@" >"$work/out" 2>&1; then
    passed=$((passed + 1))
    echo "ok      $what"
  else
    failed=$((failed + 1))
    echo "FAILED  $what" >&2
    sed 's/^/        /' "$work/out" >&2
  fi
}
# Runs with no display at all, as from a text console or an ssh session.
headless() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@"; }

# The desktop entry, the metainfo and the icons.
entry=$prefix/share/applications/$app_id.desktop
check "desktop entry passes desktop-file-validate" desktop-file-validate "$entry"
# The entry's own Exec, the first; its action "Browse Films" has one of its own.
exec_program() { sed -n '/^Exec=/{s/^Exec=\([^ ]*\).*/\1/p;q}' "$entry"; }
check "desktop entry starts the installed program" test -x "$prefix/bin/$(exec_program)"
check "desktop entry's action Browse Films opens the browser" grep -qx 'Exec=reelwright --browse' "$entry"
check "metainfo passes appstreamcli validate" appstreamcli validate --no-net "$prefix/share/metainfo/$app_id.metainfo.xml"
icon_sizes() {
  for size in 16 24 32 48 64 128 256; do
    file -b "$prefix/share/icons/hicolor/${size}x$size/apps/$app_id.png" | grep -q "PNG image data, $size x $size, 8-bit/color RGBA" ||
      { echo "no ${size}x$size RGBA icon"; return 1; }
  done
}
check "hicolor icons at 16 to 256 pixels" icon_sizes

# The film type, through GIO and the installed MIME database alone.
XDG_DATA_DIRS=$prefix/share:/usr/share update-mime-database "$prefix/share/mime"
films=$work/films
mkdir -p "$films"
# film NAME ENVELOPE-OFFSET TYPE CREATOR: 600 zero bytes with the two tags at film offsets 32 and 60.
film() {
  head -c 600 /dev/zero >"$films/$1"
  printf 'Hill Fight' | dd of="$films/$1" bs=1 seek="$2" conv=notrunc status=none
  printf '%s' "$3" | dd of="$films/$1" bs=1 seek=$(($2 + 32)) conv=notrunc status=none
  printf '%s' "$4" | dd of="$films/$1" bs=1 seek=$(($2 + 60)) conv=notrunc status=none
}
film bare-reco 0 reco myth
film bare-save 0 save myth
film "Hill Fight.mac" 128 reco myth
film macbinary-save.bin 128 save myth
film save-without-myth 0 save abcd
film reco-with-Myth 0 reco Myth
film macbinary-not-film 128 abcd efgh
film tags-outside-film 64 reco myth
printf 'save the date\n' >"$films/notes.txt"
content_type() {
  XDG_DATA_HOME=$work/no-user-data XDG_DATA_DIRS=$prefix/share:/usr/share \
    gio info -a standard::content-type "$films/$1" | sed -n 's/^ *standard::content-type: //p'
}
is_film() { [[ $(content_type "$1") == application/x-myth-film ]] || { content_type "$1"; return 1; }; }
not_film() { [[ $(content_type "$1") != application/x-myth-film ]]; }
for name in bare-reco bare-save "Hill Fight.mac" macbinary-save.bin; do
  check "GIO types '$name' as a Myth film" is_film "$name"
done
for name in save-without-myth reco-with-Myth macbinary-not-film tags-outside-film notes.txt; do
  check "GIO does not type '$name' as a Myth film" not_film "$name"
done
film_icon() {
  XDG_DATA_HOME=$work/no-user-data XDG_DATA_DIRS=$prefix/share:/usr/share \
    gio info -a standard::icon "$films/bare-reco" | tee /dev/stderr | grep -q 'video-x-generic'
}
check "a film's icon in file managers is the generic video icon" film_icon

# Both programs without a display.
answers() { # PROGRAM OPTION EXPECTED-TEXT
  local out
  out=$(headless "$prefix/bin/$1" "$2") && grep -qF -- "$3" <<<"$out" || { echo "$out"; return 1; }
}
for program in reelwright reelwright-cli; do
  check "$program --version says $version" answers "$program" --version "$program $version"
  check "$program --help shows its usage" answers "$program" --help "Usage: $program"
done

# The manual pages: installed where man finds them, and free of formatting warnings.
man_page() {
  local page
  page=$(MANPATH=$prefix/share/man man -w "$1") && [[ $page == "$prefix"/*.gz ]] &&
    zcat "$page" | groff -man -ww -z 2>&1 | { ! grep .; } &&
    MANPATH=$prefix/share/man MANWIDTH=80 man "$1" 2>/dev/null | grep -q "^NAME"
}
check "man reelwright" man_page reelwright
check "man reelwright-cli" man_page reelwright-cli

# Completion of reelwright-cli's commands and options, by the installed script.
completes() { # EXPECTED WORDS...
  local expected=$1
  shift
  bash -c '
    source /usr/share/bash-completion/bash_completion
    source "$1"
    shift
    COMP_WORDS=(reelwright-cli "$@") COMP_CWORD=$# COMP_LINE="reelwright-cli $*" COMP_POINT=${#COMP_LINE}
    _reelwright_cli reelwright-cli "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD-1]}"
    echo "${COMPREPLY[*]}"
  ' completion "$prefix/share/bash-completion/completions/reelwright-cli" "$@" | tee /dev/stderr | grep -qx -- "$expected"
}
check "bash completes the commands" completes "info convert" ""
check "bash completes convert's options" completes "--force" convert film --f

# Help in the installed program: F1 hands the installed guide to xdg-open (a stand-in that records it).
guide=$prefix/share/reelwright/guide/index.html
guide_complete() {
  local image
  for image in $(grep -o 'src="[^"]*"' "$guide" | sed 's/src="\(.*\)"/\1/'); do
    [[ -f $(dirname "$guide")/$image ]] || { echo "missing $image"; return 1; }
  done
}
check "user guide installed with every picture it shows" guide_complete
help_opens_guide() {
  mkdir -p "$work/opener" "$work/config"
  printf '#!/bin/sh\nprintf "%%s\\n" "$@" >"%s"\n' "$work/opened" >"$work/opener/xdg-open"
  chmod +x "$work/opener/xdg-open"
  PATH=$work/opener:$PATH XDG_CONFIG_HOME=$work/config QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 800x600x24" bash -c '
    "$1" & pid=$!
    for _ in $(seq 100); do xdotool search --onlyvisible --name "^Reelwright$" >/dev/null 2>&1 && break; sleep 0.1; done
    xdotool windowfocus --sync "$(xdotool search --onlyvisible --name "^Reelwright$" | head -1)"
    xdotool key F1
    for _ in $(seq 50); do [[ -s $2 ]] && break; sleep 0.1; done
    kill "$pid"
  ' help "$prefix/bin/reelwright" "$work/opened"
  [[ $(cat "$work/opened" 2>/dev/null) == "$guide" ]] || { echo "xdg-open was given: $(cat "$work/opened" 2>/dev/null)"; return 1; }
}
check "F1 in the installed program opens the installed guide" help_opens_guide

# A double-click in a file manager under a plain window manager (no desktop environment set): xdg-open asks
# xdg-mime for the film's type, which finds it by content through `mimetype`, and starts the desktop entry.
# update-desktop-database does what the package's trigger does on an install.
update-desktop-database "$prefix/share/applications"
in_plain_session() {
  env -u XDG_CURRENT_DESKTOP -u DESKTOP_SESSION -u GNOME_DESKTOP_SESSION_ID -u KDE_FULL_SESSION \
    PATH=$prefix/bin:$PATH XDG_DATA_HOME=$work/no-user-data XDG_DATA_DIRS=$prefix/share:/usr/share \
    XDG_CONFIG_HOME=$work/config "$@"
}
xdg_mime_knows_films() {
  [[ $(in_plain_session xdg-mime query filetype "$films/Hill Fight.mac") == application/x-myth-film* ]]
}
check "xdg-mime with no desktop environment types a film by content" xdg_mime_knows_films
xdg_open_under_openbox() {
  mkdir -p "$work/config"
  in_plain_session QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 800x600x24" bash -c '
    openbox & wm=$!
    sleep 1
    xdg-open "$1" &
    # Ours is the reelwright whose own descriptor points at the film (others may run on this machine).
    for _ in $(seq 150); do
      for pid in $(pgrep -x reelwright); do
        ls -l /proc/$pid/fd 2>/dev/null | grep -qF -- "$1" && break 2
      done
      pid=
      sleep 0.1
    done
    kill $wm
    [[ -n $pid ]] || { echo "no reelwright opened the film"; exit 1; }
    kill "$pid"
  ' double-click "$films/Hill Fight.mac"
}
check "xdg-open under openbox opens a film in Reelwright" xdg_open_under_openbox

# The package: what dpkg-shlibdeps found and what it cannot see, and every installed file in it.
(cd "$build" && cpack -G DEB -B "$work/package" >"$work/cpack.log" 2>&1) || { cat "$work/cpack.log"; exit 1; }
deb=$(echo "$work"/package/reelwright_*.deb)
field_holds() { dpkg-deb -f "$deb" "$1" | tee /dev/stderr | grep -qE -- "$2"; }
check "package depends on Qt's widgets (found by dpkg-shlibdeps)" field_holds Depends 'libqt6widgets6'
check "package depends on xdg-utils and the dialogs' font" field_holds Depends 'xdg-utils.*fonts-dejavu-core'
check "package recommends the Wayland plugin and xdg-open's type detection" field_holds Recommends \
  '^qt6-wayland, libfile-mimeinfo-perl$'
same_files() {
  diff "$work/installed-files" <(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $6}' | sort)
}
check "package holds every installed file under /usr" same_files
lintian_clean() {
  lintian --pedantic --no-tag-display-limit "$deb" 2>&1 | tee /dev/stderr | { ! grep -E '^(E|W): '; }
}
check "lintian --pedantic finds no error and no warning in the package" lintian_clean

# Hardening, as Debian's build flags give it (the release preset), in the programs the package holds.
dpkg-deb -x "$deb" "$work/unpacked"
hardened() {
  local program=$work/unpacked/usr/bin/$1 header segments dynamic symbols
  header=$(readelf -hW "$program") segments=$(readelf -lW "$program") dynamic=$(readelf -dW "$program")
  symbols=$(readelf --dyn-syms -W "$program")
  grep -qE 'Type: +DYN' <<<"$header" || { echo "not position-independent"; return 1; }
  grep -q GNU_RELRO <<<"$segments" || { echo "no relro"; return 1; }
  grep -qE 'BIND_NOW|FLAGS.*\bNOW\b' <<<"$dynamic" || { echo "no bind now"; return 1; }
  grep -q ' __stack_chk_fail@' <<<"$symbols" || { echo "no stack protector"; return 1; }
  grep -E ' __[a-z0-9_]+_chk@' <<<"$symbols" | grep -qv __stack_chk_fail || { echo "no fortified functions"; return 1; }
}
for program in reelwright reelwright-cli; do
  check "$program is hardened (PIE, relro, bind now, stack protector, fortify)" hardened "$program"
done

echo "install-check: $passed passed, $failed failed"
((failed == 0))
