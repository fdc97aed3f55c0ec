/*
 * Proves text by text, without laying out whole screens, that labels read well in each language.
 * Gathering comes first: scenes and originals are walked, and each distinct pairing of text, box
 * and style becomes a setting that outlives its scene. The test then switches language, turns each
 * setting into the strings it may show, and proves each string against the recorded box. Rows of
 * `kFilled` met on the way are remembered, so that a row matching no label fails too.
 */
#include <regex>
#include <set>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "app/filled_labels.h"
#include "app/line_faults.h"
#include "engine/core/component_types.h"
#include "engine/core/schema.h"
#include "engine/graphics/text/text_proof.h"
#include "engine/scene/originals.h"
#include "engine/scene/scene_file.h"
#include "engine/ui/text.h"
#include "engine/view/canvas.h"
#include "level/widgets/dina_label.h"
#include "platform/text/localization.h"
#include "platform/text/strings.h"
#include "support/game_test.h"

namespace nestwell {
namespace {

/// A label may shrink this far, in canvas units and as a share of its own size, and still read easily.
constexpr float kSmallestSize = 24;
// Decides only above 48 units, where half the size is more than `kSmallestSize`.
constexpr float kSmallestShare = 0.5f;

/// One term, or a fixed text, in one box.
struct Setting {
  std::string term;
  std::string text;                ///< follows the term, if there is one
  const Filled* filled = nullptr;  ///< the row of a label that code fills, which writes the term's numbers
  TextStyle style;
  Vec2 box;
  std::string where;
};

class LabelsLongRun : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    const auto english = nlohmann::json::parse(Resources::Read("text/English.json").value());
    // Rows are known by their address from here on, so the loop must take them by reference. A row
    // whose pattern matches no whole term gets no entry, and so is never met.
    for (const Filled& row : kFilled) {
      const std::regex pattern(row.terms);
      for (const auto& [term, text] : english["English"].items()) {
        if (std::regex_match(term, pattern)) terms_of_[&row].push_back(term);
      }
    }
  }

  void Gather(Node& root) {
    // Comes before the walk, because `Add` records node sizes.
    for (const auto& canvas : root.GetAllInChildren<Canvas>(Include::Inactive)) canvas->Fit();
    root.Walk(Include::Inactive, [&](Node& node) {
      for (const auto& component : node.Components()) GatherFrom(*component, root.name);
    });
  }

  std::vector<Setting> settings_;
  std::set<const Filled*> rows_met_;

 private:
  void GatherFrom(Component& component, const std::string& root) {
    if (auto* label = dynamic_cast<Text*>(&component)) {
      const std::string term = Schema(*label).FindField("term")->As<Term>()->key;
      // The literal text counts only without a term; with neither, `Add` drops the label.
      Add(*label, term, term.empty() ? label->GetText() : "", root);
    }
    if (auto* phrase = dynamic_cast<DinaLabel*>(&component); phrase && phrase->localized) {
      Add(*phrase->Get<Text>(), "XML/" + phrase->key, "", root);
    }
    for (const auto& [row, terms] : terms_of_) {
      // The type must be the very one named: a derived component does not match.
      if (&component.Type() != ComponentTypes::Find(row->component)) continue;
      const Schema schema(component);
      const auto* field = schema.FindField(row->field);
      const auto* label = field ? field->As<Ref<Text>>() : nullptr;
      if (!label || !*label) continue;
      rows_met_.insert(row);
      for (const std::string& term : terms) Add(**label, term, std::string(row->then), root, row);
    }
  }

  void Add(const Text& label, const std::string& term, const std::string& text, const std::string& root,
           const Filled* filled = nullptr) {
    if (term.empty() && text.empty()) return;
    const Node& node = label.GetNode();
    // A label that grows has no fixed extent along that axis, so 0 stands in for its size.
    const Vec2 box{label.grow == Text::Grow::Width ? 0 : node.Size().x,
                   label.grow == Text::Grow::Height ? 0 : node.Size().y};
    // The place is not in the key, so a setting repeated across scenes is proved once and reported
    // where it was first met.
    const auto key =
        fmt::format("{} {} {} {} {} {}", term, text, box.x, box.y, label.style.size, label.style.wrap);
    if (!seen_.insert(key).second) return;
    const std::string parent = node.Parent() ? node.Parent()->name : "";
    settings_.push_back(
        {term, text, filled, label.style, box, fmt::format("{}: {}/{}", root, parent, node.name)});
  }

  std::map<const Filled*, std::vector<std::string>> terms_of_;
  std::set<std::string> seen_;
};

/// Empty when the text reads well.
std::string FaultOf(const std::string& text, const Setting& setting) {
  const auto proof = TextProof::Of(text, setting.style, setting.box, Localization::CurrentLanguage().code);
  const float size = setting.style.size;
  if (proof.lacksGlyphs) return "lacks a glyph";
  if (proof.overflows) return "overflows";
  if (std::string fault = LineFault(proof, Localization::CurrentLanguage().code); !fault.empty())
    return fault;
  // Such texts are still checked for glyphs, overflow and lines, but may shrink freely.
  if (setting.term.empty()) return "";  // numbers, and the developers' own buttons
  // At size 60 the limit is max(24, 30) = 30, at 40 it is max(24, 20) = 24, and at 20 it is 20, so
  // small text may hardly shrink. The half unit forgives rounding: 60 fails only below 29.5.
  if (proof.fontSize + 0.5f < std::max(std::min(size, kSmallestSize), size * kSmallestShare)) {
    return fmt::format("shrinks from {} to {:.0f}", size, proof.fontSize);
  }
  return "";
}

TEST_F(LabelsLongRun, EveryTextFitsItsBoxInEveryLanguage) {
  for (const std::string& file : Resources::List("scenes")) Gather(*SceneFile::Build(file));
  for (const auto& original : Originals::InFolder("")) Gather(*original);
  for (const Filled& row : kFilled) {
    EXPECT_TRUE(rows_met_.contains(&row)) << row.component << "." << row.field << " has no label or no term";
  }

  for (const auto& language : Localization::Languages()) {
    // Must precede the proofs, as both the translation and `FaultOf` read the current language.
    Localization::SetLanguage(language.name);
    for (const Setting& setting : settings_) {
      // A fixed text does not change with the language, so one pass is enough.
      if (setting.term.empty() && language.name != "English") continue;
      // A missing term ends the whole test, whereas a badly fitting text is only recorded and the
      // loop goes on.
      ASSERT_TRUE(setting.term.empty() || Localization::HasTerm(setting.term)) << setting.term;
      const std::string translated = Term{setting.term}.Translated();
      // A filled label may yield several strings, each proved on its own. Any other yields one,
      // with two digits for the number: "Level XX" becomes "Level 88".
      const std::vector<std::string> texts =
          setting.filled ? FilledTexts(*setting.filled, translated, language.code)
                         : std::vector{Strings::Replace(translated, "XX", "88") + setting.text};
      for (const std::string& text : texts) {
        if (const std::string fault = FaultOf(text, setting); !fault.empty()) {
          ADD_FAILURE() << fmt::format("{} {} \"{}\" {} in {}x{} at {}", language.name, setting.term, text,
                                       fault, setting.box.x, setting.box.y, setting.where);
        }
      }
    }
  }
}

}  // namespace
}  // namespace nestwell
