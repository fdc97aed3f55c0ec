"""Bakes one room: all its pictures, and the model that says where they go."""

from ..job import Outputs
from . import tags
from .assembly import Assembly, depth_order
from .model import Follower, Picture, Position, Prop, Room, Slot, picture_folder
from .outlines import numbers
from .plan import DESIGNS, Item, Plan
from .space import STAGE, Frame, Point, Rect, mix, moved, project
from .studio import Image, Studio, body_bounds, collage, render

_CARD_VIEW = Rect(-800, -540, 800, 540)
_CARD_DENSITY = 0.45
_BEFORE_DENSITY = 0.6
_BLUEPRINT_DENSITY = 0.75
_TAG_MARGIN = 50  # from the edge of a wall or floor
_TAG_HEIGHT_ON_PIECE = 0.4  # of the way down from its top
_WIDE = 400  # a wider piece sparkles in three places
_SURFACES = ("floor", "walls")  # in drawing order


def _position(point: Point) -> Position:
    return round(point[0]), -round(point[1])


class Baker:
    def __init__(self, plan: Plan, density: float = 1):
        """A `density` below one pixel to the unit gives a quicker draft."""
        self._plan = plan
        self._studio = Studio(plan, density)
        self._images: dict[str, Image] = {}
        self._furniture = {slot.name: [self._studio.assemble(slot, design) for design in range(DESIGNS)]
                           for slot in plan.slots if not slot.surface}
        self._bounds = {name: body_bounds(designs[0]) for name, designs in self._furniture.items()}

    def bake(self) -> tuple[Room, Outputs]:
        plan, layers, spots = self._plan, self._layers(), self._tags()
        slots = [self._slot(slot, layers.index(slot.name), spots[slot.name]) for slot in plan.slots]
        followers = [self._follower(item) for item in plan.followers]
        props = [self._prop(item) for item in plan.props]

        back_to_front = sorted(slots, key=lambda slot: slot.layer)
        shabby = [prop.picture for prop, item in zip(props, plan.props) if item.element.get("before")]
        before = collage(self._of([slot.worn for slot in back_to_front if slot.worn] + shabby))
        after = collage(self._of([picture for slot in back_to_front for picture in
                                  [slot.designs[0], *(f.designs[0][0] for f in followers if f.slot == slot.name)]]))
        drawn = [self._furniture[name][0] for name in layers if name in self._furniture]
        cards = {f"rooms/cards/{plan.key}_{state}": render(canvas, _CARD_VIEW, _CARD_DENSITY)
                 for state, canvas in (("before", before), ("after", after))}
        room = Room(plan.key.capitalize(), plan.number, plan.root.attrib["client"], slots,
                    plan.slot(plan.root.attrib["gift"]).name, followers, props,
                    self._keep("before", render(before, STAGE, _BEFORE_DENSITY)),
                    self._keep("blueprint", self._studio.blueprint(drawn, _BLUEPRINT_DENSITY)),
                    *cards, files=[f"art/{sprite}.png" for sprite in self._images])
        return room, {f"{folder}/art/{sprite}.png": image.png
                      for folder, images in ((picture_folder(plan.number), self._images), ("res", cards))
                      for sprite, image in images.items()}

    def _keep(self, name: str, image: Image) -> Picture:
        sprite = f"rooms/{self._plan.key}/{name}"
        self._images[sprite] = image
        return Picture(sprite, _position(image.bounds.centre), image.bounds.size)

    def _of(self, pictures: list[Picture]) -> list[Image]:
        return [self._images[picture.sprite] for picture in pictures]

    def _layers(self) -> list[str]:
        """The names of the slots from back to front, in one order that serves every mix of designs."""
        surfaces = {slot.surface: slot.name for slot in self._plan.slots if slot.surface}
        if surfaces.keys() != set(_SURFACES):
            raise ValueError("one slot must cover the walls and one the floor")
        names = list(self._furniture)
        order = [names[index] for index in depth_order([Assembly(Frame(), designs)
                                                        for designs in self._furniture.values()])]
        for slot in self._plan.slots:
            for other in slot.element.get("over", "").split():
                if order.index(slot.name) < order.index(self._plan.slot(other).name):
                    order.remove(slot.name)
                    order.insert(order.index(other) + 1, slot.name)
        return [surfaces[surface] for surface in _SURFACES] + order

    def _tags(self) -> dict[str, Point]:
        """The smallest pieces choose first, since they have the least room to give. A tag keeps clear only of those
        that can be on offer with it, so that it can stay on its own piece."""
        spots: dict[str, Point] = {}

        def clear_of(name: str) -> list[Point]:
            return [spot for other, spot in spots.items() if self._plan.offered_together(name, other)]

        for name, bounds in sorted(self._bounds.items(), key=lambda entry: entry[1].size[0] * entry[1].size[1]):
            spots[name] = tags.nearest(self._wish(self._plan.slot(name), bounds), clear_of(name))
        for slot in self._plan.slots:
            if slot.surface:
                outline = self._studio.shell.back_wall if slot.surface == "walls" else self._studio.shell.floor
                surface, taken = Rect.around(outline).grown(-_TAG_MARGIN), clear_of(slot.name)
                spots[slot.name] = (tags.nearest(self._wish(slot, surface), taken) if "tag" in slot.element.attrib
                                    else tags.barest(surface, list(self._bounds.values()), taken))
        return spots

    @staticmethod
    def _wish(item: Item, bounds: Rect) -> Point:
        """A tag sits high on its piece, clear of whatever stands in front of the piece's foot."""
        if "tag" in item.element.attrib:
            return project(tuple(numbers(item.element.get("tag"))))
        return bounds.centre[0], bounds.top + _TAG_HEIGHT_ON_PIECE * bounds.size[1]

    def _slot(self, slot: Item, layer: int, tag: Point) -> Slot:
        studio, designs = self._studio, []
        for design in range(DESIGNS):
            if slot.surface:
                image, thumbnail = studio.surface(slot, design), studio.swatch(slot, design)
            else:
                assembly = self._furniture[slot.name][design]
                image, thumbnail = studio.furniture(assembly), studio.thumbnail(studio.sample(slot, design))
            designs.append(self._keep(f"{slot.key}_{design}", image))
            self._images[f"thumbnails/{designs[-1].sprite}"] = thumbnail
        outline = studio.surface_outline(slot) if slot.surface else studio.outline(self._furniture[slot.name][0])
        worn = studio.worn(slot)
        bounds = self._bounds.get(slot.name) or tags.SAFE._replace(top=tag[1], bottom=tag[1])
        left, right = (bounds.left, bounds.centre[1]), (bounds.right, bounds.centre[1])
        shares = (0.2, 0.5, 0.8) if bounds.size[0] > _WIDE else (0.5,)
        return Slot(slot.name, f"{self._plan.key}_{slot.key}", self._plan.cost(slot), layer, slot.index == 0,
                    self._plan.dependencies(slot), self._plan.prerequisites(slot), designs,
                    self._keep(f"{slot.key}_outline", outline), worn and self._keep(f"{slot.key}_worn", worn),
                    _position(tag), [_position(mix(left, right, share)) for share in shares])

    def _follower(self, item: Item) -> Follower:
        slot, seat = (self._plan.slot(item.element.attrib[role]) for role in ("slot", "seat"))
        places = [moved(tuple(numbers(place))) for place in item.element.attrib["places"].split(",")]
        looks = [[self._plan.build(item, self._plan.setting(slot, design, item.designs[design]).within(place))
                  for place in places] for design in range(DESIGNS)]
        return Follower(item.name, slot.name, seat.name,
                        [self._keep(f"{item.key}_outline_{index}", self._studio.outline(look))
                         for index, look in enumerate(looks[0])],
                        [[self._keep(f"{item.key}_{design}_{index}", self._studio.furniture(look, shadows=False))
                          for index, look in enumerate(row)] for design, row in enumerate(looks)])

    def _prop(self, item: Item) -> Prop:
        worn = bool(item.element.get("before"))
        assembly = self._plan.build(item, self._plan.setting(item, 0, worn=worn))
        image = self._studio.worn_furniture(assembly, item.index) if worn else self._studio.furniture(assembly, False)
        tag = tags.SAFE.nearest(self._wish(item, body_bounds(assembly)))
        return Prop(item.name, self._keep(item.key, image), _position(tag))
