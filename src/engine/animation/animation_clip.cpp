/*
 * Reads animation clips from XML into one library and hands out light handles to them.
 * `FileReader` checks each clip, turns its children into tracks and time-sorted cues, and derives
 * its length and the spans in which it moves. Faults are thrown as `std::invalid_argument` and
 * caught per clip, so one bad clip costs only itself. The built-in files load on first use and
 * `Define` adds to the same library. Entries are never replaced or removed, and a map keeps their
 * addresses, so a handle can be a bare pointer.
 */
#include "engine/animation/animation_clip.h"

#include <map>

#include "engine/animation/clip_data.h"
#include "engine/core/field.h"
#include "platform/log.h"
#include "platform/resources.h"
#include "platform/text/xml.h"

namespace nestwell {
namespace {

using Library = std::map<std::string, ClipData, std::less<>>;

/// "time: value", and after it, optionally, an easing.
ClipData::Key ReadKey(std::string_view text, Easing usual) {
  const auto halves = Pieces(text, ':');
  if (halves.size() != 2) RejectField(text, "a key of the form \"time: value\"");
  std::string_view value = halves[1];
  const std::size_t blank = value.rfind(' ');
  // Only a last word that names an easing is taken off. "0.5: 10 Linear" gives the value "10" and
  // `Linear`; in "0.5: 10 20" the last word names none, so "10 20" stays whole and the track's
  // usual easing applies.
  const auto easing = blank == value.npos ? std::nullopt : EnumNamed<Easing>(value.substr(blank + 1));
  if (easing) value = value.substr(0, value.find_last_not_of(' ', blank) + 1);
  return {ParseField<float>(halves[0]), std::string(value), easing.value_or(usual)};
}

std::vector<ClipData::Key> ReadKeys(std::string_view text, Easing usual) {
  std::vector<ClipData::Key> keys;
  for (const std::string_view key : Pieces(text, ',')) keys.push_back(ReadKey(key, usual));
  // Keys may share a time, but may not go back. Refusing an empty list is what lets `ReadClip`
  // call `keys.back()` on every track.
  if (keys.empty() || !std::ranges::is_sorted(keys, {}, &ClipData::Key::time)) {
    RejectField(text, "a list of keys in order of time");
  }
  return keys;
}

template <class T>
T Attribute(pugi::xml_node element, const char* name, T fallback = {}) {
  const pugi::xml_attribute attribute = element.attribute(name);
  // The fallback serves only an absent attribute. One that is present gets parsed, so a malformed
  // value is a fault and not a silent default.
  return attribute ? ParseField<T>(attribute.value()) : fallback;
}

// Turns a misspelt attribute into an error, where it would otherwise be ignored. Tracks cannot use
// it, since their attributes are property names.
void AllowOnly(pugi::xml_node element, std::initializer_list<std::string_view> names) {
  for (const pugi::xml_attribute attribute : element.attributes()) {
    if (std::ranges::count(names, attribute.name()) > 0) continue;
    RejectField(attribute.name(), fmt::format("an attribute of <{}>", element.name()));
  }
}

class FileReader {
 public:
  // Keeps views only: the text and the file name must outlive the reader. A temporary string
  // passed in the same full expression as `ReadInto` does.
  FileReader(std::string_view xml, std::string_view file) : xml_(xml), file_(file) {}

  void ReadInto(Library& library) {
    pugi::xml_document document;
    if (const Failure failure = Xml::Parse(xml_, document)) return Log::Error("{}, {}", file_, *failure);
    for (const pugi::xml_node element : document.document_element().children()) {
      try {
        ClipData clip = ReadClip(element);
        // The first definition of a name wins. A clip gets here only when it has been read
        // completely, so the library never holds half of one.
        const auto [entry, is_new] = library.try_emplace(clip.name, clip);
        if (!is_new)
          Log::Error("{}: \"{}\" is already defined at {}", clip.origin, clip.name, entry->second.origin);
      } catch (const std::invalid_argument& fault) {
        Log::Error("{}: {}", origin_, fault.what());
      }
    }
  }

 private:
  // Called for a clip and again for each child, so that a fault is logged with the line of the
  // element being read.
  void MoveTo(pugi::xml_node element) { origin_ = fmt::format("{}:{}", file_, Xml::LineOf(xml_, element)); }

  ClipData ReadClip(pugi::xml_node element) {
    MoveTo(element);
    if (std::string_view(element.name()) != "clip") RejectField(element.name(), "a <clip>");
    AllowOnly(element, {"name", "length", "loop", "next", "pace"});
    // Takes `origin_` now, while it still names the clip's own line; reading the children moves it
    // on.
    ClipData clip{origin_,
                  Attribute<std::string>(element, "name"),
                  Attribute<float>(element, "length"),
                  Attribute<bool>(element, "loop"),
                  Attribute<std::string>(element, "next"),
                  Attribute<Pace>(element, "pace", Pace::EveryFrame)};
    if (clip.name.empty()) RejectField("", "a name for a clip");

    for (const pugi::xml_node child : element.children()) ReadChild(child, clip);
    // Playback walks the cues in order and searches them by time. A stable sort keeps cues of the
    // same time in file order.
    std::ranges::stable_sort(clip.cues, {}, &ClipData::Cue::time);
    // The written length is a minimum: "1" with a last key at 1.5 gives 1.5, so no key or cue lies
    // beyond the end.
    for (const auto& track : clip.tracks) clip.length = std::max(clip.length, track.keys.back().time);
    for (const auto& cue : clip.cues) clip.length = std::max(clip.length, cue.time);
    for (const auto& track : clip.tracks) {
      for (std::size_t key = 1; key < track.keys.size(); ++key) {
        const auto& [from, to] = std::pair(track.keys[key - 1], track.keys[key]);
        // Keys "0: 0, 1: 0, 2: 5" yield the one motion from 1 to 2. Values are compared as text,
        // so "1" and "1.0" count as motion.
        if (from.value != to.value) clip.motions.push_back({from.time, to.time});
      }
    }
    // `Animator` takes the length off until the time fits, and would never finish with a length of
    // zero.
    if (clip.loop && clip.length <= 0) RejectField(clip.name, "long enough to loop");
    return clip;
  }

  void ReadChild(pugi::xml_node element, ClipData& clip) {
    MoveTo(element);
    const std::string_view kind = element.name();
    if (kind == "track") {
      ReadTracks(element, clip);
    } else if (kind == "event") {
      AllowOnly(element, {"time", "do"});
      clip.cues.push_back(
          {origin_, Attribute<float>(element, "time"), Attribute<std::string>(element, "do")});
    } else if (kind == "sound") {
      AllowOnly(element, {"time", "name", "volume", "pitch"});
      // Events and sounds become the same kind of cue: a sound leaves the action empty, an event
      // leaves the sound at its default.
      clip.cues.push_back({origin_, Attribute<float>(element, "time"), "", Attribute<Sound>(element, "name"),
                           Attribute(element, "volume", 1.0f), Attribute(element, "pitch", 1.0f)});
    } else {
      RejectField(kind, "a <track>, <event> or <sound>");
    }
  }

  void ReadTracks(pugi::xml_node element, ClipData& clip) {
    const Easing usual = Attribute(element, "ease", Easing::Linear);
    // One element makes a track for each attribute other than `node` and `ease`, all for the same
    // node and with the same usual easing.
    for (const pugi::xml_attribute attribute : element.attributes()) {
      const std::string property = attribute.name();
      if (property == "node" || property == "ease") continue;
      clip.tracks.push_back(
          {origin_, element.attribute("node").value(), property, ReadKeys(attribute.value(), usual)});
    }
  }

  std::string_view xml_;
  std::string_view file_;
  std::string origin_;
};

Library ReadBuiltInClips() {
  Library library;
  for (const std::string& file : Resources::List("clips")) {
    // Clips run actions, which is more than a downloaded bundle may do.
    if (!Resources::ArchiveOf(file)) FileReader(Resources::Read(file).value_or(""), file).ReadInto(library);
  }
  return library;
}

Library& Clips() {
  // Built on first use, so it does not depend on the order in which static objects are
  // initialised.
  static Library library = ReadBuiltInClips();
  return library;
}

}  // namespace

AnimationClip AnimationClip::Find(std::string_view name) {
  AnimationClip clip;
  if (const auto found = Clips().find(name); found != Clips().end()) clip.data_ = &found->second;
  return clip;
}

AnimationClip AnimationClip::Parse(std::string_view name) {
  const AnimationClip clip = Find(name);
  if (!clip && !name.empty()) RejectField(name, "a clip");
  return clip;
}

void AnimationClip::Define(std::string_view xml, std::string_view file) {
  // `Clips` loads the built-in files first, so a clip defined here cannot displace one of theirs.
  FileReader(xml, file).ReadInto(Clips());
}

const std::string& AnimationClip::Name() const { return Data().name; }

float AnimationClip::Length() const { return Data().length; }

bool AnimationClip::Loops() const { return Data().loop; }

const ClipData& AnimationClip::Data() const {
  // Stands in for no clip, so that callers can read a name, length or cues without testing the
  // handle.
  static const ClipData kNone;
  return data_ != nullptr ? *data_ : kNone;
}

}  // namespace nestwell
