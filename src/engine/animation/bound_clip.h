#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/animation/clip_data.h"
#include "engine/core/actions.h"
#include "engine/core/geometry.h"

namespace nestwell {

class Node;

/// A clip tied to the fields and actions of one node's tree. A track or event that does not fit the tree is
/// logged, with its file and line, and left out; one whose target is destroyed later is skipped.
class BoundClip {
 public:
  BoundClip(const ClipData& clip, Node& root);

  const ClipData& Clip() const { return clip_; }

  void Pose(float time) const;
  /// Makes way for another clip: puts back what was offset.
  void RemoveOffsets() const;
  /// Like `Pose`, but switches nothing on or off.
  void PoseSmoothTracks(float time) const;

  /// The actions of the clip's cue of that index.
  const Actions& ActionsOf(std::size_t cue) const { return actions_[cue]; }

 private:
  /// Shifts a node from where it rests. When something else moves the node, that is its new place of rest.
  struct Offset {
    Ref<Node> node;
    Vec2 rest{};
    std::optional<Vec2> placed;

    void Apply(Vec2 shift);
  };

  struct Channel {
    Ref<Object> target;
    std::function<void(float time)> pose;
    bool smooth = true;
  };

  Channel Bind(const ClipData::Track& track, Node& node);
  static Channel BindField(const ClipData::Track& track, Object& owner, std::string_view name);

  const ClipData& clip_;
  std::vector<Channel> channels_;
  std::vector<std::unique_ptr<Offset>> offsets_;
  std::vector<Actions> actions_;
};

}  // namespace nestwell
