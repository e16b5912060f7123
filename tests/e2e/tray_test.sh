#!/usr/bin/env bash
# End-to-end test of the tray program: runs the real executable in a fresh
# application directory under a virtual X server with a window manager and an
# XEmbed tray host, and drives it as a user would, through the X server.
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

# A window manager that minimises as desktops do: a minimised dialog takes
# the window it belongs to along. It is ready once it names itself on the
# root window.
start_window_manager() {
  local pid
  openbox --sm-disable >/dev/null 2>"$work/openbox.err" &
  pid=$!
  pids+=("$pid")
  wait_until 60 window_manager_ready ||
    fail "the window manager did not start$(has_ended "$pid" && echo ': it ended')"
}

window_manager_ready() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }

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

double_click_bell() { xdotool mousemove --window "$1" 11 11 click --repeat 2 --delay 80 1; }

# The program only learns of the minimising from the window manager: unless
# it does, a double click on the bell leaves the window where it is.
check_minimised_window_returns() {
  local window="$1" icon="$2"
  xdotool windowminimize --sync "$window" || fail "could not minimise the window"
  double_click_bell "$icon"
  wait_until 20 main_window >/dev/null || fail "a double click did not bring a minimised window back"
}

help_box() { xdotool search --onlyvisible --name '^Allgemeine Hinweise$' 2>/dev/null | head -n1; }
help_box_open() { [ -n "$(help_box)" ]; }
help_box_closed() { ! help_box_open; }

# Shown, not minimised, above the given window and the one with the focus.
in_front_and_active() {
  local window="$1" below="$2" stacking
  xwininfo -id "$window" 2>/dev/null | grep -q 'Map State: IsViewable' || return 1
  xprop -id "$window" _NET_WM_STATE | grep -q _NET_WM_STATE_HIDDEN && return 1
  [ "$(xdotool getactivewindow 2>/dev/null)" = "$window" ] || return 1
  # The window manager's stacking order, bottom first, in decimal.
  stacking="$(xprop -root _NET_CLIENT_LIST_STACKING | grep -o '0x[0-9a-f]*' |
    while read -r id; do printf '%d\n' "$id"; done)"
  grep -qx "$below" <<<"$stacking" && sed "0,/^$below\$/d" <<<"$stacking" | grep -qx "$window"
}

# Opens the help box from its link at the window's lower right corner.
open_help_box() {
  local window="$1" WIDTH HEIGHT X Y SCREEN WINDOW
  eval "$(xdotool getwindowgeometry --shell "$window")"
  xdotool mousemove --window "$window" $((WIDTH - 120)) $((HEIGHT - 23)) click 1
  wait_until 10 help_box_open || fail "the help link opened no help box"
}

# A dialog that waits for an answer, minimised, comes back in front with a
# double click on the bell: the user may have no task list to find it in.
check_waiting_dialog_returns() {
  local window="$1" icon="$2" box
  open_help_box "$window"
  box="$(help_box)"
  xdotool windowminimize --sync "$box" || fail "could not minimise the help box"
  double_click_bell "$icon"
  wait_until 20 in_front_and_active "$box" "$window" || fail "a double click did not bring the waiting help box back"
  xdotool key Return
  wait_until 10 help_box_closed || fail "Return did not close the help box"
}

# The words a window shows, read from its picture: the captions of Qt's
# buttons are drawn, not offered to X. Only the dark pixels of the text are
# kept, so that the buttons' coloured icons do not pass for letters. On a
# busy machine the OCR's worker threads wait for each other for minutes, so
# it reads with one.
words_in_window() {
  import -window "$1" png:- 2>/dev/null |
    convert png:- -fuzz 45% -fill white +opaque black -resize 400% png:- |
    OMP_THREAD_LIMIT=1 tesseract stdin stdout --psm 6 2>/dev/null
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

# --- What survives: the end of a session, and exactly one copy -------------
# Each check runs the program from an application directory of its own, so
# that it never meets the copy that the main flow drives.

make_app_dir() {
  mkdir -p "$1/qdaten"
  cp "$program" "$1/alarmfunktion"
  cp "$example" "$1/qdaten/alarm.rup"
}

# start_copy_in <application directory> <log prefix>: starts the program in
# the background. The subshell gives way to it (exec), so that $! is the
# program's own process and a signal reaches the program, not a shell.
start_copy_in() {
  (exec env -u DBUS_SESSION_BUS_ADDRESS XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=xcb \
    "$1/alarmfunktion" >"$2.out" 2>"$2.err") &
}

shows_a_window() { xdotool search --pid "$1" >/dev/null 2>&1; }
printed_already_running() {
  printf '\nTerminating, because this application is already running.\n\n' | cmp -s - "$1.out"
}
has_created_settings() { grep -qx 'Nummer=1' "$1/settings.ini" 2>/dev/null; }
has_saved_schedule() { grep -q '^Letzte=' "$1/settings.ini" && grep -qx 'Turnus=1' "$1/settings.ini"; }
either_has_ended() { has_ended "$1" || has_ended "$2"; }

# Logging out ends the program with SIGTERM or SIGHUP: it saves the reminder
# state as "Alarmfunktion beenden" does, and ends with status 0.
check_signal_saves_schedule() {
  local signal="$1" dir="$work/signal-$1" pid status=0
  make_app_dir "$dir"
  start_copy_in "$dir" "$dir/run"
  pid=$!
  pids+=("$pid")
  wait_until 30 shows_a_window "$pid" || fail "the copy for SIG$signal did not start"
  wait_until 10 has_created_settings "$dir" || fail "the copy for SIG$signal wrote no settings"
  has_saved_schedule "$dir" && fail "the reminder state was saved before SIG$signal"
  kill -s "$signal" "$pid"
  wait_until 30 has_ended "$pid" || fail "SIG$signal did not end the program"
  wait "$pid" || status=$?
  [ "$status" -eq 0 ] || fail "after SIG$signal the program ended with status $status"
  has_saved_schedule "$dir" || fail "SIG$signal lost the reminder state: $(cat "$dir/settings.ini")"
}

# When the X server goes away, the platform ends the program; the reminder
# state is saved on the way out.
check_display_loss_saves_schedule() {
  local dir="$work/display-loss" server pid
  make_app_dir "$dir"
  Xvfb -displayfd 3 -screen 0 640x480x24 -nolisten tcp 3>"$dir/display" 2>"$dir/xvfb.err" &
  server=$!
  pids+=("$server")
  wait_until 20 test -s "$dir/display" || fail "the second X server did not start"
  local display=":$(head -n1 "$dir/display")"
  wait_until 20 xdpyinfo -display "$display" >/dev/null 2>&1 || fail "the second X server does not answer"
  DISPLAY="$display" start_copy_in "$dir" "$dir/run"
  pid=$!
  pids+=("$pid")
  wait_until 30 has_created_settings "$dir" || fail "the copy on the second display did not start"
  kill "$server"
  wait_until 30 has_ended "$pid" || fail "the program outlived its display"
  has_saved_schedule "$dir" || fail "the loss of the display lost the reminder state"
}

# Two copies started at the same instant: exactly one of them runs on, and
# the other says so and ends with status 0.
check_pairs_leave_one_copy() {
  local dir="$work/pairs" pair first second ended log survivor status
  make_app_dir "$dir"
  for ((pair = 1; pair <= 20; pair++)); do
    start_copy_in "$dir" "$dir/first"
    first=$!
    start_copy_in "$dir" "$dir/second"
    second=$!
    pids+=("$first" "$second")
    wait_until 30 either_has_ended "$first" "$second" || fail "pair $pair: both copies run"
    if has_ended "$first"; then
      ended="$first" log="$dir/first" survivor="$second"
    else
      ended="$second" log="$dir/second" survivor="$first"
    fi
    status=0
    wait "$ended" || status=$?
    [ "$status" -eq 0 ] || fail "pair $pair: the ending copy ended with status $status"
    printed_already_running "$log" || fail "pair $pair: the ending copy printed: $(cat -A "$log.out")"
    wait_until 30 shows_a_window "$survivor" || fail "pair $pair: no copy runs"
    kill "$survivor"
    wait_until 30 has_ended "$survivor" || fail "pair $pair: the running copy did not end"
    wait "$survivor" || true
  done
}

# expect_refused <application directory> <what>: a further start there says
# that the program runs already and ends with status 0.
expect_refused() {
  local pid status=0
  start_copy_in "$1" "$1/refused"
  pid=$!
  pids+=("$pid")
  wait_until 30 has_ended "$pid" || fail "$2: a second copy runs"
  wait "$pid" || status=$?
  [ "$status" -eq 0 ] || fail "$2: the second copy ended with status $status"
  printed_already_running "$1/refused" || fail "$2: the second copy printed: $(cat -A "$1/refused.out")"
}

# A program below a path longer than 255 bytes keeps its single-instance test
# and its data directory, also after an update replaced its file on disk.
check_long_path_and_update_keep_one_copy() {
  local dir pid
  dir="$work/$(printf 'long%.0s' {1..40})/$(printf 'path%.0s' {1..40})"
  mkdir -p "$dir"
  cp "$program" "$dir/alarmfunktion"
  start_copy_in "$dir" "$dir/run"
  pid=$!
  pids+=("$pid")
  wait_until 30 shows_a_window "$pid" || fail "the copy below a long path did not start"
  [ -d "$dir/qdaten" ] || fail "the data directory below a long path is missing"
  expect_refused "$dir" "below a long path"
  cp "$program" "$dir/alarmfunktion.new"
  mv "$dir/alarmfunktion.new" "$dir/alarmfunktion"
  expect_refused "$dir" "after an update"
  is_running "$pid" || fail "the first copy ended with a second one"
  kill "$pid"
}

check_what_survives() {
  check_signal_saves_schedule TERM
  check_signal_saves_schedule HUP
  check_display_loss_saves_schedule
  check_pairs_leave_one_copy
  check_long_path_and_update_keep_one_copy
}

# /proc/self/exe names the real file, so the application directory is where
# the copy lies, not where a link would.
mkdir -p "$app/qdaten" "$work/runtime"
chmod 700 "$work/runtime"
cp "$program" "$app/alarmfunktion"
cp "$example" "$app/qdaten/alarm.rup"

start_x_server
start_window_manager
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

double_click_bell "$icon"
wait_until 20 main_window >/dev/null || fail "a double click did not show the window"
window="$(main_window)"
[ "$(xdotool getwindowname "$window")" = "quintrelo Alarmfunktion" ] ||
  fail "the window's title is \"$(xdotool getwindowname "$window")\""
wait_until 10 shows_tab_captions "$window" || fail "the window shows no client tabs"
check_minimised_window_returns "$window" "$icon"
check_waiting_dialog_returns "$window" "$icon"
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

check_what_survives

echo "tray end-to-end test passed"
