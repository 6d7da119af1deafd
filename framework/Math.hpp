#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace Quib {

/// The game's random numbers (from the engine's generator) and numeric helpers. Double forms
/// compute in single precision, as the rest of the game expects.
class Math {
 public:
  /// Uniform whole number from `low` to `high`, both included.
  static int Random(int low, int high);
  /// Uniform number from `low` to `high`.
  static float Random(float low, float high);
  static double Random(double low, double high);
  /// One element, picked uniformly; 0 for an empty list.
  static int Random(const std::vector<int>& values);
  /// A whole number drawn from 0 to 100 (101 values) is below `probability`.
  static bool Probably(double probability);

  static int Abs(int num);
  static float Abs(float num);
  static double Abs(double num);
  static int Min(int a, int b);
  static float Min(float a, float b);
  static double Min(double a, double b);
  static int Max(int a, int b);
  static float Max(float a, float b);
  static double Max(double a, double b);
  /// `num` clamped to [low, high], the lower bound tested first.
  static int Range(int num, int low, int high);
  static float Range(float num, float low, float high);
  static double Range(double num, double low, double high);
  /// from + (to - from) * value, value clamped to [0, 1].
  static double Lerp(double from, double to, double value);
  static double Pow(double value, double pow);
  static double Floor(double value);
  /// Nearest whole number; halves go to the even neighbour.
  static double Round(double value);
  static double Cos(double value);
  static double Sin(double value);
  /// The angle whose tangent is x / y (x is the numerator).
  static double Atan2(double x, double y);
  static double Rad2Deg(double value);
  static double Deg2Rad(double value);
};

/// Random pick from a list.
class ListExtensions {
 public:
  /// The element at a uniform index; the list must not be empty.
  template <class T>
  static T& Random(std::vector<T>& list) {
    return list[static_cast<size_t>(Math::Random(0, static_cast<int>(list.size()) - 1))];
  }
  template <class T>
  static const T& Random(const std::vector<T>& list) {
    return list[static_cast<size_t>(Math::Random(0, static_cast<int>(list.size()) - 1))];
  }
};

}  // namespace Quib
