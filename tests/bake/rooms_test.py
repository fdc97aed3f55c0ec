"""The furniture kit, the baking of a small room, and the rules that every room of the game must keep."""

import csv
import itertools
import random
import struct
import tempfile
import unittest
from pathlib import Path
from xml.etree import ElementTree

from bake import rooms
from bake.job import Folders
from bake.rooms import outlines
from bake.rooms.baker import Baker
from bake.rooms.kit import Kit, Setting
from bake.rooms.materials import Palette
from bake.rooms.model import SEASONAL_ROOM, Room
from bake.rooms.plan import Plan
from bake.rooms.shell import Shell
from bake.rooms.space import STAGE, Point, Polygon, Rect

ASSETS = Path(__file__).resolve().parents[2] / "assets"
PALETTE = """<palette tone1="#ff0000" tone2="#00ff00" tone3="#0000ff" wall1="#eeeeee" wall2="#dddddd" wall3="#cccccc"
  paper="#ffffff" outdoors="none" ceiling="sheet" crown="none" decay="none" litter="none" cobwebs="none"
  ornament="ball"/>"""
KIT = """<svg xmlns="http://www.w3.org/2000/svg">
  <symbol id="sheet"><rect x="-400" width="800" height="400"/></symbol>
  <symbol id="crate"><box x="30" y="0 40" z="20"/><use href="ornament" at="0 40"/></symbol>
  <symbol id="drum"><lathe d="M20 0V60"/></symbol>
  <symbol id="ball"><ball r="10" at="0 10"/></symbol>
  <symbol id="spare"><ball r="5"/></symbol>
</svg>"""
ROOM = """<room number="5" client="Ada" price="1000" gift="Table" gate="Table"><palette/>
  <slot name="FootStool" cost="20" designs="ball drum crate" at="-100 0 200" worn="none"/>
  <slot name="Table" designs="crate drum ball" at="-100 0 150"/>
  <slot name="Walls" covers="walls" designs="sheet drum ball"/>
  <slot name="Floor" covers="floor" designs="sheet drum ball" needs="Walls"/>
</room>"""


def contains(polygon: Polygon, point: Point) -> bool:
    x, y = point
    crossings = (ax + (y - ay) * (bx - ax) / (by - ay) > x
                 for (ax, ay), (bx, by) in zip(polygon, polygon[1:] + polygon[:1]) if (ay > y) != (by > y))
    return sum(crossings) % 2 == 1


class SmallKitTest(unittest.TestCase):
    def setUp(self) -> None:
        root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.folders = Folders(root, root / "build")
        self.kit_folder = root / "rooms" / "kit"
        self.kit_folder.mkdir(parents=True)
        (self.kit_folder / "palette.xml").write_text(PALETTE)
        self.write(KIT, ROOM)

    def write(self, kit: str, room: str) -> None:
        (self.kit_folder / "kit.svg").write_text(kit)
        (self.kit_folder.parent / "story5.xml").write_text(room)

    def bake(self, density: float) -> tuple[Room, dict[str, bytes]]:
        return Baker(Plan(self.kit_folder.parent / "story5.xml", Kit(self.kit_folder)), density).bake()

    def test_paths_are_flattened_with_y_up(self) -> None:
        for data, bounds in {"M10 10h5v-20l-15 0Z": (0, -10, 15, 10), "M0 0Q10 20 20 0": (0, 0, 20, 10),
                             "M-10 0A10 10 0 0 1 10 0": (-10, 0, 10, 10),
                             "M-10 0A1 2 0 0 0 10 0": (-10, -20, 10, 0)}.items():
            with self.subTest(data):
                self.assertEqual(tuple(map(round, Rect.around(outlines.path(data)[0]))), bounds)

    def test_near_parts_are_painted_over_far_ones_however_they_are_listed(self) -> None:
        block = '<box x="20" y="0 40" z="20" class="#{}" at="{}"/>'
        far, near = "000000", "ffffff"
        cases = {
            "in front": (block.format(far, "0 0 0"), block.format(near, "0 0 45")),
            "on top, below the eye": (block.format(far, "0 0 0"), block.format(near, "0 40 0")),
            "underneath, above the eye": (block.format(far, "0 260 0"), block.format(near, "0 220 0")),
            "nearer the middle": (block.format(far, "-240 0 0"), block.format(near, "-200 0 0")),
            "sunk into the front": (block.format(far, "0 0 0"), block.format(near, "3 0 35")),
            "drawn on the front": (block.format(far, "0 0 0"), f'<circle cy="20" r="9" front="20" class="#{near}"/>'),
            "drawn on the back": (f'<circle cy="20" r="9" front="-20" class="#{far}"/>', block.format(near, "0 0 0")),
        }
        for (name, parts), step in itertools.product(cases.items(), (1, -1)):
            with self.subTest(name, step=step):
                group = ElementTree.fromstring(f"<g>{''.join(parts[::step])}</g>")
                assembly = Kit(self.kit_folder).build(group, Setting(Palette({}), random.Random(0)))
                self.assertEqual([part.material.hex()[1:] for part in assembly.in_order()], [far, near])

    def test_repainting_can_swap_two_names_and_choices_go_round(self) -> None:
        palette = Palette({"main": "#ff0000", "accent": "#0000ff"}).repainted("main:accent accent:main")
        self.assertEqual([palette.material("main|accent", turn).hex() for turn in range(3)],
                         ["#0000ff", "#ff0000", "#0000ff"])

    def test_the_model_describes_the_pictures(self) -> None:
        room, files = self.bake(density=1)
        self.assertEqual(Room.from_json(room.to_json()), room)
        self.assertEqual(set(files), {f"rooms/{file}" for file in room.files}
                         | {f"res/art/{card}.png" for card in (room.card_before, room.card_after)})
        for slot in room.slots:
            for picture in filter(None, [*slot.designs, slot.outline, slot.worn]):
                self.assertEqual(struct.unpack(">II", files[f"rooms/art/{picture.sprite}.png"][16:24]), picture.size)

        stool, table, walls, floor = room.slots
        self.assertEqual(len({files[f"rooms/art/thumbnails/{d.sprite}.png"] for d in table.designs}), 3)
        self.assertEqual((stool.object_name, stool.cost, stool.worn), ("story5_foot_stool", 20, None))
        self.assertEqual([slot.layer for slot in (floor, walls, table, stool)], [0, 1, 2, 3])
        self.assertEqual([(slot.dependencies, slot.prerequisites) for slot in room.slots],
                         [([], []), (["Walls", "Floor"], []), (["Floor"], ["Table"]), ([], ["Table", "Walls"])])
        self.assertLess(table.designs[0].position, (0, 0), "it stands to the left, and low on the screen")
        for a, b in itertools.combinations(room.slots, 2):
            if a.name in b.prerequisites or b.name in a.prerequisites:
                continue  # never on offer together
            self.assertTrue(abs(a.tag[0] - b.tag[0]) > 170 or abs(a.tag[1] - b.tag[1]) > 80, (a.tag, b.tag))

    def test_a_room_depends_on_just_the_pieces_that_it_uses(self) -> None:
        def inputs(kit: str) -> list:
            self.write(kit, ROOM.replace("ball drum crate", "sheet drum crate").replace("drum ball", "drum none"))
            return next(rooms.jobs(self.folders)).inputs

        self.assertEqual(inputs(KIT), inputs(KIT.replace('r="5"', 'r="6"')))
        self.assertNotEqual(inputs(KIT), inputs(KIT.replace('r="10"', 'r="11"')), "the palette names the ball")

    def test_faults_are_named(self) -> None:
        for old, new, message in [
            ('href="ornament"', 'href="vase"', "crate: unknown piece 'vase'"),
            ("<lathe ", '<lathe class="teak" ', "drum: unknown material 'teak'"),
            ("M20 0V60", "M20 0T1 1", "drum: bad path command"),
            ('id="spare"', 'id="drum"', "a second piece named 'drum'"),
            ("crate drum ball", "crate drum drum", "Table needs 3 different designs"),
            ('name="Floor"', 'name="Walls"', "two slots have the same name"),
            ('cost="20"', 'needs="Table"', "FootStool needs a slot that opens after it"),
            ('covers="floor"', "", "one slot must cover the walls and one the floor"),
        ]:
            with self.subTest(message), self.assertRaisesRegex(ValueError, message):
                self.write(KIT.replace(old, new), ROOM.replace(old, new))
                self.bake(density=0.1)


class GameRoomsTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls) -> None:
        kit = Kit(ASSETS / "rooms" / "kit")
        cls.plans = sorted((Plan(file, kit) for file in (ASSETS / "rooms").glob("*.xml")), key=lambda plan: plan.number)

    def test_every_room_has_enough_slots_and_all_its_texts(self) -> None:
        with open(ASSETS / "text" / "English.csv", encoding="utf-8") as table:
            terms = {row[0] for row in csv.reader(table) if row}
        for plan in self.plans:
            with self.subTest(plan.key):
                self.assertGreaterEqual(len(plan.slots), 12)
                group = f"Story{plan.number}" if plan.number == SEASONAL_ROOM else "Furnitures"
                texts = ("Name", "Description", "CharacterName", "Gift", "LevelEnd", "LevelEndReward")
                wanted = {f"{group}/{slot.name}" for slot in plan.slots}
                wanted |= {f"StoryPanel/story{plan.number}{text}" for text in texts}
                self.assertEqual(wanted - terms, set())

    def test_furniture_costs_more_from_room_to_room(self) -> None:
        stories = [plan for plan in self.plans if plan.number != SEASONAL_ROOM]
        means = [sum(map(plan.cost, plan.slots)) / len(plan.slots) for plan in stories]
        self.assertEqual(means, sorted(means))

    def test_no_screen_sees_past_the_walls(self) -> None:
        rim = [(x, y) for x in range(STAGE.left, STAGE.right + 1, 160) for y in (STAGE.top, 1, STAGE.bottom)]
        for plan in self.plans:
            shell = Shell(plan)
            surfaces = [shell.floor, *(surface.outline for surface in shell.surfaces)]
            bare = [(x, y) for x, y in rim if not any(contains(surface, (x + 0.3, y)) for surface in surfaces)]
            self.assertEqual(bare, [], plan.key)
