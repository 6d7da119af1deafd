#pragma once
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "framework/Node.hpp"

namespace Quib::Entities {

/// A text node with a template whose markers "^1", "^2", ... are filled in by SetData.
class Text : public Node {
 public:
  /// The template last given to SetText.
  std::string parameter;

  /// Writes to the interface text and the 3D text, those present, when it differs from what they show.
  void SetValue(const std::string& value);
  /// Stores the template and shows it.
  void SetText(const std::string& text);
  /// Shows the template with each marker replaced by its value (counted from 1). Markers are
  /// read in one pass, the longest number that has a value first, so "^10" is the tenth value
  /// (when there are ten) and text coming from a value is never read again. Filled in a buffer
  /// the node keeps, so showing a value again or a shorter one allocates nothing.
  void SetData(const std::vector<std::string>& parameters);
  void SetData(const std::vector<int>& parameters);
  // Braced lists: SetData({3, 10}), SetData({"a", "b"}).
  void SetData(std::initializer_list<std::string> parameters);
  void SetData(std::initializer_list<int> parameters);

  /// The template filled in, as SetData shows it.
  static std::string Fill(const std::string& templ, const std::vector<std::string>& values);

 private:
  void ShowFilled(std::span<const std::string_view> values);
  void ShowStrings(std::span<const std::string> values);
  void ShowNumbers(std::span<const int> values);
  static void FillInto(std::string& out, std::string_view templ, std::span<const std::string_view> values);

  std::string filled_;
};

}  // namespace Quib::Entities
