#!/usr/bin/env bash
# Writes the fuzzer's seed films into fuzz/corpus: a few small films in both envelopes that reach every
# branch of the reader (netgame and single-player, masked names, a non-film, a file cut short), and the
# Macintosh wrappers around a film (needs macutils).
set -euo pipefail
out="$(dirname "$0")/corpus"
mkdir -p "$out"

# new FILE LENGTH: a file of LENGTH zero bytes.
new() { head -c "$2" /dev/zero >"$out/$1"; }
# put FILE POSITION FORMAT: writes printf FORMAT at absolute POSITION, keeping the rest.
put() { printf "$3" | dd of="$out/$1" bs=1 seek="$2" conv=notrunc status=none; }

# MacBinary netgame film: two players, teams and veterans, a known map.
f=macbinary-netgame.film
new $f $((128 + 172 + 2 * 108))
put $f 2 'Game.film'
put $f 128 'Evening game'; put $f 160 'reco'; put $f 188 'myth'
put $f 231 '\x05'; put $f 235 '\x22'; put $f 240 'crbr'; put $f 245 '\x04'; put $f 269 '\x02'
put $f 300 'Alice'; put $f 408 'Bob'

# Bare single-player saved game with one long record.
f=bare-single.film
new $f $((172 + 108))
put $f 0 'Solo'; put $f 32 'save'; put $f 60 'anyc'
put $f 101 '\x02'; put $f 112 'de#1'; put $f 117 '\x02'; put $f 141 '\x01'
put $f 172 'Captain of a name longer than thirty-two bytes'

# Netgame film whose names need masking, and a count past the records present.
f=bare-extended-names.film
new $f $((172 + 108 + 40))
put $f 0 'Masked'; put $f 32 'reco'; put $f 60 'myth'
put $f 103 '\xff'; put $f 117 '\x09'; put $f 141 '\x05'
put $f 172 'Al\xe9ce'; put $f 280 'Bob\x00\x80~{'

# MacBinary file that is not a film.
f=macbinary-not-film.bin
new $f 400
put $f 2 'Notes'; put $f 128 'Plain text'; put $f 160 'TEXT'; put $f 188 'ttxt'

# A film cut off inside its header.
f=bare-cut-short.film
new $f 36
put $f 0 'Cut'; put $f 32 'save'

# The wrappers, around the single-player film: BinHex and MacBinary as macutils writes them (it names
# the file as given, so it is made under a plain name), AppleDouble and AppleSingle by hand.
cp "$out/bare-single.film" "$out/Solo"
(cd "$out" && binhex -d -t save -c myth Solo >binhex.hqx && macstream -d -t save -c myth Solo >macstream.bin)
rm "$out/Solo"
f=appledouble
printf '\x00\x05\x16\x07\x00\x02\x00\x00' >"$out/$f"; head -c 16 /dev/zero >>"$out/$f"
printf '\x00\x02\x00\x00\x00\x09\x00\x00\x00\x32\x00\x00\x00\x20\x00\x00\x00\x02\x00\x00\x00\x52\x00\x00\x00\x04' >>"$out/$f"
printf 'savemyth\x01\x00' >>"$out/$f"; head -c 22 /dev/zero >>"$out/$f"; printf 'rsrc' >>"$out/$f"
f=applesingle
printf '\x00\x05\x16\x00\x00\x01\x00\x00Macintosh       \x00\x01\x00\x00\x00\x01\x00\x00\x00\x26' >"$out/$f"
printf '\x00\x00\x01\x18' >>"$out/$f"; cat "$out/bare-single.film" >>"$out/$f"
