// The relay trusts exactly the Mozilla root set: the embedded bundle holds the certificates of
// the Mozilla folder and nothing else, such as a certificate added by the build machine's
// administrator to the system's merged bundle.

#include "relay/ca_bundle.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

namespace inkharbor {
namespace {

constexpr std::string_view kBegin = "-----BEGIN CERTIFICATE-----";
constexpr std::string_view kEnd = "-----END CERTIFICATE-----";

// The base64 body of each PEM certificate in `pem`, without its line breaks.
std::multiset<std::string> certificatesIn(std::string_view pem) {
  std::multiset<std::string> bodies;
  for (size_t begin = pem.find(kBegin); begin != std::string_view::npos;
       begin = pem.find(kBegin, begin + 1)) {
    size_t start = begin + kBegin.size();
    size_t end = pem.find(kEnd, start);
    if (end == std::string_view::npos) break;
    std::string body;
    for (char c : pem.substr(start, end - start)) {
      if (c != '\n' && c != '\r' && c != ' ') body += c;
    }
    bodies.insert(body);
  }
  return bodies;
}

std::string readFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(EmbeddedRoots, AreExactlyTheCertificatesOfTheMozillaFolder) {
  std::multiset<std::string> folder;
  for (const auto& entry : std::filesystem::directory_iterator(INKHARBOR_CA_ROOTS_DIR)) {
    if (entry.path().extension() != ".crt") continue;
    std::multiset<std::string> found = certificatesIn(readFile(entry.path()));
    ASSERT_EQ(found.size(), 1u) << entry.path();
    folder.insert(*found.begin());
  }
  ASSERT_GT(folder.size(), 100u) << "the Mozilla folder looks empty";
  std::string_view embedded = embeddedCaBundle();
  EXPECT_EQ(certificatesIn(embedded), folder);
  // Nothing but the certificates themselves: no other PEM block, such as a private key.
  EXPECT_EQ(embedded.find("-----BEGIN ", embedded.rfind(kBegin) + 1), std::string_view::npos);
}

}  // namespace
}  // namespace inkharbor
