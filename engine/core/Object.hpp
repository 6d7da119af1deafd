#pragma once
#include <cstdint>
#include <memory>
#include <string>

namespace engine {

/// Shared flag that outlives the object; weak handles read it to learn whether the object exists.
struct LifeToken {
  bool alive = true;
};

/// Base of everything the scene owns (game objects and components).
class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  /// Unique, increasing serial: creation order, used for stable iteration.
  uint64_t serial() const { return serial_; }
  /// True until the object is actually deleted (end of the frame after Destroy).
  bool alive() const { return life_->alive; }
  /// True once Destroy was called on it (it still exists until the end of the frame).
  bool destroyRequested() const { return destroyRequested_; }
  const std::shared_ptr<LifeToken>& lifeToken() const { return life_; }

 protected:
  friend class Scene;
  bool destroyRequested_ = false;

 private:
  uint64_t serial_;
  std::shared_ptr<LifeToken> life_;
};

/// Weak handle: answers "does it still exist" safely after the object was destroyed.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* obj) : ptr_(obj), life_(obj ? obj->lifeToken() : nullptr) {}
  template <class U>
  Ref(const Ref<U>& other) : ptr_(other.get()), life_(other.get() ? other.get()->lifeToken() : nullptr) {}

  /// The object, or null when it was never set or has been deleted.
  T* get() const { return (life_ && life_->alive) ? ptr_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& o) const { return get() == o.get(); }
  bool operator==(const T* o) const { return get() == o; }
  void reset() {
    ptr_ = nullptr;
    life_.reset();
  }

 private:
  T* ptr_ = nullptr;
  std::shared_ptr<LifeToken> life_;
};

}  // namespace engine
