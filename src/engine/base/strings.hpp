#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Morvaine::inline Engine {

/// Empty pieces are kept. The views point into `text`.
std::vector<std::string_view> Split(std::string_view text, char separator);
std::string_view Trim(std::string_view text);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);
/// Folds ASCII letters only.
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

}  // namespace Morvaine::inline Engine
