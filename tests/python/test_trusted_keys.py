# SPDX-License-Identifier: GPL-2.0-or-later
"""The keys that rpm trusts: what is told of them, what a file or an address brings, import and removal."""

from __future__ import annotations

import json
import os
import re
import subprocess
import sys
import time
from pathlib import Path
from typing import Any, Callable, Dict, Iterator, List, Tuple

import pytest
from fake_host import FakeHost
from keys import UID, Key
from program import Program
from rpmestate import Estate
from stopping import Stopper
from users import NOBODY, other_users_exist
from web import Web


@pytest.fixture(scope="module")
def key() -> Iterator[Key]:
    with Key() as key:
        yield key


@pytest.fixture(scope="module")
def soon() -> Iterator[Key]:
    with Key("20d") as key:
        yield key


@pytest.fixture(scope="module")
def expired() -> Iterator[Key]:
    with Key("1d", "20200101T000000") as key:
        yield key


@pytest.fixture
def yumio(program: Program) -> Any:
    """Nothing is collected, and the lock isn't held."""
    return program.namespace["YumIO"]()


def listed_by_rpm(estate: Estate) -> Dict[str, str]:
    """By rpm's name for each key its owner."""
    lines = estate.rpm("-qa", "gpg-pubkey", "--qf", "%{name}-%{version}-%{release} %{packager}\n").splitlines()
    return dict(line.split(" ", 1) for line in lines)


def told(yumio: Any) -> Dict[str, Any]:
    return {one["fingerprint"]: one for one in yumio.keyList()["keys"]}


def refused(program: Program, call: Callable[[], Any]) -> str:
    with pytest.raises(program.errors.YumBaseError) as caught:
        call()
    return str(caught.value)


def fingerprints(read: Dict[str, Any]) -> List[str]:
    return [one["fingerprint"] for one in read["keys"]]


def change_header(estate: Estate, old: bytes, new: bytes) -> None:
    """Puts other bytes into the headers of the rpm database."""
    import sqlite3

    assert len(old) == len(new)
    with sqlite3.connect(estate.root / "var/lib/rpm/rpmdb.sqlite") as database:
        rows = database.execute("SELECT hnum, blob FROM Packages").fetchall()
        for number, blob in rows:
            database.execute("UPDATE Packages SET blob = ? WHERE hnum = ?", (blob.replace(old, new), number))
        assert any(old in blob for _number, blob in rows)


def test_each_trusted_key_is_told_with_its_owner_its_times_and_its_repositories(
    estate: Estate, yumio: Any, program: Program, key: Key, soon: Key
) -> None:
    for one in (key, soon):
        estate.rpm("--import", one.public)
    both = estate.root / "etc/both.asc"
    both.write_bytes(key.public.read_bytes() + soon.public.read_bytes())
    # One of the managed system, one of this machine.
    estate.write_repo_file("base", extra={"gpgkey": "file:///etc/both.asc"})
    estate.write_repo_file("extra", enabled=False, extra={"gpgkey": key.public.as_uri()})
    estate.write_repo_file("bare")
    found = program.namespace["YumIO"]().keyList()
    assert found["notes"] == []
    first, second = sorted(found["keys"], key=lambda one: one["expires"])
    assert {one["name"]: one["user"] for one in found["keys"]} == listed_by_rpm(estate)
    assert (first["fingerprint"], first["keyId"], first["user"]) == (key.fingerprint, key.id, UID)
    assert (first["expires"], first["state"], first["repositories"]) == (0, "valid", ["base", "extra"])
    assert (second["fingerprint"], second["state"], second["repositories"]) == (soon.fingerprint, "soon", ["base"])
    assert abs(second["expires"] - second["created"] - 20 * 24 * 3600) <= 24 * 3600
    # As rpm has it, which calls it a release.
    assert {f"{one['created']:08x}" for one in found["keys"]} == {name[-8:] for name in listed_by_rpm(estate)}


def test_key_files_that_cannot_be_looked_into_are_told(
    estate: Estate, program: Program, key: Key, web: Web, tmp_path: Path
) -> None:
    estate.rpm("--import", key.public)
    garbage = tmp_path / "garbage.asc"
    garbage.write_bytes(os.urandom(4096))
    pipe = tmp_path / "pipe"
    os.mkfifo(pipe)
    places = [
        f"{web.url.replace('//', '//user:secret@')}/key",
        "file:///none",
        garbage.as_uri(),
        pipe.as_uri(),
        key.public.as_uri(),
    ]
    estate.write_repo_file("base", extra={"gpgkey": " ".join(places)})
    found = program.namespace["YumIO"]().keyList()
    address, missing, unreadable, no_file = found["notes"]
    assert "only known once it is fetched" in address and "secret" not in address
    assert "/none: No such file" in missing
    assert "there is no key in it" in unreadable
    assert f"{pipe} is no file" in no_file
    assert found["keys"][0]["repositories"] == ["base"]
    assert web.requests() == []


def test_expired_and_revoked_keys_are_told_as_such(estate: Estate, yumio: Any, program: Program, expired: Key) -> None:
    (one,) = yumio.keyRead(str(expired.public))["keys"]
    assert (one["state"], one["trusted"]) == ("expired", False)
    assert one["expires"] < time.time()
    with Key() as revoked:
        revoked.revoke()
        (one,) = yumio.keyRead(str(revoked.public))["keys"]
        assert one["state"] == "revoked"
        (done,) = yumio.keyImport([revoked.fingerprint])
    assert "has been revoked" in done["fault"]
    assert listed_by_rpm(estate) == {}


def test_what_was_read_and_confirmed_is_imported_and_nothing_else(
    estate: Estate, yumio: Any, program: Program, host: FakeHost, key: Key, soon: Key, expired: Key, tmp_path: Path
) -> None:
    file = tmp_path / "keys of a friend.asc"
    file.write_bytes(key.public.read_bytes() + soon.public.read_bytes())
    read = yumio.keyRead(str(file))
    assert read["location"] == str(file)
    assert fingerprints(read) == [key.fingerprint, soon.fingerprint]
    assert [one["trusted"] for one in read["keys"]] == [False, False]
    assert listed_by_rpm(estate) == {}
    # Somebody puts another one there before the answer.
    file.write_bytes(expired.public.read_bytes())
    assert yumio.keyImport([key.fingerprint]) == [{"fingerprint": key.fingerprint, "fault": ""}]
    assert list(told(yumio)) == [key.fingerprint]
    assert f"Imported the key {key.fingerprint}" in host.text("log")
    assert "has not been read" in refused(program, lambda: yumio.keyImport([expired.fingerprint]))
    assert len(listed_by_rpm(estate)) == 1
    assert [one["trusted"] for one in yumio.keyRead(key.public.as_uri())["keys"]] == [True]
    # Again: nothing comes of it.
    assert yumio.keyImport([key.fingerprint]) == [{"fingerprint": key.fingerprint, "fault": ""}]
    assert len(listed_by_rpm(estate)) == 1


def test_removed_key_is_gone_and_the_others_stay(
    estate: Estate, yumio: Any, program: Program, host: FakeHost, key: Key, soon: Key
) -> None:
    for one in (key, soon):
        estate.rpm("--import", one.public)
    yumio.keyRemove(key.fingerprint)
    assert list(told(yumio)) == [soon.fingerprint]
    assert list(listed_by_rpm(estate)) == [told(yumio)[soon.fingerprint]["name"]]
    assert f"Removed the key {key.fingerprint}" in host.text("log")
    assert "not among those that are trusted" in refused(program, lambda: yumio.keyRemove(key.fingerprint))
    assert "not among those that are trusted" in refused(program, lambda: yumio.keyRemove(""))
    assert list(told(yumio)) == [soon.fingerprint]


def test_a_key_that_cannot_be_read_is_told_and_can_be_removed(estate: Estate, yumio: Any, key: Key) -> None:
    estate.rpm("--import", key.public)
    (name,) = listed_by_rpm(estate)
    packets = re.sub(rb"\s", b"", key.public.read_bytes().split(b"\n\n")[1])[:40]
    change_header(estate, packets, b"!" * len(packets))
    (one,) = yumio.keyList()["keys"]
    assert (one["state"], one["name"], one["fingerprint"], one["user"]) == ("unreadable", name, "", UID)
    assert one["keyId"] == name.split("-")[2].upper()
    assert f"{one['created']:08x}" == name.split("-")[3]
    yumio.keyRemove(name)
    assert yumio.keyList()["keys"] == []
    assert listed_by_rpm(estate) == {}


def test_files_without_keys_are_refused_by_a_sentence(
    estate: Estate, yumio: Any, program: Program, key: Key, tmp_path: Path
) -> None:
    armoured = key.public.read_text().splitlines()
    files = {
        "garbage": os.urandom(2000),
        "empty": b"",
        "text": b"These are not the keys.\n",
        "private": key._gpg("--armor", "--export-secret-keys"),
        "cut": "\n".join(armoured[: len(armoured) // 2]).encode(),
    }
    for name, content in files.items():
        (tmp_path / name).write_bytes(content)
        text = refused(program, lambda: yumio.keyRead(str(tmp_path / name)))
        assert f"{name}: there is no key in it" in text, name
    (tmp_path / "large").write_bytes(key.public.read_bytes() + b"\n" * 2**20)
    assert "is larger than 1024 KiB" in refused(program, lambda: yumio.keyRead(str(tmp_path / "large")))
    assert "No such file" in refused(program, lambda: yumio.keyRead(str(tmp_path / "none")))
    assert f"{tmp_path}: Is a directory" in refused(program, lambda: yumio.keyRead(str(tmp_path)))
    for odd in ("/key\0s", "file:///key%00s", "http://["):
        assert "there is no key in it" in refused(program, lambda: yumio.keyRead(odd)), odd
    assert "begin with http://" in refused(program, lambda: yumio.keyRead("ftp://127.0.0.1/key"))
    # What was read before them isn't at hand any more.
    yumio.keyRead(str(key.public))
    refused(program, lambda: yumio.keyRead(str(tmp_path / "empty")))
    assert "has not been read" in refused(program, lambda: yumio.keyImport([key.fingerprint]))


def test_keys_of_an_address_are_told_and_faults_have_their_causes(
    estate: Estate, yumio: Any, program: Program, key: Key, web: Web
) -> None:
    web.page("/key", key.public.read_bytes())
    address = f"{web.url}/key"
    read = yumio.keyRead(address)
    assert (read["location"], fingerprints(read)) == (address, [key.fingerprint])
    assert yumio.keyImport(fingerprints(read)) == [{"fingerprint": key.fingerprint, "fault": ""}]
    # What is imported was fetched once.
    assert web.requests() == ["/key"]
    web.fail(404, "/lost")
    text = refused(program, lambda: yumio.keyRead(f"{web.url}/lost"))
    assert f"{web.url}/lost: " in text and "404" in text
    web.page("/page", b"<html>Please log in</html>")
    assert "there is no key in it" in refused(program, lambda: yumio.keyRead(f"{web.url}/page"))
    web.page("/large", key.public.read_bytes() + b"\n" * 2**21)
    assert "is larger than 1024 KiB" in refused(program, lambda: yumio.keyRead(f"{web.url}/large"))
    text = refused(program, lambda: yumio.keyRead("http://user:secret@127.0.0.1:1/key"))
    assert "secret" not in text and "***" in text


def test_silent_server_is_given_up_after_a_while_or_by_the_user(
    estate: Estate,
    yumio: Any,
    program: Program,
    key: Key,
    web: Web,
    monkeypatch: pytest.MonkeyPatch,
    tmp_path: Path,
) -> None:
    from vemyum import stop
    from vemyum.matters import keys

    web.page("/key", key.public.read_bytes())
    web.hold("/key")
    stopper = Stopper(program, tmp_path)
    try:
        with stopper.once(tmp_path / "web/requests", "/key"), pytest.raises(stop.Stopped):
            yumio.keyRead(f"{web.url}/key")
        assert stopper.seconds() < 10
    finally:
        stopper.close()
    monkeypatch.setattr(keys, "_LONGEST", 1)
    begun = time.monotonic()
    text = refused(program, lambda: yumio.keyRead(f"{web.url}/key"))
    assert f"{web.url}/key has not given its keys within 1 seconds." in text
    assert time.monotonic() - begun < 15


def test_keys_are_told_and_read_behind_a_collection_too_and_behind_one_that_has_failed(
    lamp: Tuple[Estate, Program], key: Key, web: Web
) -> None:
    estate, program = lamp
    estate.rpm("--import", key.public)
    estate.write_repo_file("base", extra={"gpgkey": key.public.as_uri()})
    web.page("/key", key.public.read_bytes())
    for fails in (False, True):
        if fails:
            program.clear()
            estate.write_repo_file("gone", baseurl="file:///none", extra={"skip_if_unavailable": "0"})
            with pytest.raises(program.errors.RepoError):
                program.start().setupRepos()
        else:
            program.collect()
        (one,) = program.yumio.keyList()["keys"]
        assert (one["fingerprint"], one["repositories"]) == (key.fingerprint, ["base"])
        assert fingerprints(program.yumio.keyRead(f"{web.url}/key")) == [key.fingerprint]
        # The lock is the program's by now, and stays so.
        assert program.yumio.keyImport([key.fingerprint])[0]["fault"] == ""
    program.yumio.keyRemove(key.fingerprint)
    assert program.yumio.keyList()["keys"] == []


def test_damaged_database_is_told(estate: Estate, yumio: Any, program: Program, key: Key) -> None:
    estate.rpm("--import", key.public)
    database = estate.root / "var/lib/rpm/rpmdb.sqlite"
    for name in ("rpmdb.sqlite-wal", "rpmdb.sqlite-shm"):
        (database.parent / name).unlink(missing_ok=True)
    for content in (b"", b"garbage " * 4096):
        database.write_bytes(content)
        assert "cannot be read" in refused(program, yumio.keyList)


def test_nothing_is_changed_while_another_program_changes_packages(
    estate: Estate, yumio: Any, program: Program, key: Key
) -> None:
    estate.rpm("--import", key.public)
    script = "import fcntl, sys; file = open(sys.argv[1], 'a'); fcntl.lockf(file, fcntl.LOCK_EX); print(); sys.stdin.read()"
    lock = str(estate.root / "var/lib/rpm/.rpm.lock")
    pipes = {"stdin": subprocess.PIPE, "stdout": subprocess.PIPE}
    with subprocess.Popen([sys.executable, "-u", "-c", script, lock], **pipes) as other:
        assert other.stdout is not None and other.stdout.readline()
        yumio.keyRead(str(key.public))
        for call in (lambda: yumio.keyRemove(key.fingerprint), lambda: yumio.keyImport([key.fingerprint])):
            assert "Another program is changing packages" in refused(program, call)
        other.communicate()
    assert list(told(yumio)) == [key.fingerprint]


def test_two_keys_that_rpm_calls_the_same_are_left_alone(
    estate: Estate, yumio: Any, program: Program, key: Key, monkeypatch: pytest.MonkeyPatch
) -> None:
    from vemyum.matters import keys

    estate.rpm("--import", key.public)
    (entry,) = keys._entries(str(estate.root))
    monkeypatch.setattr(keys, "_entries", lambda root: [entry, entry._replace(key=None)])
    assert "cannot remove only one" in refused(program, lambda: yumio.keyRemove(key.fingerprint))
    assert len(listed_by_rpm(estate)) == 1


@pytest.mark.skipif(not other_users_exist(), reason="no other user")
def test_without_rights_keys_can_be_looked_at_but_not_changed(
    estate: Estate, yumio: Any, program: Program, key: Key, tmp_path: Path
) -> None:
    estate.rpm("--import", key.public)
    copy = tmp_path / "copy.asc"
    copy.write_bytes(key.public.read_bytes())
    for above in (tmp_path, tmp_path.parent, tmp_path.parent.parent):
        above.chmod(0o755)
    reading, writing = os.pipe()
    child = os.fork()
    if child == 0:
        said: List[Any] = []
        try:
            os.setgid(NOBODY)
            os.setuid(NOBODY)
            said += [list(told(yumio)), fingerprints(yumio.keyRead(str(copy)))]
            said.append(refused(program, lambda: yumio.keyRemove(key.fingerprint)))
            said.append(refused(program, lambda: yumio.keyImport([key.fingerprint])))
        except BaseException as error:  # noqa: BLE001 - told below
            said.append(f"{type(error)}: {error}")
        os.write(writing, json.dumps(said).encode())
        os._exit(0)
    os.close(writing)
    with open(reading, "rb") as pipe:
        said = json.loads(pipe.read())
    os.waitpid(child, 0)
    assert said[:2] == [[key.fingerprint], [key.fingerprint]], said
    assert all("administrator" in text for text in said[2:]) and len(said) == 4, said
    assert len(listed_by_rpm(estate)) == 1
