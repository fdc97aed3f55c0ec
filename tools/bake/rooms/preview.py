"""Composes a room worn and in each design: python3 -m bake.rooms.preview story1 -o story1.png, from tools/."""

import argparse
from pathlib import Path

from .baker import Baker
from .canvas import Canvas
from .kit import Kit
from .model import Picture, Room
from .plan import DESIGNS, Plan
from .space import STAGE, Rect
from .studio import Image, collage, render

_ROOMS = Path(__file__).resolve().parents[3] / "assets" / "rooms"
_SCREEN = Rect(-960, -540, 960, 540)
_LOOKS = ["worn", *map(str, range(DESIGNS)), "mixed", "blueprint"]


def _pictures(room: Room, look: str, with_tags: bool) -> list[Picture]:
    slots = sorted(room.slots, key=lambda slot: slot.layer)
    if look == "blueprint":
        return [room.blueprint]
    if look == "worn":
        return [room.before, *(slot.outline for slot in slots if with_tags and not slot.worn)]
    chosen = {slot.name: slot.layer % DESIGNS if look == "mixed" else int(look) for slot in slots}
    return [picture for slot in slots for picture in
            [slot.designs[chosen[slot.name]], *(follower.designs[chosen[slot.name]][chosen[follower.seat]]
                                                for follower in room.followers if follower.slot == slot.name)]]


def _compose(room: Room, files: dict[str, bytes], look: str, with_tags: bool) -> Canvas:
    def image(picture: Picture) -> Image:
        (x, y), (width, height) = picture.position, picture.size
        return Image(files[f"{room.folder}/art/{picture.sprite}.png"],
                     Rect(x - width / 2, -y - height / 2, x + width / 2, -y + height / 2))

    canvas = collage(map(image, _pictures(room, look, with_tags)))
    for slot in room.slots if with_tags else []:
        x, y = slot.tag[0], -slot.tag[1]
        canvas.add("rect", x=x - 80, y=y - 28, width=160, height=56, rx=20, fill="#fff6e3", fill_opacity=0.85)
        for line, text in enumerate((slot.name, slot.cost)):
            canvas.add("text", str(text), x=x, y=y - 4 + 24 * line, font_family="Quicksand", font_weight="bold",
                       font_size=22, text_anchor="middle")
    return canvas


def main() -> None:
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("room")
    parser.add_argument("-o", "--output", type=Path, required=True)
    parser.add_argument("--looks", nargs="+", choices=_LOOKS, default=_LOOKS[:4], help="two to a row")
    parser.add_argument("--whole", action="store_true", help="all that any screen shows, rather than 16:9")
    parser.add_argument("--no-tags", action="store_true", help="leave the price tags and outlines off the worn room")
    arguments = parser.parse_args()

    view = STAGE if arguments.whole else _SCREEN
    columns = min(len(arguments.looks), 2)
    room, files = Baker(Plan(_ROOMS / f"{arguments.room}.xml", Kit(_ROOMS / "kit")), 1 / columns).bake()
    width, height = _SCREEN.size[0] / columns, _SCREEN.size[1] / columns
    cells = []
    for index, look in enumerate(arguments.looks):
        canvas = _compose(room, files, look, look == "worn" and not arguments.no_tags)
        left, top = index % columns * width, index // columns * height
        cells.append(Image(render(canvas, view, width / view.size[0]).png, Rect(left, top, left + width, top + height)))
    arguments.output.write_bytes(render(collage(cells), Rect(0, 0, width * columns, cells[-1].bounds.bottom)).png)


if __name__ == "__main__":
    main()
