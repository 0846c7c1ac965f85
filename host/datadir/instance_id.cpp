#include "datadir/instance_id.h"

#include <cstdint>
#include <cstdio>
#include <system_error>

#include "datadir/data_dir.h"

namespace inkharbor {
namespace {

// FNV-1a: stable across builds and versions, which std::hash does not promise, so an older
// and a newer build on the same directory still find each other.
std::uint64_t stableHash(const std::string& text) {
  std::uint64_t hash = 0xcbf29ce484222325ull;
  for (unsigned char c : text) {
    hash ^= c;
    hash *= 0x100000001b3ull;
  }
  return hash;
}

}  // namespace

std::string instanceApplicationId(const std::filesystem::path& dataDir) {
  std::error_code error;
  std::filesystem::path canonical =
      std::filesystem::weakly_canonical(std::filesystem::absolute(dataDir, error), error);
  if (error) canonical = dataDir;
  char hex[17];
  std::snprintf(hex, sizeof hex, "%016llx",
                static_cast<unsigned long long>(stableHash(canonical.native())));
  return std::string(kApplicationId) + ".d" + hex;
}

}  // namespace inkharbor
