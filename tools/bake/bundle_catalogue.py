"""The game's list of the rooms that it can download: the template <bundle-catalogue>."""

import json
from collections.abc import Iterator
from functools import partial
from pathlib import Path
from xml.etree import ElementTree

from . import bundles
from .job import Folders, Job, Outputs


def jobs(folders: Folders) -> Iterator[Job]:
    entries = [folders.build / bundles.entry_name(room.scene) for _, room in bundles.downloadable(folders)]
    yield Job(folders.assets / "templates/shell/downloads.xml", partial(_catalogue, entries), entries, cached=False)


def _catalogue(entries: list[Path]) -> Outputs:
    templates = ElementTree.Element("templates")
    parent = ElementTree.SubElement(templates, "template", tag="bundle-catalogue")
    for tag in ("node", "AssetBundleGUI", "allAssetBundles"):
        parent = ElementTree.SubElement(parent, tag)
    for entry in entries:
        ElementTree.SubElement(parent, "item", json.loads(entry.read_text()))
    ElementTree.indent(templates)
    return {"res/templates/baked/bundle_catalogue.xml": ElementTree.tostring(templates)}
