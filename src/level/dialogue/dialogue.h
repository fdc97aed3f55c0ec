#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "gamecore/maths/grid.h"
#include "level/dialogue/action_info.h"
#include "match3/board/level_extension.h"
#include "match3/presentation/cues.h"

namespace nestwell {

class Canvas;
class Character;
class ContentAnimator;
class SlotHighlight;
class SpeechBubble;

/// Plays a level's script of speeches and guided moves while the board stays live. Whether it ends or is
/// killed half way, every action gets to undo what it set.
class Dialogue final : public ILevelExtension, public IAnimated {
 public:
  using Script = std::vector<std::unique_ptr<ActionInfo>>;

  /// What the actions of one dialogue share.
  struct Stage {
    std::map<std::pair<Corner, std::string>, Ref<Character>> characters;
    /// Who is shown at each corner.
    std::map<Corner, Ref<Character>> current;
    Ref<SpeechBubble> bubble;
    Ref<SlotHighlight> highlight;
    /// The folder of its phrase keys.
    std::string KeyPath;
    /// The moves left when a limit last asked for a move that has not yet been waited for.
    std::optional<int> movesWhenAsked;
    /// The cells lit or pointed at since the last move: what the next speech is about, and leaves in view.
    std::vector<int2> subject;
  };

  /// None when no dialogue is on screen.
  static inline Ref<Dialogue> instance;

  Ref<Canvas> canvas;
  Stage stage;

  /// What cannot be read is left out, with a warning.
  static Script GetActionList(LevelExtensionInfo& settings);

  void Setup(LevelExtensionInfo& settings) override;
  void Show();
  void OnKill() override;
  std::vector<std::string> GetAnimationNames() const override { return {"Show", "Hide"}; }

 private:
  void OnStart() override { instance = this; }

  Task Play();
  void Complete();

  Ref<ContentAnimator> animator;
  Script actions;
  bool completed_ = false;
};

}  // namespace nestwell
