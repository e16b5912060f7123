#!/usr/bin/env bash
# End-to-end test of the tray program: runs the real executable in a fresh
# application directory under a virtual X server with an XEmbed tray host and
# drives it as a user would, through the X server.
#
#   tray_test.sh <alarmfunktion> <example alarm.rup> <directory for a failure screenshot>
set -euo pipefail

program="$1"
example="$2"
shot_dir="$3"

work="$(mktemp -d /tmp/quintrelo-e2e-XXXXXX)"
app="$work/app"
pids=()

stop_all() {
  local pid
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
    pid="${pids[i]}"
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  rm -rf "$work"
}
trap stop_all EXIT
# A test runner that gives up on the test stops it with a signal; clean up
# then too.
trap 'exit 143' TERM INT HUP

# wait_until <seconds> <command...>: polls the command ten times a second.
wait_until() {
  local tries=$(($1 * 10))
  shift
  until "$@"; do
    ((tries-- > 0)) || return 1
    sleep 0.1
  done
}

fail() {
  echo "FAIL: $*" >&2
  if [ -n "${DISPLAY:-}" ]; then
    import -window root "$shot_dir/tray_test-failure.png" 2>/dev/null &&
      echo "Screenshot: $shot_dir/tray_test-failure.png" >&2
  fi
  for log in "$work"/*.err; do
    [ -s "$log" ] && { echo "--- $log" >&2; cat "$log" >&2; }
  done
  exit 1
}

start_x_server() {
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.err" &
  pids+=($!)
  wait_until 20 test -s "$work/display" || fail "the X server did not start"
  export DISPLAY=":$(head -n1 "$work/display")"
  # Under load the server has been seen to turn a first client away just
  # after naming its display; the tray host does not try twice.
  wait_until 20 xdpyinfo >/dev/null 2>&1 || fail "the X server does not answer"
}

start_tray_host() {
  trayer --edge top --align right --widthtype request --height 24 >/dev/null 2>"$work/trayer.err" &
  pids+=($!)
  wait_until 20 xdotool search --class trayer >/dev/null || fail "the tray host did not start"
}

# Runs the program from the application directory without a session bus, so
# that Qt docks into the XEmbed tray.
run_program() {
  env -u DBUS_SESSION_BUS_ADDRESS XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=xcb \
    "$app/alarmfunktion" "$@"
}

# The window of the given class whose size lies within the given bounds.
window_sized() {
  local class="$1" min_w="$2" max_w="$3" min_h="$4" max_h="$5" window width height
  for window in $(xdotool search --onlyvisible --classname "$class" 2>/dev/null); do
    eval "$(xdotool getwindowgeometry --shell "$window")"
    width="$WIDTH" height="$HEIGHT"
    if ((width >= min_w && width <= max_w && height >= min_h && height <= max_h)); then
      echo "$window"
      return 0
    fi
  done
  return 1
}

tray_icon() { window_sized '^alarmfunktion$' 2 64 2 64; }
main_window() { window_sized '^alarmfunktion$' 688 4096 304 4096; }

tooltip_of() {
  local icon="$1" window
  for window in $(xdotool search --onlyvisible --classname '^alarmfunktion$' 2>/dev/null); do
    xprop -id "$window" _NET_WM_WINDOW_TYPE WM_TRANSIENT_FOR 2>/dev/null |
      grep -q "_NET_WM_WINDOW_TYPE_TOOLTIP" || continue
    xprop -id "$window" WM_TRANSIENT_FOR | grep -qi "$(printf '0x%x' "$icon")$" && return 0
  done
  return 1
}

is_running() {
  local state
  state="$(ps -o stat= -p "$1" 2>/dev/null)" && [[ "$state" != Z* ]]
}

has_ended() { ! is_running "$1"; }

# The tray menu: a window of the program about the size of its three entries.
popup_menu_open() { window_sized '^alarmfunktion$' 100 400 40 300 >/dev/null; }

settings_has_defaults() {
  grep -qx 'Turnus=1' "$app/settings.ini" 2>/dev/null && grep -qx 'Nummer=1' "$app/settings.ini"
}

# Tab captions are dark text in the strip at the top of the window; without
# tabs that strip holds only the light frame of the page control.
shows_tab_captions() {
  local window="$1" mean
  mean="$(import -window "$window" png:- 2>/dev/null |
    convert png:- -crop 400x24+0+0 +repage -colorspace Gray -threshold 50% \
      -format '%[fx:mean]' info:)" || return 1
  awk -v m="$mean" 'BEGIN { exit !(m < 0.99) }'
}

# --- What the window shows: a minimised window comes back, German buttons.

# Iconifies a window as a window manager does (ICCCM 4.1.4): unmaps it and
# sets its WM_STATE to IconicState. Without a window manager an iconify
# request (xdotool windowminimize) would reach no one.
iconify_window() {
  perl -MX11::Protocol -e '
    my $x = X11::Protocol->new();
    my $state = $x->atom("WM_STATE");
    $x->ChangeProperty($ARGV[0], $state, $state, 32, "Replace", pack("LL", 3, 0));
    $x->UnmapWindow($ARGV[0]);
    $x->GetInputFocus();  # a round trip: the server has done both
  ' "$1"
}

# The program only learns of the minimising from the WM_STATE: unless it
# does, a double click on the bell leaves the window where it is.
check_minimised_window_returns() {
  local window="$1" icon="$2"
  iconify_window "$window" || fail "could not iconify the window"
  main_window >/dev/null && fail "the iconified window is still shown"
  xdotool mousemove --window "$icon" 11 11 click --repeat 2 --delay 80 1
  wait_until 20 main_window >/dev/null || fail "a double click did not bring a minimised window back"
}

# The words a window shows, read from its picture: the captions of Qt's
# buttons are drawn, not offered to X. Only the dark pixels of the text are
# kept, so that the buttons' coloured icons do not pass for letters.
words_in_window() {
  import -window "$1" png:- 2>/dev/null |
    convert png:- -fuzz 45% -fill white +opaque black -resize 400% png:- |
    tesseract stdin stdout --psm 6 2>/dev/null
}

quit_confirmation_closed() { ! xdotool search --onlyvisible --name '^Beenden$' >/dev/null; }

# Opens the quit confirmation, reads its buttons, and answers No, with
# Escape.
check_quit_buttons_are_german() {
  local icon="$1" pid="$2" box words
  xdotool mousemove --window "$icon" 11 11 click 3
  wait_until 10 popup_menu_open || fail "no tray menu opened"
  xdotool key Up Return
  wait_until 10 xdotool search --onlyvisible --name '^Beenden$' >/dev/null || fail "no quit confirmation"
  box="$(xdotool search --onlyvisible --name '^Beenden$' | head -n1)"
  words="$(words_in_window "$box")"
  grep -qiw 'ja' <<<"$words" && grep -qiw 'nein' <<<"$words" ||
    fail "the quit confirmation's buttons read: $(tr '\n' ' ' <<<"$words")"
  xdotool key Escape
  wait_until 10 quit_confirmation_closed || fail "Escape did not close the quit confirmation"
  is_running "$pid" || fail "the program ended after No"
}

# /proc/self/exe names the real file, so the application directory is where
# the copy lies, not where a link would.
mkdir -p "$app/qdaten" "$work/runtime"
chmod 700 "$work/runtime"
cp "$program" "$app/alarmfunktion"
cp "$example" "$app/qdaten/alarm.rup"

start_x_server
start_tray_host

run_program >"$work/first.out" 2>"$work/first.err" &
first=$!
pids+=("$first")

wait_until 30 tray_icon >/dev/null || fail "no tray icon appeared"
icon="$(tray_icon)"
echo "tray icon: window $icon"
wait_until 10 settings_has_defaults || fail "settings.ini lacks Turnus=1 and Nummer=1"
main_window >/dev/null && fail "the window is shown at start"

xdotool mousemove --window "$icon" 11 11
wait_until 10 tooltip_of "$icon" || fail "the tray icon shows no hint"

second_status=0
timeout 30 env -u DBUS_SESSION_BUS_ADDRESS XDG_RUNTIME_DIR="$work/runtime" \
  "$app/alarmfunktion" >"$work/second.out" 2>"$work/second.err" || second_status=$?
[ "$second_status" -eq 0 ] || fail "the second copy ended with status $second_status"
printf '\nTerminating, because this application is already running.\n\n' >"$work/expected.out"
cmp -s "$work/expected.out" "$work/second.out" || fail "the second copy printed: $(cat -A "$work/second.out")"
is_running "$first" || fail "the first copy ended with the second"

xdotool mousemove --window "$icon" 11 11 click --repeat 2 --delay 80 1
wait_until 20 main_window >/dev/null || fail "a double click did not show the window"
window="$(main_window)"
[ "$(xdotool getwindowname "$window")" = "quintrelo Alarmfunktion" ] ||
  fail "the window's title is \"$(xdotool getwindowname "$window")\""
wait_until 10 shows_tab_captions "$window" || fail "the window shows no client tabs"
check_minimised_window_returns "$window" "$icon"
check_quit_buttons_are_german "$icon" "$first"

# Quit through the tray menu: its last entry, then Yes in the confirmation.
xdotool mousemove --window "$icon" 11 11 click 3
wait_until 10 popup_menu_open || fail "no tray menu opened"
xdotool key Up Return
wait_until 10 xdotool search --onlyvisible --name '^Beenden$' >/dev/null || fail "no quit confirmation"
xdotool key Return
wait_until 30 has_ended "$first" || fail "the program did not end after Yes"
first_status=0
wait "$first" || first_status=$?
[ "$first_status" -eq 0 ] || fail "the program ended with status $first_status"
grep -q '^Letzte=' "$app/settings.ini" || fail "the reminder state was not saved at the end"

echo "tray end-to-end test passed"
