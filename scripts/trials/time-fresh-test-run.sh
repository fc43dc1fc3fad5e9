#!/usr/bin/env bash
# Times the README's test command as a newcomer meets it: on a fresh Debian 12 (a minimal debootstrap of
# bookworm, with this machine's Debian package sources), from a clean clone of HEAD, run as CI runs it
# (`bash .ci/run`, CI=true, no standard input). Needs root and debootstrap; takes every core for the run,
# so run it on a machine otherwise quiet. Prints the exit status and the time; the run's output goes to LOG.
#   scripts/trials/time-fresh-test-run.sh [LOG]          default: build/fresh-test-run.log
set -euo pipefail
cd "$(dirname "$0")/../.."
scripts/setup.sh debootstrap git
log=$(realpath -m "${1:-build/fresh-test-run.log}")
mkdir -p "$(dirname "$log")"
root=$(mktemp -d /var/tmp/fresh-debian.XXXXXX)
chmod 755 "$root"  # it becomes /, which every user must be able to pass (the suites run some cases as nobody)
mounts=(proc sys dev dev/pts dev/shm)
cleanup() {
  for ((i = ${#mounts[@]} - 1; i >= 0; i--)); do umount "$root/${mounts[i]}" 2>/dev/null || true; done
  # Never remove through a mount that is still there: that would reach this machine's own /dev.
  if ! grep -q " $root/" /proc/mounts; then rm -rf --one-file-system "$root"; fi
}
trap cleanup EXIT

echo "a fresh Debian 12 in $root"
debootstrap --variant=minbase bookworm "$root" >/dev/null
cp /etc/resolv.conf "$root/etc/"
if [[ -f /etc/apt/sources.list.d/debian.sources ]]; then
  rm -f "$root/etc/apt/sources.list"
  cp /etc/apt/sources.list.d/debian.sources "$root/etc/apt/sources.list.d/"
else
  cp /etc/apt/sources.list "$root/etc/apt/sources.list"
fi
for m in "${mounts[@]}"; do mount --bind "/$m" "$root/$m"; done
# What a clone needs, before the clock starts: the machine a newcomer clones on has git.
chroot "$root" bash -c 'apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends git ca-certificates >/dev/null'
mkdir -p "$root/ci"
git clone -q "$PWD" "$root/ci/main"

echo "the test command, as CI runs it (output in $log)"
start=$SECONDS
status=0
chroot "$root" env -i HOME=/root PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin CI=true \
  LANG=C.UTF-8 bash -c 'cd /ci/main && bash .ci/run </dev/null' >"$log" 2>&1 || status=$?
took=$((SECONDS - start))
grep '^== .* (at [0-9]*:[0-9]*)$' "$log" || true
tail -1 "$log"
printf 'the test command on a fresh Debian 12: exit status %d after %d min %02d s\n' "$status" $((took / 60)) $((took % 60))
exit "$status"
