/*
 * Ties a clip's text to live objects and then sets them to the pose of a given time. The
 * constructor does the searching and checking once: it finds the target of each track, reads its
 * values and keeps a function that applies them, and it resolves the calls of each cue. A fault
 * travels as an exception and is caught per track or cue, so the rest still binds. The kept
 * functions hold plain references into the clip and the targets, so the clip must outlive its
 * binding, and a target is checked before its function runs.
 */
#include "engine/animation/bound_clip.h"

#include "engine/core/component_types.h"
#include "engine/core/node.h"
#include "engine/core/schema.h"
#include "engine/view/group.h"
#include "platform/log.h"

namespace nestwell {
namespace {

using Track = ClipData::Track;

/// The last key at or before `time`, or else the first.
std::size_t KeyAt(const Track& track, float time) {
  // A track has at least one key, so 0 is valid even before the first key's time. Of several keys
  // at one time the last wins: with keys at 0, 0.5 and 0.5, a time of 0.5 gives index 2.
  std::size_t key = 0;
  while (key + 1 < track.keys.size() && track.keys[key + 1].time <= time) ++key;
  return key;
}

template <class T>
const std::vector<T>& ValuesOf(const Track& track) {
  // The first binding settles the type, and later bindings of the track share its list. Where a
  // later tree has a field of another type, the cast below finds nothing and the track is
  // rejected. The list is stored only once all keys are read, so a faulty value leaves no partial
  // list.
  if (!track.values.has_value()) {
    std::vector<T> values;
    values.reserve(track.keys.size());
    for (const ClipData::Key& key : track.keys) values.push_back(ParseField<T>(key.value));
    track.values = std::move(values);
  }
  const auto* values = std::any_cast<std::vector<T>>(&track.values);
  if (values == nullptr) RejectField(track.property, "of one type wherever the clip is played");
  return *values;
}

/// Gives a function that hands the track's value at a time to `set`.
template <class T, class Set>
auto Drive(const Track& track, Set set) {
  return [&track, &values = ValuesOf<T>(track), set](float time) {
    const std::size_t key = KeyAt(track, time);
    if constexpr (!std::same_as<T, bool>) {
      // Linear keys of 10 at 0 and 20 at 1 give 12.5 at 0.25. From the last key on there is no
      // next one, and its value holds.
      if (key + 1 < values.size()) {
        const ClipData::Key& next = track.keys[key + 1];
        const float progress = InverseLerp(track.keys[key].time, next.time, time);
        return set(Eased(next.easing, values[key], values[key + 1], progress));
      }
    }
    set(values[key]);
  };
}

template <class T>
auto DriveField(const Track& track, T& field) {
  return Drive<T>(track, [&field](T value) { field = value; });
}

/// Splits "Owner.member"; the owner may be left out.
std::pair<std::string_view, std::string_view> SplitOwner(std::string_view text) {
  // Splits at the last dot, so the owner may contain dots itself: "A.B.c" gives "A.B" and "c".
  const std::size_t dot = text.rfind('.');
  if (dot == text.npos) return {{}, text};
  return {text.substr(0, dot), text.substr(dot + 1)};
}

bool IsOfType(const Component& component, std::string_view type) {
  return type.empty() || &component.Type() == ComponentTypes::Find(type);
}

/// The node or the first of its components that is accepted; with a type, only a component of that type.
template <class Accepts>
Object* FirstOn(Node& node, std::string_view type, Accepts accepts) {
  if (type.empty() && accepts(node)) return &node;
  for (const auto& component : node.Components()) {
    if (IsOfType(*component, type) && accepts(*component)) return component.get();
  }
  return nullptr;
}

/// `owner` names a node below the root, or a component on the root or above it.
Object* FindActor(Node& root, std::string_view owner, std::string_view action) {
  const auto accepts = [action](Object& object) { return Schema::ActionOf(object, action).has_value(); };
  // A node of that name comes first. If neither it nor its components have the action, the same
  // word is taken as a component type and sought from the root upwards, so the nearest match wins.
  if (const auto child = owner.empty() ? nullptr : root.Find(owner)) {
    if (Object* actor = FirstOn(*child, {}, accepts)) return actor;
  }
  for (Ref<Node> node = root; node; node = node->Parent()) {
    if (Object* actor = FirstOn(*node, owner, accepts)) return actor;
  }
  return nullptr;
}

Actions::Call BindCall(std::string_view text, Node& root) {
  // The argument is cut off before the owner is split, so a dot inside it does no harm:
  // "Sound.Play(0.5)" has its bracket at 10 and gives "Sound", "Play" and the 3 characters "0.5".
  const std::size_t bracket = text.ends_with(')') ? text.find('(') : text.npos;
  const auto [owner, action] = SplitOwner(text.substr(0, bracket));
  Actions::Call call{FindActor(root, owner, action), nullptr, std::string(action)};
  if (!call.target) call.targetType = ComponentTypes::Find(owner);
  // With no target in the tree yet, a temporary component of the named type shows whether the
  // action exists and takes the argument. It is gone on return; the call keeps just the type.
  const auto stand_in = call.targetType != nullptr ? call.targetType->make() : nullptr;
  Object* const actor = stand_in ? stand_in.get() : call.target.Get();
  const auto bound = actor != nullptr ? Schema::ActionOf(*actor, action) : std::nullopt;
  if (!bound) RejectField(text, "an action");
  if (bracket != text.npos) call.argument = text.substr(bracket + 1, text.size() - bracket - 2);
  if (bound->check != nullptr) bound->check(TextSource(call.argument.value_or("")));
  return call;
}

template <class Work>
void Report(const std::string& origin, const Node& root, Work work) {
  try {
    work();
  } catch (const std::invalid_argument& fault) {
    Log::Error("{}: {} (played on {})", origin, fault.what(), root.Path());
  }
}

}  // namespace

BoundClip::BoundClip(const ClipData& clip, Node& root) : clip_(clip) {
  for (const Track& track : clip.tracks) {
    Report(track.origin, root, [&] {
      const Ref<Node> node = track.node.empty() ? root : root.Find(track.node);
      if (!node) RejectField(track.node, "a node below the animator");
      channels_.push_back(Bind(track, *node));
    });
  }
  for (const ClipData::Cue& cue : clip.cues) {
    // Added even if the cue turns out faulty, because `ActionsOf` uses the cue's index in the
    // clip. Calls bound before a faulty one stay; those after it are dropped.
    Actions& actions = actions_.emplace_back();
    Report(cue.origin, root, [&] {
      for (const std::string_view call : Pieces(cue.actions, ';'))
        actions.calls.push_back(BindCall(call, root));
    });
  }
}

BoundClip::Channel BoundClip::Bind(const Track& track, Node& node) {
  const auto [type, name] = SplitOwner(track.property);
  // The names handled here take precedence over fields of the same name.
  if (track.property == "active")
    return {node, Drive<bool>(track, [&node](bool on) { node.SetActive(on); }), false};
  if (track.property == "offset") {
    // Held by pointer, since the function keeps a reference that must survive the growth of
    // `offsets_`.
    Offset& offset = *offsets_.emplace_back(std::make_unique<Offset>(Offset{node}));
    return {node, Drive<Vec2>(track, [&offset](Vec2 shift) { offset.Apply(shift); })};
  }
  if (track.property == "opacity") {
    // Binding may change the tree: a node without a group gets one.
    const Ref<Group> group = node.Get<Group>() ? node.Get<Group>() : node.Add<Group>();
    return {group, DriveField(track, group->opacity)};
  }

  // A switch needs a type, so `FirstOn` can return only a component, which the cast to `Component`
  // below relies on.
  const bool is_switch = name == "enabled" && !type.empty();
  Object* owner =
      FirstOn(node, type, [&](Object& each) { return is_switch || Schema(each).FindField(name); });
  if (owner == nullptr) RejectField(track.property, "a field of " + node.name + " or its components");
  if (!is_switch) return BindField(track, *owner, name);
  return {owner, Drive<bool>(track, [owner](bool on) { static_cast<Component*>(owner)->SetEnabled(on); }),
          false};
}

BoundClip::Channel BoundClip::BindField(const Track& track, Object& owner, std::string_view name) {
  // The caller must have found the field already; the result is used unchecked.
  const Schema::BoundField field = *Schema(owner).FindField(name);
  if (float* number = field.As<float>()) return {owner, DriveField(track, *number)};
  if (Vec2* vector = field.As<Vec2>()) return {owner, DriveField(track, *vector)};
  if (Color* color = field.As<Color>()) return {owner, DriveField(track, *color)};

  // Any other kind jumps from key to key. Reading them all now finds the faulty ones, and ends on the first.
  const auto read = [&track, field](std::size_t key) {
    // The text is read again at each pose, as the field's type is known only through its schema.
    field.type->read(field.value, TextSource(track.keys[key].value));
  };
  for (std::size_t key = track.keys.size(); key-- > 0;) read(key);
  return {owner, [&track, read](float time) { read(KeyAt(track, time)); }, false};
}

void BoundClip::Pose(float time) const {
  for (const Channel& channel : channels_) {
    if (channel.target) channel.pose(time);
  }
}

void BoundClip::PoseSmoothTracks(float time) const {
  for (const Channel& channel : channels_) {
    // Leaves out what jumps between keys, not just "active" and "enabled" but also fields that
    // cannot be blended.
    if (channel.smooth && channel.target) channel.pose(time);
  }
}

void BoundClip::RemoveOffsets() const {
  for (const auto& offset : offsets_) {
    // If something else has moved the node since, `Apply` takes that place as the rest, so the
    // node stays there.
    if (offset->node) offset->Apply({});
    offset->placed.reset();
  }
}

void BoundClip::Offset::Apply(Vec2 shift) {
  // Shifts do not add up: at rest at 10, a shift of 5 gives 15 and a following shift of 2 gives
  // 12. If the node was set to 100 in between, the result is 102. Before the first shift `placed`
  // is empty and differs from every position.
  if (placed != node->anchoredPosition) rest = node->anchoredPosition;
  placed = node->anchoredPosition = rest + shift;
}

}  // namespace nestwell
