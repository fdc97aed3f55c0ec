"""What the content server serves: a bundle for each downloadable room, and the translation bundle."""

import hashlib
import io
import json
import zipfile
import zlib
from collections.abc import Iterator
from functools import partial
from pathlib import Path

from . import rooms
from .job import Folders, Job, Outputs
from .rooms.model import Room

# The files of a bundle, by their names inside it.
Contents = dict[str, Path]

ROOMS_PATH = "/KestrelForge/Hearthline/1_0/Android"
DATA_PATH = "/1_0/gamedata"
COMMON_ENTRY = 4
COMMON_PORTRAITS = {
    "woman_happy": "kim_happy", "woman_regular": "kim_regular", "woman_sad": "kim_sad", "woman_annoyed": "kim_annoyed",
    "husband_happy": "aaron_happy", "husband_regular": "aaron_regular", "husband_sad": "aaron_sad",
    "husband_angry": "aaron_angry",
}
_MEGABYTE = 1024 * 1000  # as the download screens count


def jobs(folders: Folders) -> Iterator[Job]:
    for entry, (source, room) in enumerate(downloadable(folders)):
        contents = _contents(folders, room, with_portraits=entry == COMMON_ENTRY)
        # The pictures are too many to read on every build: their sizes and times stand for them.
        stamps = [f"{name} {file.stat().st_size} {file.stat().st_mtime_ns}" for name, file in contents.items()]
        yield Job(source, partial(_room, room.scene, contents), stamps, cached=False)

    texts = sorted((folders.build / "res/text").glob("*.json"))
    yield Job(folders.assets / "text/English.csv", partial(_language, texts), texts, cached=False)


def downloadable(folders: Folders) -> list[tuple[Path, Room]]:
    """The rooms that are not built in, with their sources, in story order."""
    every = [(source, rooms.load(folders, source)) for source in rooms.sources(folders)]
    return sorted((pair for pair in every if pair[1].folder != "res"), key=lambda pair: pair[1].number)


def entry_name(scene: str) -> str:
    """Where, under the build folder, a room's entry for the catalogue is left."""
    return f"rooms/entries/{scene}.json"


def pack(files: dict[str, bytes]) -> bytes:
    """The same files always give the same archive, so that its hash can stand for its version."""
    archive = io.BytesIO()
    with zipfile.ZipFile(archive, "w") as packed:
        for name, data in sorted(files.items()):
            packed.writestr(zipfile.ZipInfo(name), data, zipfile.ZIP_STORED if name.endswith(".png") else zipfile.ZIP_DEFLATED)
    return archive.getvalue()


def _hash(bundle: bytes) -> str:
    return hashlib.sha256(bundle).hexdigest()[:32]


def _contents(folders: Folders, room: Room, with_portraits: bool) -> Contents:
    contents = {name: folders.build / room.folder / name for name in [*room.files, f"scenes/{room.scene}.xml"]}
    if with_portraits:
        contents |= {f"art/common/{name}.png": folders.build / f"res/art/characters/{portrait}.png"
                     for name, portrait in COMMON_PORTRAITS.items()}
    return contents


def _room(scene: str, contents: Contents) -> Outputs:
    path = f"{ROOMS_PATH}/{scene.lower()}"
    bundle = pack({name: file.read_bytes() for name, file in contents.items()})
    entry = {"bundleName": scene, "levelToLoad": scene, "urlAndroid": path, "urlAndroidAmazon": path,
             "urlAndroidCloudFront": path, "hash": _hash(bundle), "version": str(zlib.crc32(bundle) >> 1),
             "sizsToDownloadInMBAndroid": f"{len(bundle) / _MEGABYTE:.2f}"}
    return {f"content{path}": bundle, entry_name(scene): json.dumps(entry).encode()}


def _language(texts: list[Path]) -> Outputs:
    source = {language: terms for file in texts for language, terms in json.loads(file.read_bytes()).items()}
    return _described("language", "LocalizationSource", source) | \
        _described("AssetBundles", "AssetBundleManifest", ["language"])


def _described(name: str, asset: str, value: object) -> Outputs:
    """A bundle of one asset, and the manifest beside it, of which the game reads the second line and the sixth."""
    bundle = pack({f"{asset}.json": json.dumps(value, ensure_ascii=False).encode()})
    manifest = [f"Bundle: {name}", f"CRC: {zlib.crc32(bundle)}", f"Bytes: {len(bundle)}", "Hashes:", "  File:",
                f"    Hash: {_hash(bundle)}", ""]
    path = f"content{DATA_PATH}/{name}"
    return {path: bundle, f"{path}.manifest": "\n".join(manifest).encode()}
