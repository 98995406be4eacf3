#!/usr/bin/env python3
"""Random real input to the program through the X server, as a user with quick hands gives it.

Clicks at random places in the program's windows, drags, typed values (also zero, negative, huge
and junk), Alt+letter mnemonics, Return, Escape, Tab, F10, key bursts 1 ms apart, windows closed
by their menus and by the window manager, message boxes answered. Every action is drawn from a
random generator with a fixed seed, so that a run is replayed by its seed and its number of
actions.

The run fails on
  - the program ending other than with status 0, which it has only after the user closed its last
    window (a crash, an abort, a sanitizer's report, a toolkit critical under
    G_DEBUG=fatal-criticals all end it otherwise);
  - a sanitizer's report, a failed check of the window library or a toolkit warning or critical
    on its standard error, also where the program went on;
  - a ping of the window manager's kind (_NET_WM_PING) to one of its windows unanswered for 10
    seconds while the program is not computing a run (its progress window "Rechnung läuft!" is
    not shown);
never on how long the actions took. A failure prints the seed, the number of actions and the last
50 of them, and the command that replays them.

One run on the current display (which needs a window manager):
    random_input.py --program build-sanitize-gui/app/luvo --samples samples --seed 3 --seconds 40
Several seeds side by side, each on an X server and window manager of its own:
    random_input.py --program ... --samples samples --seeds 1,2,3,4 --seconds 40
Replay of a failure (on a display of its own):
    random_input.py --program ... --samples samples --seeds 3 --actions 812 --locale C
"""

import argparse
import collections
import os
import random
import shutil
import signal
import subprocess
import sys
import tempfile
import time

try:
    from Xlib import X, XK, Xatom, display, error
    from Xlib.ext import xtest
    from Xlib.protocol import event
except ImportError:
    # The package python3-xlib belongs to the distribution's Python, which another python3 found
    # first on the PATH may not see.
    if os.path.realpath(sys.executable) != os.path.realpath("/usr/bin/python3") and os.path.exists(
            "/usr/bin/python3"):
        os.execv("/usr/bin/python3", ["/usr/bin/python3"] + sys.argv)
    raise

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))

# The files the program's file windows propose, as the working folder of "scripts/luvo.sh run"
# gets them.
SAMPLE_NAMES = ["grid.fdt", "grid.fde", "grid.fdw", "grid.fdp", "doppelkeil.cfg"]

PING_TIMEOUT = 10.0
PROGRESS_TITLE = "Rechnung läuft!"
MAIN_TITLE = " Luvo 4.1"
KEPT_ACTIONS = 50

# What standard error must never show. The program writes a failed check of the window library as
# "luvo: failed check"; GLib's log lines carry the level after the domain.
REPORTS = [
    "ERROR: AddressSanitizer",
    "runtime error:",
    "luvo: failed check",
    "-CRITICAL **",
    "-WARNING **",
    "ERROR: LeakSanitizer",
]

# Values typed into fields: ordinary, zero, negative, huge, tiny, empty and junk.
VALUES = [
    "0", "1", "2", "3", "5", "10", "25", "45", "90", "0,5", "1.5", "-1", "-45", "-0,001",
    "-99999", "99999999", "1e308", "123456789012345678901234567890", "0,0001", "000", "", "-",
    ",", ".", "--", ",,", "1,2,3", "abc", "x", "1-2", "-0", "360", "1000", "0.25",
]

# Letters of the mnemonics in the program's menus and buttons come up more often than the others;
# "b" (Beenden) is left to the rest, so that the program lives long enough to open its deeper
# windows.
MNEMONIC_LETTERS = "dhsiotacnpfwe"
ALL_LETTERS = "abcdefghijklmnopqrstuvwxyz"

PLAIN_KEYS = ["Return", "Escape", "Tab", "F10", "space", "Up", "Down", "Left", "Right",
              "shift+Tab", "BackSpace", "Home", "End"]
# Keys of the bursts with their weights: mostly the menus' keys (close, info, the menus opened
# and an entry taken), where keys that queue up meet windows on their way out; "alt+b"
# (Beenden) comes rarely, as above.
BURST_KEYS = [("alt+d", 4), ("alt+i", 6), ("alt+s", 6), ("alt+b", 2), ("alt+o", 3), ("alt+h", 2),
              ("alt+a", 2), ("Return", 5), ("Escape", 3), ("Tab", 2), ("F10", 3), ("space", 2),
              ("Down", 1), ("Up", 1)]

# Kinds of action and how often each comes: (name, weight).
KINDS = [
    ("click", 22),
    ("drag", 10),
    ("type", 16),
    ("mnemonic", 14),
    ("key", 12),
    ("burst", 16),
    ("navigate", 8),
    ("close", 4),
    ("answer", 2),
]


class Failure(Exception):
    pass


class StillComputing(Exception):
    pass


class Screen:
    """The X display: the program's windows, real input through XTest, pings."""

    def __init__(self):
        self.d = display.Display()
        self.d.set_error_handler(lambda *args: None)
        self.root = self.d.screen().root
        self.root.change_attributes(event_mask=X.SubstructureNotifyMask)
        self.atoms = {}
        self.ping_serial = 0x40000000
        self.answered = set()

    def atom(self, name):
        if name not in self.atoms:
            self.atoms[name] = self.d.intern_atom(name)
        return self.atoms[name]

    def prop(self, window, name, kind=X.AnyPropertyType):
        try:
            p = window.get_full_property(self.atom(name), kind)
        except error.XError:
            return None
        return p.value if p is not None else None

    def title(self, window):
        value = self.prop(window, "_NET_WM_NAME", self.atom("UTF8_STRING"))
        if value is None:
            value = self.prop(window, "WM_NAME", Xatom.STRING)
        if value is None:
            return ""
        if isinstance(value, bytes):
            return value.decode("utf-8", "replace")
        return str(value)

    def pid(self, window):
        value = self.prop(window, "_NET_WM_PID", Xatom.CARDINAL)
        return int(value[0]) if value is not None and len(value) else None

    def role(self, window):
        value = self.prop(window, "WM_WINDOW_ROLE", Xatom.STRING)
        return value.decode("latin-1") if isinstance(value, bytes) else (value or "")

    def windows(self, pid):
        """The program's managed windows that are on the screen, with title, role and place."""
        found = []
        clients = self.prop(self.root, "_NET_CLIENT_LIST", Xatom.WINDOW)
        for wid in clients if clients is not None else []:
            w = self.d.create_resource_object("window", wid)
            if self.pid(w) != pid:
                continue
            try:
                if w.get_attributes().map_state != X.IsViewable:
                    continue
                g = w.get_geometry()
                origin = w.translate_coords(self.root, 0, 0)
            except error.XError:
                continue
            found.append({
                "window": w,
                "id": wid,
                "title": self.title(w),
                "role": self.role(w),
                "x": -origin.x,
                "y": -origin.y,
                "w": g.width,
                "h": g.height,
            })
        found.sort(key=lambda f: (f["title"], f["id"]))
        return found

    def active(self):
        value = self.prop(self.root, "_NET_ACTIVE_WINDOW", Xatom.WINDOW)
        return int(value[0]) if value is not None and len(value) else 0

    def activate(self, info):
        data = [2, X.CurrentTime, 0, 0, 0]
        ev = event.ClientMessage(window=info["window"], client_type=self.atom("_NET_ACTIVE_WINDOW"),
                                 data=(32, data))
        self.root.send_event(ev, event_mask=X.SubstructureRedirectMask | X.SubstructureNotifyMask)
        self.d.flush()
        # The window manager acts on its own time; a key that arrives earlier goes where the
        # focus was, which is input, too. A window under a modal box never becomes active.
        end = time.monotonic() + 0.15
        while time.monotonic() < end and self.active() != info["id"]:
            time.sleep(0.005)

    def close_by_manager(self, info):
        ev = event.ClientMessage(window=info["window"], client_type=self.atom("_NET_CLOSE_WINDOW"),
                                 data=(32, [X.CurrentTime, 2, 0, 0, 0]))
        self.root.send_event(ev, event_mask=X.SubstructureRedirectMask | X.SubstructureNotifyMask)
        self.d.flush()

    def keycode(self, name):
        code = self.d.keysym_to_keycode(XK.string_to_keysym(name))
        if not code:
            raise ValueError("no key for " + name)
        return code

    def key(self, combo):
        """One key with its modifiers, as "alt+d", "shift+Tab", "Return"."""
        parts = combo.split("+")
        mods = [{"alt": "Alt_L", "ctrl": "Control_L", "shift": "Shift_L"}[m] for m in parts[:-1]]
        for m in mods:
            xtest.fake_input(self.d, X.KeyPress, self.keycode(m))
        code = self.keycode(parts[-1])
        xtest.fake_input(self.d, X.KeyPress, code)
        xtest.fake_input(self.d, X.KeyRelease, code)
        for m in reversed(mods):
            xtest.fake_input(self.d, X.KeyRelease, self.keycode(m))
        self.d.flush()

    def keys(self, combos, pause):
        for combo in combos:
            self.key(combo)
            time.sleep(pause)

    def text(self, value):
        names = {",": "comma", ".": "period", "-": "minus", " ": "space"}
        for ch in value:
            self.key(names.get(ch, ch))
            time.sleep(0.005)

    def move(self, x, y):
        xtest.fake_input(self.d, X.MotionNotify, x=int(x), y=int(y))
        self.d.flush()

    def button(self, number, down):
        xtest.fake_input(self.d, X.ButtonPress if down else X.ButtonRelease, number)
        self.d.flush()

    def send_ping(self, info):
        self.ping_serial += 1
        ev = event.ClientMessage(window=info["window"], client_type=self.atom("WM_PROTOCOLS"),
                                 data=(32, [self.atom("_NET_WM_PING"), self.ping_serial,
                                            info["id"], 0, 0]))
        info["window"].send_event(ev, event_mask=0)
        self.d.flush()
        return self.ping_serial

    def take_events(self):
        while self.d.pending_events():
            ev = self.d.next_event()
            if (ev.type == X.ClientMessage and ev.client_type == self.atom("WM_PROTOCOLS")
                    and ev.data[1][0] == self.atom("_NET_WM_PING")):
                self.answered.add(ev.data[1][1])


class Program:
    """The program under test in a working folder of its own, with its output in a file."""

    def __init__(self, path, samples, locale, folder):
        self.path = path
        self.folder = folder
        self.log_path = os.path.join(folder, "output.txt")
        self.log = open(self.log_path, "ab")
        self.work = os.path.join(folder, "work")
        os.makedirs(self.work, exist_ok=True)
        for name in SAMPLE_NAMES:
            source = os.path.join(samples, name)
            if os.path.isfile(source) and not os.path.exists(os.path.join(self.work, name)):
                shutil.copy(source, os.path.join(self.work, name))
        home = os.path.join(folder, "home")
        os.makedirs(home, exist_ok=True)
        self.env = dict(os.environ)
        self.env.update({
            "HOME": home,
            "XDG_CONFIG_HOME": os.path.join(home, ".config"),
            "XDG_DATA_HOME": os.path.join(home, ".local", "share"),
            "XDG_CACHE_HOME": os.path.join(home, ".cache"),
            "LC_ALL": locale,
            "LANG": locale,
            "G_DEBUG": "fatal-criticals",
            "NO_AT_BRIDGE": "1",
            # The file choosers keep their settings in memory: no session bus to start, nothing
            # written beside the working folder.
            "GSETTINGS_BACKEND": "memory",
            # GTK's own noise of leaks at exit is no fault of this test; crashes and reports are.
            "ASAN_OPTIONS": "detect_leaks=0:abort_on_error=0",
            "UBSAN_OPTIONS": "print_stacktrace=1:halt_on_error=1",
        })
        self.process = None
        self.starts = 0
        self.read_to = 0

    def start(self):
        self.log.write(b"=== start %d\n" % (self.starts + 1))
        self.log.flush()
        self.process = subprocess.Popen([self.path], cwd=self.work, env=self.env,
                                        stdin=subprocess.DEVNULL, stdout=self.log,
                                        stderr=subprocess.STDOUT, start_new_session=True)
        self.starts += 1

    def new_output(self):
        with open(self.log_path, "rb") as f:
            f.seek(self.read_to)
            data = f.read()
        self.read_to += len(data)
        return data.decode("utf-8", "replace")

    def output(self):
        with open(self.log_path, "rb") as f:
            return f.read().decode("utf-8", "replace")

    def stop(self):
        if self.process is not None and self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()


class Run:
    def __init__(self, args):
        self.args = args
        self.rng = random.Random(args.seed)
        self.screen = Screen()
        self.folder = tempfile.mkdtemp(prefix="luvo-random-%d-" % args.seed)
        self.program = Program(args.program, args.samples, args.locale, self.folder)
        self.last = collections.deque(maxlen=KEPT_ACTIONS)
        self.count = 0
        self.titles = set()
        self.box_age = {}
        self.acted = {}
        self.started = time.monotonic()
        self.give_up_at = None

    # -- what the program shows and whether it lives ------------------------------------------

    def check_output(self):
        text = self.program.new_output()
        for line in text.splitlines():
            for report in REPORTS:
                if report in line:
                    raise Failure("the program reported: " + line.strip())

    def check_alive(self):
        code = self.program.process.poll()
        if code is None:
            return True
        self.check_output()
        if code != 0:
            if code < 0:
                raise Failure("the program ended by signal %d (%s)" %
                              (-code, signal.Signals(-code).name))
            raise Failure("the program ended with exit status %d" % code)
        return False

    def windows(self):
        found = self.screen.windows(self.program.process.pid)
        for w in found:
            self.titles.add(w["title"])
        return found

    def wait_for_windows(self):
        """The first window after a start; a sanitized start takes its time on a busy machine."""
        end = time.monotonic() + 120
        while time.monotonic() < end:
            if not self.check_alive():
                raise Failure("the program ended before it showed a window")
            found = self.windows()
            if found:
                return found
            time.sleep(0.05)
        raise Failure("the program showed no window within 120 s")

    def all_windows(self):
        """The program's top-level X windows, also those not (or no longer) on the screen."""
        pid = self.program.process.pid
        candidates = []
        clients = self.screen.prop(self.screen.root, "_NET_CLIENT_LIST", Xatom.WINDOW)
        for wid in clients if clients is not None else []:
            candidates.append(self.screen.d.create_resource_object("window", wid))
        try:
            candidates += self.screen.root.query_tree().children
        except error.XError:
            pass
        return [w for w in candidates if self.screen.pid(w) == pid]

    def computing(self):
        """Whether the program has its progress window, also one not yet on the screen: a run
        that starts computing before the window manager mapped the window is still a run."""
        return any(self.screen.title(w) == PROGRESS_TITLE for w in self.all_windows())

    def ping(self):
        """Waits for the program to answer a ping; false when it ended meanwhile."""
        waited = 0.0
        while True:
            if not self.check_alive():
                return False
            found = self.windows()
            if not found:
                # Between its windows (the last one closed, a new one not yet mapped), or ending.
                time.sleep(0.02)
                waited += 0.02
                if waited > PING_TIMEOUT:
                    raise Failure("the program runs with no window on the screen for %d s" %
                                  PING_TIMEOUT)
                continue
            target = found[0]
            serial = self.screen.send_ping(target)
            asked = time.monotonic()
            quiet_since = asked
            while True:
                self.screen.take_events()
                if serial in self.screen.answered:
                    self.screen.answered.discard(serial)
                    self.check_output()
                    return True
                if not self.check_alive():
                    return False
                now = time.monotonic()
                if now - asked > 0.1:
                    asked = now
                    present = self.windows()
                    if target["id"] not in [w["id"] for w in present]:
                        break  # the window went away before it could answer: ask another one
                    if self.computing():
                        # A run computes in the handler that started it; only a wait outside a
                        # run counts. Typed sizes can make a run long: past the time of the
                        # input and a minute more the run is not waited for.
                        quiet_since = now
                        if self.give_up_at is not None and now > self.give_up_at:
                            raise StillComputing()
                    elif now - quiet_since > PING_TIMEOUT:
                        raise Failure("no answer to a ping for %d s (window \"%s\")" %
                                      (PING_TIMEOUT, target["title"]))
                time.sleep(0.002)

    # -- actions ------------------------------------------------------------------------------

    def note(self, window, what, counted=True):
        self.count += counted
        self.last.append("#%d %6.1fs [%s] %s" % (self.count, time.monotonic() - self.started,
                                                 window["title"] if window else "-", what))
        if self.args.verbose:
            print(self.last[-1], flush=True)

    def point(self, w):
        return (w["x"] + self.rng.randrange(max(1, w["w"])),
                w["y"] + self.rng.randrange(max(1, w["h"])))

    def pick_window(self, found):
        """The active window, the newest (one step deeper), the one that had the fewest actions
        (so that the main window and the choosers open further windows), or any."""
        r = self.rng.random()
        active = [w for w in found if w["id"] == self.screen.active()]
        if active and r < 0.35:
            w = active[0]
        elif r < 0.55:
            w = max(found, key=lambda w: w["id"])
        elif r < 0.85:
            w = min(found, key=lambda w: (self.acted.get(w["id"], 0), w["id"]))
        else:
            w = found[self.rng.randrange(len(found))]
        self.acted[w["id"]] = self.acted.get(w["id"], 0) + 1
        return w

    def act(self):
        found = self.windows()
        if not found:
            return
        rng = self.rng
        # A file chooser is answered with Escape at once: random clicks there could browse out of
        # the working folder and write elsewhere.
        for w in found:
            if w["role"] == "GtkFileChooserDialog":
                self.screen.activate(w)
                self.screen.key("Escape")
                self.note(w, "Escape (file chooser)")
                return
        # Boxes stay open for a few actions, then are answered.
        for w in found:
            if w["role"] == "" and w["title"] != PROGRESS_TITLE and self.is_box(w):
                age = self.box_age.get(w["id"], 0) + 1
                self.box_age[w["id"]] = age
                if age > 4:
                    self.screen.activate(w)
                    self.screen.key(rng.choice(["Return", "Escape", "space"]))
                    self.note(w, "answer box")
                    return
        kind = rng.choices([k for k, _ in KINDS], weights=[wt for _, wt in KINDS])[0]
        # Too many windows make the screen a heap: close some.
        if len(found) > 14 and rng.random() < 0.5:
            kind = "close"
        w = self.pick_window(found)
        getattr(self, "do_" + kind)(w)

    def is_box(self, w):
        types = self.screen.prop(w["window"], "_NET_WM_WINDOW_TYPE", Xatom.ATOM)
        return types is not None and self.screen.atom("_NET_WM_WINDOW_TYPE_DIALOG") in list(types)

    def do_click(self, w):
        x, y = self.point(w)
        r = self.rng.random()
        button, times = (3, 1) if r < 0.05 else (1, 2) if r < 0.2 else (1, 1)
        self.screen.move(x, y)
        for _ in range(times):
            self.screen.button(button, True)
            self.screen.button(button, False)
            time.sleep(0.01)
        self.note(w, "click%s button %d at %d,%d" % (" twice" if times == 2 else "", button,
                                                     x - w["x"], y - w["y"]))

    def do_drag(self, w):
        x, y = self.point(w)
        steps = self.rng.randint(3, 12)
        path = []
        self.screen.move(x, y)
        self.screen.button(1, True)
        for _ in range(steps):
            x = min(max(w["x"], x + self.rng.randint(-80, 80)), w["x"] + w["w"] - 1)
            y = min(max(w["y"], y + self.rng.randint(-80, 80)), w["y"] + w["h"] - 1)
            path.append("%d,%d" % (x - w["x"], y - w["y"]))
            time.sleep(0.008)
            self.screen.move(x, y)
        self.screen.button(1, False)
        self.note(w, "drag through " + " ".join(path))

    def focus_somewhere(self, w):
        """A field to type into: a click at a random place, or some steps of Tab."""
        if self.rng.random() < 0.5:
            x, y = self.point(w)
            self.screen.move(x, y)
            self.screen.button(1, True)
            self.screen.button(1, False)
            return "click at %d,%d" % (x - w["x"], y - w["y"])
        self.screen.activate(w)
        tabs = self.rng.randint(1, 12)
        self.screen.keys(["Tab"] * tabs, 0.003)
        return "Tab x%d" % tabs

    def do_type(self, w):
        how = self.focus_somewhere(w)
        value = self.rng.choice(VALUES)
        end = self.rng.choice(["", "Return", "Tab"])
        self.screen.key("ctrl+a")
        self.screen.text(value)
        if end:
            self.screen.key(end)
        self.note(w, "%s, type \"%s\"%s" % (how, value, " " + end if end else ""))

    def do_mnemonic(self, w):
        letters = MNEMONIC_LETTERS if self.rng.random() < 0.7 else ALL_LETTERS
        combo = "alt+" + self.rng.choice(letters)
        self.screen.activate(w)
        self.screen.key(combo)
        self.note(w, combo)

    def do_key(self, w):
        combo = self.rng.choice(PLAIN_KEYS)
        self.screen.activate(w)
        self.screen.key(combo)
        self.note(w, combo)

    def do_burst(self, w):
        combos = self.rng.choices([k for k, _ in BURST_KEYS], weights=[wt for _, wt in BURST_KEYS],
                                  k=self.rng.randint(2, 8))
        self.screen.activate(w)
        self.screen.keys(combos, 0.001)
        self.note(w, "burst 1 ms apart: " + " ".join(combos))

    def do_navigate(self, w):
        """Steps through the controls and chooses: opens windows more often than a click. In a
        radio box the arrows move the focus and space chooses."""
        # A few steps of Tab reach the radio box of a chooser from its first button.
        tabs = self.rng.choice([0, 1, 1, 2, 2, 3, 4, 6])
        combos = ["Tab"] * tabs + ["Down"] * self.rng.randint(0, 5)
        combos += ["space", self.rng.choice(["alt+o", "Return", "space"])]
        self.screen.activate(w)
        self.screen.keys(combos, 0.02)
        self.note(w, "navigate: " + " ".join(combos))

    def do_close(self, w):
        # The main window less often than the others: a program whose last window closes starts
        # again from the beginning, and the deeper windows want a program that lives a while.
        others = [o for o in self.windows() if o["title"] != MAIN_TITLE]
        if w["title"] == MAIN_TITLE and others and self.rng.random() < 0.75:
            w = others[self.rng.randrange(len(others))]
        if self.rng.random() < 0.5:
            self.screen.close_by_manager(w)
            self.note(w, "close by the window manager")
        else:
            self.screen.activate(w)
            self.screen.key("alt+s")
            self.note(w, "alt+s")

    def do_answer(self, w):
        self.screen.activate(w)
        combo = self.rng.choice(["Return", "Escape"])
        self.screen.key(combo)
        self.note(w, combo)

    # -- the run ------------------------------------------------------------------------------

    def finish_program(self):
        """Closes every window as a user would; a program that will not end is stopped."""
        end = time.monotonic() + 60
        while time.monotonic() < end:
            if not self.check_alive():
                return True
            # An open menu holds the pointer and keyboard: Escape closes it first.
            self.screen.key("Escape")
            for w in self.windows():
                if w["title"] == PROGRESS_TITLE:
                    continue
                if w["role"] == "GtkFileChooserDialog" or self.is_box(w):
                    self.screen.activate(w)
                    self.screen.key("Escape")
                else:
                    self.screen.close_by_manager(w)
            time.sleep(0.5)
        print("seed %d: the program did not end within 60 s of its windows being closed; stopped" %
              self.args.seed)
        left = []
        for w in self.all_windows():
            try:
                shown = w.get_attributes().map_state == X.IsViewable
            except error.XError:
                continue
            left.append("\"%s\" (%s)" % (self.screen.title(w), "shown" if shown else "not shown"))
        print("Windows left: %s" % "; ".join(left))
        self.program.stop()
        return False

    def run(self):
        a = self.args
        self.program.start()
        self.wait_for_windows()
        end = time.monotonic() + a.seconds if a.seconds else None
        self.give_up_at = end + 60 if end is not None else None
        try:
            while True:
                if a.actions and self.count >= a.actions:
                    break
                if end is not None and time.monotonic() > end:
                    break
                if not self.ping():
                    # Ended with status 0: the user closed its last window. Start it again.
                    self.note(None, "the program ended after its last window was closed; "
                              "started again", counted=False)
                    self.program.start()
                    self.wait_for_windows()
                    continue
                self.act()
                time.sleep(self.rng.uniform(0.005, 0.04))
            if self.ping():
                self.check_output()
        except StillComputing:
            self.check_output()
            self.note(None, "still computing a run a minute after the time of the input: stopped",
                      counted=False)
            print("seed %d: the program was still computing a run a minute after the time of the "
                  "input and was stopped" % a.seed)
            self.program.stop()
            return
        if self.finish_program():
            self.check_alive()
        self.check_output()


def single(args):
    run = Run(args)
    seconds = 0.0
    try:
        run.run()
        seconds = time.monotonic() - run.started
    except Failure as failure:
        run.program.stop()
        print("FAILED: seed %d, locale %s, after %d actions: %s" %
              (args.seed, args.locale, run.count, failure))
        print("Last actions:")
        for line in run.last:
            print("  " + line)
        output = run.program.output()
        lines = output.splitlines()
        print("Program output (last 120 lines of %s):" % run.program.log_path)
        for line in lines[-120:]:
            print("  | " + line)
        print("Replay: %s %s --program %s --samples %s --seeds %d --actions %d --locale %s" %
              (sys.executable, os.path.abspath(__file__), args.program, args.samples, args.seed,
               run.count, args.locale))
        print("Windows seen: %s" % "; ".join(sorted(run.titles)))
        sys.stdout.flush()
        return 1
    finally:
        run.program.stop()
    print("passed: seed %d, locale %s, %d actions in %.0f s, %d start(s), %d windows seen" %
          (args.seed, args.locale, run.count, seconds, run.program.starts, len(run.titles)))
    if args.verbose:
        print("Windows seen: %s" % "; ".join(sorted(run.titles)))
    shutil.rmtree(run.folder, ignore_errors=True)
    return 0


def side_by_side(args):
    """Each seed on an X server and window manager of its own, all at once."""
    wm = shutil.which("openbox")
    if wm is None:
        print("openbox is missing", file=sys.stderr)
        return 1
    seeds = [int(s) for s in args.seeds.split(",") if s]
    children = []
    for i, seed in enumerate(seeds):
        locale = args.locale or ("de_DE.UTF-8" if i % 2 == 0 else "C")
        command = ["sh", os.path.join(ROOT, "scripts", "on_own_display.sh"), "1280x1024", "sh",
                   os.path.join(HERE, "with_window_manager.sh"), wm, sys.executable,
                   os.path.abspath(__file__), "--program", args.program, "--samples",
                   args.samples, "--seed", str(seed), "--locale", locale]
        if args.seconds:
            command += ["--seconds", str(args.seconds)]
        if args.actions:
            command += ["--actions", str(args.actions)]
        if args.verbose:
            command.append("--verbose")
        out = tempfile.TemporaryFile()
        children.append((seed, subprocess.Popen(command, stdout=out, stderr=subprocess.STDOUT),
                          out))
    failed = 0
    for seed, child, out in children:
        code = child.wait()
        out.seek(0)
        sys.stdout.write(out.read().decode("utf-8", "replace"))
        if code != 0:
            failed += 1
    print("random input: %d of %d seeds failed" % (failed, len(seeds)))
    return 1 if failed else 0


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--program", required=True)
    parser.add_argument("--samples", required=True)
    parser.add_argument("--seed", type=int, help="one run on the current display")
    parser.add_argument("--seeds", help="runs side by side, each on a display of its own")
    parser.add_argument("--seconds", type=float, default=0, help="input for this long")
    parser.add_argument("--actions", type=int, default=0, help="this many actions")
    parser.add_argument("--locale", default="", help="de_DE.UTF-8 or C (side by side: both)")
    parser.add_argument("--verbose", action="store_true")
    args = parser.parse_args()
    args.program = os.path.abspath(args.program)
    args.samples = os.path.abspath(args.samples)
    if not args.seconds and not args.actions:
        parser.error("give --seconds or --actions")
    if args.seed is not None:
        args.locale = args.locale or "C"
        return single(args)
    if args.seeds:
        return side_by_side(args)
    parser.error("give --seed or --seeds")


if __name__ == "__main__":
    sys.exit(main())
