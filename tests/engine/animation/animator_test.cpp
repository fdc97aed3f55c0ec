/*
 * Plays small clips on a box with a lid and checks the poses, the cues, the hand-over between
 * clips, the frames on which paced clips are shown and the messages for faulty ones. Cues write
 * letters into a Diary on the same node, so a short string tells which ran and in what order.
 * Frames last a sixtieth of a second, which turns clip times into frame counts: 0.5 seconds are 30
 * frames.
 */
#include "engine/animation/animator.h"

#include <gmock/gmock.h>

#include "engine/animation/tween.h"
#include "engine/audio/mixer.h"
#include "engine/core/node.h"
#include "engine/core/schema.h"
#include "engine/core/time.h"
#include "engine/engine.h"
#include "support/game_test.h"

namespace nestwell {
namespace {

using Player::RunFrames;
using testing::ElementsAre;
using testing::HasSubstr;

// In test_open the cue without a time runs at 0, though it is written after the one at 0.5. The
// drift, float and hop clips differ in pace alone. In test_beckon the length keeps the last pose
// until 1.5, past its final key at 0.5, and in test_switch the second cue falls due at the moment
// the first replaces the clip.
constexpr std::string_view kClips = R"xml(<clips>
  <clip name="test_open" next="test_idle">
    <track scale="0: 0, 0.5: 2 1"/>
    <track node="Lid" active="0: false, 0.25: true" rotation="0: 0, 0.5: 100 InQuad"/>
    <track word="0: shut, 0.25: wide open"/>
    <event time="0.5" do="Note(b)"/>
    <event do="Note(a)"/>
    <sound time="0.1" name="effects/confirm"/>
  </clip>
  <clip name="test_idle" loop="true">
    <track offset="0: 0 0, 0.1: 0 12, 0.2: 0 0"/>
    <event time="0.2" do="Note(i)"/>
  </clip>
  <clip name="test_drift" pace="Ambient">
    <track offset="0: 0 0, 1: 0 60"/>
    <event time="0.05" do="Note(e)"/>
  </clip>
  <clip name="test_float" pace="Slow">
    <track offset="0: 0 0, 1: 0 60"/>
    <event time="0.05" do="Note(e)"/>
  </clip>
  <clip name="test_hop" pace="Brisk">
    <track offset="0: 0 0, 1: 0 60"/>
    <event time="0.05" do="Note(e)"/>
  </clip>
  <clip name="test_beckon" loop="true" length="1.5" pace="Brisk">
    <track scale="0: 1, 0.1: 1, 0.3: 2, 0.5: 1"/>
    <event time="1" do="Note(c)"/>
  </clip>
  <clip name="test_switch">
    <event time="0.1" do="Play(fade_in)"/>
    <event time="0.1" do="Note(x)"/>
  </clip>
</clips>)xml";

// Describe is what lets a clip reach this component: the track's "word" attribute sets the field,
// and the cues call Note by name.
struct Diary : Component {
  std::string word;
  std::string notes;

  void Describe(Schema& schema) override {
    schema.Field("word", word);
    schema.Action<std::string>("Note", [this](const std::string& mark) { notes += mark; });
  }
};

// The Refs are taken by value because the task goes on after the call returns, when references to
// the caller's variables might no longer hold.
Task PlayInTurn(Ref<Animator> animator, Ref<Diary> diary) {
  co_await animator->Play("no_such_clip");
  diary->notes += '1';
  co_await animator->Play("test_open");
  diary->notes += '2';
  co_await Tween::Rotate(animator->GetNode(), 90, 0.1f);
  diary->notes += '3';
}

class AnimatorTest : public GameTest {
 protected:
  AnimatorTest() {
    // The fixture is built for every test while defined clips stay known, so they are defined the
    // first time and found after that.
    if (!AnimationClip::Find("test_open")) AnimationClip::Define(kClips, "test.xml");
  }

  Ref<Node> node = Node::Create("Box");
  Ref<Node> lid = Node::Create("Lid", node);
  Ref<Diary> diary = node->Add<Diary>();
  Ref<Animator> animator = node->Add<Animator>();
};

TEST_F(AnimatorTest, AClipPosesTheTreeRunsItsCuesAndHandsOverToTheNext) {
  const Mixer::Recorder recorder;
  animator->Play("test_open");
  // Play shows the pose of time 0 at once, before any frame has run.
  EXPECT_EQ(node->scale, Vec2(0));
  EXPECT_FALSE(lid->IsActive());

  // At 0.3 of 0.5 seconds the InQuad curve gives 100 × 0.6² = 36, and the keys at 0.25 have
  // switched the lid and the word.
  RunFrames(18);
  EXPECT_TRUE(lid->IsActive());
  EXPECT_NEAR(lid->rotation, 36, 0.01f);
  EXPECT_EQ(diary->word, "wide open");
  EXPECT_THAT(recorder.Names(), ElementsAre("effects/confirm"));

  RunFrames(12);
  EXPECT_EQ(node->scale, Vec2(2, 1));
  EXPECT_TRUE(animator->IsPlaying("test_idle"));
  // The idle clip lasts 0.2 seconds, so one step of 0.65 passes its cue three times; none may be
  // skipped because the step is long.
  animator->Advance(0.65f);
  EXPECT_EQ(diary->notes, "abiii");
}

TEST_F(AnimatorTest, ATaskWaitsForOneClipOrTweenAndNotForAnUnknownClip) {
  diary->StartTask(PlayInTurn(animator, diary));
  // An unknown clip ends the wait at once, so the first mark is there before any frame.
  EXPECT_EQ(diary->notes, "1");
  // The opening clip takes 30 frames. The wait ends there, although test_idle follows and would
  // loop for ever.
  RunFrames(33);
  EXPECT_EQ(diary->notes, "1ab2");
  RunFrames(6);
  EXPECT_EQ(diary->notes, "1ab23");
}

TEST_F(AnimatorTest, AReplacedClipLeavesNoResidueAndNoLateEvents) {
  animator->Play("test_idle");
  RunFrames(3);
  // Moving the node in mid-clip changes its base, and the clip's offset is added on top: 50 + 12
  // at 0.1 seconds.
  node->anchoredPosition = {50, 50};
  RunFrames(3);
  EXPECT_NEAR(node->anchoredPosition.y, 62, 0.01f);

  animator->Play("pop_in");
  RunFrames(2);
  animator->Play("test_switch");
  // The replaced clips take back their offset and scale, leaving the position set by code.
  EXPECT_EQ(node->anchoredPosition, Vec2(50, 50));
  EXPECT_EQ(node->scale, Vec2(1));
  RunFrames(7);
  EXPECT_TRUE(animator->IsPlaying("fade_in"));
  // The cue that follows Play(fade_in) at the same time belongs to a clip already replaced, so it
  // must stay silent.
  EXPECT_EQ(diary->notes, "");
}

TEST_F(AnimatorTest, EnablingRestartsTheDefaultClipAndSamplingRunsNothing) {
  animator->defaultClip = AnimationClip::Find("test_idle");
  animator->Play("pop_in");
  node->SetActive(false);
  EXPECT_FALSE(animator->IsPlaying());
  node->SetActive(true);
  EXPECT_TRUE(animator->IsPlaying("test_idle"));

  animator->clips = {Animator::NamedClip::Parse("Open=test_open")};
  // Halfway to the key at 0.5 the scale is half of 2 and 1. Sampling also ends the idle clip;
  // sixty more frames would otherwise move the node on and write its cue.
  animator->Sample("Open", 0.25f);
  RunFrames(60);
  EXPECT_EQ(node->scale, Vec2(1, 0.5f));
  EXPECT_EQ(diary->notes, "");
}

TEST_F(AnimatorTest, AnAmbientClipIsShownOnTheSharedStepsAndKeepsItsTimeAndCues) {
  struct Case {
    const char* clip;
    bool (*shown)();
    int frames_per_step;
  };
  for (const auto& [clip, shown, frames_per_step] :
       {Case{"test_drift", Time::IsAmbientStep, Time::kFramesPerAmbientStep},
        Case{"test_float", Time::IsSlowStep, Time::kFramesPerSlowStep},
        Case{"test_hop", Time::IsBriskStep, Time::kFramesPerBriskStep}}) {
    diary->notes.clear();
    animator->Play(clip);
    int moves = 0;
    for (int frame = 1; frame <= 12; ++frame) {
      // Between steps the pose must stand still, while the clip's time runs on with each frame and
      // the cue at 0.05 comes on frame 3, step or not.
      const float before = node->anchoredPosition.y;
      RunFrames(1);
      if (shown()) {
        // The slow ones all on the same frames; the quick ones meet them there.
        EXPECT_TRUE(Time::IsAmbientStep() || frames_per_step < Time::kFramesPerAmbientStep) << clip;
        if (Time::IsSlowStep()) EXPECT_TRUE(Time::IsBriskStep());
        EXPECT_NEAR(node->anchoredPosition.y, 60 * animator->ClipTime(), 1e-3f) << clip << frame;
        ++moves;
      } else {
        EXPECT_EQ(node->anchoredPosition.y, before) << clip << frame;
      }
      EXPECT_NEAR(animator->ClipTime(), frame / 60.0f, 1e-4f);
      EXPECT_EQ(diary->notes, frame >= 3 ? "e" : "") << clip << frame;
    }
    // Twelve frames meet a step on every so many, wherever the steps fall among them.
    EXPECT_GE(moves, 12 / frames_per_step) << clip;
    // If steps came every 5 frames, for example, twelve frames would meet at least 12 / 5 = 2 of
    // them and at most 16 / 5 = 3.
    EXPECT_LE(moves, (12 + frames_per_step - 1) / frames_per_step) << clip;
    animator->Advance(1);
    EXPECT_EQ(node->anchoredPosition.y, 60) << clip;  // the end is shown, step or not
  }
}

TEST_F(AnimatorTest, WhileItsPoseHoldsAClipWakesTheWindowOnlyToMoveOrCueAgain) {
  animator->Play("test_beckon");
  const auto due_after = [&](float clip_time) {
    constexpr float kLength = 1.5f;
    // Plays on to the wanted time, going round the loop when it lies behind: from 1.1 to 0.05 is
    // 0.45 seconds, or 27 frames.
    RunFrames(
        static_cast<int>(std::lround(std::fmod(clip_time - animator->ClipTime() + kLength, kLength) * 60)));
    RunFrames(Time::kFramesPerBriskStep);  // the pose of a hold is shown on a step first
    // With no change ahead the answer is -1, which fails the lower bound below instead of passing
    // for "at once".
    return Engine::SecondsToChange().value_or(-1);
  };
  // The pose holds from 0.5 to 1.5 and again from 0 to 0.1. From 0.6 the cue at 1 is 0.4 away, and
  // from 1.1 the end of the loop is just as far.
  const struct {
    float clipTime;
    double due;  // real seconds, at most a step later
  } kCases[]{
      {0.2f, 0},      // moving: the next step
      {0.6f, 0.4},    // held until the cue
      {1.1f, 0.4},    // and then until it loops
      {0.05f, 0.05},  // and moves again
  };
  for (const auto& [clip_time, due] : kCases) {
    const double seconds = due_after(clip_time);
    // The clip has already run a little past the listed time, and that part of the wait is taken
    // off.
    const double from = due - (animator->ClipTime() - clip_time);
    EXPECT_GE(seconds, from - 1e-3) << clip_time;
    EXPECT_LE(seconds, std::max(from, 0.0) + Time::kFramesPerBriskStep / 60.0 + 1e-3) << clip_time;
  }
  animator->speed = 0;
  EXPECT_EQ(Engine::SecondsToChange(), std::nullopt) << "a clip that stands still holds for ever";
}

TEST_F(AnimatorTest, FaultsNameTheirFileAndLine) {
  int number = 0;
  for (const char* fault :
       {R"(<track scale="1: 1, 0: 2"/>)", R"(<track scale="0: 1 OutNothing"/>)",
        R"(<track node="Nobody" scale="0: 1"/>)", R"(<track girth="0: 1"/>)", R"(<event do="Explode"/>)",
        R"(<event when="1"/>)", R"(<sound name="no/such"/>)"}) {
    const std::string name = fmt::format("faulty{}", ++number);
    // The line breaks put the fault on the third line, the one the message must name. A new name
    // for each clip keeps a fault from meeting an earlier definition.
    AnimationClip::Define(fmt::format("<clips>\n<clip name='{}'>\n{}</clip></clips>", name, fault),
                          "bad.xml");
    animator->Play(name);
    // Exactly one error is expected for each fault, whether it lies in the clip's own text, like
    // keys out of order, or in what the text refers to, like a missing node, action or sound.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("bad.xml:3: "))) << fault;
  }
}

}  // namespace
}  // namespace nestwell
