#pragma once

#include "gamecore/content.h"
#include "match3/board/item_color.h"

namespace nestwell {

class ContentAnimator;
class ContentSound;

/// A short-lived sight on the board. It plays once, by itself if nobody has started it by its first frame.
class IEffect : public ILiveContent {
 public:
  bool killAfterLifetime = true;
  /// Either may be absent.
  Ref<ContentSound> sound;
  Ref<ContentAnimator> animator;
  bool isStarted = false;

  /// An instance on the board, painted if the colour is a chip's, but not yet playing. None without an
  /// original.
  template <std::derived_from<IEffect> T>
  static Ref<T> Place(const Ref<T>& original, Vec2 position, ItemColor color = ItemColor::Unknown) {
    if (!original) return {};
    const Ref<T> effect = Content::Emit(original, Stage());
    if (effect) effect->Prepare(position, color);
    return effect;
  }
  /// The same, playing.
  static Ref<IEffect> Show(const Ref<IEffect>& original, Vec2 position, ItemColor color = ItemColor::Unknown);

  void Play();
  void Repaint(ItemColor color);
  virtual bool IsComplete() const = 0;

  void Initialize() override;
  void Describe(Schema& schema) override;

 protected:
  virtual void Launch() = 0;

 private:
  static Ref<Node> Stage();

  void OnStart() override { Play(); }
  void Prepare(Vec2 position, ItemColor color);
  Task KillTimer();
};

}  // namespace nestwell
