#!/usr/bin/env bash
# Prints through a real CUPS daemon onto a PDF printer (cups-pdf) with
# mozaikan-cli and checks the printed page: one page, the art's grid where
# the layout puts it on the printable area, in the orientation the text's
# shape asks for.
#
# usage: output_cups_print_test.sh MOZAIKAN_CLI
# Starts cupsd when none runs, adds the queue and makes it the default when
# needed, and puts everything back as it was afterwards. Exit 77: skipped.
set -euo pipefail

cli="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
repo="$(cd "$(dirname "$0")/.." && pwd)"
queue=MozaikanPDF
ppd=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd

need() { command -v "$1" >/dev/null 2>&1; }
if ! need cupsd || ! need lpadmin || ! need pdfinfo || ! need pdftoppm || [ ! -e "$ppd" ]; then
  if [ "$(id -u)" -ne 0 ]; then
    echo "SKIP: cups, cups-pdf and poppler-utils are not installed and this is not root"
    exit 77
  fi
  bash "$repo/tools/setup.sh" --test
fi
if [ "$(id -u)" -ne 0 ]; then
  echo "SKIP: setting up the print service needs root"
  exit 77
fi

work="$(mktemp -d /tmp/mozaikan-cups-XXXXXX)"
started_pid=""
added_queue=""
old_default=""
changed_default=""
tag="mozaikan_cups_$$"

cleanup() {
  set +e
  if [ -n "$changed_default" ]; then
    if [ -n "$old_default" ]; then lpadmin -d "$old_default"; fi
  fi
  if [ -n "$added_queue" ]; then lpadmin -x "$queue"; fi
  if [ -n "$started_pid" ]; then
    kill "$started_pid"
    wait "$started_pid" 2>/dev/null
  fi
  for dir in "${out_dirs[@]:-}"; do
    [ -n "$dir" ] && rm -f "$dir"/*"$tag"* 2>/dev/null
  done
  rm -rf "$work"
}
trap cleanup EXIT

# The scheduler: use the running one, or start one in the foreground of a
# background job so that exactly that process is stopped again.
if ! lpstat -r 2>/dev/null | grep -q "is running"; then
  mkdir -p /run/cups
  cupsd -f &
  started_pid=$!
  for _ in $(seq 1 100); do
    lpstat -r 2>/dev/null | grep -q "is running" && break
    sleep 0.1
  done
  lpstat -r | grep -q "is running" || { echo "FAIL: cupsd did not start"; exit 1; }
fi

# The PDF queue, as the default destination.
if ! lpstat -v "$queue" >/dev/null 2>&1; then
  model="$(lpinfo -m 2>/dev/null | awk '/CUPS-PDF_opt\.ppd/ {print $1; exit}')"
  if [ -n "$model" ]; then
    lpadmin -p "$queue" -E -v cups-pdf:/ -m "$model" 2>/dev/null
  else
    lpadmin -p "$queue" -E -v cups-pdf:/ -P "$ppd" 2>/dev/null
  fi
  added_queue=1
fi
old_default="$(lpstat -d 2>/dev/null | sed -n 's/^system default destination: //p')"
if [ "$old_default" != "$queue" ]; then
  lpadmin -d "$queue"
  changed_default=1
fi

# Where cups-pdf puts its files: the Out setting, ${HOME} being the job
# owner's home; the anonymous folder as well.
home="$(getent passwd "$(id -un)" | cut -d: -f6)"
out="$(sed -n 's/^Out[[:space:]]\+//p' /etc/cups/cups-pdf.conf 2>/dev/null | tail -1)"
out="${out:-\${HOME}/PDF}"
out="${out//\$\{HOME\}/$home}"
out_dirs=("$out" "$home/PDF" /var/spool/cups-pdf/ANONYMOUS /var/spool/cups-pdf/"$(id -un)")

resolution="$(lpoptions -p "$queue" -l 2>/dev/null | sed -n 's/^Resolution.*\*\([0-9]\+\)dpi.*/\1/p')"
resolution="${resolution:-300}"

# A text of cols x rows full-block characters (CP932 0x81 0xA1).
make_text() {
  local cols=$1 rows=$2 file=$3 line=""
  for _ in $(seq 1 "$cols"); do line+='\x81\xa1'; done
  : >"$file"
  for _ in $(seq 1 "$rows"); do printf "$line\r\n" >>"$file"; done
}

wait_for_pdf() {
  local name=$1 found=""
  for _ in $(seq 1 300); do
    for dir in "${out_dirs[@]}"; do
      found="$(ls -t "$dir"/*"$name"*.pdf 2>/dev/null | head -1 || true)"
      if [ -n "$found" ] && pdfinfo "$found" >/dev/null 2>&1; then
        echo "$found"
        return 0
      fi
    done
    sleep 0.2
  done
  return 1
}

# Prints cols x rows units and checks the page. orientation: the one the job
# must have.
check_print() {
  local cols=$1 rows=$2 orientation=$3
  local name="${tag}_${cols}x${rows}"
  make_text "$cols" "$rows" "$work/$name.txt"
  (cd "$work" && "$cli" print "$name.txt" --yes)
  local pdf
  pdf="$(wait_for_pdf "$name")" || { echo "FAIL: no PDF arrived for $name"; exit 1; }
  local pages
  pages="$(pdfinfo "$pdf" | awk '/^Pages:/ {print $2}')"
  [ "$pages" = 1 ] || { echo "FAIL: $pdf has $pages pages"; exit 1; }
  local title
  title="$(pdfinfo "$pdf" | sed -n 's/^Title:[[:space:]]*//p')"
  case "$title" in *"$name.txt"*) ;; *) echo "FAIL: job title '$title'"; exit 1 ;; esac

  local dpi=50
  pdftoppm -q -r "$dpi" -gray -singlefile "$pdf" "$work/page"
  # The sheet's size in points, then the grid the layout gives on the
  # printable area (the whole sheet for this printer) in the job's
  # orientation, at the printer's resolution; a landscape job on an upright
  # sheet is turned a quarter.
  local box
  box="$(pdfinfo -box "$pdf" | awk '/^MediaBox:/ {print $4 - $2, $5 - $3}')"
  od -An -v -tu1 -w1 "$work/page.pgm" | awk -v cols="$cols" -v rows="$rows" \
      -v orientation="$orientation" -v res="$resolution" -v dpi="$dpi" -v box="$box" '
    function round_even(v,   f) { f = int(v); if (v - f > 0.5 || (v - f == 0.5 && f % 2 == 1)) f++; return f }
    function min(a, b) { return a < b ? a : b }
    NR == 1 { split(box, b, " ") }
    # Header: "P5", width, height, maxval, each ended by one whitespace byte.
    !done_header {
      c = $1
      if (c == 10 || c == 32 || c == 9 || c == 13) {
        if (tok != "") { fields[++nf] = tok; tok = "" }
        if (nf == 4) { done_header = 1; w = fields[2]; h = fields[3]; i = 0 }
      } else tok = tok sprintf("%c", c)
      next
    }
    {
      if ($1 < 128) {
        x = i % w; y = int(i / w)
        if (!ink || x < x1) x1 = x; if (!ink || x > x2) x2 = x
        if (!ink || y < y1) y1 = y; if (!ink || y > y2) y2 = y
        ink = 1
      }
      i++
    }
    END {
      if (!ink) { print "FAIL: the page is blank"; exit 1 }
      sw = b[1]; sh = b[2]                      # sheet, points
      upright = sh >= sw
      if (orientation == "landscape") { pw = (sw > sh ? sw : sh); ph = (sw > sh ? sh : sw) }
      else { pw = (sw < sh ? sw : sh); ph = (sw < sh ? sh : sw) }
      W = round_even(pw * res / 72); H = round_even(ph * res / 72)
      m = round_even(min(W, H) * 0.023809524)
      UW = W - 2 * m; UH = H - 2 * m
      P = (UW / UH > cols / rows) ? int(UH / rows) : int(UW / cols)
      X0 = int((W - cols * P) / 2); Y0 = int((H - rows * P) / 2)
      s = dpi / res
      gx1 = X0 * s; gy1 = Y0 * s; gx2 = (X0 + cols * P) * s; gy2 = (Y0 + rows * P) * s
      if ((pw > ph) != (sw > sh)) {             # turned a quarter on the sheet
        t1 = gx1; t2 = gx2; gx1 = gy1; gx2 = gy2
        gy1 = (pw * dpi / 72) - t2; gy2 = (pw * dpi / 72) - t1
      }
      printf "page %dx%d px at %d dpi; grid %d x %d at pitch %d from (%d, %d) device px; ink %d,%d-%d,%d; expected within %.1f,%.1f-%.1f,%.1f\n",
        w, h, dpi, cols, rows, P, X0, Y0, x1, y1, x2, y2, gx1, gy1, gx2, gy2
      tol = 2
      if (x1 < gx1 - tol || y1 < gy1 - tol || x2 > gx2 + tol || y2 > gy2 + tol) {
        print "FAIL: ink outside the grid"; exit 1 }
      if ((x2 - x1) < 0.9 * (gx2 - gx1) || (y2 - y1) < 0.9 * (gy2 - gy1)) {
        print "FAIL: the ink does not fill the grid"; exit 1 }
    }'
  echo "ok: $name printed $orientation on one page ($pdf)"
}

check_print 20 40 portrait
check_print 40 20 landscape
