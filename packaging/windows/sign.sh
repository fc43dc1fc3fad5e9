#!/bin/sh
# Signs a Windows program or installer in place (Authenticode, SHA-256) with osslsigncode.
# Usage: sign.sh PKCS12-FILE PASSWORD-FILE|"" SIGNING-TIME FILE
# The signing time is the build's source time, so a file signed twice with one key is the same twice.
set -eu
pkcs12=$1 password_file=$2 signing_time=$3 file=$4
set -- -pkcs12 "$pkcs12"
if [ -n "$password_file" ]; then set -- "$@" -readpass "$password_file"; fi
rm -f "$file.signed"
osslsigncode sign "$@" -h sha256 -n Reelwright -time "$signing_time" -in "$file" -out "$file.signed" >/dev/null
mv "$file.signed" "$file"
