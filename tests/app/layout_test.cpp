// Lays out every screen, popup and original as the player sees it, in every language and at every shape of
// screen, and names each label that spills, runs out of its button, shrinks too far or is drawn too small to
// read, runs into another, is left in English or shows a raw term.

#include "engine/ui/layout.h"

#include <chrono>
#include <map>
#include <ranges>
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
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/view/canvas.h"
#include "engine/view/screen.h"
#include "level/widgets/dina_label.h"
#include "platform/text/localization.h"
#include "platform/text/strings.h"
#include "support/game_test.h"

namespace nestwell {
namespace {

struct Shape {
  const char* name;
  int width;
  int height;
  /// The smallest text that reads easily, in canvas units with every scale above the label, in the smallest
  /// window of this shape: 24 are 16 pixels at 1280x720, and 28 are about 12 pixels in an 800x600 window.
  float smallest;
};
constexpr Shape kShapes[] = {{"16:9", 1920, 1080, 24}, {"4:3", 1440, 1080, 28}, {"21:9", 2520, 1080, 24}};

/// A label may shrink this far, as a share of its own size, and still read easily.
constexpr float kSmallestShare = 0.7f;
/// Ink may reach this share of the font size above or below its box, as accents over a capital and the marks
/// of Arabic and Thai do: they are drawn whole all the same.
constexpr float kMarksSpill = 0.25f;
/// And this share to either side, as a letter's overhang does.
constexpr float kSideSpill = 0.04f;
/// Less than this, in canvas units, is not yet an overlap: edges that only meet.
constexpr float kTouch = 1;
/// A label keeps this far from what it is not on, so that the two read apart.
constexpr float kGap = 4;
/// The share of an icon's rectangle, on each side, that its picture leaves clear.
constexpr float kIconMargin = 0.06f;
/// What a label that code fills with a number gets, as long as the numbers it shows.
constexpr std::string_view kNumber = "888";

/// Texts that are the same in English and in the language named, because they are names or loan words: "*" is
/// every language.
const std::map<std::string, std::set<std::string>> kSharedWithEnglish = {
    {"*",
     {"Nestwell", "Poppy", "Dozid", "Vezore", "Clementine", "Rachel", "Imani", "Yuna", "Beatrice", "Colette",
      "Nia", "Amira", "Marisol", "Stella", "Kim", "Zir", "Alfred", "Wolfgang", "Fredrickson", "Mateo",
      "Harjit", "Gus", "Kenji", "Otis", "Aaron", "Theo", "Sam", "OK",
      // each language by its own name, and the other games by theirs
      "English", "Français", "Deutsch", "Español", "Português", "Italiano", "Polski", "Türkçe", "Indonesia",
      "Crumb Street", "Pearl Lagoon", "Penny's Piggy", "Sky Poppers", "Word Postbox", "Twister Farm",
      "Rhyme Time", "Quiz Cup", "Daily Crossword"}},
    {"French", {"Bonus", "Cloud"}},
    {"German", {"Bonus", "Cloud", "Events", "Feedback", "Level", "Shop"}},
    {"Indonesian", {"Bonus", "Cloud", "Level", "Tornado"}},
    {"Italian", {"Bonus", "Cloud", "Home", "Tornado"}},
    {"Polish", {"Bonus", "Tornado"}},
    {"Portuguese", {"Tornado"}},
    {"Spanish", {"Tornado"}},
    {"Turkish", {"Bonus"}},
};

/// Siblings of which code shows one at a time, though the scene leaves them all on. What is drawn to sit on
/// something, as a label on its button or a badge on its icon, is inside it and never compared with it.
const std::vector<std::set<std::string>> kAlternatives = {
    {"Enter", "Download", "LockButton", "CancelDownload"},  // a chapter's card, by the state of its download
    {"Name", "Description", "DownloadTitle", "DownloadAmount", "Secret"},
    {"SFXOn", "SFXOff"},
    {"MusicOn", "MusicOff"},
    {"ForSale", "Owned"},
    {"Connect", "Connected"},
    {"Placeholder", "Typed"},
    {"Label", "NotYet"},
    {"Locked", "Open"},
    {"DailyButtons", "WeeklyButtons"},
    {"PlayCards", "Join", "JoinedNote"},
    {"SoundOn", "SoundOff"},
    {"Box1", "Box2", "Box3"},  // kept in a hidden holder, from which code moves each into the row
    {"Wrapped", "Given"},      // a calendar day's gift, before and after it is opened
    {"DirtOffer", "AboutWall", "AboutPermit", "WallDown"},  // the first room's prompts, in turn
    {"OfferTimer", "OffersOffline"},
    {"BuyLife", "PlayWithLife"},  // the room's out-of-lives popup, before and after the next life comes
    {"Picture", "LifeBack"},      // and the words and the timer of the first beside the life of the second
    {"Message", "LifeBack"},
    {"Wait", "LifeBack"},
    {"Game13", "Game1"},  // other games, by whether the game is in English
    {"Game14", "Game2"},
    {"Game15", "Game3"},
};

/// Screens and panels that only developers see, whose texts are not translated.
bool IsDevelopers(const std::string& file) { return file.starts_with("scenes/dev/"); }
const std::set<std::string> kDevelopersPanels = {
    "Console", "RoomCheats", "Developer", "KitStoreGroup",
    "KitStoreItem"};  // the last two, rows of the kit's own store

/// The term that the scene gives a label, which code may have replaced since.
std::string TermOf(const Text& label) {
  return Schema(const_cast<Text&>(label)).FindField("term")->As<Term>()->key;
}

bool Inside(const Rect& inner, const Rect& outer) {
  return inner.min.x >= outer.min.x - kTouch && inner.min.y >= outer.min.y - kTouch &&
         inner.max.x <= outer.max.x + kTouch && inner.max.y <= outer.max.y + kTouch;
}

struct Tree {
  std::string name;
  Node* root;
};

/// What the player sees of one node: its label, its button, the plate under other labels, or an icon.
struct Item {
  enum class Kind { Text, Button, Plate, Icon };
  Kind kind;
  Node* node;
  const Node* canvas;  ///< the top canvas, or none in a camera's world
  const Node* cover;   ///< the innermost popup that it is in, which hides what lies under it
  Rect rect;           ///< the node's rectangle on its canvas; for a label, its ink
  bool whole = true;   ///< neither clipped nor off the screen
  bool cut = false;    ///< partly off the screen
  float scale = 1;     ///< how large one of the node's own units is on its canvas
};

/// A fault, at the shapes where it was seen.
struct Fault {
  std::string where;
  std::string language;
  std::string what;
  auto operator<=>(const Fault&) const = default;
};

class LayoutLongRun : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    const auto english = nlohmann::json::parse(Resources::Read("text/English.json").value());
    for (const auto& [term, text] : english["English"].items()) english_[term] = text.get<std::string>();
    for (const Filled& row : kFilled) {
      const std::regex pattern(row.terms);
      for (const auto& [term, text] : english_) {
        if (std::regex_match(term, pattern)) terms_of_[&row].push_back(term);
      }
    }
  }

  /// Every scene but the developers', or only the one named, and every original.
  void Gather(const std::string& only = {}) {
    for (const std::string& file : Resources::List("scenes")) {
      if (IsDevelopers(file) || (!only.empty() && file != only)) continue;
      built_.push_back(SceneFile::Build(file));
      trees_.push_back({file, built_.back().get()});
    }
    if (only.empty()) {
      for (const auto& original : Originals::InFolder("")) {
        trees_.push_back({"original " + original->name, &*original});
      }
    }
    for (const Tree& tree : trees_) GatherFilled(tree);
    for (const Tree& tree : trees_) {
      tree.root->Walk(Include::Inactive, [&](Node& node) {
        if (const auto label = node.Get<Text>()) built_text_[&*label] = label->GetText();
      });
    }
  }

  /// The faults found, one line each, without the shapes.
  std::vector<std::string> Faults() const {
    std::vector<std::string> lines;
    for (const auto& [fault, shapes] : faults_) {
      lines.push_back(fmt::format("{} in {}: {}", fault.where, fault.language, fault.what));
    }
    return lines;
  }

  void Check(const Shape& shape) {
    Screen::SetSize(shape.width, shape.height);
    for (const Tree& tree : trees_) {
      tree.root->Walk(Include::Inactive, [&](Node& node) {
        if (node.Get<Canvas>() && !(node.Parent() && node.Parent()->GetInParents<Canvas>())) {
          node.Get<Canvas>()->Fit();
        }
      });
      FillTexts(*tree.root);
      CheckScreen(tree, nullptr, shape);
      tree.root->Walk(Include::Inactive, [&](Node& node) {
        if (!node.IsActive() && HasContent(node)) CheckScreen(tree, &node, shape);
      });
    }
  }

  std::map<Fault, std::set<std::string>> faults_;
  std::size_t TreeCount() const { return trees_.size(); }

  std::set<std::string> screens_;
  int layouts_ = 0;
  int labels_ = 0;
  std::set<const Filled*> rows_met_;

 private:
  /// The label that a row of `kFilled` names, with the terms it may show.
  void GatherFilled(const Tree& tree) {
    tree.root->Walk(Include::Inactive, [&](Node& node) {
      for (const auto& component : node.Components()) {
        for (const auto& [row, terms] : terms_of_) {
          if (&component->Type() != ComponentTypes::Find(row->component)) continue;
          const Schema schema(*component);
          const auto* field = schema.FindField(row->field);
          const auto* label = field ? field->As<Ref<Text>>() : nullptr;
          if (!label || !*label) continue;
          rows_met_.insert(row);
          filled_[&**label].push_back(row);
        }
        for (const auto& field : Schema(*component).Fields()) {
          if (const auto* label = field.As<Ref<Text>>(); label && *label) written_.insert(&**label);
          if (const auto* labels = field.As<std::vector<Ref<Text>>>()) {
            for (const auto& label : *labels) {
              if (label) written_.insert(&*label);
            }
          }
          if (const auto* target = field.As<Ref<Node>>(); target && *target && (*target)->Get<Text>()) {
            written_.insert(&*(*target)->Get<Text>());
          }
        }
        if (auto* phrase = dynamic_cast<DinaLabel*>(component.get()); phrase && phrase->localized) {
          if (const auto label = phrase->Get<Text>()) phrases_[&*label] = "XML/" + phrase->key;
        }
      }
    });
  }

  /// Puts the longest text that code may give in each label that code fills, in the current language.
  void FillTexts(Node& root) {
    root.Walk(Include::Inactive, [&](Node& node) {
      const auto label = node.Get<Text>();
      if (!label) return;
      if (const auto phrase = phrases_.find(&*label); phrase != phrases_.end()) {
        label->SetText(
            std::regex_replace(Term{phrase->second}.Translated(), std::regex("\\{[a-z_]+\\}"), "88"));
        translated_.insert(&*label);
      } else if (const auto rows = filled_.find(&*label); rows != filled_.end()) {
        // The longest is what it is compared with others by; then each plural form of each counted term is
        // laid out in it on its own, as a form that is not the longest may still be the one that overflows.
        std::vector<std::pair<std::string, std::string>>& texts = every_text_[&*label];
        texts.clear();
        std::vector<std::pair<std::string, std::string>> forms;
        for (const Filled* row : rows->second) {
          for (const std::string& term : terms_of_[row]) {
            const std::string english = FilledTexts(*row, english_[term], "en-US").back();
            const std::string translated = Term{term}.Translated();
            auto& into = Messages::IsCounted(translated) ? forms : texts;
            for (std::string& text : FilledTexts(*row, translated, Localization::CurrentLanguage().code)) {
              into.emplace_back(std::move(text), english);
            }
          }
        }
        const auto by_length = [](const auto& each) { return Strings::ToCodePoints(each.first).size(); };
        std::ranges::stable_sort(texts, std::greater{}, by_length);
        std::ranges::stable_sort(forms, std::greater{}, by_length);
        if (!texts.empty() && (forms.empty() || by_length(texts.front()) >= by_length(forms.front()))) {
          texts.resize(1);
        } else {
          texts.clear();
        }
        texts.insert(texts.end(), forms.begin(), forms.end());
        label->SetText(texts.empty() ? "" : texts.front().first);
        english_filled_[&*label] = texts.empty() ? "" : texts.front().second;
        translated_.insert(&*label);
      } else if (written_.contains(&*label) && TermOf(*label).empty() && label->GetText().empty()) {
        label->SetText(std::string(kNumber));  // a count, a price or a time that code writes
      }
    });
  }

  static bool HasContent(Node& node) {
    bool found = false;
    node.Walk(Include::ActiveOnly, [&](Node& each) { found |= each.Get<Text>() || each.Get<Pressable>(); });
    return found;
  }

  /// The screen as built, or with one of its hidden parts shown as code would show it.
  void CheckScreen(const Tree& tree, Node* part, const Shape& shape) {
    std::vector<Node*> shown;
    std::vector<Node*> hidden;  // the alternatives that a shown part takes the place of
    for (Node* node = part; node; node = node->Parent().Get()) {
      if (node->IsActive()) continue;
      node->SetActive(true);
      shown.push_back(node);
      if (!node->Parent()) continue;
      for (const auto& sibling : node->Parent()->OwnedChildren()) {
        if (sibling.get() != node && sibling->IsActive() && AreAlternatives(*sibling, *node)) {
          sibling->SetActive(false);
          hidden.push_back(sibling.get());
        }
      }
    }
    ASSERT_FALSE(tree.root->IsActiveInScene()) << tree.name << " would run its callbacks";
    Settle(*tree.root);
    items_.clear();
    Collect(*tree.root, {}, ViewState{.overlay = true}, {nullptr, nullptr}, part, part == nullptr);
    around_.clear();
    if (part && !items_.empty()) CollectAround(*tree.root, shown);
    for (Node* node : shown) node->SetActive(false);
    for (Node* node : hidden) node->SetActive(true);
    if (items_.empty()) return;
    ++layouts_;
    const std::string screen = part ? fmt::format("{} with {} shown", tree.name, part->Path()) : tree.name;
    screens_.insert(screen);
    for (const Item& item : items_) {
      if (item.kind == Item::Kind::Text && item.whole) CheckEachText(screen, item, shape);
      if ((item.kind == Item::Kind::Text || item.kind == Item::Kind::Button) && item.cut)
        Report(screen, *item.node, shape, "runs off the screen");
    }
    CheckOverlaps(screen, shape, items_, items_);
    CheckOverlaps(screen, shape, items_, around_);
    CheckWithinButtons(screen, shape);
  }

  /// A label on a button keeps to the button, whatever box it was given. One whose box is centred off the
  /// button, as a count under a chest, is beside it rather than on it.
  void CheckWithinButtons(const std::string& screen, const Shape& shape) {
    for (const Item& label : items_) {
      if (label.kind != Item::Kind::Text || !label.whole) continue;
      const Node& node = *label.node;
      const Rect box =
          label.canvas ? label.canvas->ToWorld().Inverse().Bounds(node.WorldBounds()) : node.WorldBounds();
      const Vec2 centre = (box.min + box.max) * 0.5f;
      const Item* button = nullptr;
      for (const Item& each : items_) {
        if (each.kind == Item::Kind::Button && each.canvas == label.canvas && node.IsWithin(*each.node) &&
            Inside({centre, centre}, each.rect) && (!button || each.node->IsWithin(*button->node)))
          button = &each;
      }
      // A plate on the button, as a name plate over a card's edge, is what the label sits on.
      const auto on_plate = [&](const Item& each) {
        return each.kind == Item::Kind::Plate && node.IsWithin(*each.node) &&
               each.node->IsWithin(*button->node);
      };
      if (!button || std::ranges::any_of(items_, on_plate)) continue;
      const float font = ProofOf(*label.node->Get<Text>()).fontSize * label.scale;
      const Vec2 spill{kSideSpill * font + kTouch, kMarksSpill * font + kTouch};
      if (Inside(label.rect, {button->rect.min - spill, button->rect.max + spill})) continue;
      Report(screen, *label.node, shape,
             fmt::format("\"{}\" runs out of its button {}", label.node->Get<Text>()->GetText(),
                         button->node->Path()));
    }
  }

  /// What stays on screen beside a part that code shows: all but the part itself and the siblings that it
  /// takes the place of, which are those under it.
  void CollectAround(Node& root, const std::vector<Node*>& shown) {
    skip_.clear();
    for (const Node* node : shown) {
      skip_.insert(node);
      if (!node->Parent()) continue;
      for (const auto& sibling : node->Parent()->OwnedChildren()) {
        if (sibling->IsActive() && !sibling->WorldBounds().Intersection(node->WorldBounds()).IsEmpty()) {
          skip_.insert(sibling.get());
        }
      }
    }
    std::swap(items_, around_);
    Collect(root, {}, ViewState{.overlay = true}, {nullptr, nullptr}, nullptr, true);
    std::swap(items_, around_);
    skip_.clear();
  }

  /// Sizes the labels that grow and arranges the rows and columns, innermost first, as a frame would.
  static void Settle(Node& node) {
    for (const auto& child : node.OwnedChildren()) Settle(*child);
    if (const auto label = node.Get<Text>(); label && label->grow != Text::Grow::None) {
      const Vec2 needed = label->Measure().size + 2.0f;
      const Vec2 size = node.Size();
      node.SetSize(label->grow == Text::Grow::Width ? Vec2{needed.x, size.y} : Vec2{size.x, needed.y});
    }
    if (const auto layout = node.Get<Layout>(); layout && layout->IsEnabled()) layout->Arrange();
  }

  /// The top canvas and the innermost popup.
  struct Layer {
    const Node* canvas;
    const Node* cover;
  };

  void Collect(Node& node, const Transform& outer, ViewState state, Layer layer, const Node* part,
               bool wanted) {
    if (!node.IsActive() || kDevelopersPanels.contains(node.name) || skip_.contains(&node)) return;
    for (const auto& component : node.Components()) {
      if (const auto* modifier = dynamic_cast<const ViewModifier*>(component.get())) modifier->Modify(state);
    }
    const Transform to_world = outer * node.ToParent();
    if (!state.visible || state.opacity <= 0 || to_world.Determinant() == 0) return;
    if (!layer.canvas && node.Get<Canvas>()) layer.canvas = &node;
    if (layer.canvas && IsCover(node, *layer.canvas)) layer.cover = &node;
    wanted |= &node == part;
    if (wanted) Add(node, to_world, state, layer);
    for (const auto& child : node.OwnedChildren()) Collect(*child, to_world, state, layer, part, wanted);
  }

  /// Whether a widget has a look of its own, rather than being a hit area laid over others, as a tap
  /// anywhere.
  static bool IsSeen(const Node& node) {
    const auto image = node.Get<Image>();
    return image && image->IsEnabled() && image->color.a > 0;
  }

  /// A popup: a node with a backdrop that covers the whole screen and takes every hit, or will once code
  /// shows it with the popup.
  static bool IsCover(const Node& node, const Node& canvas) {
    const auto covers = [&](const Node& each) {
      const auto image = each.Get<Image>();
      if (!image || !image->IsEnabled() || !image->blocks) return false;
      return Inside(canvas.LocalRect(), canvas.ToWorld().Inverse().Bounds(each.WorldBounds()));
    };
    if (&node == &canvas) return false;
    if (covers(node)) return true;
    return std::ranges::any_of(node.OwnedChildren(), [&](const auto& child) { return covers(*child); });
  }

  void Add(Node& node, const Transform& to_world, const ViewState& state, Layer layer) {
    const Node* canvas = layer.canvas;
    const auto on_canvas = [&](const Rect& local) {
      const Rect world = to_world.Bounds(local);
      return canvas ? canvas->ToWorld().Inverse().Bounds(world) : world;
    };
    const Rect unit = on_canvas({{0, 0}, {0, 1}});
    const float scale = std::max(unit.Size().x, unit.Size().y);
    const auto push = [&](Item::Kind kind, const Rect& rect, bool whole) {
      // What a scrolled list holds beyond the edge is scrolled into view.
      const bool cut = canvas && !Inside(rect, canvas->LocalRect()) && !node.GetInParents<ScrollView>();
      items_.push_back({kind, &node, canvas, layer.cover, rect, whole, cut, scale});
    };
    const auto whole = [&](const Rect& local) {
      const Rect world = to_world.Bounds(local);
      if (state.clip && !Inside(world, *state.clip)) return false;
      return !canvas || Inside(on_canvas(local), canvas->LocalRect());
    };
    const auto seen = [&](const Rect& local) {
      const Rect world = to_world.Bounds(local);
      if (state.clip && world.Intersection(*state.clip).IsEmpty()) return false;
      return !canvas || !on_canvas(local).Intersection(canvas->LocalRect()).IsEmpty();
    };
    const Rect rect = node.LocalRect();
    if (const auto label = node.Get<Text>(); label && label->IsEnabled() && label->color.a > 0) {
      const auto& proof = ProofOf(*label);
      if (proof.ink && seen(rect)) {
        // The outline and the shadow are ink too, shrunk with the glyphs.
        const float shrink = proof.fontSize / label->style.size;
        const Vec2 shadow = label->style.shadowColor.a > 0 ? label->style.shadow * shrink : Vec2{};
        const float outline = label->style.outline * shrink;
        const Rect ink{
            rect.min + proof.ink->min - outline + Vec2{std::min(shadow.x, 0.0f), std::min(shadow.y, 0.0f)},
            rect.min + proof.ink->max + outline + Vec2{std::max(shadow.x, 0.0f), std::max(shadow.y, 0.0f)}};
        push(Item::Kind::Text, on_canvas(ink), whole(rect));
      }
    }
    const auto button = node.Get<Pressable>();
    if (button && button->IsEnabled() && IsSeen(node) && seen(rect)) {
      push(Item::Kind::Button, on_canvas(rect), whole(rect));
    } else if (const auto image = node.Get<Image>(); image && image->IsEnabled() && image->color.a > 0 &&
                                                     node.GetInChildren<Text>() && seen(rect)) {
      push(Item::Kind::Plate, on_canvas(rect), whole(rect));
    } else if (image && image->IsEnabled() && image->color.a > 0 &&
               image->sprite.Name().starts_with("icons/") && seen(rect)) {
      // An icon's picture leaves a margin, for its outline and shadow, inside its rectangle.
      const Vec2 margin = rect.Size() * kIconMargin;
      push(Item::Kind::Icon, on_canvas({rect.min + margin, rect.max - margin}), whole(rect));
    }
  }

  /// A count, a price or a time, which may be drawn on the icon of what it counts.
  static bool IsCount(const std::string& text) {
    return std::ranges::none_of(Strings::ToCodePoints(text), [](char32_t point) {
      return point < 128 ? std::isalpha(static_cast<int>(point)) && point != 'x' && point != 'X'
                         : point != U'\u00d7';
    });
  }

  const TextProof& ProofOf(const Text& label) {
    const Vec2 box = label.GetNode().Size();
    const TextStyle& style = label.style;
    const std::string language(Localization::CurrentLanguage().code);
    auto key =
        fmt::format("{}|{}|{}|{}|{}|{}|{}|{}|{}|{}", label.GetText(), box.x, box.y, style.size, style.minSize,
                    static_cast<int>(style.weight), style.wrap, style.rich, style.lineSpacing, language);
    auto [at, added] = proofs_.try_emplace(std::move(key));
    if (added) at->second = TextProof::Of(label.GetText(), style, box, language);
    return at->second;
  }

  bool IsTranslated(const Text& label) const {
    return !TermOf(label).empty() || translated_.contains(&label);
  }

  void Report(const std::string& screen, const Node& node, const Shape& shape, std::string what) {
    const Fault fault{fmt::format("{}: {}", screen, node.Path()),
                      std::string(Localization::CurrentLanguage().name), std::move(what)};
    faults_[fault].insert(shape.name);
  }

  /// The label as it stands, and in turn with each other text that code may put in it.
  void CheckEachText(const std::string& screen, const Item& item, const Shape& shape) {
    CheckLabel(screen, item, shape);
    const auto texts = every_text_.find(item.node->Get<Text>().Get());
    if (texts == every_text_.end() || texts->second.size() < 2) return;
    Text& label = *item.node->Get<Text>();
    const std::string shown = label.GetText();
    const std::string english = english_filled_[&label];
    for (const auto& [text, its_english] : texts->second | std::views::drop(1)) {
      label.SetText(text);
      english_filled_[&label] = its_english;
      CheckLabel(screen, item, shape);
    }
    label.SetText(shown);
    english_filled_[&label] = english;
  }

  void CheckLabel(const std::string& screen, const Item& item, const Shape& shape) {
    ++labels_;
    const Text& label = *item.node->Get<Text>();
    const std::string& text = label.GetText();
    const TextProof& proof = ProofOf(label);
    const float size = label.style.size;
    const auto report = [&](std::string what) {
      Report(screen, *item.node, shape, fmt::format("\"{}\" {}", text, what));
    };
    if (proof.lacksGlyphs) report("lacks a glyph");
    if (proof.overflows) report("is too long for its box even at its smallest");
    if (const std::string fault = LineFault(proof, Localization::CurrentLanguage().code); !fault.empty()) {
      report(fault);
    }
    const Rect box = item.node->LocalRect();
    const Rect ink{box.min + proof.ink->min, box.min + proof.ink->max};
    const float across = std::max(box.min.x - ink.min.x, ink.max.x - box.max.x);
    const float down = std::max(box.min.y - ink.min.y, ink.max.y - box.max.y);
    if (across > kSideSpill * proof.fontSize + kTouch || down > kMarksSpill * proof.fontSize + kTouch) {
      report(fmt::format("spills {:.0f} out of its box", std::max(across, down)));
    }
    const bool translated = IsTranslated(label);
    if (translated && proof.fontSize + 0.5f < size * kSmallestShare) {
      report(fmt::format("shrinks from {} to {:.0f}", size, proof.fontSize));
    }
    // What is drawn, the font as shrunk at the scale of everything above it, must read in the smallest window
    // of the shape. A number or a name that a scene draws small on purpose may stay as small as it was drawn.
    if (const float drawn = proof.fontSize * item.scale;
        drawn + 0.5f < std::min(size * item.scale, shape.smallest) ||
        (translated && drawn + 0.5f < shape.smallest)) {
      report(fmt::format("is drawn at {:.0f}, too small to read", drawn));
    }
    const std::string_view language = Localization::CurrentLanguage().name;
    const std::string term = TermOf(label);
    if (Localization::HasTerm(text) && Term{text}.Translated() != text) report("is a raw term");
    const auto filled = english_filled_.find(&label);
    const auto built = built_text_.find(&label);
    // A text that the scene writes in, rather than a term, is English in every language.
    const bool fixed = term.empty() && filled == english_filled_.end() && !written_.contains(&label) &&
                       built != built_text_.end();
    const std::string& english = !term.empty()                     ? english_[term]
                                 : filled != english_filled_.end() ? filled->second
                                 : fixed                           ? built->second
                                                                   : text;
    if (language != "English" && (!term.empty() || filled != english_filled_.end() || fixed) &&
        english == text && IsWords(text) && !IsShared(text, language)) {
      report("is still in English");
    }
  }

  static bool IsWords(const std::string& text) { return std::regex_search(text, std::regex("[A-Za-z]{2,}")); }

  /// A shared word with a number that code writes beside it, as "Level 888", is shared too.
  static bool IsShared(const std::string& text, std::string_view language) {
    const std::string words_only(Strings::Trim(std::regex_replace(text, std::regex("[0-9]+"), "")));
    for (const std::string& key : {std::string("*"), std::string(language)}) {
      if (const auto words = kSharedWithEnglish.find(key); words != kSharedWithEnglish.end()) {
        if (words->second.contains(text) || words->second.contains(words_only)) return true;
      }
    }
    return false;
  }

  /// Whether the two are in siblings of which only one shows.
  static bool AreAlternatives(const Node& a, const Node& b) {
    for (const Node* first = &a; first->Parent(); first = first->Parent().Get()) {
      if (!b.IsWithin(*first->Parent())) continue;
      for (const Node* second = &b; second->Parent(); second = second->Parent().Get()) {
        if (second->Parent().Get() != first->Parent().Get()) continue;
        return std::ranges::any_of(kAlternatives, [&](const auto& names) {
          return first != second && names.contains(first->name) && names.contains(second->name);
        });
      }
    }
    return false;
  }

  /// Each of the first against each of the second, once.
  void CheckOverlaps(const std::string& screen, const Shape& shape, const std::vector<Item>& firsts,
                     const std::vector<Item>& seconds) {
    const bool same = &firsts == &seconds;
    for (std::size_t i = 0; i < firsts.size(); ++i) {
      for (std::size_t j = same ? i + 1 : 0; j < seconds.size(); ++j) {
        const Item& a = firsts[i];
        const Item& b = seconds[j];
        if (a.canvas != b.canvas || a.cover != b.cover || !a.whole || !b.whole) continue;
        if (a.node == b.node || a.node->IsWithin(*b.node) || b.node->IsWithin(*a.node)) continue;
        const bool texts = a.kind == Item::Kind::Text || b.kind == Item::Kind::Text;
        const bool buttons = a.kind == Item::Kind::Button && b.kind == Item::Kind::Button;
        if (!texts && !buttons) continue;
        // Words keep clear of an icon beside them.
        const Item* icon = a.kind == Item::Kind::Icon ? &a : b.kind == Item::Kind::Icon ? &b : nullptr;
        const Item& other = icon == &a ? b : a;
        if (icon && (other.kind != Item::Kind::Text || IsCount(other.node->Get<Text>()->GetText()))) continue;
        // A plate's or an icon's rectangle holds the soft edge of its picture, so a label may come up to it.
        const bool plate = a.kind == Item::Kind::Plate || b.kind == Item::Kind::Plate || icon;
        const bool text = a.kind == Item::Kind::Text || b.kind == Item::Kind::Text;
        const float gap = text && !plate ? kGap : 0;
        const Rect shared = a.rect.Intersection({b.rect.min - gap, b.rect.max + gap});
        if (shared.Size().x <= kTouch || shared.Size().y <= kTouch || AreAlternatives(*a.node, *b.node))
          continue;
        Report(screen, *a.node, shape,
               fmt::format("\"{}\" runs {:.0f}x{:.0f} into {}",
                           a.node->Get<Text>() ? a.node->Get<Text>()->GetText() : "", shared.Size().x,
                           shared.Size().y, b.node->Path()));
      }
    }
  }

  std::map<std::string, std::string> english_;
  std::map<const Filled*, std::vector<std::string>> terms_of_;
  std::map<const Text*, std::vector<const Filled*>> filled_;
  std::map<const Text*, std::string> phrases_;
  std::set<const Text*> translated_;
  std::map<const Text*, std::string> english_filled_;  ///< what a filled label would say in English
  /// The longest text that code may put in a filled label, then each form of its counted terms, with what
  /// each says in English.
  std::map<const Text*, std::vector<std::pair<std::string, std::string>>> every_text_;
  std::map<const Text*, std::string> built_text_;  ///< what each label said as built, in English
  std::set<const Text*> written_;                  ///< labels that some component names, to write in
  std::vector<std::unique_ptr<Node>> built_;
  std::vector<Tree> trees_;
  std::vector<Item> items_;
  std::vector<Item> around_;
  std::set<const Node*> skip_;
  std::map<std::string, TextProof> proofs_;
};

TEST_F(LayoutLongRun, EveryScreenReadsCleanlyInEveryLanguageAndShape) {
  const auto start = std::chrono::steady_clock::now();
  Gather();
  for (const Filled& row : kFilled) {
    EXPECT_TRUE(rows_met_.contains(&row)) << row.component << "." << row.field << " has no label or no term";
  }
  for (const auto& language : Localization::Languages()) {
    Localization::SetLanguage(language.name);
    for (const Shape& shape : kShapes) Check(shape);
  }
  Localization::SetLanguage("English");

  for (const auto& [fault, shapes] : faults_) {
    ADD_FAILURE() << fmt::format("{} in {} at {}: {}", fault.where, fault.language, fmt::join(shapes, ", "),
                                 fault.what);
  }
  const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::cout << fmt::format(
      "{} screens of {} scenes and originals, {} layouts of them and {} of labels in {:.0f} s\n",
      screens_.size(), TreeCount(), layouts_, labels_, seconds);
}

// A button whose label runs into the badge beside it, a label too long for its box, a raw term, one off the
// screen's edge, one that runs into an icon, one wider than its button, one shrunk too far, one drawn too
// small under a scale, and one left in English by its term and one by the code that fills it: what the check
// is for, in a scene of its own.
TEST_F(LayoutLongRun, NamesTheLabelsThatRunIntoOthersSpillOrStayInEnglish) {
  AddScene("Faulty", R"(
    <canvas>
      <node name="Popup" anchor="fill">
        <Image color="plum-deep 0.5" blocks="true"/>
        <tappable name="Play" size="380 160"><Image sprite="ui/button_green"/>
          <label name="Label" at="40 0" size="260 100" style="outlined" fontSize="76" text="Играть сейчас"/>
          <image name="Badge" sprite="ui/round_rect_small" at="-110 0" size="116 104">
            <label name="Number" size="96 62" style="number" fontSize="56" text="27"/>
          </image>
        </tappable>
        <label name="Title" at="0 300" size="200 60" fontSize="40" text="A title far too long to fit"><Text minSize="40"/></label>
        <button name="Apart" at="600 0" term="Menu/play"/>
        <label name="Raw" at="0 -300" size="300 60" text="Menu/play"/>
        <label name="Edge" anchor="left" at="0 -200" size="300 60" text="Half out"/>
        <label name="Beside" at="60 -400" size="260 60" fontSize="40" text="Keep playing"/>
        <image name="Gem" sprite="icons/gem" at="200 -400" size="76">
          <label name="Count" anchor="bottom-right" size="40" style="number" fontSize="30" text="x3"/>
        </image>
        <tappable name="Small" at="-600 0" size="200 110"><Image sprite="ui/button_green"/>
          <label name="Wide" size="360 80" fontSize="48" text="Far too wide"/>
        </tappable>
        <label name="Squeezed" at="-600 -200" size="56 60" fontSize="48" term="Menu/play"><Text minSize="10"/></label>
        <node at="-600 300" scale="0.4"><label name="Tiny" size="300 80" fontSize="50" term="Menu/play"/></node>
        <node name="Timer"><QuestUI remainingTimeDailyQuest="Filled"/><label name="Filled" at="600 -300" size="500 60"/></node>
        <node name="Piggy"><PiggyBankUI atLeastGemsText="Counted"/><label name="Counted" at="0 420" size="800 60"/></node>
      </node>
      <node name="Hidden" active="false" anchor="fill"><label name="Note" size="300 80" term="Menu/play"/></node>
    </canvas>)");
  Gather("scenes/Faulty.xml");
  Localization::SetLanguage("English");
  for (const Shape& shape : kShapes) Check(shape);
  ASSERT_FALSE(Localization::UpdateTexts(
      R"({"Russian": {"Menu/play": "Play", "Quests/dailyQuestResetDesc": "New quests in XX"},)"
      R"( "Polish": {"Piggybank/piggyBankDesc": "{n, plural, one {Jeszcze # klejnot} few {WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW #})"
      R"( many {Jeszcze tylko i wyłącznie # klejnotów} other {Jeszcze # klejnotu}}"}})"));
  Localization::SetLanguage("Russian");
  Check(kShapes[0]);
  Localization::SetLanguage("Polish");
  Check(kShapes[0]);
  Localization::Reload();
  Localization::SetLanguage("English");

  const auto faults = Faults();
  const auto found = [&](const std::string& part) {
    return std::ranges::any_of(faults,
                               [&](const std::string& line) { return Strings::Contains(line, part); });
  };
  EXPECT_TRUE(found("Faulty/Canvas/Popup/Play/Label in English: \"Играть сейчас\" runs"))
      << fmt::format("{}", fmt::join(faults, "\n"));
  EXPECT_TRUE(found("Popup/Title in English: \"A title far too long to fit\" is too long for its box"));
  EXPECT_TRUE(found("Popup/Raw in English: \"Menu/play\" is a raw term"));
  EXPECT_TRUE(found("Popup/Edge in English: runs off the screen"));
  EXPECT_TRUE(found("Popup/Beside in English: \"Keep playing\" runs"));
  EXPECT_FALSE(found("Count in English")) << "a count on its icon";
  EXPECT_TRUE(found("Hidden/Note in Russian: \"Play\" is still in English"));
  EXPECT_FALSE(found("Apart in English")) << "a button in the clear";
  EXPECT_TRUE(found("Small/Wide in English: \"Far too wide\" runs out of its button"));
  EXPECT_FALSE(found("Play/Label in English: \"Играть сейчас\" runs out")) << "it keeps to its button";
  EXPECT_TRUE(found("Popup/Squeezed in English: \"Play\" shrinks from 48"));
  EXPECT_TRUE(found("Tiny in English: \"Play\" is drawn at 20, too small to read"));
  EXPECT_FALSE(found("Apart in English: \"Play\" is drawn")) << "at its own size";
  EXPECT_TRUE(found("Timer/Filled in Russian: \"New quests in 88\" is still in English"));
  EXPECT_TRUE(found("Small/Wide in Russian: \"Far too wide\" is still in English"))
      << "written into the scene";
  EXPECT_FALSE(found("Timer/Filled in English"));
  // A plural form that is not the longest text is laid out all the same.
  EXPECT_TRUE(found("Piggy/Counted in Polish: \"WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW 94\" shrinks"));
  EXPECT_FALSE(found("Piggy/Counted in Polish: \"Jeszcze tylko i wyłącznie 99 klejnotów\""));
  EXPECT_FALSE(found("Hidden/Note in English"));
  EXPECT_EQ(screens_.size(), 2u) << "the scene as built, and with its hidden part shown";
}

}  // namespace
}  // namespace nestwell
