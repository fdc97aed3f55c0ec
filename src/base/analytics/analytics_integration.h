#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace nestwell {

class Schema;

/// Base of a plug-in for the kit's analytics hub. Each richer form of an event falls back on a plainer one,
/// so a plug-in overrides only what its service understands.
class IAnalyticsIntegration {
 public:
  /// Texts such as "Level Number:5".
  using Keys = std::vector<std::string>;

  struct Segmentation : std::map<std::string, std::string> {
    explicit Segmentation() = default;  // so that a list in braces always means keys
  };

  /// A plug-in's stored settings.
  struct Parameters {
    std::string typeName;
    std::string json;

    void Describe(Schema& schema);
  };

  struct Type {
    std::string name;  ///< of the class, as `TypeName` gives it
    std::unique_ptr<IAnalyticsIntegration> (*make)();
  };

  /// The plug-ins of this build. The game ships none.
  static inline std::vector<Type> allTypes;

  /// Null when there is no such class.
  static std::unique_ptr<IAnalyticsIntegration> Deserialize(const Parameters& parameters);
  Parameters Serialize() const;

  /// A key without a colon is left out.
  static Segmentation KeysToSementation(const Keys& keys);

  virtual ~IAnalyticsIntegration() = default;

  virtual void Initialize() {}
  virtual std::string GetName() const = 0;
  virtual void Event(std::string_view name) = 0;
  virtual void Event(std::string_view name, double /*sum*/) { Event(name); }
  virtual void Event(std::string_view name, const Segmentation& /*segmentation*/) { Event(name); }
  virtual void Event(std::string_view name, const Keys& keys) { Event(name, KeysToSementation(keys)); }
  virtual void Event(std::string_view name, double /*sum*/, const Keys& keys) {
    Event(name, KeysToSementation(keys));
  }

 protected:
  /// Its settings.
  std::string json_ = "{}";
};

}  // namespace nestwell
