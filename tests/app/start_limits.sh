#!/usr/bin/env bash
# Starts the program where the system gives it too few open files (ulimit
# -n) or no thread (ulimit -u): each time it must say what is missing on its
# standard error, in the language its command line names, and end at once
# with status 1, neither aborting (GLib does where a thread of Qt's finds no
# descriptor) nor waiting on a thread that never starts, and say nothing of
# Qt's own. A limit of processes binds no process of the superuser, which
# the CI runs as: run as root, the program runs as the user "nobody".
#
#   start_limits.sh <program>
set -u
program=$1

fail() {
  echo "FAILED: $*" >&2
  exit 1
}

# start <words expected> <argument> <limit for ulimit> [user switch...]
start() {
  local words=$1 argument=$2 limit=$3 said status
  shift 3
  said=$(QT_QPA_PLATFORM=offscreen timeout 60 "$@" bash -c "ulimit $limit && exec \"\$0\" $argument" "$program" 2>&1 >/dev/null)
  status=$?
  [ $status -ne 124 ] || fail "the program was still running 60 s after its start (ulimit $limit, $argument)"
  [ $status -eq 1 ] || fail "the program ended with status $status (ulimit $limit, $argument): $said"
  grep -qF "$words" <<<"$said" || fail "the program did not say \"$words\" (ulimit $limit, $argument): $said"
  for qt in QThread GLib QStandardPaths; do
    grep -qF "$qt" <<<"$said" && fail "the program showed Qt's own text \"$qt\" (ulimit $limit, $argument): $said"
  done
  echo "status 1 and \"$words\" (ulimit $limit, $argument)"
}

start "it may hold only 12 files open at once" ENG "-n 12"
start "ему можно держать открытыми лишь 12 файлов" RUS "-n 12"
start "Es darf nur 14 Dateien zugleich offen halten" GER "-n 14"

user=()
if [ "$(id -u)" -eq 0 ]; then
  command -v setpriv >/dev/null || { echo "setpriv missing: the limit of processes is not tried as root"; exit 0; }
  user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
  "${user[@]}" test -x "$program" || { echo "the user \"nobody\" may not run $program: not tried"; exit 0; }
fi
start "the system gives it no thread to draw with" ENG "-u 1" "${user[@]}"
start "система не дає йому жодного потоку для малювання" UKR "-u 0" "${user[@]}"
