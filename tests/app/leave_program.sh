#!/usr/bin/env bash
# Starts the program on the X server of the session (own_x_server.sh gives
# each run its own), answers the start-up dialogs with Return as a user
# would, leaves the program by the Exit command of its first menu or by
# closing its main window, and checks that the program ends with status 0.
# Or the display goes away under the program (its X server ended,
# lose-display): the program ends without a crash, with status 1, for it did
# not end by the user's choice, and says so in its language. Each step waits for what the program shows (a
# box going away, its menu opening), never for a while, so a busy machine
# only makes it slower; every wait is bounded, so a program that hangs fails
# the test instead of holding it.
#
#   leave_program.sh <program> <x11_close_window> exit|close|lose-display [argument]
set -u
program=$1
closer=$2
way=$3
argument=${4-}

export QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY

fail() {
  echo "FAILED: $*" >&2
  exit 1
}

said=$(mktemp) || exit 1
if [ -n "$argument" ]; then
  "$program" "$argument" 2>"$said" &
else
  "$program" 2>"$said" &
fi
pid=$!
trap 'kill -9 $pid 2>/dev/null; cat "$said" >&2; rm -f "$said"' EXIT

# The first visible window whose title matches, waiting at most $2 seconds.
# A search ends with an X error when a window it walks closes under it (the
# About box going away as the main window comes up), so it is asked again
# until the time is out rather than taken as the answer.
find_window() {
  local deadline=$((SECONDS + $2)) w
  while [ $SECONDS -lt $deadline ]; do
    kill -0 $pid 2>/dev/null || fail "the program ended before a window \"$1\" came up"
    w=$(timeout 5 xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1)
    [ -n "$w" ] && { echo "$w"; return; }
    sleep 0.2
  done
}

# Whether the window $1 is among the program's visible ones. A search that
# an X error ends (see find_window) may leave a shown window out, so a window
# counts as gone only when two searches in a row leave it out.
shown() {
  timeout 5 xdotool search --onlyvisible --pid $pid 2>/dev/null | grep -qx "$1" ||
    timeout 5 xdotool search --onlyvisible --pid $pid 2>/dev/null | grep -qx "$1"
}

# Return in the window with this title, as the user presses it there, and
# the box gone. The program takes what comes next (a close, a click in its
# menu) only once the box is gone: while it is open the main window is
# blocked and drops them.
answer() {
  local w deadline=$((SECONDS + 90))
  w=$(find_window "$1" 90)
  [ -n "$w" ] || fail "no window \"$1\" came up"
  xdotool windowfocus --sync "$w" key Return || fail "could not press Return in \"$1\""
  while shown "$w"; do
    [ $SECONDS -lt $deadline ] || fail "the window \"$1\" stayed 90 s after Return"
    sleep 0.2
  done
}

# The first window of the program, other than the main window, that comes
# up within 90 s: the menu a click opened.
opened_menu() {
  local deadline=$((SECONDS + 90)) w
  while [ $SECONDS -lt $deadline ]; do
    kill -0 $pid 2>/dev/null || fail "the program ended before its menu opened"
    w=$(timeout 5 xdotool search --onlyvisible --pid $pid 2>/dev/null | grep -vx "$main" | head -n 1)
    [ -n "$w" ] && { echo "$w"; return; }
    sleep 0.2
  done
}

# Start-up: Languages (only without an argument), About, then the main
# window and the display advice of a screen other than 1024 pixels at 16 bits.
[ -z "$argument" ] && answer '^    Velmarin$'
answer 'Velmarin ATLAS'
main=$(find_window '^Velmarin$' 90)
[ -n "$main" ] || fail "the main window did not come up"
# The display advice is titled in the language of the argument.
answer 'Precaution|Предупреждение|Попередження|Hinweis|Avertissement'
kill -0 $pid 2>/dev/null || fail "the program ended before it was left"

case $way in
exit)
  # The first menu's first item is Exit in every language.
  xdotool windowfocus --sync "$main" mousemove --window "$main" 15 10 click 1 || fail "no click on the menu"
  [ -n "$(opened_menu)" ] || fail "the first menu did not open"
  xdotool key Down Return || fail "could not choose Exit"
  ;;
close)
  "$closer" "$main" || fail "could not close the main window"
  ;;
lose-display)
  [ -n "${XVFB_PID-}" ] || fail "no X server of its own to end (own_x_server.sh)"
  kill "$XVFB_PID" || fail "could not end the X server"
  ;;
*) fail "unknown way out: $way" ;;
esac

deadline=$((SECONDS + 90))
while kill -0 $pid 2>/dev/null && [ $SECONDS -lt $deadline ]; do sleep 0.1; done
kill -0 $pid 2>/dev/null && fail "the program is still running 90 s after $way"
wait $pid
status=$?
trap 'rm -f "$said"' EXIT
expected=0
[ "$way" = lose-display ] && expected=1
[ $status -eq $expected ] || fail "the program ended with status $status after $way"
if [ "$way" = lose-display ]; then
  # Its own sentence, in its language (English is the Languages dialog's
  # first choice), and not Qt's.
  words="its connection to the display \"$DISPLAY\" broke off"
  [ "$argument" = RUS ] && words="оборвалась его связь с дисплеем \"$DISPLAY\""
  grep -qF "$words" "$said" || fail "the program did not say \"$words\" after its display went"
  grep -qF "X11 connection broke" "$said" && fail "the program showed Qt's own text after its display went"
fi
echo "ended with status $expected after $way${argument:+ ($argument)}"
