#!/usr/bin/env bash
# Whole-process start-up of the built program under an X server (Xvfb): the
# time from starting the process to the first paint of its main window, and to
# its last paint before it settles (nothing drawn for a while), and the CPU
# time the process spent until then over all its threads (the study files are
# read on threads of their own), over program folders of 0, 1,000 and 10,000
# studies. Not part of the tests.
#
#   scripts/bench-startup.sh [runs per case, default 7]
#
# Times the program of $QUIZMORA_BUILD_DIR when set, else that of build/ (the
# run command's folder), else that of build-tests/ (the test command's).
# Installs Xvfb and the X damage headers with apt-get when they are missing.
# Extra environment for the program can be given as
# QUIZMORA_BENCH_ENV="NAME=value NAME=value" to compare settings, and other
# folder sizes as QUIZMORA_BENCH_STUDIES="0 500".
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
if [[ -n "${QUIZMORA_BUILD_DIR:-}" ]]; then
  build="$QUIZMORA_BUILD_DIR"
elif [[ -x "$root/build/src/quizmora" || ! -x "$root/build-tests/src/quizmora" ]]; then
  build="$root/build"
else
  build="$root/build-tests"
fi
runs="${1:-7}"
program="$build/src/quizmora"
fixture="$root/tests/fixtures/study_files/true_false.qzm"

[[ -x "$program" ]] || { echo "build the program first: $program" >&2; exit 1; }

need=()
command -v Xvfb >/dev/null || need+=(xvfb)
[[ -f /usr/include/X11/extensions/Xdamage.h ]] || need+=(libxdamage-dev)
[[ -f /usr/include/X11/Xlib.h ]] || need+=(libx11-dev)
command -v cc >/dev/null || need+=(gcc)
if ((${#need[@]})); then
  sudo=""; [[ $(id -u) -eq 0 ]] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${need[@]}" >/dev/null
fi

work="$(mktemp -d /tmp/quizmora-startup-XXXXXX)"
xvfb_pid=""
cleanup() {
  [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# The probe starts the program and watches the X server: every top-level
# window gets a damage monitor as it is created, and the first drawing into
# the window captioned "Quizmora" is the first paint.
cat > "$work/probe.c" <<'C'
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static double Now(void)
{
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1000.0 + t.tv_nsec / 1e6;
}
static int IgnoreErrors(Display* d, XErrorEvent* e) { (void)d; (void)e; return 0; }

int main(int argc, char** argv)
{
    if (argc < 2) return 2;
    const int quietMs = 500, limitMs = 20000;
    Display* dpy = NULL;
    for (int i = 0; i < 200 && !(dpy = XOpenDisplay(NULL)); ++i) usleep(10000);
    if (!dpy) { fprintf(stderr, "no X display\n"); return 2; }
    int damageEvent, damageError;
    if (!XDamageQueryExtension(dpy, &damageEvent, &damageError)) { fprintf(stderr, "no damage extension\n"); return 2; }
    XSetErrorHandler(IgnoreErrors);
    XSelectInput(dpy, DefaultRootWindow(dpy), SubstructureNotifyMask);
    XSync(dpy, False);

    const double start = Now();
    const pid_t child = fork();
    if (child == 0) { execv(argv[1], argv + 1); _exit(127); }

    Window main = 0;
    double first = -1, last = -1;
    for (;;) {
        while (XPending(dpy)) {
            XEvent ev;
            XNextEvent(dpy, &ev);
            if (ev.type == CreateNotify) {
                XDamageCreate(dpy, ev.xcreatewindow.window, XDamageReportNonEmpty);
            } else if (ev.type == damageEvent + XDamageNotify) {
                XDamageNotifyEvent* d = (XDamageNotifyEvent*)&ev;
                XDamageSubtract(dpy, d->damage, None, None);
                if (!main) {
                    char* name = NULL;
                    if (XFetchName(dpy, d->drawable, &name) && name && strcmp(name, "Quizmora") == 0) main = d->drawable;
                    if (name) XFree(name);
                }
                if (main && d->drawable == main) {
                    last = Now() - start;
                    if (first < 0) first = last;
                }
            }
        }
        const double now = Now() - start;
        if ((first >= 0 && now - last > quietMs) || now > limitMs) break;
        struct pollfd p = {ConnectionNumber(dpy), POLLIN, 0};
        poll(&p, 1, 5);
        if (waitpid(child, NULL, WNOHANG) == child) break;
    }
    /* The process has settled (or ended): its CPU time is that of its start. */
    kill(child, SIGTERM);
    struct rusage usage;
    wait4(child, NULL, 0, &usage);
    const double cpu = (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000.0 +
                       (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1000.0;
    if (first < 0) { fprintf(stderr, "the main window was never painted\n"); return 1; }
    printf("%.1f %.1f %.1f\n", first, last, cpu);
    return 0;
}
C
cc -O2 -o "$work/probe" "$work/probe.c" -lX11 -lXdamage

# Xvfb picks a free display itself and names it once it accepts connections.
exec 3> "$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
exec 3>&-
for _ in $(seq 200); do [[ -s "$work/display" ]] && break; sleep 0.05; done
[[ -s "$work/display" ]] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$work/display")"

median() { sort -n | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : (a[NR/2] + a[NR/2+1]) / 2}'; }

echo "runs per case: $runs; extra environment: ${QUIZMORA_BENCH_ENV:-none}"
printf '%-10s %18s %18s %18s\n' studies "first paint ms" "settled ms" "CPU ms, threads"
for studies in ${QUIZMORA_BENCH_STUDIES:-0 1000 10000}; do
  folder="$work/program-$studies/"
  mkdir -p "$folder/Data" "$work/runtime"
  chmod 700 "$work/runtime"
  cp "$program" "$folder/quizmora"
  python3 - "$fixture" "$folder/Data" "$studies" <<'PY'
import shutil, sys
fixture, data, count = sys.argv[1], sys.argv[2], int(sys.argv[3])
body = open(fixture, "rb").read()
for i in range(count):
    with open(f"{data}/Study {i}.qzm", "wb") as out:
        out.write(body)
PY
  results="$work/results-$studies"
  : > "$results"
  # One run first so the files and the program are in the cache.
  for run in $(seq 0 "$runs"); do
    out="$(env XDG_RUNTIME_DIR="$work/runtime" ${QUIZMORA_BENCH_ENV:-} "$work/probe" "$folder/quizmora")"
    ((run > 0)) && echo "$out" >> "$results"
  done
  printf '%-10s %18s %18s %18s\n' "$studies" "$(cut -d' ' -f1 "$results" | median)" "$(cut -d' ' -f2 "$results" | median)" \
    "$(cut -d' ' -f3 "$results" | median)"
done
