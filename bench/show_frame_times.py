#!/usr/bin/env python3
"""Plays an animation with mozaikan-cli show on a pseudo-terminal and prints
the times between frames as the terminal receives them, against the times the
file asks for.

  bench/show_frame_times.py CLI ANIMATION.gif DELAY_MS [ARGS...]

Each frame after the first starts with the cursor moved up ("ESC [ N A"); the
moment its first bytes arrive is the frame's time. Prints one Markdown row:
frames, asked ms, achieved mean, median, 95th percentile and the longest
interval, and the CPU seconds of the program.
"""
import os
import pty
import re
import resource
import select
import statistics
import sys
import time

cli, animation, delay = sys.argv[1], sys.argv[2], float(sys.argv[3])
extra = sys.argv[4:]
pid, fd = pty.fork()
if pid == 0:
    os.environ.update(TERM="xterm-256color", COLORTERM="truecolor", LC_ALL="C.UTF-8")
    os.execv(cli, [cli, "show", animation, "--loop", "1", *extra])
up = re.compile(rb"\x1b\[[0-9]+A")
times, tail = [], b""
start = time.monotonic()
while True:
    ready, _, _ = select.select([fd], [], [], 30)
    if not ready:
        break
    try:
        data = os.read(fd, 1 << 16)
    except OSError:
        break
    if not data:
        break
    now = time.monotonic()
    if not times:
        times.append(now)  # the first frame
    # A frame's cursor move may come split over two reads.
    joined = tail + data
    times.extend(now for m in up.finditer(joined) if m.end() > len(tail))
    tail = joined[-16:]
_, status = os.waitpid(pid, 0)
usage = resource.getrusage(resource.RUSAGE_CHILDREN)
gaps = [1000 * (b - a) for a, b in zip(times, times[1:])]
gaps.sort()
p95 = gaps[int(0.95 * (len(gaps) - 1))]
print(f"| {len(times)} frames | {delay:.0f} ms | mean {statistics.mean(gaps):.1f} ms | "
      f"median {statistics.median(gaps):.1f} ms | 95th {p95:.1f} ms | longest {gaps[-1]:.1f} ms | "
      f"CPU {usage.ru_utime + usage.ru_stime:.2f} s of {time.monotonic() - start:.2f} s |")
