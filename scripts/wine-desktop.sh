# A Wine prefix of its own in a temporary folder and a virtual display for it, sourced by the Windows trial
# scripts (scripts/try-windows-gui.sh, scripts/trials/try-windows-browser.sh, scripts/try-windows-install.sh). Sets
# wine, scratch, WINEPREFIX and DISPLAY; everything goes when the script ends. The trials' helpers (check,
# keys, shot into $shots, start_program) are here too.
wine=/usr/lib/wine/wine64
scratch=$(mktemp -d)
export WINEPREFIX="$scratch/wine" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
export LC_ALL=C.UTF-8
exec 3>"$scratch/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
finish() {
  WINEPREFIX="$scratch/wine" /usr/lib/wine/wineserver -k 2>/dev/null || true
  kill "$xvfb" 2>/dev/null || true
  rm -rf "$scratch"
}
trap finish EXIT
for _ in $(seq 50); do [[ -s $scratch/display ]] && break; sleep 0.1; done
export DISPLAY=":$(head -1 "$scratch/display")"

echo "== a Wine prefix in $WINEPREFIX"
"$wine" wineboot --init >/dev/null 2>&1
# Debian's Wine does not look for its own fonts where fonts-wine puts them. In the prefix's font folder
# they give the dialogs "MS Sans Serif", as their templates ask and as on Windows, and the caption
# buttons their Marlett glyphs; without them the dialogs are drawn in a wider font that wraps captions.
cp /usr/share/wine/fonts/* "$WINEPREFIX/drive_c/windows/Fonts/"

failed=0
check() {  # check DESCRIPTION COMMAND...: runs the command, says whether it held
  if "${@:2}"; then echo "ok: $1"; else echo "FAILED: $1"; failed=1; fi
}
keys() { xdotool key --delay 150 "$@"; }
# shot NAME [DELAY]: the whole virtual display into $shots/NAME.png.
shot() { sleep "${2:-1.5}"; import -window root "$shots/$1.png"; echo "   screenshot $shots/$1.png"; }
# start_program PROGRAM [ARGUMENT]: on Wine's own desktop, which draws the window frames and the system menu.
start_program() {
  "$wine" explorer /desktop=Reelwright,900x700 "$@" >/dev/null 2>&1 &
  for _ in $(seq 100); do xdotool search --name '^Reelwright$' >/dev/null 2>&1 && break; sleep 0.2; done
  sleep 3
}
ended() { ! xdotool search --name '^Reelwright$' >/dev/null 2>&1; }
wait_for_end() { for _ in $(seq 50); do ended && return 0; sleep 0.2; done; return 1; }
