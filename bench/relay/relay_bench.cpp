// The cost of one centre_call round trip on loopback, against a bare libcurl request loop to
// the same practice centre in the same run.
// Usage: relay-bench <port> [rounds]

#include <curl/curl.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "relay/centre_call.h"

namespace {

using Clock = std::chrono::steady_clock;

size_t discard(char*, size_t size, size_t count, void*) {
  return size * count;
}

// One reused easy handle: the same connection reuse the relay's shared client gets.
double bareLibcurl(const std::string& url, int rounds) {
  CURL* easy = curl_easy_init();
  curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, discard);
  curl_slist* headers = curl_slist_append(nullptr, "Accept: application/json");
  curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
  curl_easy_perform(easy);  // warm-up: opens the connection
  Clock::time_point start = Clock::now();
  for (int i = 0; i < rounds; ++i) {
    if (curl_easy_perform(easy) != CURLE_OK) std::abort();
  }
  double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  curl_slist_free_all(headers);
  curl_easy_cleanup(easy);
  return seconds / rounds;
}

double relayCalls(const std::string& url, int rounds) {
  auto client = std::move(inkharbor::HttpClient::create({}).value());
  inkharbor::CentreCall call{"GET", url, nullptr, {}};
  if (!inkharbor::performCentreCallAndWait(*client, call)) std::abort();  // warm-up
  Clock::time_point start = Clock::now();
  for (int i = 0; i < rounds; ++i) {
    if (!inkharbor::performCentreCallAndWait(*client, call)) std::abort();
  }
  return std::chrono::duration<double>(Clock::now() - start).count() / rounds;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fputs("usage: relay-bench <port> [rounds]\n", stderr);
    return 2;
  }
  int rounds = argc > 2 ? std::atoi(argv[2]) : 500;
  std::string url = "http://127.0.0.1:" + std::string(argv[1]) +
                    "/api/v1/public/apps/writer/assessments/?limit=5";
  curl_global_init(CURL_GLOBAL_DEFAULT);
  double bare = bareLibcurl(url, rounds);
  double relay = relayCalls(url, rounds);
  std::printf("relay: centre_call round trip %.1f us, bare libcurl %.1f us (%d rounds), ratio %.2f\n",
              relay * 1e6, bare * 1e6, rounds, relay / bare);
  return 0;
}
