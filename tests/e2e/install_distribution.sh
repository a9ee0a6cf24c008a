#!/usr/bin/env bash
# The grade book's own distribution disks installed on the real display into a fresh home, by
# keys alone: Enter takes the default directory C:\MARKOLET, Enter closes the completion
# message. The desktop's menu must then hold the Markolet group with its entry, valid, with the
# grade book's icon, opening .mkl files, and the entry's Exec line, started as a file manager
# starts it for the installed sample class, must open that class in the installed grade book.
# The group's second entry, the grade book's help, must start the help viewer on the installed
# help file, through the installed grade book, under the viewer's own window class and icon.
set -euo pipefail
disks=$1
work=$2
here=$(dirname "$0")
source "$here/xvfb_session.sh"
source "$here/install_session.sh"
rm -rf "$work" && mkdir -p "$work/home"
export HOME="$work/home" XDG_DATA_HOME="$work/home/.local/share" XDG_CONFIG_HOME="$work/home/.config"
# The disks are drive D: of their own: a DOS path holds 64 characters.
export WIN16_DRIVES="D=$disks"
installed="$XDG_DATA_HOME/win16/c/MARKOLET"

# Starts the command of desktop entry $1 (in the array `command`, from its Exec line) in the
# entry's Path, as the desktop would, with its output in $3; a window titled as $2 matches must
# appear, of the entry's StartupWMClass. The program is stopped after.
start_entry_and_expect_window() {
  local window class
  (cd "$(sed -n 's/^Path=//p' "$1")" && exec "${command[@]}") >>"$3" 2>&1 &
  PROGRAM_PID=$!
  timeout 30 xdotool search --sync --name "$2" >/dev/null || fail "no window '$2' from $1; log: $(cat "$3")"
  window=$(xdotool search --name "$2" | head -n1)
  class=$(sed -n 's/^StartupWMClass=//p' "$1")
  [ "$(xprop -id "$window" WM_CLASS)" = "WM_CLASS(STRING) = \"$class\", \"$class\"" ] ||
    fail "the window of $1 is not of the entry's class $class: $(xprop -id "$window" WM_CLASS)"
  stop_program
}
log="$work/install.log"

start_virtual_display
(cd "$disks/disk1" && exec ./INSTALL.EXE) >>"$log" 2>&1 &
PROGRAM_PID=$!
dialog=$(wait_for_window 'Markolet Setup')
xdotool windowfocus --sync "$dialog"
sleep 0.3
xdotool key --delay 80 Return
close_completion_message
for file in MARKOLET.EXE MARKOLET.HLP ALGEBRA.MKL; do
  [ -f "$installed/$file" ] || fail "$file was not installed into C:\\MARKOLET"
done

applications="$XDG_DATA_HOME/applications"
entries=("$applications"/win16-*-1.desktop)
[ ${#entries[@]} -eq 1 ] && [ -f "${entries[0]}" ] || fail "no desktop entry for the Markolet item: $(ls -R "$XDG_DATA_HOME")"
entry=${entries[0]}
group=$(basename "$entry" -1.desktop)
menu="$XDG_CONFIG_HOME/menus/applications-merged/$group.menu"
directory="$XDG_DATA_HOME/desktop-directories/$group.directory"
[ -f "$menu" ] || fail "no menu file for the Markolet group"
xmllint --noout "$menu" || fail "the menu file is no XML document"
desktop-file-validate "$entry" || fail "the desktop entry does not validate"
desktop-file-validate "$directory" || fail "the group's directory entry does not validate"
grep -qx 'Name=Markolet' "$entry" || fail "the entry is not named Markolet: $(cat "$entry")"
grep -qx 'Name=Markolet' "$directory" || fail "the submenu is not named Markolet"
grep -qx "Icon=$group-1" "$entry" || fail "the entry has not the grade book's icon: $(cat "$entry")"
icon="$XDG_DATA_HOME/icons/hicolor/32x32/apps/$group-1.png"
[ "$(identify -format '%wx%h' "$icon")" = 32x32 ] || fail "no 32 by 32 icon at $icon"
[ "$(colour_count "$icon")" -gt 2 ] || fail "the icon shows nothing"
grep -qx 'MimeType=application/x-markolet;' "$entry" || fail "the entry opens no classes: $(cat "$entry")"
package="$XDG_DATA_HOME/mime/packages/$group-1.xml"
xmllint --noout "$package" || fail "the MIME package is no XML document"
grep -qx 'application/x-markolet:\*\.mkl' <(cut -d: -f2- "$XDG_DATA_HOME/mime/globs2") ||
  fail "the MIME database knows no .mkl files"
grep -q "^application/x-markolet=$(basename "$entry")" "$applications/mimeinfo.cache" ||
  fail "the desktop database does not offer the entry for classes"

mapfile -d '' command < <(python3 "$here/desktop_exec.py" "$entry" "$installed/ALGEBRA.MKL")
[ "${command[0]}" = "$installed/MARKOLET.EXE" ] || fail "the entry starts ${command[0]}, not the installed grade book"
start_entry_and_expect_window "$entry" '^Markolet - ALGEBRA\.MKL$' "$work/markolet.log"

help_entry="$applications/$group-2.desktop"
[ -f "$help_entry" ] || fail "no desktop entry for the Markolet Help item: $(ls "$applications")"
desktop-file-validate "$help_entry" || fail "the help entry does not validate"
grep -qx 'Name=Markolet Help' "$help_entry" || fail "the help entry is not named Markolet Help: $(cat "$help_entry")"
grep -qx 'StartupWMClass=winhelp' "$help_entry" || fail "the help entry names no help viewer: $(cat "$help_entry")"
grep -qx "Icon=$group-2" "$help_entry" || fail "the help entry has no icon of its own: $(cat "$help_entry")"
help_icon="$XDG_DATA_HOME/icons/hicolor/32x32/apps/$group-2.png"
[ "$(identify -format '%wx%h' "$help_icon")" = 32x32 ] || fail "no 32 by 32 icon at $help_icon"
[ "$(colour_count "$help_icon")" -gt 2 ] || fail "the help icon shows nothing"
cmp -s "$icon" "$help_icon" && fail "the help entry shows the grade book's icon, not the help viewer's"
! grep -q '^MimeType=' "$help_entry" || fail "the help entry claims to open files: $(cat "$help_entry")"
mapfile -d '' command < <(python3 "$here/desktop_exec.py" "$help_entry" unused)
expected=("$installed/MARKOLET.EXE" --program WINHELP --command-line 'C:\MARKOLET\MARKOLET.hlp')
[ "${command[*]}" = "${expected[*]}" ] || fail "the help entry starts ${command[*]}"
start_entry_and_expect_window "$help_entry" '^MARKOLET\.HLP$' "$work/help.log"
echo "installed, in the menu as $entry and $help_entry, started on the installed class and on the help"
