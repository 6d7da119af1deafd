#pragma once
#include <initializer_list>
#include <string>
#include <vector>

#include "framework/Node.hpp"

namespace Quib::Entities {

/// A text node with a template whose markers "^1", "^2", ... are filled in by SetData.
class Text : public Node {
 public:
  /// The template last given to SetText.
  std::string parameter;

  /// Writes to the interface text and the 3D text, those present.
  void SetValue(const std::string& value);
  /// Stores the template and shows it.
  void SetText(const std::string& text);
  /// Shows the template with each marker replaced by its value (counted from 1). Markers are
  /// read in one pass, the longest number that has a value first, so "^10" is the tenth value
  /// (when there are ten) and text coming from a value is never read again.
  void SetData(const std::vector<std::string>& parameters);
  void SetData(const std::vector<int>& parameters);
  // Braced lists: SetData({3, 10}), SetData({"a", "b"}).
  void SetData(std::initializer_list<std::string> parameters) { SetData(std::vector<std::string>(parameters)); }
  void SetData(std::initializer_list<int> parameters) { SetData(std::vector<int>(parameters)); }

  /// The template filled in, as SetData shows it.
  static std::string Fill(const std::string& templ, const std::vector<std::string>& values);
};

}  // namespace Quib::Entities
