#!/usr/bin/env bash
# The game played in its real window with real X input (xdotool), as a new player plays it: the language
# popup, the first menu's casual mode, day 1 on the calendar, its introduction, the booth (the tutorial
# skipped with its own button), a pause and a resume, the first entrant called with the microphone, his
# passport dragged onto the desk and stamped approved under the stamp bar, a discrepancy declared, the
# passport handed back and the entrant gone; then every next entrant stamped and handed back until the
# clock's time is over, the result screen, tonight's food ticked, and sleep into day 2. Screenshots of each
# step go to $VK_SCREENSHOT_DIR/window_play (or the run's temporary folder).
#
# usage: window_play.sh PROGRAM
# Skips (exit 77) only without a display; with DISPLAY set, a missing tool or a window that does not open
# fails.
set -uo pipefail

program=$1
if [ -z "${DISPLAY:-}" ]; then
  echo "no display (DISPLAY is not set); run under Xvfb for this test"
  exit 77
fi
# The test preset asks SDL for its dummy driver; this test wants the real window.
export SDL_VIDEODRIVER=x11
for tool in xdotool import convert; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing (tools/install-deps.sh installs it)"; exit 1; }
done

work=$(mktemp -d)
shots=${VK_SCREENSHOT_DIR:-$work}/window_play
mkdir -p "$shots"
log=$work/varkona.log
pid=
finish() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
  rm -rf "$work"
}
trap finish EXIT

fail() {
  echo "FAIL: $*"
  shot "failed"
  echo "--- last lines of the game's log"
  tail -n 40 "$log"
  exit 1
}
shot() { import -window root "$shots/$1.png" 2>/dev/null; }
# Waits up to $2 seconds for a log line matching the extended pattern $1 after line $3 (default: any).
wait_log() {
  local pattern=$1 seconds=$2 after=${3:-0} i
  for ((i = 0; i < seconds * 5; i++)); do
    tail -n +"$((after + 1))" "$log" | grep -Eq "$pattern" && return 0
    kill -0 "$pid" 2>/dev/null || fail "the game ended while waiting for '$pattern'"
    sleep 0.2
  done
  fail "no '$pattern' in the log after $seconds s"
}
lines() { wc -l <"$log"; }
# Window coordinates of the 1280 x 720 game picture (the window fills the virtual screen).
click() { xdotool mousemove --window "$win" "$1" "$2" click 1; sleep "${3:-1}"; }
drag() {
  local x0=$1 y0=$2 x1=$3 y1=$4 i
  xdotool mousemove --window "$win" "$x0" "$y0"
  sleep 0.2
  xdotool mousedown 1
  sleep 0.3
  for i in $(seq 1 25); do
    xdotool mousemove --window "$win" $((x0 + (x1 - x0) * i / 25)) $((y0 + (y1 - y0) * i / 25))
    sleep 0.03
  done
  sleep 0.2
  xdotool mouseup 1
  sleep 1
}
# The mean brightness (0..1) of a box of the last screenshot $1: x y w h.
brightness() { convert "$shots/$1.png" -crop "$4x$5+$2+$3" -colorspace Gray -format "%[fx:mean]" info:; }
brighter_than() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(a > b) }'; }
# The middle of the passport on the counter (above the transcript) in screenshot $1: the box that changed
# since the empty counter of 08_counter_empty; fails when nothing changed.
passport_on_counter() {
  local box bw bh bx by
  box=$(convert "$shots/08_counter_empty.png" "$shots/$1.png" -crop 560x90+0+495 +repage \
    -compose difference -composite -colorspace Gray -threshold 12% -format "%@" info:)
  read -r bw bh bx by < <(echo "$box" | tr 'x+' '  ')
  [ "${bw:-0}" -gt 20 ] && [ "${bh:-0}" -gt 20 ] || return 1
  echo $((bx + bw / 2)) $((495 + by + bh / 2))
}
# Once on the first day the game stops to ask whether the player loves it; a player answers No to both its
# questions (loves it? any feedback?) and the day goes on. Casual day 1 asks once its third entrant has left.
answer_review() {
  local exits
  sleep 0.5
  tail -n +"$(($1 + 1))" "$log" | grep -q "\[Review\] the player is asked" || return 0
  exits=$(grep -c "MyGameManager OnEntrantExited" "$log")
  [ "$exits" = 3 ] || fail "the review question came after $exits entrants had left, not 3"
  sleep 0.5
  shot 13_review_question
  click 545 480 1.5  # No
  click 545 480 1.5  # No feedback either
}

# Takes screenshots named $1 until the box $2..$5 is brighter than $6, for at most $7 seconds.
until_bright() {
  local i
  for ((i = 0; i < $7 * 2; i++)); do
    shot "$1"
    brighter_than "$(brightness "$1" "$2" "$3" "$4" "$5")" "$6" && return 0
    sleep 0.5
  done
  fail "the screen $1 never showed (box $2,$3 ${4}x$5 stayed dark)"
}

"$program" --data-dir "$work/data" --seed 1 >"$log" 2>&1 &
pid=$!
win=$(timeout 30 xdotool search --sync --onlyvisible --name '^Varkona$' | head -n 1)
[ -n "$win" ] || fail "the game's window never opened"
read -r width height < <(xdotool getwindowgeometry "$win" | awk '/Geometry/ { split($2, s, "x"); print s[1], s[2] }')
[ "$width" = 1280 ] && [ "$height" = 720 ] || fail "the window is ${width}x${height}, not 1280x720"

# A first launch asks for the language once the splash is over.
wait_log "does not select a language" 30
until_bright 01_language 330 225 30 10 0.25 30  # the popup's English button, once the splash has gone
sleep 1
click 410 240 2
shot 02_menu
n=$(lines)
click 640 257 4  # casual
wait_log "SceneLoader.PrevSceneName: FirstScene" 20 "$n"
sleep 2
shot 03_calendar
n=$(lines)
click 140 250 3  # day 1: its introduction's pages, then the walk to work
shot 04_introduction
for page in 1 2 3; do click 1200 360 1.5; done
wait_log "casual mode" 20 "$n"
wait_log "tutorialType" 40 "$n"
sleep 3
shot 05_booth
click 640 43 2  # the tutorial's skip button
wait_log "tutorial finished" 10 "$n"

# Pause: the panel covers the middle of the booth; Escape resumes and takes it away.
click 1230 50 1.5
shot 06_paused
brighter_than "$(brightness 06_paused 440 520 40 20)" 0.8 || fail "the pause panel did not open"
xdotool key --window "$win" Escape
sleep 1.5
shot 07_resumed
brighter_than "$(brightness 07_resumed 440 520 40 20)" 0.8 && fail "the pause panel stayed after Escape"
# The booth is as it was before the pause: the street view stays up.
brighter_than "$(brightness 07_resumed 600 15 60 30)" 0.7 && fail "the street view came down over the booth"

# The microphone's knob opens the panel; its next-person button calls the first entrant in.
n=$(lines)
click 87 426 1.5
shot 08_microphone
click 640 575 1
wait_log "Daily rules for an entrant" 20 "$n"
sleep 1
shot 08_counter_empty
# He walks in, greets and hands his passport over: it lands somewhere on the counter.
wait_log "passport.StateName" 40 "$n"
sleep 2
shot 09_entrant
at=$(passport_on_counter 09_entrant) || fail "no passport on the counter"
drag $at 823 425  # onto the desk, where it opens
shot 10_passport_open
click 1266 215 1.5  # the stamp bar
drag 720 520 997 417  # the passport's page under the approval outline
n=$(lines)
click 1197 200 2  # approve
wait_log "ApproveButtonPressed" 10 "$n"
shot 11_stamped

# A declaration from the microphone's panel.
n=$(lines)
click 87 426 1.5
click 640 315 3  # "Wrong photo"
wait_log "Discrepancy declared" 10 "$n"
shot 12_declared

# The bar shuts and the passport goes back across the counter: the entrant leaves.
click 890 215 1.5
n=$(lines)
drag 1000 420 300 400
wait_log "OnEntrantExited" 30 "$n"
answer_review "$n"
shot 13_entrant_gone

# The day goes on by the clock: each next entrant hands his passport over, it is stamped and handed back,
# until the clock's time is over and the last one has left. Then the result screen.
judge_next() {
  local n=$1 at
  wait_log "passport.StateName" 40 "$n"
  sleep 2
  shot 14_next_entrant
  at=$(passport_on_counter 14_next_entrant) || fail "no passport on the counter"
  drag $at 823 425
  click 1266 215 1.5
  drag 720 520 997 417
  click 1197 200 2
  click 890 215 1.5
  drag 1000 420 300 400
}
day_over=
for entrant in $(seq 1 20); do
  n=$(lines)
  for ((i = 0; i < 50; i++)); do
    tail -n +"$((n + 1))" "$log" | grep -Eq "passport.StateName|hasEndStory" && break
    sleep 0.2
  done
  if grep -q "hasEndStory" "$log"; then day_over=1; break; fi
  judge_next "$n"
  wait_log "OnEntrantExited|hasEndStory" 30 "$n"
  answer_review "$n"
done
[ -n "$day_over" ] || wait_log "hasEndStory" 60
grep -q "\[Review\] the player is asked" "$log" || fail "casual day 1 never asked whether the player loves the game"
echo "the day ended by the clock after $entrant more entrants"
# Its paper lists the day's money on the left, with Sleep under it; a tick pays tonight's food.
until_bright 15_result 40 100 580 40 0.8 20
n=$(lines)
click 614 462 1
shot 16_food_ticked
# Sleep: the day is saved and the next one begins (the button answers once the summary has been typed).
slept=
for ((i = 0; i < 8; i++)); do
  click 640 675 3
  tail -n +"$((n + 1))" "$log" | grep -q "Day save: saving day 1 " && { slept=1; break; }
done
[ -n "$slept" ] || fail "Sleep did not end the day"
wait_log "SceneLoader.PrevSceneName: LoadingScene" 30 "$n"
sleep 3
shot 17_next_day
