#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 quenlad
# Loads skins in Audacious's classic-skin interface on a virtual display and takes a
# screenshot of the main, equaliser and playlist windows for each.
#
#   tools/audacious-check.sh [--shaded] OUT_DIR SKIN...
#
# SKIN is a skin folder or a .wsz archive. For every skin it writes OUT_DIR/NAME.png (the
# whole screen: main window top left, equaliser below it, playlist to the right) and
# OUT_DIR/NAME.log (Audacious's log), where NAME is the skin's file name without .wsz.
# With --shaded the three windows are shown in their shaded (rolled-up) forms instead.
# It prints one line per skin: "ok NAME" when the log shows no refusal, otherwise
# "REFUSED NAME" and the log lines that say why; the exit code is the number of refused
# skins. Look at the screenshots: the script cannot tell a good-looking skin from a bad one.
#
# Needs Debian's audacious, audacious-plugins, xvfb and imagemagick. Everything runs in a
# throwaway home folder with no session bus and no sound card (SDL's dummy driver), so
# the user's own Audacious settings are never touched. About 5 to 10 s per skin; not part
# of the test suite.
#
# Making the skins to look at, e.g. the default skin and one per shipped set:
#   build/app/plimor-batch --out /tmp/skins/default --wsz /tmp/skins/default.wsz
#   build/app/plimor-batch --out /tmp/skins/dark --template dark --wsz /tmp/skins/dark.wsz
#   tools/audacious-check.sh /tmp/shots /tmp/skins/*.wsz

set -eu

shaded=FALSE
if [ "${1:-}" = --shaded ]; then
    shaded=TRUE
    shift
fi
if [ $# -lt 2 ]; then
    echo "usage: $0 [--shaded] OUT_DIR SKIN..." >&2
    exit 64
fi
out=$1
shift
mkdir -p "$out"
out=$(cd "$out" && pwd)

for tool in audacious Xvfb import; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "$0: $tool not found (apt-get install audacious audacious-plugins xvfb imagemagick)" >&2
        exit 69
    fi
done

work=$(mktemp -d)
xvfb_pid=
cleanup() {
    if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
    rm -rf "$work"
}
trap cleanup EXIT INT TERM

home=$work/home
config=$home/.config/audacious
mkdir -p "$config"

# Runs Audacious in the throwaway home with a clean environment: the first argument is
# the display ("" for none), the rest are Audacious's options.
run_audacious() {
    shown=$1
    shift
    env -i PATH=/usr/bin:/bin HOME="$home" XDG_CONFIG_HOME="$home/.config" \
        XDG_RUNTIME_DIR="$work" SDL_AUDIODRIVER=dummy ${shown:+DISPLAY=$shown} \
        audacious "$@"
}

# A first headless run writes the plugin registry; then the classic-skin interface is
# made the only interface and SDL the output.
run_audacious "" -H -q >"$work/first.log" 2>&1 || true
registry=$config/plugin-registry
if [ ! -f "$registry" ]; then
    echo "$0: Audacious wrote no plugin registry; its log:" >&2
    cat "$work/first.log" >&2
    exit 70
fi
awk '
    /^(iface|output|general|effect|vis|transport|playlist|input) / {
        kind = $1
        path = $2
        print
        next
    }
    /^enabled / {
        if (kind == "iface") {
            print "enabled " (path ~ /\/skins\.so$/ ? 1 : 0)
            next
        }
        if (kind == "output") {
            print "enabled " (path ~ /\/sdlout\.so$/ ? 1 : 0)
            next
        }
    }
    { print }
' "$registry" >"$registry.new"
mv "$registry.new" "$registry"

# Three short silent tracks, so that the playlist shows entries (the first one playing).
wav_header='RIFF\144\037\000\000WAVEfmt \020\000\000\000\001\000\001\000\100\037\000\000\100\037\000\000\001\000\010\000data\100\037\000\000'
for track in "Track one" "Track two" "Track three"; do
    {
        printf "$wav_header"
        head -c 8000 /dev/zero | tr '\000' '\200'
    } >"$work/$track.wav"
done

# A free display number.
display=99
while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do
    display=$((display + 1))
done
Xvfb ":$display" -screen 0 640x400x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
sleep 1

refused=0
for skin in "$@"; do
    case $skin in
        /*) path=$skin ;;
        *) path=$(pwd)/$skin ;;
    esac
    name=$(basename "$skin" .wsz)
    cat >"$config/config" <<EOF
[audacious]
show_interface=TRUE

[skins]
skin=$path
player_x=0
player_y=0
player_shaded=$shaded
equalizer_shaded=$shaded
playlist_shaded=$shaded
equalizer_visible=TRUE
equalizer_x=0
equalizer_y=116
playlist_visible=TRUE
playlist_x=285
playlist_y=0
playlist_width=275
playlist_height=232
EOF
    log=$out/$name.log
    run_audacious ":$display" -V "$work/Track one.wav" "$work/Track two.wav" \
        "$work/Track three.wav" >"$log" 2>&1 &
    pid=$!
    sleep 5
    DISPLAY=:$display import -window root "$out/$name.png"
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    if grep -q "Unable to load skin\|does not contain" "$log"; then
        echo "REFUSED $name"
        grep "Unable to load skin\|does not contain" "$log" | sed 's/^/    /'
        refused=$((refused + 1))
    else
        echo "ok $name"
    fi
done
exit "$refused"
