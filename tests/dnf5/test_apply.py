# SPDX-License-Identifier: GPL-2.0-or-later
"""What becomes of a transaction that the library doesn't do, or does in part."""

from __future__ import annotations

import re
import shutil
import signal
import sqlite3
import subprocess
import sys
from pathlib import Path
from typing import Any, List

import pytest
from apply5 import STATE, Apply
from catalogue import Catalogue
from rpmestate import Estate

HOLD = """
import fcntl, sys
file = open(sys.argv[1], "a+")
fcntl.lockf(file, fcntl.LOCK_EX)
print("held", flush=True)
sys.stdin.read()
"""


class Holder:
    """Another process that has a lock."""

    def __init__(self, path: Path) -> None:
        path.parent.mkdir(parents=True, exist_ok=True)
        command = [sys.executable, "-c", HOLD, str(path)]
        self.process = subprocess.Popen(command, stdin=subprocess.PIPE, stdout=subprocess.PIPE)
        assert self.process.stdout is not None and self.process.stdout.readline() == b"held\n"

    def __enter__(self) -> None: ...

    def __exit__(self, *_: Any) -> None:
        self.process.communicate()


def failure(apply: Apply, begins: bool = False) -> str:
    from vemyum.errors import YumBaseError

    began: List[bool] = []
    with pytest.raises(YumBaseError) as error:
        apply.run(lambda: began.append(True))
    assert bool(began) == begins
    return str(error.value)


@pytest.fixture
def lib(estate: Estate, rpms: Catalogue) -> Estate:
    estate.install([rpms["lib-1.0"]])
    estate.repository("base", [rpms["lib-2.0"]])
    return estate


def test_events_are_yums(estate: Estate, rpms: Catalogue, host: Any) -> None:
    estate.install(rpms.some("oldlamp-1.0", "lib-1.0", "core-1.0", "lone-1.0", "clock-1.0", "shell-1.0"))
    estate.repository("base", rpms.some("newlamp-1.0", "lib-2.0", "core-2.0", "app-1.0", "talk-1.0"))
    began: List[int] = []
    incoming = rpms.some("newlamp-1.0", "lib-2.0", "core-2.0", "app-1.0", "talk-1.0")
    Apply(incoming, [rpms["lone-1.0"]]).run(lambda: began.append(len(host.named("tsEvent"))))
    assert began == [0]
    events = [(getattr(call[1], "name", call[1]), *call[2:]) for call in host.named("tsEvent")]
    assert {event[:2] for event in events} == {
        ("lib", 10),
        ("lib", 90),
        ("app", 20),
        ("talk", 20),
        ("core", 30),
        ("lone", 40),
        ("newlamp", 60),
        ("oldlamp", 50),
    }
    ordinals = [event[4] for event in events]
    assert ordinals == sorted(ordinals) and set(ordinals) == set(range(1, 9))
    assert {event[5] for event in events} == {8}
    for ordinal in range(1, 9):
        steps = [event for event in events if event[4] == ordinal]
        assert steps[-1][2] == steps[-1][3] > 0
    assert host.text("stdoutWrite") == "first line\nsecond line\n"


def test_a_scriptlet_that_fails_behind_its_package(estate: Estate, rpms: Catalogue) -> None:
    estate.repository("base", rpms.some("badpost-1.0", "lib-1.0"))
    done = Apply(rpms.some("badpost-1.0", "lib-1.0")).run()
    assert estate.installed() == {"badpost-1.0-1.noarch", "lib-1.0-1.noarch"}
    assert done.faults() == ["The %post scriptlet of badpost-1.0-1.noarch has failed"]
    assert any("half way" in line for line in done.warnings())
    assert done.failed() == []


def test_a_scriptlet_that_fails_before_its_package(estate: Estate, rpms: Catalogue) -> None:
    estate.repository("base", rpms.some("badpre-1.0", "lib-1.0"))
    done = Apply(rpms.some("badpre-1.0", "lib-1.0")).run()
    assert estate.installed() == {"lib-1.0-1.noarch"}
    assert done.faults() == ["The %pre scriptlet of badpre-1.0-1.noarch has failed"]
    assert done.failed() == [("badpre", "noarch", "0", "1.0", "1")]
    assert "error: badpre-1.0-1.noarch: install failed" in done.warnings()


def test_rpms_lock_held_by_another_is_told(lib: Estate, rpms: Catalogue) -> None:
    """A test transaction goes without it, and the library has no problem to tell afterwards."""
    with Holder(lib.root / "var/lib/rpm/.rpm.lock"):
        assert ".rpm.lock" in failure(Apply([rpms["lib-2.0"]]), begins=True)
    assert lib.installed() == {"lib-1.0-1.noarch"}
    Apply([rpms["lib-2.0"]]).run()


def test_another_transaction_is_told(lib: Estate, rpms: Catalogue) -> None:
    with Holder(lib.root / "run/dnf/rpmtransaction.lock"):
        assert "Another transaction is in progress" in failure(Apply([rpms["lib-2.0"]]))


def test_files_in_the_way_are_told(estate: Estate, rpms: Catalogue) -> None:
    estate.install([rpms["same-one-1.0"]])
    estate.repository("base", [rpms["same-two-1.0"]])
    text = failure(Apply([rpms["same-two-1.0"]]))
    assert "file /usr/share/same from install of same-two-1.0-1.noarch conflicts" in text
    assert "private mounts" not in text


def test_only_a_test(lib: Estate, rpms: Catalogue) -> None:
    lib.write_main_config(tsflags="test")
    began: List[bool] = []
    done = Apply([rpms["lib-2.0"]]).run(lambda: began.append(True))
    assert done.only_tested() and not began
    assert lib.installed() == {"lib-1.0-1.noarch"}
    assert not (lib.root / STATE / "transaction_history.sqlite").exists()


def test_an_rpm_that_vanishes_is_told(lib: Estate, rpms: Catalogue) -> None:
    apply = Apply([rpms["lib-2.0"]])
    apply.plan()
    apply.transaction.download()
    for file in (lib.root / "var/cache/yum").glob("*/packages/*"):
        file.unlink()
    from vemyum.errors import YumBaseError

    with pytest.raises(YumBaseError) as error:
        apply.transaction.run(lambda: None)
    assert "lib-2.0-1.noarch" in str(error.value)
    assert lib.installed() == {"lib-1.0-1.noarch"}


@pytest.mark.parametrize("kib", [8, 64, 124, 250])
def test_a_full_disk_leaves_no_half_made_history(lib: Estate, rpms: Catalogue, kib: int) -> None:
    from vemyum.dnf5.history import usable_history
    from vemyum.errors import YumBaseError
    from vemyum.history import fault

    folder = lib.root / STATE
    folder.mkdir(parents=True)
    began: List[bool] = []
    if shutil.which("mount") is None:
        pytest.skip("no mount here")
    if subprocess.run(["mount", "-t", "tmpfs", "-o", f"size={kib + 4}k", "tmpfs", str(folder)]).returncode != 0:
        pytest.skip("no right to mount")
    try:
        apply = Apply([rpms["lib-2.0"]])
        with pytest.raises(YumBaseError) as error, usable_history(apply.settings):
            apply.run(lambda: began.append(True))
        left = [path.name for path in folder.glob("*.sqlite*")]
        sound = fault(str(folder / "transaction_history.sqlite")) is None
    finally:
        subprocess.run(["umount", "--lazy", str(folder)], check=True)
    first, last = str(error.value).splitlines()
    told = rf"The history of transactions, /{STATE}/transaction_history\.sqlite, cannot be (made\.|used: .+)"
    assert re.fullmatch(told, first)
    assert re.fullmatch(rf"Only \d+ KiB are free in /{STATE}\.", last)
    assert lib.installed() == {"lib-2.0-1.noarch" if began else "lib-1.0-1.noarch"}
    # A whole one without entries may stay, half of one may not.
    assert sound if left else not began


def test_the_history_tells_what_was_asked_for(lib: Estate, rpms: Catalogue) -> None:
    lib.write_main_config(comment="always")
    Apply([rpms["lib-2.0"]]).run()
    database = sqlite3.connect(lib.root / STATE / "transaction_history.sqlite")
    rows = database.execute("select description, comment, user_id from trans").fetchall()
    database.close()
    assert [row[:2] for row in rows] == [("vem --test", "always; marked by a test")]


def test_a_broken_history_is_told_before(lib: Estate, rpms: Catalogue) -> None:
    from vemyum.dnf5.history import usable_history
    from vemyum.errors import YumBaseError

    path = lib.root / STATE / "transaction_history.sqlite"
    path.parent.mkdir(parents=True)
    path.write_bytes(b"no database" * 500)
    apply = Apply([rpms["lib-2.0"]])
    with pytest.raises(YumBaseError) as error, usable_history(apply.settings):
        apply.run()
    assert f"/{STATE}/transaction_history.sqlite, cannot be used" in str(error.value)
    assert "made anew" in str(error.value)
    assert lib.installed() == {"lib-1.0-1.noarch"}


def test_a_history_that_breaks_meanwhile_is_told(lib: Estate, rpms: Catalogue) -> None:
    from vemyum.dnf5.history import usable_history
    from vemyum.errors import YumBaseError

    path = lib.root / STATE / "transaction_history.sqlite"
    apply = Apply([rpms["lib-2.0"]])
    with pytest.raises(YumBaseError) as error, usable_history(apply.settings):
        apply.plan()
        apply.transaction.download()
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_bytes(b"no database" * 500)
        apply.transaction.run(lambda: None)
    assert f"/{STATE}/transaction_history.sqlite, cannot be used" in str(error.value)
    assert lib.installed() == {"lib-1.0-1.noarch"}


def test_shutdown_is_held_off_once(lib: Estate) -> None:
    """By this program, not by the library's plugin as well."""
    from vemyum.dnf5.base import Base
    from vemyum.dnf5.settings import read_settings

    folder = lib.root / "etc/dnf/libdnf5-plugins"
    folder.mkdir(parents=True)
    for name in ("systemd-inhibit", "actions"):
        (folder / f"{name}.conf").write_text(f"[main]\nname={name}\nenabled=1\n")
    plugins = Base(read_settings()).library.get_plugins_info()
    assert {plugin.get_name(): plugin.is_loaded() for plugin in plugins} == {"systemd-inhibit": False, "actions": True}


def test_no_thread_of_the_library_takes_a_signal(lib: Estate, rpms: Catalogue) -> None:
    """Nor before rpm begins, when this one still does."""
    masks: List[int] = []

    def begins() -> None:
        for status in Path("/proc/self/task").glob("*/status"):
            words = status.read_text().split()
            masks.append(int(words[words.index("SigBlk:") + 1], 16))

    Apply([rpms["lib-2.0"]]).run(begins)
    ours, *others = sorted(masks)
    assert ours == 0 and len(others) == 1
    for number in (signal.SIGINT, signal.SIGTERM, signal.SIGHUP, signal.SIGQUIT, signal.SIGPIPE):
        assert others[0] & 1 << number - 1
    assert signal.pthread_sigmask(signal.SIG_BLOCK, ()) == set()


def test_the_inhibitor_is_there_while_rpm_works(
    lib: Estate, rpms: Catalogue, monkeypatch: pytest.MonkeyPatch
) -> None:
    import contextlib

    from vemyum.dnf5 import transaction

    steps: List[str] = []

    @contextlib.contextmanager
    def inhibited() -> Any:
        steps.append("held")
        yield
        steps.append(" ".join(sorted(lib.installed())))

    monkeypatch.setattr(transaction, "inhibited", inhibited)
    Apply([rpms["lib-2.0"]]).run(lambda: steps.append("begins"))
    assert steps == ["begins", "held", "lib-2.0-1.noarch"]


def test_the_log_file_is_the_command_lines(lib: Estate, rpms: Catalogue) -> None:
    import logging

    from vemyum.dnf5 import logfiles

    apply = Apply([rpms["lib-2.0"]])
    before = list(logging.getLogger("dnf").handlers)
    logfiles.open_log_files(apply.settings)
    try:
        logfiles.tell_command(apply.settings, "vem http://me:secret@host/")
        apply.run()
        logfiles.tell_end(True, "")
    finally:
        for name in ("dnf", "py.warnings"):
            logger = logging.getLogger(name)
            logger.handlers[:] = [one for one in logger.handlers if one in before]
    lines = (lib.root / "var/log/dnf5.log").read_text().splitlines()
    shape = r"\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\+0000 \[\d+\] (CRITICAL|ERROR|WARNING|NOTICE|INFO|DEBUG|TRACE) \S"
    assert all(re.match(shape, line) for line in lines)
    text = "\n".join(lines)
    assert 'INFO RPM callback install start "lib-0:2.0-1.noarch"' in text
    assert "secret" not in text


def test_a_small_log_file_makes_room(lib: Estate, rpms: Catalogue) -> None:
    import logging

    from vemyum.dnf5 import logfiles

    lib.write_main_config(log_size="2k", log_rotate="2")
    apply = Apply([rpms["lib-2.0"]])
    before = list(logging.getLogger("dnf").handlers)
    logfiles.open_log_files(apply.settings)
    try:
        for _ in range(20):
            logging.getLogger("dnf.vem").info("%s", "a line " * 60)
    finally:
        for name in ("dnf", "py.warnings"):
            logger = logging.getLogger(name)
            logger.handlers[:] = [one for one in logger.handlers if one in before]
    names = sorted(path.name for path in (lib.root / "var/log").iterdir())
    assert names == ["dnf5.log", "dnf5.log.1", "dnf5.log.2"]


def test_cleaning_counts_files(lib: Estate, rpms: Catalogue) -> None:
    from vemyum.dnf5.clean import clean

    apply = Apply([rpms["lib-2.0"]])
    apply.plan()
    apply.transaction.download()
    cache = Path(apply.settings.cache_directory)
    (folder,) = [path for path in cache.iterdir() if path.is_dir()]
    (folder / "tmpdir.abc/repodata").mkdir(parents=True)
    (folder / "tmpdir.abc/repodata/primary").write_text("half")
    (cache / "kept").write_text("")
    for kinds, parts in (
        (("packages",), ("packages",)),
        (("metadata",), ("repodata", "tmpdir.abc")),
        (("dbcache",), ("solv",)),
    ):
        count = sum(path.is_file() for part in parts for path in (folder / part).rglob("*"))
        assert count > 0
        assert clean(str(cache), kinds) == count
        assert clean(str(cache), kinds) == 0
    assert not folder.exists()
    assert (cache / "kept").exists()
    assert (lib.repos_dir / "base/lib-2.0-1.noarch.rpm").exists()
