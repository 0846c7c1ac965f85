/*
 * Exposes the compiled-in certificate bundle as a view over the bytes between its start and end
 * symbols, without copying them.
 */
#include "relay/ca_bundle.h"

extern "C" const char inkharbor_ca_bundle_start[];
extern "C" const char inkharbor_ca_bundle_end[];

namespace inkharbor {

std::string_view embeddedCaBundle() {
  return std::string_view(inkharbor_ca_bundle_start,
                          static_cast<size_t>(inkharbor_ca_bundle_end - inkharbor_ca_bundle_start));
}

}  // namespace inkharbor
