"""Baked outputs by the digest of their inputs, shared by every checkout and build folder of one user."""

import contextlib
import os
import zipfile
from dataclasses import dataclass
from pathlib import Path

from .job import Outputs


@dataclass(frozen=True)
class Cache:
    """Safe for concurrent bakes. A damaged entry is a miss, and a folder that cannot be written only costs time."""

    folder: Path

    @staticmethod
    def of_user() -> "Cache":
        return Cache(Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache") / "nestwell-bake")

    def fetch(self, digest: str) -> Outputs | None:
        try:
            with zipfile.ZipFile(self.folder / digest) as entry:
                return {name: entry.read(name) for name in entry.namelist()}
        except (OSError, zipfile.BadZipFile):
            return None

    def store(self, digest: str, outputs: Outputs) -> None:
        draft = self.folder / f"{digest}.{os.getpid()}"
        with contextlib.suppress(OSError):
            self.folder.mkdir(parents=True, exist_ok=True)
            with zipfile.ZipFile(draft, "w") as entry:
                for name, data in outputs.items():
                    entry.writestr(name, data)
            draft.replace(self.folder / digest)
