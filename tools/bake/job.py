"""What a kind of asset hands to the driver.

A kind is a module or a package with a function `jobs(folders: Folders) -> Iterable[Job]`. That function runs on every
build, so it only lists the work. A change to the kind's own code rebakes all its jobs.
"""

import subprocess
from collections.abc import Callable, Sequence
from dataclasses import dataclass
from pathlib import Path

# File contents by path under the build folder, such as "res/art/ui/close.png".
Outputs = dict[str, bytes]


class BakeError(Exception):
    """A fault in an asset, worded for its author."""


@dataclass(frozen=True)
class Folders:
    assets: Path
    build: Path

    def sources(self, folder: str, pattern: str = "*") -> list[Path]:
        """The matching files at any depth under assets/<folder>, in order, without hidden ones."""
        found = (self.assets / folder).rglob(pattern)
        return sorted(path for path in found if path.is_file() and not path.name.startswith("."))

    def name(self, source: Path) -> str:
        """The path under assets/ without its suffix, such as "art/ui/close"."""
        return source.relative_to(self.assets).with_suffix("").as_posix()


@dataclass(frozen=True)
class Job:
    """One piece of work. What `make` returns must depend on nothing but `source`, `variant` and `inputs`."""

    source: Path  # under assets/; named in errors
    make: Callable[[], Outputs]  # runs in a worker process
    inputs: Sequence[Path | str] = ()  # other files that `make` reads, and plain values that it uses
    variant: str = ""  # tells apart several jobs of one source
    cached: bool = True  # false when making is as cheap as fetching


def run_tool(*command: str | Path, stdin: bytes = b"") -> bytes:
    """Runs a program and returns its standard output."""
    try:
        result = subprocess.run(command, input=stdin, capture_output=True, check=False)
    except FileNotFoundError:
        raise BakeError(f"{command[0]} is not installed") from None
    if result.returncode != 0:
        raise BakeError(f"{command[0]}: {(result.stderr or result.stdout).decode(errors='replace').strip()}")
    return result.stdout
