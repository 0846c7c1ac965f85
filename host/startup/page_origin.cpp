#include "startup/page_origin.h"

namespace inkharbor {

bool isPageUri(std::string_view uri) {
  return uri.size() > kPageOrigin.size() && uri.substr(0, kPageOrigin.size()) == kPageOrigin &&
         uri[kPageOrigin.size()] == '/';
}

}  // namespace inkharbor
