#!/usr/bin/env bash
# The real grade book prints the sample class to a PDF file: File, Print, the order dialog
# (alphabetical order), the Print dialog on the "PDF file" printer, and the file name it asks
# for in the home folder. The PDF reads back as the report; the class file is untouched.
set -euo pipefail
markolet=$1
sample=$2
work=$3
source "$(dirname "$0")/gradebook_session.sh"
cp "$sample" "$work/ALGEBRA.MKL"
# No printer of the host's: the Print dialog offers "PDF file" alone.
export CUPS_SERVER=127.0.0.1:1

# Waits until a window titled $1 exists.
wait_for_window() {
  timeout 20 xdotool search --sync --name "$1" >/dev/null || fail "no window '$1'; log: $(cat "$work/markolet.log")"
}

start_virtual_display
open_window "$work/ALGEBRA.MKL" 'ALGEBRA\.MKL'
xdotool windowfocus --sync "$window"
keys alt+f p
sleep 1
keys alt+a Return                                     # the order dialog: Alphabetical Order
wait_for_window '^Print$'
sleep 0.5
keys Return                                           # the Print dialog: OK on "PDF file"
wait_for_window '^Print to PDF File$'
sleep 0.5
keys Return                                           # the offered name, algebra.pdf, in H:
pdf="$work/home/algebra.pdf"
waited=0
until [ -s "$pdf" ]; do
  [ $waited -lt 100 ] || fail "no PDF written; log: $(cat "$work/markolet.log")"
  sleep 0.1
  waited=$((waited + 1))
done
sleep 0.5
stop_program
pdftotext -layout "$pdf" "$work/report.txt"
grep -q "Percent Grades for ALGEBRA.MKL" "$work/report.txt" || fail "the PDF holds no report title: $(cat "$work/report.txt")"
names=$(grep -v '^Percent Grades' "$work/report.txt" | grep -oE '^ *[A-Z][a-z]+ [A-Z][a-z]+' | sed 's/^ *//' || true)
[ -n "$names" ] || fail "the PDF holds no student: $(cat "$work/report.txt")"
[ "$names" = "$(printf '%s\n' "$names" | LC_ALL=C sort)" ] || fail "the students are not in alphabetical order: $names"
ls -A "$work/home" | grep -q '^\.algebra' && fail "a temporary file was left in the home folder"
cmp -s "$sample" "$work/ALGEBRA.MKL" || fail "printing changed the class file"
echo "printed $(echo "$names" | wc -l) students to $pdf"
