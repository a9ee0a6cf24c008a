#!/usr/bin/env bash
# A small distribution installed on the real display by keys alone: the installer is started
# in the distribution's folder, the destination is changed by typing, Enter continues and
# Enter closes the completion message. The files must then be in the temporary C: drive, with
# the execute bit on the program, and the installer must end with exit code 1.
set -euo pipefail
install=$1
work=$2
source "$(dirname "$0")/xvfb_session.sh"
source "$(dirname "$0")/install_session.sh"
log="$work/install.log"
rm -rf "$work" && mkdir -p "$work/home" "$work/c" "$work/dist/disk2"
export HOME="$work/home" XDG_DATA_HOME="$work/home/.local/share" XDG_CONFIG_HOME="$work/home/.config"
# The distribution is drive D: of its own, as a disk would be: a DOS path holds 64 characters,
# and the build folder's path alone comes near that.
export WIN16_DRIVES="C=$work/c;D=$work/dist"

printf '%s\r\n' '[dialog]' 'caption = "Keys Setup"' '[data]' 'defdir = C:\APP' '[needed.space]' 'minspace = 100' \
  '[disks]' '1 = ., "Disk 1"' '2 = .\DISK2, "Disk 2"' '[app.copy.appstuff]' '#files, 0:' '[files]' \
  '1:PROG.EXE, "the program"' '2:DATA.DAT, "the data"' '1:README.TXT' >"$work/dist/appsetup.inf"
printf 'MZ program' >"$work/dist/PROG.EXE"
printf 'read me' >"$work/dist/README.TXT"
head -c 300000 /dev/urandom >"$work/dist/disk2/DATA.DAT"

start_virtual_display
(cd "$work/dist" && exec "$install") >>"$log" 2>&1 &
PROGRAM_PID=$!
dialog=$(wait_for_window 'Keys Setup')
xdotool windowfocus --sync "$dialog"
sleep 0.3
import -window "$dialog" "$work/install_dialog.png"
[ "$(colour_count "$work/install_dialog.png")" -gt 2 ] || fail "the install dialog shows nothing"
# The field holds C:\APP with the caret at its end: three back spaces leave C:\ .
xdotool key --delay 80 BackSpace BackSpace BackSpace
xdotool type --delay 80 'keys'
xdotool key --delay 80 Return
close_completion_message
cmp -s "$work/dist/PROG.EXE" "$work/c/KEYS/PROG.EXE" || fail "PROG.EXE was not installed into C:\\KEYS"
cmp -s "$work/dist/README.TXT" "$work/c/KEYS/README.TXT" || fail "README.TXT was not installed"
cmp -s "$work/dist/disk2/DATA.DAT" "$work/c/KEYS/DATA.DAT" || fail "DATA.DAT was not installed"
[ -x "$work/c/KEYS/PROG.EXE" ] || fail "the program has no execute bit"
[ ! -x "$work/c/KEYS/README.TXT" ] || fail "README.TXT has an execute bit"
echo "installed into $work/c/KEYS by keys alone: $work/install_dialog.png"
