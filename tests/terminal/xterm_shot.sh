# Sourced by the terminal test and the terminal bench.
#
# xterm_shot SHOT GROUND COLS ROWS COMMAND...: COMMAND run in a fresh xterm
# of COLS x ROWS cells on $DISPLAY (monospace, full-width characters in
# IPAGothic, UTF-8, truecolor, the cursor hidden) whose ground and ink are
# both GROUND; once the command is done, the window is captured to SHOT
# (XWD). Fails, saying why, when xterm ends first, the command is not done
# within 60 seconds, or the command fails.
xterm_shot() {
  local shot=$1 ground=$2 columns=$3 lines=$4
  shift 4
  local here
  here=$(mktemp -d)
  printf '%q ' "$@" > "$here/command"
  cat > "$here/run.sh" <<INNER
printf '%s' "\$WINDOWID" > "$here/window"
# xterm sets TERM itself and passes no COLORTERM on: without these the
# programs in it would take it for a terminal of 256 colours.
export TERM=xterm-256color COLORTERM=truecolor
printf '\033[?25l\033[H\033[2J'
bash "$here/command" 2> "$here/errors" || echo \$? > "$here/failed"
touch "$here/done"
sleep 60
INNER
  LC_ALL=C.UTF-8 COLORTERM=truecolor TERM=xterm-256color \
    xterm -fa monospace -fd IPAGothic -fs 11 -geometry "${columns}x${lines}+0+0" -b 0 +sb -u8 \
    -bg "$ground" -fg "$ground" -xrm "XTerm*cursorColor: $ground" -xrm 'XTerm*directColor: true' \
    -e bash "$here/run.sh" &
  local pid=$! status=0
  for _ in $(seq 1 600); do
    [ -e "$here/done" ] && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  if [ ! -e "$here/done" ]; then
    echo "xterm ended, or '$*' was not done in it within 60 seconds" >&2
    status=1
  elif [ -e "$here/failed" ]; then
    echo "'$*' failed in xterm: $(cat "$here/errors")" >&2
    status=1
  else
    sleep 0.5 # let it paint
    xwd -id "$(cat "$here/window")" -nobdrs -silent > "$shot" || status=1
  fi
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  rm -rf "$here"
  return "$status"
}
