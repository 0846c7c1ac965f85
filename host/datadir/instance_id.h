#pragma once

#include <filesystem>
#include <string>

namespace inkharbor {

// The application identifier under which one running instance owns a data directory:
// "uz.inkharbor.writer.d" followed by a hash of the directory's canonical path, so the same
// directory always gives the same identifier and different directories (a second profile, a
// test) run side by side.
std::string instanceApplicationId(const std::filesystem::path& dataDir);

}  // namespace inkharbor
