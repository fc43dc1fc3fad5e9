#!/usr/bin/env bash
# Builds the Windows programs with mingw-w64 (the windows preset) and tests them under Wine: the film,
# file-layer and command-line suites, then reelwright-cli.exe against the Linux reelwright-cli on films made
# here (the same info --json lines, the same converted bytes), then reelwright.exe tried as a user would on
# a virtual display of its own (scripts/try-windows-gui.sh). Checks that the two programs are built the same
# twice (scripts/check-reproducible.sh), makes the portable ZIP and the installer and tries them under Wine
# (scripts/try-windows-install.sh), and signs all three with a certificate made here.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh g++-mingw-w64-x86-64-posix wine64 googletest nlohmann-json3-dev nsis osslsigncode openssl python3 unzip
jobs=$(nproc)

wine=/usr/lib/wine/wine64
scratch=$(mktemp -d)
export WINEPREFIX="$scratch/wine" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY WAYLAND_DISPLAY
export LC_ALL=C.UTF-8  # Wine reads the arguments and file names it is given in the locale's encoding
stop_wine() { WINEPREFIX="$scratch/wine" /usr/lib/wine/wineserver -k 2>/dev/null || true; rm -rf "$scratch"; }
trap stop_wine EXIT

echo "== building for Windows"
cmake --preset windows -DREELWRIGHT_WERROR="${REELWRIGHT_WERROR:-OFF}" >/dev/null
cmake --build --preset windows -j "$jobs"
bin=build/windows/bin
echo "== the programs' sizes"
stat -c '%n: %s bytes' "$bin/reelwright.exe" "$bin/reelwright-cli.exe"

echo "== a Wine prefix in $WINEPREFIX"
"$wine" wineboot --init >/dev/null 2>&1

echo "== the suites under Wine"
passed=0
failed=0
# count LOG PASSED|FAILED: the number on GoogleTest's summary line of that kind, or nothing.
count() { sed -n "s/^\[  $2  \] \([0-9]*\) tests\{0,1\}[.,].*/\1/p" "$1" | head -1; }
for suite in utf8_tests film_tests base_tests filmfiles_tests filmbatch_tests cli_tests; do
  log="$scratch/$suite.log"
  status=0
  "$wine" "$bin/$suite.exe" --gtest_brief=1 </dev/null >"$log" 2>&1 || status=$?
  cat "$log"
  suite_passed=$(count "$log" PASSED)
  suite_failed=$(count "$log" FAILED)
  if ((status != 0)) && [[ -z $suite_failed ]]; then
    echo "$suite.exe ended with status $status before its summary"
    suite_failed=1
  fi
  passed=$((passed + ${suite_passed:-0}))
  failed=$((failed + ${suite_failed:-0}))
done

echo "== reelwright-cli.exe against the Linux reelwright-cli"
cmake --preset release-tests >/dev/null
cmake --build --preset release-tests -j "$jobs" --target reelwright-cli >/dev/null
linux_cli=$(realpath build/release-tests/cli/reelwright-cli)
windows_cli=$(realpath "$bin/reelwright-cli.exe")
films="$scratch/films"
mkdir -p "$films"

# A MacBinary netgame film; a bare single-player film; a bare film whose texts are Windows-1252 and UTF-8;
# a MacBinary file that is not a film; an empty file.
source scripts/film-bytes.sh
evening_film
f=Solo.film
new $f $((172 + 108))
put $f 0 'Solo'; put $f 32 'save'; put $f 60 'anyc'; put $f 101 '\x02'; put $f 112 'de#1'; put $f 117 '\x02'
put $f 141 '\x01'; put $f 172 'Captain'
f='Caf\xc3\xa9 cr\xc3\xa8me.film'
f=$(printf "$f")
new "$f" $((172 + 2 * 108))
put "$f" 0 'Caf\xe9'; put "$f" 32 'reco'; put "$f" 60 'myth'; put "$f" 141 '\x02'
put "$f" 172 'J\xc3\xbcrgen'; put "$f" 280 'Ren\xe9e\x01'
f=Notes.bin
new $f 400
put $f 2 'Notes'; put $f 128 'Plain text'; put $f 160 'TEXT'; put $f 188 'ttxt'
new Empty 0

compared=0
differences=0
same() {  # WHAT LINUX-FILE WINDOWS-FILE
  compared=$((compared + 1))
  if cmp -s "$2" "$3"; then
    echo "same: $1"
  else
    echo "DIFFERENT: $1"; diff "$2" "$3" || true
    differences=$((differences + 1))
  fi
}
cd "$films"
names=(*)
"$linux_cli" info --json "${names[@]}" missing.mac >"$scratch/linux.json" || true
"$wine" "$windows_cli" info --json "${names[@]}" missing.mac >"$scratch/windows.json" || true
# Errors name a file by its full path, which Wine spells the Windows way (Z:\tmp\...): read it as Linux does.
as_linux_paths() {  # FILE [json]: rewritten in place
  python3 - "$films" "$1" "${2:-}" <<'EOF_PY'
import json, re, sys
folder, output, form = sys.argv[1:4]
wine_folder = "Z:" + folder.replace("/", "\\")
if form == "json":
    wine_folder = json.dumps(wine_folder)[1:-1]
separator = re.escape("\\\\" if form == "json" else "\\")
with open(output) as f:
    text = f.read()
# The folder, then each separator of the names under it up to the next space.
text = re.sub(re.escape(wine_folder) + r"(\S*)", lambda m: folder + re.sub(separator, "/", m.group(1)), text)
with open(output, "w") as f:
    f.write(text)
EOF_PY
}
as_linux_paths "$scratch/windows.json" json
same "info --json on ${#names[@]} films and a missing file" "$scratch/linux.json" "$scratch/windows.json"
"$linux_cli" info "${names[@]}" >"$scratch/linux.txt" 2>&1 || true
"$wine" "$windows_cli" info "${names[@]}" >"$scratch/windows.txt" 2>&1 || true
same "info on the same" "$scratch/linux.txt" "$scratch/windows.txt"
"$linux_cli" --version >"$scratch/linux.version"
"$wine" "$windows_cli" --version >"$scratch/windows.version"
same "--version" "$scratch/linux.version" "$scratch/windows.version"
"$linux_cli" convert Evening.mac -o Evening-linux >/dev/null
"$wine" "$windows_cli" convert Evening.mac >/dev/null
same "convert Evening.mac" Evening-linux Evening-f
# A folder at the output's name, with --force and without: the same message, naming the same full path.
mkdir Folder
with_status() { local status=0; "$@" 2>&1 || status=$?; echo "exit status $status"; }
for force in "" --force; do
  with_status "$linux_cli" convert $force Evening.mac -o Folder >"$scratch/linux.folder"
  with_status "$wine" "$windows_cli" convert $force Evening.mac -o Folder >"$scratch/windows.folder"
  as_linux_paths "$scratch/windows.folder"
  same "convert ${force:+$force }-o FOLDER" "$scratch/linux.folder" "$scratch/windows.folder"
done
cd - >/dev/null

echo "== built the same twice: the two programs built again in another folder"
reproducible=0
scripts/check-reproducible.sh --against build/windows || reproducible=1

echo "== the downloads: portable ZIP and installer, tried under Wine"
(cd build/windows && rm -f Reelwright-*-windows-x64-* && cpack >/dev/null)
stat -c '%n: %s bytes' build/windows/Reelwright-*-windows-x64-*
downloads=0
scripts/try-windows-install.sh build/windows || downloads=1

echo "== signed with a certificate made here"
signing=0
keys="$scratch/signing"
mkdir -p "$keys"
openssl req -x509 -newkey rsa:2048 -nodes -keyout "$keys/key.pem" -out "$keys/certificate.pem" -days 2 \
  -subj "/CN=Reelwright test signer" -addext extendedKeyUsage=codeSigning 2>/dev/null
echo "a password of the test" >"$keys/password"
openssl pkcs12 -export -inkey "$keys/key.pem" -in "$keys/certificate.pem" -out "$keys/signer.p12" \
  -passout "file:$keys/password"
cmake build/windows -DREELWRIGHT_SIGNING_PKCS12="$keys/signer.p12" -DREELWRIGHT_SIGNING_PASSWORD_FILE="$keys/password" >/dev/null
cmake --build build/windows --target reelwright reelwright-cli >/dev/null
(cd build/windows && cpack -G NSIS -B "$keys/packages" >/dev/null)
for signed in "$bin/reelwright.exe" "$bin/reelwright-cli.exe" "$keys"/packages/Reelwright-*-setup.exe; do
  if osslsigncode verify -CAfile "$keys/certificate.pem" -in "$signed" >"$keys/verify.log" 2>&1; then
    echo "signed and verified: $(basename "$signed")"
  else
    cat "$keys/verify.log"; echo "NOT SIGNED: $(basename "$signed")"; signing=1
  fi
done
# Back to the unsigned build, which is what the tree builds without a certificate.
cmake build/windows -DREELWRIGHT_SIGNING_PKCS12= -DREELWRIGHT_SIGNING_PASSWORD_FILE= >/dev/null
cmake --build build/windows --target reelwright reelwright-cli >/dev/null
if osslsigncode verify -in "$bin/reelwright.exe" >/dev/null 2>&1; then
  echo "STILL SIGNED without a certificate: reelwright.exe"; signing=1
fi

echo "== reelwright.exe under Wine on a virtual display"
gui=0
scripts/try-windows-gui.sh "$scratch/gui-trial" || gui=1

echo "== the Windows build under Wine"
echo "reelwright-cli.exe and the Linux tool: $((compared - differences)) of $compared outputs the same"
((differences == 0)) || failed=$((failed + differences))
if ((gui == 0)); then echo "reelwright.exe: the trial passed"; else echo "reelwright.exe: the trial FAILED"; fi
if ((reproducible == 0)); then echo "built twice: the same"; else echo "built twice: DIFFERENT"; fi
if ((downloads == 0)); then echo "ZIP and installer: the trial passed"; else echo "ZIP and installer: the trial FAILED"; fi
if ((signing == 0)); then echo "signing: verified"; else echo "signing: FAILED"; fi
failed=$((failed + gui + reproducible + downloads + signing))
echo "windows: $passed passed, $failed failed"
((failed == 0))
