#pragma once
#include <memory>

namespace Quib::Application {

/// The single instance of a plain (non-scene) class, made on first use. T declares
/// `friend class Singleton<T>` and keeps its parameterless constructor non-public.
template <class T>
class Singleton {
 public:
  static T& Instance() {
    CreateInstance();
    return *instance_;
  }
  static void CreateInstance() {
    if (!instance_) instance_.reset(new T());
  }
  /// The next Instance() makes a new one.
  static void ReleaseInstance() { instance_.reset(); }
  static bool HasInstance() { return instance_ != nullptr; }

 protected:
  Singleton() = default;

 private:
  static inline std::unique_ptr<T> instance_;
};

}  // namespace Quib::Application
