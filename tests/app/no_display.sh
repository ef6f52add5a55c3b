#!/usr/bin/env bash
# Starts the program where there is no display at all (no DISPLAY, no
# WAYLAND_DISPLAY, no QT_QPA_PLATFORM: a service, ssh without X), and where
# the display named does not answer: each time the program must say so on
# its standard error, in the language its command line names, and end at
# once with status 1, not wait on a window nobody sees nor abort, and say
# nothing of Qt's own.
#
#   no_display.sh <program>
set -u
program=$1

fail() {
  echo "FAILED: $*" >&2
  exit 1
}

# start <words expected on the standard error> <argument> [VARIABLE=value]
start() {
  local words=$1 argument=$2 said status
  shift 2
  said=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" timeout 30 "$program" $argument 2>&1 >/dev/null)
  status=$?
  [ $status -ne 124 ] || fail "the program was still running 30 s after its start ($argument $*)"
  [ $status -eq 1 ] || fail "the program ended with status $status ($argument $*): $said"
  grep -qF "$words" <<<"$said" || fail "the program did not say \"$words\" ($argument $*): $said"
  # Only the program's sentence: none of Qt's English advice (to reinstall
  # the application, its platform plugins) comes before it.
  for qt in "Reinstalling" "platform plugin" "qt.qpa"; do
    grep -qF "$qt" <<<"$said" && fail "the program showed Qt's own text \"$qt\" ($argument $*): $said"
  done
  echo "status 1 and \"$words\" ($argument $*)"
}

start "there is no display to show its windows on" ENG
start "there is no display to show its windows on" ""
start "нет дисплея, на котором показать его окна" RUS
start "Es gibt keinen Bildschirm" GER

# A display number no server holds.
number=
for n in $(seq 900 999); do
  if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then
    number=$n
    break
  fi
done
[ -n "$number" ] || fail "no free display number to try"
start "the display \":$number\" does not answer" ENG "DISPLAY=:$number"
start "дисплей \":$number\" не отвечает" RUS "DISPLAY=:$number"
start "l'écran « :$number » ne répond pas" FRA "DISPLAY=:$number"
