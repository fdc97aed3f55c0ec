#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"

namespace nestwell {

class Button;
class Text;

/// The panel that offers more moves, and puts the kit's other questions. It holds the player's answer until
/// the asker reads it.
class Question : public Component {
 public:
  /// Only on the offer of more moves does the third answer mean an ad.
  enum class Topic { Moves, Other };

  static constexpr int kContinue = 0;
  static constexpr int kGiveUp = 1;
  static constexpr int kWatchAd = 2;

  /// Set even while the panel is hidden.
  static inline Ref<Question> main;

  Ref<Node> movesOffer;
  /// Shown for any other topic, with the next three.
  Ref<Node> plainQuestion;
  Ref<Text> descritpion;
  Ref<Text> title;
  std::vector<Ref<Button>> answerButtons;
  /// From the question until the answer.
  bool wainting = false;
  int Result = kContinue;

  /// Opens the panel. The offer of moves has the wording of the scene, whatever is given. There must be at
  /// least one answer.
  void Ask(std::string_view title_text, std::string_view question, const std::vector<std::string>& answers,
           Topic topic = Topic::Moves);
  void SetResult(int i);
  bool Wait() const { return wainting; }
  int GetResult() const { return Result; }

  /// The ad for extra moves was watched to its end.
  void AdSuccess();
  void AdSuccessInvoke();

  void Describe(Schema& schema) override;

 private:
  void OnAttach() override;
  void ShowWording(std::string_view title_text, std::string_view question,
                   const std::vector<std::string>& answers) const;
  void Answer(int result);

  Topic topic_ = Topic::Moves;
};

/// Hides the pause button while the question is up.
class QuestionBackButtonHandler : public Component {
 public:
  Ref<Node> pauseButton;

  void Describe(Schema& schema) override;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace nestwell
