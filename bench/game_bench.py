"""Measures the whole game beside its floors, on the release build, and prints one table of figures, floors, ratios
and bounds, marking each figure that is over its bound. scripts/bench runs it after the benchmarks, whose results it
reads for the save and for reading JSON.

The window's figures come from the real game on a virtual display: with PEMBLE_FRAME_REPORT set, it writes
"@frame WORK CPU PRESENT DRAW_CALLS" for each frame that it shows. A scene change's longest frame is the longest work,
as the software driver of the virtual display draws in the present, both in real time and in the processor time of
the game's main thread, which a busy machine does not inflate. The floor of these is bare_window, which opens the same
window with the same renderer and shows one cleared frame. The figures of the screens come from playtest's `stats`."""
import argparse
import datetime
import json
import math
import os
import statistics
import subprocess
import sys
import threading
import time
from pathlib import Path
from tempfile import TemporaryDirectory

ROOT = Path(__file__).resolve().parent.parent
BUILD = Path(os.environ.setdefault("PEMBLE_BUILD", str(ROOT / "build/release")))
sys.path.insert(0, str(ROOT / "tests/programs"))

from desktop import PEMBLE, Desktop, Playtest, middle, wait_for  # noqa: E402
from late_save import write_returning_player  # noqa: E402

BARE_WINDOW = BUILD / "bare_window"
#: playtest's device time, unless told otherwise.
PLAYTEST_NOW = datetime.datetime(2030, 1, 1, 12)
#: Game seconds from a tap until a scene change is surely over, and of an idle stretch.
SETTLE_SECONDS, IDLE_SECONDS = 4, 3
#: Real seconds that the window gets for a scene change, on a busy machine.
WINDOW_SETTLE_SECONDS = 6


class Table:
    def __init__(self):
        self.rows = []

    def add(self, what, figure, unit, bound, floor=None, note=""):
        """A figure within `bound`; with a floor, the bound is on their ratio."""
        ratio = figure / floor if floor and figure is not None else None
        measured = ratio if floor else figure
        passes = measured is not None and measured <= bound
        self.rows.append((what, figure, unit, floor, ratio, bound, passes, note))

    def print(self, heading):
        print(f"\n{heading}\n")
        print(f"| {'what':<48} | {'figure':>11} | {'floor':>11} | {'ratio':>6} | {'at most':>9} | {'':4} |")
        print(f"|{'-' * 50}|{'-' * 13}|{'-' * 13}|{'-' * 8}|{'-' * 11}|------|")
        for what, figure, unit, floor, ratio, bound, passes, note in self.rows:
            shown = "not run" if figure is None else f"{figure:.2f} {unit}"
            print(f"| {what:<48} | {shown:>11} | {'' if floor is None else f'{floor:.2f} {unit}':>11} "
                  f"| {'' if ratio is None else f'{ratio:.2f}':>6} | {bound:>9g} | {'ok' if passes else 'OVER':4} |"
                  + (f" {note}" if note else ""))
        failed = [row[0] for row in self.rows if not row[6]]
        print(f"\n{len(self.rows) - len(failed)} of {len(self.rows)} within their bounds"
              + (f"; over: {', '.join(failed)}" if failed else ""))


def load():
    return "load average {:.1f} {:.1f} {:.1f} on {} cores".format(*os.getloadavg(), os.cpu_count())


# The game's screens, and the way from each to the next. A step names the tappable object (the end of its path) that
# leads to the next screen.

TOUR = [("menu", "menuBar/safeArea/cashShopButton", "cash shop"),
        ("cash shop", "closeButton", "menu"),
        ("menu", "playButton", "level"),
        ("level", "topGroup/homeButton", "menu"),
        ("menu", "townButton", "town"),
        ("town", "tags Pemble House/enterButton", "room"),
        ("room", "furnitureShopButton", "shop"),
        ("shop", "furnitureShop/safeArea/closeButton", "room"),
        ("room", "topGroup/homeButton", "town"),
        ("town", "Town/canvas/safeArea/homeButton", "menu")]


def tappable(game, path_end):
    found = game.objects(lambda seen: seen.get("tappable") and seen["path"].endswith(path_end))
    return middle(found[0]["rect"]) if found else None


def busy_moves(game, screen):
    """What a player does on each screen, as taps and drags through points of the design."""
    if screen == "menu":  # the books follow the finger and spring back to the same one
        return [("drag", [[700, 900], [480, 900], [620, 900]]), ("drag", [[380, 900], [600, 900], [460, 900]])]
    if screen == "level":
        listing = game.objects(lambda seen: "StoryFurnitureListing" in seen["components"] and "rect" in seen)
        start = middle(listing[0]["rect"]) if listing else [540, 300]
        circle = [[540 + 300 * math.cos(a / 6 * math.pi), 1000 + 300 * math.sin(a / 6 * math.pi)] for a in range(13)]
        return [("drag", [start, *circle, start])]
    if screen == "cash shop":
        return [("drag", [[540, 600], [540, 1300], [540, 600]])]
    if screen in ("town", "room"):
        return [("drag", [[540, 1100], [300, 800], [780, 800], [540, 1100]])]
    names = {"shop": ["buttonSurface", "buttonProps", "buttonWall", "buttonGround"]}.get(screen, [])
    return [("tap", point) for name in names if (point := tappable(game, name))]


def play_moves(game, moves):
    for kind, points in moves:
        if kind == "tap":
            game.do("tap", *points)
            game.do("wait", 0.5)
            continue
        game.do("down", 0, *points[0])
        for start, end in zip(points, points[1:]):
            for step in range(1, 11):
                game.do("move", 0, *[a + (b - a) * step / 10 for a, b in zip(start, end)])
        game.do("wait", 0.3)
        game.do("up", 0)
        game.do("wait", 0.5)


def screens_in_playtest(rounds):
    """The stats of every screen, idle and busy, and of every scene change; and the plan for the window: each step's
    point and the moves on the screen it leads to."""
    screens, changes, plan = {}, {}, []
    with TemporaryDirectory() as folder:
        write_returning_player(folder, PLAYTEST_NOW, levels_left=1)
        with Playtest(folder) as game:
            wait_for(lambda: game.do("wait", 0.5) and tappable(game, "playButton"), "the menu")
            game.do("wait", 2)
            for _ in range(rounds):
                for screen, button, target in TOUR:
                    if screen not in screens:
                        screens[screen] = measure_screen(game, screen)
                    point = tappable(game, button)
                    for _ in range(20):  # a button that is still coming into place
                        if point:
                            break
                        game.do("wait", 0.25)
                        point = tappable(game, button)
                    if not point:
                        raise AssertionError(f"no {button} on the {screen}")
                    game.do("stats")
                    game.do("tap", *point)
                    game.do("wait", SETTLE_SECONDS)
                    change = game.do("stats")
                    changes.setdefault(f"{screen} → {target}", []).append(change["frameMs"]["max"])
                    if len(plan) < len(TOUR):
                        plan.append((f"{screen} → {target}", point, busy_moves(game, target)))
            errors = [line["text"] for line in game.do("log")["lines"] if line["level"] == "error"]
    return screens, changes, plan, errors


def measure_screen(game, screen):
    game.do("stats")
    game.do("wait", IDLE_SECONDS)
    idle = game.do("stats")
    play_moves(game, busy_moves(game, screen))
    busy = game.do("stats")
    return {"idle": idle, "busy": busy}


def start_to_play(rounds):
    """Game seconds and real seconds from the start of playtest to a tappable Play button."""
    game_seconds, real_seconds = [], []
    for _ in range(rounds):
        with TemporaryDirectory() as folder:
            write_returning_player(folder, PLAYTEST_NOW, levels_left=1)
            start, waited = time.monotonic(), 0
            with Playtest(folder) as game:
                while not tappable(game, "playButton"):
                    game.do("wait", 0.05)
                    waited += 0.05
                real_seconds.append(time.monotonic() - start)
                game_seconds.append(waited)
    return statistics.median(game_seconds), statistics.median(real_seconds)


class Shown:
    """A program in the window that reports its frames; the lines are read as they come, with their real time."""

    def __init__(self, desktop, command, drawn=True):
        """`drawn`: whether its first picture is the first frame that drew anything, rather than its first frame."""
        self.frames, self.usage, self.drawn = [], None, drawn
        self.start = time.monotonic()
        environment = desktop.environment | {"PEMBLE_FRAME_REPORT": "1"}
        self.process = subprocess.Popen(command, env=environment, stdout=subprocess.PIPE,
                                        stderr=subprocess.DEVNULL, text=True)
        self.reader = threading.Thread(target=self._read, daemon=True)
        self.reader.start()
        desktop.callback(lambda: self.process.returncode is None and self.process.kill())

    def _read(self):
        for line in self.process.stdout:
            if line.startswith("@frame "):
                _, work, cpu, _, calls = line.split()
                self.frames.append((time.monotonic(), float(work), float(cpu), int(calls)))

    def first_picture(self, timeout=60):
        """Real seconds from the start to the first frame that drew anything."""
        pictures = lambda: [at for at, _, _, calls in list(self.frames) if calls > 0 or not self.drawn]
        return wait_for(pictures, "a first picture", timeout)[0] - self.start

    def longest_frame(self, since, until):
        """The longest work of a frame between the two times in real milliseconds, and the longest in processor
        milliseconds, each of its own frame: a frame that waited for the processor is not the longest in it."""
        frames = [(work, cpu) for at, work, cpu, _ in self.frames if since <= at <= until]
        return max((work for work, _ in frames), default=0), max((cpu for _, cpu in frames), default=0)

    def reap(self, timeout=60):
        """Waits for the end; gives its exit status and keeps its resource usage."""
        deadline = time.monotonic() + timeout
        while True:
            pid, status, usage = os.wait4(self.process.pid, os.WNOHANG)
            if pid:
                self.usage = usage
                self.process.returncode = os.waitstatus_to_exitcode(status)
                self.reader.join(5)
                return self.process.returncode
            if time.monotonic() > deadline:
                self.process.kill()
                raise AssertionError("the program did not end")
            time.sleep(0.05)

    def kill(self):
        self.process.kill()
        return self.reap()

    def peak_megabytes(self):
        return self.usage.ru_maxrss / 1024


def start_up_in_window(desktop, rounds):
    """The medians of the real seconds to a first picture, and of the peak memory, of the bare window and the game;
    the two take turns, and the first turn only warms the disk's cache."""
    bare, game, bare_memory = [], [], []
    for turn in range(rounds + 1):
        window = Shown(desktop, [BARE_WINDOW], drawn=False)
        seconds = window.first_picture()
        window.reap()
        if turn:
            bare.append(seconds)
            bare_memory.append(window.peak_megabytes())
        write_returning_player(desktop.data, datetime.datetime.now(), levels_left=1)
        window = Shown(desktop, [PEMBLE])
        seconds = window.first_picture()
        window.kill()
        if turn:
            game.append(seconds)
    return statistics.median(bare), statistics.median(game), statistics.median(bare_memory)


def play_through_in_window(desktop, plan, rounds):
    """The game's longest frame of each scene change, and its peak memory, over the tour in a window."""
    write_returning_player(desktop.data, datetime.datetime.now(), levels_left=1)
    window = Shown(desktop, [PEMBLE])
    desktop.game = window.process
    desktop.window = int(wait_for(lambda: desktop._xdotool("search", "--onlyvisible", "--name", "Pemble"),
                                  "the window"))
    desktop._xdotool("windowfocus", desktop.window)
    time.sleep(WINDOW_SETTLE_SECONDS)
    changes = {}
    for _ in range(rounds):
        for change, point, moves in plan:
            tapped = time.monotonic()
            desktop.tap(point)
            time.sleep(WINDOW_SETTLE_SECONDS)
            changes.setdefault(change, []).append(window.longest_frame(tapped, time.monotonic()))
            for kind, points in moves:
                if kind == "tap":
                    desktop.tap(points)
                    time.sleep(0.5)
                else:
                    desktop.drag_through(points, steps=6)
    send_close(desktop)
    status = window.reap()
    if status != 0:
        raise AssertionError(f"the game ended with {status}")
    return changes, window.peak_megabytes()


def send_close(desktop):
    """What a window manager's close button sends."""
    import ctypes
    from desktop import ClientMessage
    x11 = ctypes.CDLL("libX11.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    display = ctypes.c_void_p(x11.XOpenDisplay(desktop.environment["DISPLAY"].encode()))
    protocols, delete = (x11.XInternAtom(display, name, 0) for name in (b"WM_PROTOCOLS", b"WM_DELETE_WINDOW"))
    message = ClientMessage(type=33, window=desktop.window, message_type=protocols, format=32, data=(delete,))
    x11.XSendEvent(display, ctypes.c_ulong(desktop.window), 0, ctypes.c_long(0), ctypes.byref(message))
    x11.XCloseDisplay(display)


def medians(results_file):
    """The median of each benchmark, in milliseconds, by name."""
    if not results_file or not Path(results_file).exists():
        return {}
    return {run["run_name"].split("/")[0]: run["real_time"] for run in json.loads(Path(results_file).read_text())["benchmarks"]
            if run.get("aggregate_name") == "median"}


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--benchmarks", help="the benchmarks' results, as JSON")
    parser.add_argument("--rounds", type=int, default=5, help="starts of each program, and tours of the screens")
    options = parser.parse_args()
    print(f"Measuring the game: {load()}")

    table = Table()
    bare_seconds, game_seconds, bare_memory = None, None, None
    with Desktop() as desktop:
        bare_seconds, game_seconds, bare_memory = start_up_in_window(desktop, options.rounds)
    table.add("start to first frame in a window", game_seconds * 1000, "ms", 1.25, bare_seconds * 1000)

    play_game, play_real = start_to_play(options.rounds)
    table.add("start to a pressable Play, game time", play_game, "s", 5)
    table.add("start to a pressable Play, real time (playtest)", play_real, "s", 5)

    screens, changes, plan, errors = screens_in_playtest(1)
    for screen, stats in screens.items():
        for mood in ("idle", "busy"):
            figures = stats[mood]
            table.add(f"{screen}, {mood}: update and draw list p99", figures["frameMs"]["p99"], "ms", 1)
            table.add(f"{screen}, {mood}: draw calls", figures["drawCalls"], "", 50)
        table.add(f"{screen}, idle: allocations a frame", stats["idle"]["allocations"], "", 0,
                  note=f"(median; {stats['busy']['allocations']} when busy)")
    for change, longest in changes.items():
        table.add(f"{change}: longest frame (playtest)", max(longest), "ms", 16)

    with Desktop() as desktop:
        window_changes, peak = play_through_in_window(desktop, plan, 1)
    for change, longest in window_changes.items():
        work, cpu = (max(figures) for figures in zip(*longest))
        table.add(f"{change}: longest frame's work (window)", cpu, "ms", 16,
                  note=f"(processor time; the longest in real time {work:.1f} ms)")
    table.add("peak memory over a play-through in a window", peak, "MiB", 2, bare_memory)

    benchmarks = medians(options.benchmarks)
    table.add("storing a finished game's save", benchmarks.get("StoreGameSave"), "ms", 2,
              benchmarks.get("DumpAndReplace"))
    table.add("reading an object of 100,000 members", benchmarks.get("ReadManyMembers"), "ms", 3,
              benchmarks.get("ParseManyMembersWithTheLibrary"))

    table.print(f"The whole game, beside its floors ({load()} at the end)")
    if errors:
        print("\nErrors that the game logged on the tour:", *errors, sep="\n  ")


if __name__ == "__main__":
    main()
