# Films made byte by byte for the Windows tests, sourced by scripts/test-windows.sh and
# scripts/try-windows-gui.sh; they write into the folder named by $films.
# new FILE LENGTH: a file of LENGTH zero bytes. put FILE POSITION FORMAT: printf FORMAT written at POSITION.
new() { head -c "$2" /dev/zero >"$films/$1"; }
put() { printf "$3" | dd of="$films/$1" bs=1 seek="$2" conv=notrunc status=none; }

# Evening.mac: a MacBinary netgame film, two players, teams and veterans, a known map, 4000 bytes of film
# data after its header.
evening_film() {
  local f=Evening.mac
  new $f $((128 + 172 + 2 * 108 + 4000))
  put $f 2 'Evening.mac'; put $f 128 'Evening game'; put $f 160 'reco'; put $f 188 'myth'
  put $f 231 '\x05'; put $f 235 '\x22'; put $f 240 'crbr'; put $f 245 '\x04'; put $f 269 '\x02'
  put $f 300 'Alice'; put $f 408 'Bob'; put $f 600 'the film data, to the last byte'
}
