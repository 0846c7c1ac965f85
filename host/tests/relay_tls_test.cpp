// The relay's TLS verification against an https server on the loopback address whose
// certificate is self-signed, so that no public root vouches for it.

#include <curl/curl.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <stdlib.h>

#include <filesystem>
#include <thread>

#include "relay/centre_call.h"

namespace inkharbor {
namespace {

class SelfSignedServer {
 public:
  SelfSignedServer() {
    char pattern[] = "/tmp/relay-tls-XXXXXX";
    dir_ = mkdtemp(pattern);
    std::string command =
        "openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=127.0.0.1"
        " -addext subjectAltName=IP:127.0.0.1 -keyout " +
        (dir_ / "key.pem").string() + " -out " + (dir_ / "cert.pem").string() + " 2>/dev/null";
    generated_ = std::system(command.c_str()) == 0;
    if (!generated_) return;
    server_ = std::make_unique<httplib::SSLServer>((dir_ / "cert.pem").c_str(),
                                                   (dir_ / "key.pem").c_str());
    server_->Get(".*", [](const httplib::Request&, httplib::Response& response) {
      response.set_content("{}", "application/json");
    });
    port_ = server_->bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_->listen_after_bind(); });
  }
  ~SelfSignedServer() {
    if (server_) {
      server_->stop();
      thread_.join();
    }
    std::filesystem::remove_all(dir_);
  }
  bool ready() const { return generated_ && port_ > 0; }
  std::string url() const {
    return "https://127.0.0.1:" + std::to_string(port_) + "/public/apps/x";
  }
  std::filesystem::path certificate() const { return dir_ / "cert.pem"; }

 private:
  std::filesystem::path dir_;
  bool generated_ = false;
  std::unique_ptr<httplib::SSLServer> server_;
  int port_ = 0;
  std::thread thread_;
};

TEST(RelayTls, ACertificateNoBuiltInRootVouchesForIsANetworkFailure) {
  SelfSignedServer server;
  ASSERT_TRUE(server.ready());
  // Even a system store that trusts the certificate is not consulted.
  setenv("SSL_CERT_FILE", server.certificate().c_str(), 1);
  auto client = std::move(HttpClient::create({}).value());
  Result<nlohmann::ordered_json> answer =
      performCentreCallAndWait(*client, {"GET", server.url(), nullptr, {}});
  unsetenv("SSL_CERT_FILE");
  ASSERT_FALSE(answer);
  EXPECT_EQ(answer.error(), "network");
  // The same server answers a client that trusts its certificate: the refusal above is the
  // certificate check, not a broken server.
  CURL* easy = curl_easy_init();
  curl_easy_setopt(easy, CURLOPT_URL, server.url().c_str());
  curl_easy_setopt(easy, CURLOPT_CAINFO, server.certificate().c_str());
  curl_easy_setopt(
      easy, CURLOPT_WRITEFUNCTION,
      +[](char*, size_t size, size_t count, void*) { return size * count; });
  EXPECT_EQ(curl_easy_perform(easy), CURLE_OK);
  curl_easy_cleanup(easy);
}

}  // namespace
}  // namespace inkharbor
