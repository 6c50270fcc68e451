#!/usr/bin/python3
"""The program as a screen reader reaches it: through the accessibility bus, not through Qt.

Starts the real program on a maze file, reads its accessible tree (every control reachable by
Tab and named, both pictures named by what they show, the sliders' values in words), runs a
breadth-first search, one step by hand and the rest automatically, and listens for what the
status bar announces: the step, at most about one line a second of the automatic run, and
the end line.

Usage: bildschirmleser.py PROGRAM
"""

import os
import re
import subprocess
import sys
import tempfile
import time

import pyatspi
from gi.repository import GLib

# A maze of 5 x 3 rooms with a loop: two ways of 17 cells each lead from S to Z.
LABYRINTH = """Wendelhag 1
###########
#S..#.....#
#.#.#.###.#
#.#...#...#
#.#####.#.#
#.......#Z#
###########
"""

KNOEPFE = {"Start", "Einzelschritt", "automatisch", "Ende", "Zufalls-Wendelhag", "Reset",
           "... mit Kreisen", "Breitensuche"}


class Fehler(Exception):
    pass


def pumpen(sekunden, bis=lambda: False):
    """Dispatches the bus's events for at most `sekunden`, or until `bis()` holds."""
    ende = time.monotonic() + sekunden
    kontext = GLib.MainContext.default()
    while time.monotonic() < ende:
        if bis():
            return True
        if not kontext.iteration(False):
            time.sleep(0.01)
    return bis()


def alle(objekt):
    yield objekt
    for i in range(objekt.childCount):
        kind = objekt.getChildAtIndex(i)
        if kind is not None:
            yield from alle(kind)


def rolle(objekt, name):
    return [o for o in alle(objekt) if o.getRoleName() == name]


def erste_zeile(text):
    return text.split("\n", 1)[0]


def pruefen(bedingung, text):
    if not bedingung:
        raise Fehler(text)


def main():
    programm = sys.argv[1]
    angesagt = []  # (time, text) of every name the status bar announced
    fokussiert = []  # (role, name) of every object that got the focus
    gesprochen = []  # (role of the source, text) of every announcement: what Orca speaks

    def gehoert(ereignis):
        try:
            if ereignis.source.getRoleName() == "status bar":
                neu = ereignis.any_data
                if not isinstance(neu, str):
                    neu = ereignis.source.name
                angesagt.append((time.monotonic(), neu))
        except Exception:  # an object gone by the time the event is read
            pass

    def ansage(ereignis):
        try:
            gesprochen.append((ereignis.source.getRoleName(), ereignis.any_data))
        except Exception:
            gesprochen.append((None, ereignis.any_data))

    def fokus(ereignis):
        if ereignis.detail1 == 1:
            try:
                fokussiert.append((ereignis.source.getRoleName(), ereignis.source.name))
            except Exception:
                pass

    # Qt sends only the events that someone has registered for: listen before it starts.
    pyatspi.Registry.registerEventListener(gehoert, "object:property-change:accessible-name")
    pyatspi.Registry.registerEventListener(fokus, "object:state-changed:focused")
    pyatspi.Registry.registerEventListener(ansage, "object:announcement")

    with tempfile.TemporaryDirectory() as ordner:
        datei = os.path.join(ordner, "kreise.wendelhag")
        with open(datei, "w", encoding="utf-8") as f:
            f.write(LABYRINTH)
        umgebung = dict(os.environ)
        umgebung["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
        umgebung["QT_QPA_PLATFORM"] = "xcb"
        # Settings of its own, so that a pace kept by an earlier run does not count.
        umgebung["XDG_CONFIG_HOME"] = os.path.join(ordner, "einstellungen")
        prozess = subprocess.Popen([programm, datei], env=umgebung)
        try:
            pruefen_programm(prozess, angesagt, fokussiert, gesprochen)
            for _, text in angesagt:
                print("announced:", text)
            for _, text in gesprochen:
                print("spoken:", text)
        finally:
            if prozess.poll() is None:
                prozess.kill()
            prozess.wait(timeout=10)


def finden(prozess):
    """The program's window on the bus, once it shows the maze."""
    desktop = pyatspi.Registry.getDesktop(0)
    gefunden = []

    def da():
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            try:
                if app is None or app.get_process_id() != prozess.pid:
                    continue
                for fenster in app:
                    bilder = rolle(fenster, "image")
                    if bilder and bilder[0].name.startswith("Labyrinth"):
                        gefunden.append(fenster)
                        return True
            except Exception:
                continue
        return False

    pumpen(20, da)
    pruefen(gefunden, "the program's window with a named maze picture did not appear on the "
            "accessibility bus within 20 s")
    return gefunden[0]


def druecken(fenster, name):
    """Presses the button as a screen reader does, once it is enabled (at most 10 s)."""
    knopf = [k for k in rolle(fenster, "push button") if k.name == name]
    pruefen(knopf, f"no push button {name!r}")
    pruefen(pumpen(10, lambda: knopf[0].getState().contains(pyatspi.STATE_ENABLED)),
            f"{name!r} was not enabled within 10 s")
    aktion = knopf[0].queryAction()
    namen = [aktion.getName(i) for i in range(aktion.nActions)]
    pruefen("Press" in namen, f"{name!r} offers no Press action, only {namen}")
    aktion.doAction(namen.index("Press"))


def pruefen_programm(prozess, angesagt, fokussiert, gesprochen):
    fenster = finden(prozess)

    # Every control a pupil works is reachable by Tab and says what it is.
    knoepfe = rolle(fenster, "push button")
    namen = {k.name for k in knoepfe}
    pruefen(KNOEPFE <= namen, f"push buttons missing: {sorted(KNOEPFE - namen)}")
    pruefen(sum(k.name == "Start" for k in knoepfe) == 2, "not two buttons 'Start'")
    regler = rolle(fenster, "slider")
    pruefen([r.name for r in regler] == ["Tempo:", "Verlauf:"],
            f"sliders {[r.name for r in regler]}, not 'Tempo:' and 'Verlauf:'")
    # Tab, as a pupil presses it, reaches every enabled control; the order is the layout's.
    steuern = [s for s in knoepfe + regler if s.getState().contains(pyatspi.STATE_ENABLED)]
    erwartet = sorted((s.getRoleName(), s.name) for s in steuern)
    # Keys go to the window once the window manager has made it active: its first focus.
    pruefen(pumpen(30, lambda: fokussiert),
            "the window did not take the focus within 30 s: no control was focused")
    for _ in range(2 * len(steuern) + 2):
        vorher = len(fokussiert)
        subprocess.run(["xdotool", "key", "--clearmodifiers", "Tab"], check=True)
        pumpen(2, lambda: len(fokussiert) > vorher)
    erreicht = {f for f in fokussiert}
    fehlt = [e for e in erwartet if e not in erreicht]
    pruefen(not fehlt, f"Tab did not reach {fehlt}; it reached {fokussiert}")

    # The pictures say what they show.
    bilder = rolle(fenster, "image")
    pruefen([b.name for b in bilder] ==
            ["Labyrinth 5 × 3 mit Kreisen, Start links oben, Ziel rechts unten",
             "Bester Weg: noch keiner"], f"pictures named {[b.name for b in bilder]}")
    pruefen(erste_zeile(bilder[0].description) == "Noch nicht durchsucht",
            f"maze picture described {bilder[0].description!r}")

    # The sliders' values in words.
    pruefen(erste_zeile(regler[0].description) == "50 Schritte in der Sekunde",
            f"pace described {regler[0].description!r}")
    pruefen(erste_zeile(regler[1].description) == "Noch kein Verlauf",
            f"history described {regler[1].description!r}")

    status = rolle(fenster, "status bar")
    pruefen(len(status) == 1, f"{len(status)} status bars, not one")

    # A step released by hand is announced at once: the search halts after its first step,
    # the press releases the second, which takes the start's right neighbour out of the queue.
    druecken(fenster, "Breitensuche")
    pruefen(pumpen(10, lambda: any(t.startswith("1 Schritt, ") for _, t in angesagt)),
            f"no announcement of the search's first step within 10 s; heard {angesagt}")
    druecken(fenster, "Einzelschritt")
    zweiter = "2 Schritte, Abstand 1, 2 Zellen in der Schlange"
    pruefen(pumpen(10, lambda: any(t == zweiter for _, t in angesagt)),
            f"the step released by hand was not announced within 10 s; heard {angesagt}")

    # A slower pace, set as a screen reader sets a value, so that the run lasts seconds.
    regler[0].queryValue().currentValue = 4
    pruefen(pumpen(5, lambda: erste_zeile(regler[0].description) == "20 Schritte in der Sekunde"),
            f"pace described {regler[0].description!r} after it was set to 20")

    # The automatic run: a line a second at most, the last state of each, then the end line.
    pumpen(0.2)
    vorher = len(angesagt)
    beginn = time.monotonic()
    druecken(fenster, "automatisch")
    ende = re.compile(r"^Fertig: kürzester Weg 17 Zellen, \d+ Schritte$")
    pruefen(pumpen(30, lambda: any(ende.match(t) for _, t in angesagt)),
            f"no end line announced within 30 s; heard {angesagt}")
    dauer = time.monotonic() - beginn
    lauf = [(z, t) for z, t in angesagt[vorher:] if not ende.match(t)]
    pruefen(len(lauf) >= 1, f"no step of the automatic run announced; heard {angesagt}")
    pruefen(len(lauf) <= dauer + 1,
            f"{len(lauf)} lines of the automatic run announced in {dauer:.1f} s: {lauf}")
    abstaende = [b[0] - a[0] for a, b in zip(lauf, lauf[1:])]
    # A second between two lines, less what the bus may bunch up.
    pruefen(all(a > 0.75 for a in abstaende), f"lines of the automatic run {abstaende} s apart")
    pruefen(ende.match(angesagt[-1][1]), f"the last announcement is not the end line: "
            f"{angesagt[-1][1]!r}")
    # Each line is also announced as AT-SPI's "object:announcement" of the status bar, the
    # event a screen reader speaks wherever the focus is.
    pruefen(pumpen(5, lambda: len(gesprochen) >= len(angesagt)),
            f"{len(gesprochen)} announcements for {len(angesagt)} lines: {gesprochen}")
    pruefen(gesprochen == [("status bar", t) for _, t in angesagt],
            f"announced {gesprochen}, not the status bar's lines {angesagt}")
    pruefen(status[0].name == angesagt[-1][1],
            f"the status bar reads {status[0].name!r}, not what it announced last")

    # The small picture names the way found, the history slider where it stands.
    pruefen(pumpen(5, lambda: bilder[1].name == "Kürzester Weg, 17 Zellen"),
            f"way picture named {bilder[1].name!r}")
    verlauf = re.compile(r"^Schritt (\d+) von \1$")
    pruefen(verlauf.match(erste_zeile(regler[1].description)),
            f"history described {regler[1].description!r}")

    druecken(fenster, "Ende")
    pruefen(prozess.wait(timeout=20) == 0, f"the program ended with {prozess.returncode}")


if __name__ == "__main__":
    try:
        main()
    except Fehler as f:
        print(f"FAIL: {f}", file=sys.stderr)
        sys.exit(1)
    print("PASS")
