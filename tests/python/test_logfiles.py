# SPDX-License-Identifier: GPL-2.0-or-later
"""The log files tell of a transaction of this program what they tell of one of the command line: with dnf 4 dnf.log
and dnf.rpm.log, with dnf 5 dnf5.log."""

from __future__ import annotations

import gzip
import re
import shutil
import subprocess
import sys
from pathlib import Path
from typing import Callable, ContextManager, List, Tuple

import pytest
from catalogue import Catalogue
from fake_host import FakeHost
from libraries import by_library
from program import Program
from rpmestate import Estate

# dnf 5's form, level and rotation: see tests/dnf5/test_apply.py.

LOG = by_library("dnf.log", "dnf5.log")
RPM_LOG = by_library("dnf.rpm.log", LOG)
INSTALLED = by_library("SUBDEBUG Installed: {}-1.0-1.noarch", 'RPM callback install start "{}-0:1.0-1.noarch"')
"""Begins what the logs say of a package."""
COMMAND_LINE = "import sys; from dnf.cli.main import user_main; user_main(sys.argv[1:], exit_code=True)"
STAMP = re.compile(r"^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d[+-]\d{4} ")
STARTED = "INFO --- logging initialized ---"
FIRST_LINE = by_library(STARTED, "INFO --- VEM launched with arguments:")


@pytest.fixture
def ready(estate: Estate, rpms: Catalogue, program: Program) -> Tuple[Estate, Program]:
    """lone is installed; base offers battery and lib, too."""
    estate.install(rpms.some("lone-1.0"))
    estate.repository("base", rpms.some("lone-1.0", "battery-1.0", "lib-1.0"))
    return estate, program


def log(estate: Estate, name: str = LOG) -> List[str]:
    """The lines without what each run has another of, the time above all."""
    text = (estate.root / "var/log" / name).read_text(encoding="utf-8")
    lines = text.splitlines()
    assert all(STAMP.match(line) for line in lines if line[:2] == "20")
    return [STAMP.sub("", line) for line in lines]


def apply(estate: Estate, program: Program, *names: str, removes: Tuple[str, ...] = ()) -> None:
    found = program.collect()
    found.yumio.apply([found.offered(name) for name in names], [], [found.there(name) for name in removes])


def dnf(estate: Estate, *words: str) -> None:
    # The command line reads another main file where it is told none, and then nothing of the other's defaults.
    options = [f"--installroot={estate.root}", f"--config={estate.root}/etc/yum.conf", "--releasever=1"]
    options += [f"--setopt=reposdir={estate.root}/etc/yum.repos.d", "--setopt=cachedir=/var/cache/yum", "-y"]
    # It would load this machine's for another root, too.
    options.append("--noplugins")
    subprocess.run(
        [sys.executable, "-c", COMMAND_LINE, *options, *words],
        check=True,
        stdout=subprocess.DEVNULL,
        env={**estate.command_environment(), "LC_ALL": "C.UTF-8"},
    )


def essence(lines: List[str]) -> List[str]:
    """What a transaction is told by: neither times nor what the one process does elsewhere or before the other."""
    kept = ("INFO ", "DEBUG --", "DEBUG Installed: ", "DEBUG Removed: ", "DEBUG Upgraded: ", "DDEBUG RPM", "SUBDEBUG ")
    # The command line tells the sizes and the beginning of a download, which this program shows in its window.
    elsewhere = ("INFO Total ", "INFO Installed size", "INFO Freed space", "INFO Downloading Packages", "INFO Last metadata")
    return [line for line in lines if line.startswith(kept) and not line.startswith(elsewhere)]


@pytest.mark.dnf4
@pytest.mark.parametrize("removes", [(), ("lone",)])
def test_logs_are_those_of_the_command_line(
    ready: Tuple[Estate, Program], tmp_path: Path, removes: Tuple[str, ...]
) -> None:
    estate, program = ready
    twin = Estate(tmp_path / "twin")
    shutil.rmtree(twin.root)
    shutil.copytree(estate.root, twin.root, symlinks=True)
    if removes:
        dnf(twin, "remove", *removes)
        apply(estate, program, removes=removes)
    else:
        dnf(twin, "install", "battery", "lib")
        apply(estate, program, "battery", "lib")
    mine, theirs = essence(log(estate)), essence(log(twin))
    assert mine == theirs and STARTED in mine and "INFO Complete!" in mine
    assert log(estate, "dnf.rpm.log") == log(twin, "dnf.rpm.log")


@pytest.mark.dnf4
def test_level_of_the_configuration(ready: Tuple[Estate, Program]) -> None:
    estate, program = ready
    estate.write_main_config(logfilelevel="2")
    apply(estate, program, "battery")
    lines = log(estate)
    assert "INFO Running transaction" in lines
    assert not [line for line in lines if "DEBUG " in line]
    # rpm's lines are no matter of the level.
    assert "SUBDEBUG Installed: battery-1.0-1.noarch" in log(estate, "dnf.rpm.log")


@pytest.mark.dnf4
@pytest.mark.parametrize("compress", [False, True])
def test_rotation_of_the_configuration(ready: Tuple[Estate, Program], compress: bool) -> None:
    estate, program = ready
    estate.write_main_config(log_size="2000", log_rotate="2", log_compress=str(int(compress)))
    before = "old line\n" * 300
    for name in ("dnf.log", "dnf.rpm.log"):
        (estate.root / "var/log").mkdir(exist_ok=True)
        (estate.root / "var/log" / name).write_text(before)
    apply(estate, program, "battery")
    folder = estate.root / "var/log"
    assert "SUBDEBUG Installed: battery-1.0-1.noarch" in log(estate, "dnf.rpm.log")
    ending = ".gz" if compress else ""
    names = {path.name for path in folder.iterdir() if path.name.startswith("dnf.rpm.log")}
    assert names == {"dnf.rpm.log", f"dnf.rpm.log.1{ending}"}
    kept = (folder / f"dnf.rpm.log.1{ending}").read_bytes()
    assert (gzip.decompress(kept) if compress else kept).decode() == before
    assert not list(folder.glob("*.pid"))


def test_refusal_and_failure_are_told(ready: Tuple[Estate, Program], host: FakeHost, rpms: Catalogue) -> None:
    estate, program = ready
    host.answer = 0
    apply(estate, program, "battery")
    assert log(estate)[-1].endswith(by_library("CRITICAL Operation aborted.", "INFO VEM has changed nothing"))
    host.answer = 1
    estate.repository("more", rpms.some("lamp-1.1"))
    with pytest.raises(program.errors.YumBaseError):
        apply(estate, program, "lamp")
    *_, told = "\n".join(log(estate)).rpartition(by_library("CRITICAL Error: ", " ERROR "))
    assert "lamp" in told


def test_only_transactions_are_logged(ready: Tuple[Estate, Program]) -> None:
    estate, program = ready
    program.collect()
    assert not (estate.root / "var/log" / LOG).exists()


def test_lines_for_the_files_stay_out_of_the_window(ready: Tuple[Estate, Program], host: FakeHost) -> None:
    estate, program = ready
    apply(estate, program, "battery")
    said = "".join(str(call) for call in host.calls)
    for words in ("logging initialized", "Dependencies resolved", "VEM finished", "RPM callback"):
        assert words not in said
    assert not host.text("stderrWrite")


# dnf 5's plugins are no Python.
@pytest.mark.dnf4
def test_password_in_an_address_is_masked(ready: Tuple[Estate, Program], tmp_path: Path) -> None:
    estate, program = ready
    (tmp_path / "talk.py").write_text(
        "import dnf, logging\n"
        "class Talk(dnf.Plugin):\n"
        "    name = 'talk'\n"
        "    def resolved(self):\n"
        "        logging.getLogger('dnf').info('http://ann:hush@127.0.0.1:1/extras')\n"
    )
    estate.write_main_config(pluginpath=str(tmp_path))
    apply(estate, program, "battery")
    text = (estate.root / "var/log/dnf.log").read_text()
    assert "ann:***@" in text and "hush" not in text


@pytest.mark.parametrize("name", sorted({LOG, RPM_LOG}))
def test_file_that_cannot_be_opened_is_told_and_nothing_else(
    ready: Tuple[Estate, Program], host: FakeHost, name: str
) -> None:
    estate, program = ready
    (estate.root / "var/log" / name).mkdir(parents=True)
    apply(estate, program, "battery")
    assert estate.installed() == {"lone-1.0-1.noarch", "battery-1.0-1.noarch"}
    assert f"The log file cannot be written: /var/log/{name}: Is a directory" in host.text("warninglog")
    for other in {LOG, RPM_LOG} - {name}:
        assert log(estate, other)[0] == STARTED


def test_full_disk_is_no_obstacle(
    ready: Tuple[Estate, Program], host: FakeHost, small_disk: Callable[[Path, int], ContextManager[None]]
) -> None:
    estate, program = ready
    found = program.collect()
    logs = estate.root / "var/log"
    (logs / LOG).touch()
    with small_disk(logs, 0):
        found.yumio.apply([found.offered("battery")], [], [])
    assert estate.installed() == {"lone-1.0-1.noarch", "battery-1.0-1.noarch"}
    assert not host.text("stderrWrite") and "logging" not in host.text("errorlog").lower()


def test_no_line_is_lost_where_rotation_has_to_wait(
    ready: Tuple[Estate, Program], rpms: Catalogue, host: FakeHost
) -> None:
    """While rpm works elsewhere there is no path to the files. The first line leaves no room for the next."""
    estate, program = ready
    estate.write_main_config(log_size="80", log_rotate="200")
    estate.repository("more", rpms.some("talk-1.0", "shell-1.0"))
    apply(estate, program, "talk")
    logs = (estate.root / "var/log").glob(f"{RPM_LOG}*")
    text = "".join(path.read_text() for path in sorted(logs, reverse=True))
    assert text.count(FIRST_LINE) == 1 and "first line" in text and "second line" in text
    assert INSTALLED.format("talk") in text
    assert not host.text("stderrWrite")
