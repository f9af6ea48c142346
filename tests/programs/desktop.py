"""Runs the real game on a virtual X display, with a real mouse and keyboard."""
import ctypes
import json
import os
import struct
import subprocess
import tempfile
import time
from contextlib import ExitStack
from pathlib import Path

PEMBLE = Path(os.environ["PEMBLE_BUILD"]) / "pemble"
DESIGN_SIZE = (1080, 1920)


def wait_for(look, what, seconds=60):
    """The first true result of look()."""
    deadline = time.monotonic() + seconds
    while not (result := look()):
        if time.monotonic() > deadline:
            raise AssertionError(f"waited {seconds} s in vain for {what}")
        time.sleep(0.1)
    return result


def bare_environment(home):
    """No display, no sound card, and a home folder of its own."""
    return {"PATH": os.environ["PATH"], "HOME": str(home), "XDG_DATA_HOME": str(home), "XDG_RUNTIME_DIR": str(home),
            "ALSOFT_DRIVERS": "null", "LANG": "en_US.UTF-8"}


class ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 24)]


class Desktop(ExitStack):
    """A display and a data folder, for use in a `with` block. Points are design pixels from the bottom left."""

    def __enter__(self):
        self.home = Path(self.enter_context(tempfile.TemporaryDirectory()))
        self.data = self.home / "Pemble"
        self.data.mkdir()
        server = self._spawn(["Xvfb", "-displayfd", "1", "-noreset", "-screen", "0", "1280x1024x24", "-fbdir", self.home],
                             stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        self.environment = bare_environment(self.home) | {"DISPLAY": ":" + server.stdout.readline().strip()}
        return self

    def start(self):
        self.game = self._spawn([PEMBLE], env=self.environment)
        self.window = int(wait_for(lambda: self._xdotool("search", "--onlyvisible", "--name", "Pemble"), "the window"))
        self._xdotool("windowfocus", self.window)

    def stored(self, name):
        """A JSON file of the data folder; empty while there is none."""
        file = self.data / name
        return json.loads(file.read_text()) if file.exists() else {}

    def colours(self):
        """The distinct colours on a grid of points over the window."""
        left, top, width, height = self._geometry()
        dump = (self.home / "Xvfb_screen0").read_bytes()
        header = struct.unpack(">25I", dump[:100])
        start, stride = header[0] + 12 * header[19], header[12]
        offsets = (start + y * stride + x * 4 for y in range(top, top + height, 8) for x in range(left, left + width, 8))
        return {dump[offset:offset + 3] for offset in offsets}

    def tap(self, point):
        self._point_at(point)
        self._xdotool("mousedown", 1, "sleep", 0.1, "mouseup", 1)

    def drag(self, start, end, steps=20):
        self._point_at(start)
        self._xdotool("mousedown", 1, "sleep", 0.2)
        for step in range(1, steps + 1):
            self._point_at([a + (b - a) * step / steps for a, b in zip(start, end)])
            time.sleep(0.03)
        self._xdotool("sleep", 0.5, "mouseup", 1)

    def drag_through(self, points, steps=12):
        """One press along straight lines through the points."""
        self._point_at(points[0])
        self._xdotool("mousedown", 1, "sleep", 0.2)
        for start, end in zip(points, points[1:]):
            for step in range(1, steps + 1):
                self._point_at([a + (b - a) * step / steps for a, b in zip(start, end)])
                time.sleep(0.03)
        self._xdotool("sleep", 0.6, "mouseup", 1)

    def key(self, name):
        self._xdotool("key", name)

    def close_window(self):
        """Sends what a window manager's close button sends, and gives the game's exit status."""
        x11 = ctypes.CDLL("libX11.so.6")
        x11.XOpenDisplay.restype = ctypes.c_void_p
        display = ctypes.c_void_p(x11.XOpenDisplay(self.environment["DISPLAY"].encode()))
        protocols, delete = (x11.XInternAtom(display, name, 0) for name in (b"WM_PROTOCOLS", b"WM_DELETE_WINDOW"))
        message = ClientMessage(type=33, window=self.window, message_type=protocols, format=32, data=(delete,))
        x11.XSendEvent(display, ctypes.c_ulong(self.window), 0, ctypes.c_long(0), ctypes.byref(message))
        x11.XCloseDisplay(display)
        return self.game.wait(timeout=30)

    def _spawn(self, command, **options):
        process = self.enter_context(subprocess.Popen(command, **options))
        self.callback(process.terminate)
        return process

    def _xdotool(self, *words):
        return subprocess.run(["xdotool", *map(str, words)], env=self.environment, capture_output=True,
                              text=True).stdout.strip()

    def _geometry(self):
        values = dict(line.split("=") for line in self._xdotool("getwindowgeometry", "--shell", self.window).split())
        return [int(values[name]) for name in ("X", "Y", "WIDTH", "HEIGHT")]

    def _point_at(self, point):
        left, top, width, height = self._geometry()
        x, y = point[0] / DESIGN_SIZE[0], 1 - point[1] / DESIGN_SIZE[1]
        self._xdotool("mousemove", round(left + x * width), round(top + y * height))


class Playtest:
    """The game without a window, for finding where things are on a phone's screen of the design size."""

    def __init__(self, data, *options):
        command = [Path(os.environ["PEMBLE_BUILD"]) / "playtest", "--data", data, *options]
        self.process = subprocess.Popen(command, stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.process.stdin.close()
        self.process.wait(timeout=30)
        self.process.stdout.close()

    def do(self, *words):
        self.process.stdin.write(" ".join(map(str, words)) + "\n")
        self.process.stdin.flush()
        answer = json.loads(self.process.stdout.readline())
        if not answer["ok"]:
            raise AssertionError(f"{words}: {answer['error']}")
        return answer

    def objects(self, look=lambda seen: True):
        return [seen for seen in self.do("screen")["objects"] if look(seen)]

    def middle(self, name):
        """The centre of the first object of that name, or None."""
        found = self.objects(lambda seen: seen["name"] == name and "rect" in seen)
        return middle(found[0]["rect"]) if found else None


def middle(rect):
    return [(rect[0] + rect[2]) / 2, (rect[1] + rect[3]) / 2]
