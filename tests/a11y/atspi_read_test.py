#!/usr/bin/env python3
"""Reads the calendar as a screen reader does: over AT-SPI.

Starts the program under a private Xvfb with its own session bus (which starts
the accessibility bus on request), with a date set that has Christmas, then
finds the calendar's table on the accessibility bus and the cell of 25 December
in it, and checks that the cell's name holds the date and the holiday, and that
the table interface finds the same cell at its row and column.

Usage: atspi_read_test.py <orvanta executable> <date set with Christmas> <work folder>
Exit 77 (skipped) where Xvfb, D-Bus or the accessibility bus cannot run here.
"""

import os
import shutil
import signal
import subprocess
import sys
import time

SKIP = 77


def skip(reason):
    print("SKIPPED: " + reason)
    sys.exit(SKIP)


def fail(reason):
    print("FAILED: " + reason)
    sys.exit(1)


try:
    import dbus
except ImportError:
    skip("python3-dbus is not installed (the script talks to the AT-SPI bus with it)")

BUS_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"
ACCESSIBLE = "org.a11y.atspi.Accessible"
TABLE = "org.a11y.atspi.Table"
PROPERTIES = "org.freedesktop.DBus.Properties"


class Children:
    """Child processes, ended in reverse order of starting."""

    def __init__(self):
        self.procs = []

    def start(self, argv, **kwargs):
        proc = subprocess.Popen(argv, **kwargs)
        self.procs.append(proc)
        return proc

    def stop(self):
        for proc in reversed(self.procs):
            if proc.poll() is None:
                proc.send_signal(signal.SIGTERM)
                try:
                    proc.wait(5)
                except subprocess.TimeoutExpired:
                    proc.kill()
                    proc.wait()


def read_line(proc, seconds):
    """The first line a child writes on its standard output, or ''."""
    deadline = time.monotonic() + seconds
    line = b""
    fd = proc.stdout.fileno()
    os.set_blocking(fd, False)
    while time.monotonic() < deadline and not line.endswith(b"\n"):
        try:
            chunk = os.read(fd, 1)
        except BlockingIOError:
            time.sleep(0.02)
            continue
        if not chunk:
            break
        line += chunk
    return line.decode().strip()


def program_folder(work, exe, date_set):
    """A portable program folder with the date set selected and the first run over."""
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(os.path.join(work, "Dates"))
    shutil.copy(exe, os.path.join(work, "orvanta"))
    name = os.path.basename(date_set)
    shutil.copy(date_set, os.path.join(work, "Dates", name))
    with open(os.path.join(work, "orvanta.ini"), "wb") as ini:
        ini.write(("[State]\r\nFirstRun=0\r\n[CommonDatesSelected]\r\n%s=1\r\n" % name).encode())
    runtime = os.path.join(work, "runtime")
    os.makedirs(runtime)
    os.chmod(runtime, 0o700)
    return os.path.join(work, "orvanta"), runtime


def prop(bus, ref, interface, name):
    obj = bus.get_object(ref[0], ref[1], introspect=False)
    return obj.Get(interface, name, dbus_interface=PROPERTIES)


def call(bus, ref, interface, method, *args):
    obj = bus.get_object(ref[0], ref[1], introspect=False)
    return getattr(obj, method)(*args, dbus_interface=interface)


def children(bus, ref):
    return [(str(n), str(p)) for n, p in call(bus, ref, ACCESSIBLE, "GetChildren")]


def find_tables(bus, root, limit=400):
    """Every object under `root` that offers the Table interface (cells not entered)."""
    tables, queue, seen = [], [root], 0
    while queue and seen < limit:
        ref = queue.pop(0)
        seen += 1
        if TABLE in call(bus, ref, ACCESSIBLE, "GetInterfaces"):
            tables.append(ref)
            continue
        queue.extend(children(bus, ref))
    return tables


def main():
    if len(sys.argv) != 4:
        fail(__doc__)
    exe, date_set, work = sys.argv[1:4]
    for tool in ("Xvfb", "dbus-daemon"):
        if not shutil.which(tool):
            skip(tool + " is not installed")
    if not os.access(BUS_LAUNCHER, os.X_OK):
        skip("the AT-SPI bus launcher (at-spi2-core) is not installed")
    program, runtime = program_folder(work, exe, date_set)

    kids = Children()
    try:
        xvfb = kids.start(["Xvfb", "-displayfd", "1", "-screen", "0", "1280x900x24", "-nolisten", "tcp"],
                          stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        display = read_line(xvfb, 15)
        if not display:
            skip("Xvfb does not start here")
        session = kids.start(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                             stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        address = read_line(session, 10)
        if not address:
            skip("no D-Bus session bus can start here")

        env = dict(os.environ)
        env.update({
            "DISPLAY": ":" + display,
            "DBUS_SESSION_BUS_ADDRESS": address,
            "XDG_RUNTIME_DIR": runtime,
            "QT_QPA_PLATFORM": "xcb",
            "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
            "QT_ACCESSIBILITY": "1",
            "NO_AT_BRIDGE": "0",
        })
        os.environ.update({"DBUS_SESSION_BUS_ADDRESS": address})
        session_bus = dbus.bus.BusConnection(address)
        try:
            a11y_address = str(session_bus.get_object("org.a11y.Bus", "/org/a11y/bus")
                               .GetAddress(dbus_interface="org.a11y.Bus"))
        except dbus.DBusException as error:
            skip("the AT-SPI bus does not start here: %s" % error)
        a11y = dbus.bus.BusConnection(a11y_address)

        kids.start([program], env=env, cwd=work, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        registry = ("org.a11y.atspi.Registry", "/org/a11y/atspi/accessible/root")
        calendar = None
        deadline = time.monotonic() + 60
        while calendar is None and time.monotonic() < deadline:
            time.sleep(0.5)
            try:
                for app in children(a11y, registry):
                    for table in find_tables(a11y, app):
                        if str(prop(a11y, table, ACCESSIBLE, "Name")) == "Calendar":
                            calendar = table
            except dbus.DBusException:
                continue  # the program is still starting; its objects come and go
        if calendar is None:
            fail("no table named \"Calendar\" appeared on the accessibility bus within 60 s")

        rows = int(prop(a11y, calendar, TABLE, "NRows"))
        columns = int(prop(a11y, calendar, TABLE, "NColumns"))
        cells = children(a11y, calendar)
        if rows <= 0 or columns <= 0 or len(cells) != rows * columns:
            fail("the calendar table has %d rows, %d columns and %d cells" % (rows, columns, len(cells)))
        for index, cell in enumerate(cells):
            name = str(prop(a11y, cell, ACCESSIBLE, "Name"))
            if "25 December" not in name:
                continue
            print("cell %d: %s" % (index, name))
            if "Christmas" not in name:
                fail("the cell of 25 December does not name Christmas: " + name)
            row = int(call(a11y, calendar, TABLE, "GetRowAtIndex", index))
            column = int(call(a11y, calendar, TABLE, "GetColumnAtIndex", index))
            at = call(a11y, calendar, TABLE, "GetAccessibleAt", row, column)
            if (str(at[0]), str(at[1])) != cell:
                fail("the table finds another object at row %d, column %d" % (row, column))
            print("read over AT-SPI: row %d, column %d of %d x %d" % (row, column, rows, columns))
            return 0
        fail("no cell of the calendar names 25 December")
    finally:
        kids.stop()
    return 1


if __name__ == "__main__":
    sys.exit(main())
