#!/usr/bin/env bash
# Runs a command on an X server of its own. Xvfb chooses the display number
# itself (-displayfd): it takes the first number whose lock it can hold and
# only then reports it, so two servers started at the same moment never get
# the same display, as they can when a free number is picked by looking.
# The command finds the server's process in XVFB_PID (to end it under a
# program that is still running).
#
#   own_x_server.sh <screen, e.g. 1280x1024x24> <command> [arguments]
set -u
screen=$1
shift

dir=$(mktemp -d) || exit 1
server=
stop_server() {
  [ -n "$server" ] && kill "$server" 2>/dev/null && wait "$server" 2>/dev/null
  server=
}
cleanup() {
  stop_server
  rm -rf "$dir"
}
trap cleanup EXIT

# Starts a server and sets display once it is ready; fails if it never is.
start_server() {
  display=
  : >"$dir/display"
  # -noreset: an X server resets itself when its last client goes, and
  # refuses connections while it does; a search for a window that ends
  # before the program connects would then turn the program away.
  Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -noreset 3>"$dir/display" 2>"$dir/log" &
  server=$!
  # The number arrives with a line break once the server is ready.
  for _ in $(seq 300); do
    if grep -q . "$dir/display" 2>/dev/null && [ "$(tail -c 1 "$dir/display" | od -An -c | tr -d ' ')" = '\n' ]; then
      display=$(head -n 1 "$dir/display")
      break
    fi
    kill -0 "$server" 2>/dev/null || break
    sleep 0.1
  done
  [ -n "$display" ] || return 1
  # A client must get through before the command is started.
  for _ in $(seq 50); do
    DISPLAY=":$display" xdotool getdisplaygeometry >/dev/null 2>&1 && return 0
    kill -0 "$server" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}

for attempt in 1 2 3; do
  start_server && break
  stop_server
  display=
done
if [ -z "$display" ]; then
  echo "FAILED: Xvfb gave no display a client could reach" >&2
  cat "$dir/log" >&2
  exit 1
fi

DISPLAY=":$display" XVFB_PID=$server "$@"
status=$?
exit $status
