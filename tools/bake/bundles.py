"""What the content server serves: a bundle for each downloadable room, with the game's catalogue of them, and the
translation bundle."""

import hashlib
import io
import json
import zipfile
import zlib
from collections.abc import Iterator
from functools import partial
from pathlib import Path
from xml.etree import ElementTree

from . import rooms
from .job import Folders, Job, Outputs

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
    bundles = _room_bundles(folders)
    files = [file for contents in bundles.values() for file in contents.values()]
    # The packed pictures are not read on every build: their sizes and times stand for them.
    stamps = [f"{file} {file.stat().st_size} {file.stat().st_mtime_ns}" for file in files]
    yield Job(folders.assets / "templates/shell/downloads.xml", partial(_rooms, bundles), stamps, cached=False)

    texts = sorted((folders.build / "res/text").glob("*.json"))
    yield Job(folders.assets / "text/English.csv", partial(_language, texts), texts, cached=False)


def pack(files: dict[str, bytes]) -> bytes:
    """The same files always give the same archive, so that its hash can stand for its version."""
    archive = io.BytesIO()
    with zipfile.ZipFile(archive, "w") as packed:
        for name, data in sorted(files.items()):
            packed.writestr(zipfile.ZipInfo(name), data, zipfile.ZIP_STORED if name.endswith(".png") else zipfile.ZIP_DEFLATED)
    return archive.getvalue()


def _hash(bundle: bytes) -> str:
    return hashlib.sha256(bundle).hexdigest()[:32]


def _room_bundles(folders: Folders) -> dict[str, Contents]:
    """By scene name, in story order."""
    bundles: dict[str, Contents] = {}
    for room in sorted((rooms.load(folders, source) for source in rooms.sources(folders)), key=lambda room: room.number):
        if room.folder == "res":
            continue
        folder = folders.build / room.folder
        scenes = [scene.relative_to(folder).as_posix() for scene in folder.glob(f"scenes/**/{room.scene}.xml")]
        contents = {name: folder / name for name in [*room.files, *scenes]}
        if len(bundles) == COMMON_ENTRY:
            contents |= {f"art/common/{name}.png": folders.build / f"res/art/characters/{portrait}.png"
                         for name, portrait in COMMON_PORTRAITS.items()}
        bundles[room.scene] = contents
    return bundles


def _rooms(bundles: dict[str, Contents]) -> Outputs:
    templates = ElementTree.Element("templates")
    catalogue = ElementTree.SubElement(templates, "template", tag="bundle-catalogue")
    for tag in ("node", "AssetBundleGUI", "allAssetBundles"):
        catalogue = ElementTree.SubElement(catalogue, tag)

    outputs: Outputs = {}
    for scene, contents in bundles.items():
        path = f"{ROOMS_PATH}/{scene.lower()}"
        bundle = outputs[f"content{path}"] = pack({name: file.read_bytes() for name, file in contents.items()})
        ElementTree.SubElement(catalogue, "item", bundleName=scene, levelToLoad=scene, urlAndroid=path,
                               urlAndroidAmazon=path, urlAndroidCloudFront=path, hash=_hash(bundle),
                               version=str(zlib.crc32(bundle) >> 1),
                               sizsToDownloadInMBAndroid=f"{len(bundle) / _MEGABYTE:.2f}")
    ElementTree.indent(templates)
    return outputs | {"res/templates/baked/bundle_catalogue.xml": ElementTree.tostring(templates)}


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
