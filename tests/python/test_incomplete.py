# SPDX-License-Identifier: GPL-2.0-or-later
"""What a collection had to do without: told with its reason, and filed as a warning."""

from __future__ import annotations

from typing import List, Tuple

import pytest
from catalogue import Catalogue
from fake_host import FakeHost
from libraries import BACKEND, by_library
from program import Program
from rpmestate import Estate
from web import Web

NOWHERE = "http://127.0.0.1:1/extras"


def add(estate: Estate, text: str, file: str = "more.repo") -> None:
    with open(estate.root / "etc/yum.repos.d" / file, "a", encoding="utf-8") as repos:
        repos.write(text)


def lacking(program: Program) -> List[str]:
    collection = program.collect()
    assert collection.merged() == {"lamp": "OutOfDate"}
    return collection.yumio.incomplete()


def test_nothing_is_lacking(lamp: Tuple[Estate, Program], host: FakeHost) -> None:
    assert lacking(lamp[1]) == []
    assert host.named("warninglog") == []


def test_repository_that_was_skipped_is_told_with_its_cause(lamp: Tuple[Estate, Program], host: FakeHost) -> None:
    estate, program = lamp
    estate.write_repo_file("extras", baseurl=NOWHERE, extra={"skip_if_unavailable": "1"})
    (text,) = lacking(program)
    first, *causes = text.splitlines()
    assert first == f"Unable to read repository extras ({NOWHERE}):"
    assert any("127.0.0.1" in cause for cause in causes)
    assert by_library("Ignoring repositories: extras", first) in host.text("warninglog")
    assert lacking(program) == [text]


def test_repository_that_came_back_is_not_told(
    lamp: Tuple[Estate, Program], rpms: Catalogue, web: Web
) -> None:
    estate, program = lamp
    estate.repository("extras", [], baseurl=f"{web.url}/extras", extra={"skip_if_unavailable": "1"})
    web.lose("/extras/repodata/repomd.xml")
    assert len(lacking(program)) == 1
    web.find_again()
    assert lacking(program) == []


def test_password_in_the_address_is_masked(lamp: Tuple[Estate, Program], host: FakeHost) -> None:
    estate, program = lamp
    address = "http://ann:hush@127.0.0.1:1/extras"
    estate.write_repo_file("extras", baseurl=address, extra={"skip_if_unavailable": "1"})
    (text,) = lacking(program)
    assert "ann:***@" in text and "hush" not in text + host.text("warninglog")


def test_file_that_nobody_understands(lamp: Tuple[Estate, Program], host: FakeHost) -> None:
    estate, program = lamp
    add(estate, "[broken\nname=x\n")
    (text,) = lacking(program)
    assert "/etc/yum.repos.d/more.repo" in text and str(estate.root) not in text
    assert text in host.text("warninglog")


REFUSED = {
    "[two words]\nbaseurl=file:///nowhere\n": "two words",
    "[base]\nname=base again\nbaseurl=file:///nowhere\n": "more than once",
}
if BACKEND == "dnf4":
    # dnf 5 knows one type of repository, and no option for it.
    REFUSED["[odd]\nbaseurl=file:///nowhere\ntype=odd\n"] = "odd"


@pytest.mark.parametrize("section", REFUSED)
def test_section_that_is_refused(lamp: Tuple[Estate, Program], host: FakeHost, section: str) -> None:
    estate, program = lamp
    add(estate, section)
    (text,) = lacking(program)
    assert text.startswith("/etc/yum.repos.d/more.repo: ") and REFUSED[section] in text
    assert text.partition(": ")[2] in host.text("warninglog")


@pytest.mark.parametrize("section", REFUSED)
def test_section_that_is_switched_off_is_not_missed(lamp: Tuple[Estate, Program], section: str) -> None:
    estate, program = lamp
    add(estate, f"{section}enabled=0\n")
    assert lacking(program) == []


def test_section_of_the_main_file_is_told_by_that_file(lamp: Tuple[Estate, Program]) -> None:
    estate, program = lamp
    with open(estate.root / "etc/yum.conf", "a", encoding="utf-8") as main:
        main.write("\n[two words]\nbaseurl=file:///nowhere\n")
    (text,) = lacking(program)
    assert text.startswith("/etc/yum.conf: ")


def test_asked_before_a_collection(lamp: Tuple[Estate, Program]) -> None:
    with pytest.raises(lamp[1].errors.YumBaseError):
        lamp[1].start().incomplete()


def test_duration_makes_no_difference() -> None:
    from vemyum.reading import without_durations

    told = [
        "Connection timed out after {} milliseconds",
        "Failed to connect to b port 80 after {} ms: Refused",
        "Operation timed out after {} milliseconds with 0 bytes received",
    ]
    for text in told:
        assert without_durations(text.format(20)) == without_durations(text.format(3001))
    assert without_durations("after 2 mirrors") == "after 2 mirrors"


def test_warning_of_the_process_that_applies(
    estate: Estate, rpms: Catalogue, program: Program, host: FakeHost
) -> None:
    estate.repository("base", rpms.some("lone-1.0"))
    collection = program.collect()
    log = by_library("var/log/dnf.log", "var/log/dnf5.log")
    (estate.root / log).mkdir()
    host.reset()
    collection.yumio.apply([collection.offered("lone")], [], [])
    assert f"/{log}" in host.text("warninglog")
