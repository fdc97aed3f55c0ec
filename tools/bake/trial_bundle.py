"""The content server's test folder, from which the scene "TestLoader" fetches a copy of one room."""

from collections.abc import Iterator
from functools import partial
from pathlib import Path

from .bundles import ROOMS_PATH
from .job import Folders, Job, Outputs


def jobs(folders: Folders) -> Iterator[Job]:
    bundle = folders.build / f"content{ROOMS_PATH}/story5"
    stamp = f"{bundle.stat().st_mtime_ns}" if bundle.exists() else ""
    yield Job(folders.assets / "scenes/dev/TestLoader.xml", partial(_copy, bundle), [stamp], cached=False)


def _copy(bundle: Path) -> Outputs:
    return {"content/KestrelForge/test/Hearthline/Android/story5": bundle.read_bytes()}
