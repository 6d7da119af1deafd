/*
 * Fills the text's template with the fixed version string on start.
 */
#include "framework/ComponentVersion.hpp"

namespace Quib {

void ComponentVersion::OnStart() { SetData(std::vector<std::string>{kVersion}); }

}  // namespace Quib
