#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <typeinfo>

namespace nestwell {

class Schema;

/// Tells whether one particular object still exists, even after its memory has been reused.
struct Lifetime {
  const std::uint32_t* counter = nullptr;
  std::uint32_t generation = 0;

  bool IsAlive() const { return counter != nullptr && *counter == generation; }
  bool operator==(const Lifetime&) const = default;
};

/// Anything that a `Ref` can point to: nodes and components.
class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  /// Names the fields that scene files set and copies take over, and the actions that buttons call.
  /// An override calls its base class's first.
  virtual void Describe(Schema& /*schema*/) {}

  Lifetime GetLifetime() const { return {counter_, *counter_}; }

 private:
  std::uint32_t* counter_;
};

[[noreturn]] void ThrowMissingObject(const std::type_info& type);

/// A handle that owns nothing and reads as none once its target is destroyed. Dereferencing none throws.
/// `T` may be incomplete where a `Ref<T>` is only stored, and may be an interface that the target implements.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : target_(target), lifetime_(target ? target->GetLifetime() : Lifetime{}) {}
  Ref(T& target) : Ref(&target) {}
  Ref(T* target, Lifetime lifetime) : target_(target), lifetime_(lifetime) {}

  template <class U>
    requires std::convertible_to<U*, T*>
  Ref(const Ref<U>& other) : target_(other.Get()), lifetime_(other.GetLifetime()) {}

  /// Null for none. The pointer stays good until the end of the frame.
  T* Get() const { return lifetime_.IsAlive() ? target_ : nullptr; }
  Lifetime GetLifetime() const { return lifetime_; }
  explicit operator bool() const { return Get() != nullptr; }

  T& operator*() const {
    T* target = Get();
    if (target == nullptr) ThrowMissingObject(typeid(T*));
    return *target;
  }
  T* operator->() const { return &**this; }

  /// The same target seen as a `U`; none when it is not one.
  template <class U>
  Ref<U> As() const {
    return {dynamic_cast<U*>(Get()), lifetime_};
  }

  friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

 private:
  T* target_ = nullptr;
  Lifetime lifetime_;
};

}  // namespace nestwell
