/*
 * Runs every HTTP exchange on one background thread. send queues a Transfer under the mutex and
 * wakes the multi handle; the thread's loop then moves queued transfers into libcurl, drives them
 * and passes finished ones to finish. Each Transfer owns its easy handle, header list and
 * callback, and the handle's private, header and write pointers all point back at it, so it must
 * stay at one heap address while libcurl holds the handle. A redirect whose target the caller's
 * check accepts reuses the same handle and Transfer for the next hop. Every other end reaches the
 * callback through deliver, with a response or a "timeout" or "network" failure.
 */
#include "relay/http_client.h"

#include <curl/curl.h>

#include <atomic>
#include <map>
#include <mutex>
#include <thread>

#include "relay/ca_bundle.h"

namespace inkharbor {
namespace {

// Counts the redirect hops of one exchange; the eleventh redirect answer ends it with "network"
// instead of being followed.
constexpr int kMaxRedirects = 10;

using Clock = std::chrono::steady_clock;

// One exchange in flight, possibly across several redirect hops.
struct Transfer {
  CURL* easy = nullptr;
  HttpRequest request;
  // Empty means no redirect is followed, and the redirect answer itself is delivered with its
  // status.
  RedirectCheck redirects;
  // Moved out by deliver before it runs, so the Transfer holds its callback only until the
  // exchange ends.
  HttpCallback done;
  // Rebuilt by startHop for each hop, which frees the previous list first; libcurl keeps a pointer
  // to it, so the list must live as long as the hop.
  curl_slist* headers = nullptr;
  HttpResponse response;
  // Whether the head of a final (not 1xx) answer has been read completely: a time limit that
  // runs out after that point cut the body, not the wait for an answer.
  bool headComplete = false;
  // Set from each status line: true for a 1xx answer, whose blank closing line must not mark the
  // head complete.
  bool informational = false;
  int redirectCount = 0;
  // Set when send creates the Transfer, not when a hop starts, so the overall limit covers
  // queueing and every hop.
  Clock::time_point started = Clock::now();

  // Freeing a null list and the easy check let this run for a Transfer whose handle was never
  // created.
  ~Transfer() {
    curl_slist_free_all(headers);
    if (easy) curl_easy_cleanup(easy);
  }
};

// Called by libcurl for every header line of every answer it reads, including status lines, 1xx
// answers and the blank line ending a head. "HTTP/1.1 100 Continue" sets informational because the
// character after the first space is '1', so its blank line leaves headComplete false; after
// "HTTP/2 200" the blank line sets it.
size_t onHeaderLine(char* data, size_t size, size_t count, void* user) {
  auto* transfer = static_cast<Transfer*>(user);
  std::string_view line(data, size * count);
  if (line.starts_with("HTTP/")) {
    size_t space = line.find(' ');
    transfer->headComplete = false;
    transfer->informational =
        space != std::string_view::npos && line.size() > space + 1 && line[space + 1] == '1';
  } else if (line == "\r\n" || line == "\n") {
    if (!transfer->informational) transfer->headComplete = true;
  }
  // Returning the full length accepts the line; any other count makes libcurl abort the transfer.
  return size * count;
}

// The body is reset for each hop in startHop, so a redirect answer's bytes never reach the final
// response.
size_t onBodyBytes(char* data, size_t size, size_t count, void* user) {
  static_cast<Transfer*>(user)->response.body.append(data, size * count);
  return size * count;
}

// Only these statuses lead to another hop; 300, 304 and any other status are delivered as the
// answer even when a Location is present.
bool isFollowedRedirect(long status) {
  return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

// Browsers and libcurl turn a POST into a body-less GET after 303, and after 301 and 302.
void adoptRedirectMethod(HttpRequest& request, long status) {
  // A POST answered by 302 becomes a GET with no body and no Content-Type, and any method answered
  // by 303 becomes GET. A POST answered by 307 or 308 keeps its method and body.
  bool toGet = status == 303 || ((status == 301 || status == 302) && request.method == "POST");
  if (!toGet) return;
  request.method = "GET";
  request.body.reset();
  std::erase_if(request.headers, [](const auto& header) { return header.first == "Content-Type"; });
}

// The Host header goes first when the target replaced the host with an address; a header written
// as "Name:" with nothing after it removes a header that libcurl would add itself.
curl_slist* buildHeaderList(const HttpRequest& request) {
  curl_slist* list = nullptr;
  auto add = [&list](const std::string& line) { list = curl_slist_append(list, line.c_str()); };
  if (request.target.hostHeader) add("Host: " + *request.target.hostHeader);
  for (const auto& [name, value] : request.headers) add(name + ": " + value);
  // libcurl would otherwise add a form Content-Type to body-less POSTs and wait for
  // "100 Continue" before sending larger bodies.
  if (!request.body && request.method == "POST") add("Content-Type:");
  // Sent on every request, so no request waits for "100 Continue".
  add("Expect:");
  return list;
}

// The embedded roots are handed to libcurl only for https: libcurl reads the whole bundle for
// every transfer that carries it, which made each plain-HTTP call to a local centre several
// times slower.
void setTrustedRoots(CURL* easy, bool secure) {
  if (!secure) {
    // The blob must be cleared because the handle is reused across hops: otherwise an https hop
    // redirected to http would keep the bundle set.
    curl_easy_setopt(easy, CURLOPT_CAINFO_BLOB, nullptr);
    return;
  }
  std::string_view roots = embeddedCaBundle();
  // With CURL_BLOB_NOCOPY, libcurl reads the bundle's own memory, so that memory must outlive the
  // handle's use of it.
  curl_blob blob{const_cast<char*>(roots.data()), roots.size(), CURL_BLOB_NOCOPY};
  curl_easy_setopt(easy, CURLOPT_CAINFO_BLOB, &blob);
}

// A body forces POST mode even for a GET, and the custom method then puts "GET" back on the wire.
// A POST without a body is sent with an empty body of length zero, and COPYPOSTFIELDS copies the
// bytes, so the temporary string may go away.
void applyMethodAndBody(CURL* easy, const HttpRequest& request) {
  if (request.method == "POST" || request.body) {
    const std::string& body = request.body ? *request.body : std::string();
    curl_easy_setopt(easy, CURLOPT_POST, 1L);
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
    curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, body.c_str());
    // A GET with a body keeps its method name.
    curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, request.method == "POST" ? nullptr : "GET");
  } else {
    // Both options are set again on each hop, because a redirect to GET reuses a handle that may
    // still be in POST mode.
    curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, nullptr);
  }
}

}  // namespace

// Only incoming is shared between threads and is guarded by the mutex. multi, active and the
// Transfers in it are used only by the engine's thread, except through curl_multi_wakeup and the
// destructor after the join.
struct HttpClient::Engine {
  ClientSettings settings;
  CURLM* multi = nullptr;
  std::mutex mutex;
  std::vector<std::unique_ptr<Transfer>> incoming;
  std::map<CURL*, std::unique_ptr<Transfer>> active;
  std::atomic<bool> stopping{false};
  std::thread thread;

  // The stop order matters: set the flag, wake the poll so the loop sees the flag, join, and only
  // then touch active and multi, which the thread has stopped using.
  ~Engine() {
    stopping = true;
    if (multi) curl_multi_wakeup(multi);
    if (thread.joinable()) thread.join();
    // Exchanges still in flight when the process ends are dropped without an answer.
    for (auto& [easy, transfer] : active) curl_multi_remove_handle(multi, easy);
    active.clear();
    if (multi) curl_multi_cleanup(multi);
  }

  // Each turn starts queued requests, lets libcurl move data, collects finished transfers, then
  // waits in curl_multi_poll for up to a second or until a wakeup.
  void run() {
    while (!stopping) {
      adoptIncoming();
      int running = 0;
      curl_multi_perform(multi, &running);
      finishCompleted();
      curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
    }
  }

  // Swaps the queue out under the lock and starts the transfers after releasing it, so send never
  // waits for libcurl work.
  void adoptIncoming() {
    std::vector<std::unique_ptr<Transfer>> taken;
    {
      std::lock_guard lock(mutex);
      taken.swap(incoming);
    }
    for (std::unique_ptr<Transfer>& transfer : taken) start(std::move(transfer));
  }

  void start(std::unique_ptr<Transfer> transfer) {
    transfer->easy = curl_easy_init();
    // Without a handle the exchange ends at once with "network", and the Transfer is destroyed
    // when start returns.
    if (!transfer->easy) return deliver(*transfer, fail("network"));
    setCommonOptions(*transfer);
    startHop(std::move(transfer));
  }

  // Sets the options that stay the same for every hop. Automatic redirects are off so that each
  // hop passes through finish and the caller's check, and the three pointers to the Transfer stay
  // valid because unique_ptr moves never move the object.
  void setCommonOptions(Transfer& transfer) {
    CURL* easy = transfer.easy;
    curl_easy_setopt(easy, CURLOPT_CAPATH, nullptr);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy, CURLOPT_USERAGENT, settings.userAgent.c_str());
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS,
                     static_cast<long>(settings.connectTimeout.count()));
    curl_easy_setopt(easy, CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_2TLS));
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
    // Keeps libcurl from using signals, which a multithreaded process needs.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_PRIVATE, &transfer);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, onHeaderLine);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, &transfer);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, onBodyBytes);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
  }

  // Each hop gets only what is left of the overall limit: with 40000 ms overall and 15000 ms
  // already spent, the next hop runs with 25000 ms. When nothing is left, the exchange ends with
  // "timeout" without connecting.
  void startHop(std::unique_ptr<Transfer> transfer) {
    auto left = settings.overallTimeout - std::chrono::duration_cast<std::chrono::milliseconds>(
                                              Clock::now() - transfer->started);
    if (left.count() <= 0) return deliver(*transfer, fail("timeout"));
    CURL* easy = transfer->easy;
    curl_slist_free_all(transfer->headers);
    transfer->headers = buildHeaderList(transfer->request);
    transfer->response = HttpResponse{};
    transfer->headComplete = false;
    curl_easy_setopt(easy, CURLOPT_URL, transfer->request.target.url.c_str());
    // Chosen per hop from the scheme of that hop's own URL.
    setTrustedRoots(easy, transfer->request.target.url.starts_with("https:"));
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(left.count()));
    applyMethodAndBody(easy, transfer->request);
    if (curl_multi_add_handle(multi, easy) != CURLM_OK) return deliver(*transfer, fail("network"));
    // From here the map owns the Transfer until finishCompleted takes it out.
    active.emplace(easy, std::move(transfer));
  }

  // Drains every finished message. The handle leaves the multi handle before its Transfer leaves
  // active, so finish can add the same handle again for the next hop.
  void finishCompleted() {
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(multi, &queued)) {
      if (message->msg != CURLMSG_DONE) continue;
      CURL* easy = message->easy_handle;
      CURLcode code = message->data.result;
      curl_multi_remove_handle(multi, easy);
      auto found = active.find(easy);
      if (found == active.end()) continue;
      std::unique_ptr<Transfer> transfer = std::move(found->second);
      active.erase(found);
      finish(std::move(transfer), code);
    }
  }

  // A time-out before the head of a final answer becomes "timeout". A time-out while the body was
  // arriving, and every other libcurl error, becomes "network". A redirect whose target the check
  // accepts starts a new hop; a rejected redirect is delivered as an ordinary answer.
  void finish(std::unique_ptr<Transfer> transfer, CURLcode code) {
    if (code == CURLE_OPERATION_TIMEDOUT && !transfer->headComplete) {
      return deliver(*transfer, fail("timeout"));
    }
    if (code != CURLE_OK) return deliver(*transfer, fail("network"));
    curl_easy_getinfo(transfer->easy, CURLINFO_RESPONSE_CODE, &transfer->response.status);
    char* location = nullptr;
    // libcurl gives the absolute target it would have followed, or null when the answer has no
    // Location.
    curl_easy_getinfo(transfer->easy, CURLINFO_REDIRECT_URL, &location);
    if (isFollowedRedirect(transfer->response.status) && location) {
      if (++transfer->redirectCount > kMaxRedirects) return deliver(*transfer, fail("network"));
      std::optional<RequestTarget> next =
          transfer->redirects ? transfer->redirects(location) : std::nullopt;
      if (next) {
        adoptRedirectMethod(transfer->request, transfer->response.status);
        transfer->request.target = std::move(*next);
        return startHop(std::move(transfer));
      }
    }
    char* contentType = nullptr;
    curl_easy_getinfo(transfer->easy, CURLINFO_CONTENT_TYPE, &contentType);
    // Left empty when the answer named no content type.
    if (contentType) transfer->response.contentType = contentType;
    deliver(*transfer, std::move(transfer->response));
  }

  // The callback is moved out before it runs; the caller of deliver destroys the Transfer
  // afterwards.
  static void deliver(Transfer& transfer, HttpOutcome outcome) {
    HttpCallback done = std::move(transfer.done);
    done(std::move(outcome));
  }
};

// The static makes curl_global_init run once per process, and its result is kept for every later
// call. The thread starts only after multi exists, and the Engine lives on the heap, so the
// pointer the thread holds stays valid after it moves into the client.
Result<std::unique_ptr<HttpClient>> HttpClient::create(ClientSettings settings) {
  static const CURLcode initialized = curl_global_init(CURL_GLOBAL_DEFAULT);
  if (initialized != CURLE_OK) return fail(std::string(curl_easy_strerror(initialized)));
  const curl_version_info_data* version = curl_version_info(CURLVERSION_NOW);
  if (!(version->features & CURL_VERSION_SSL)) return fail("libcurl was built without TLS");
  if (version->version_num < 0x074D00) return fail("libcurl is older than 7.77");
  if (embeddedCaBundle().empty()) return fail("the built-in root certificates are missing");
  auto engine = std::make_unique<Engine>();
  engine->settings = std::move(settings);
  engine->multi = curl_multi_init();
  if (!engine->multi) return fail("libcurl could not create a transfer handle");
  Engine* running = engine.get();
  engine->thread = std::thread([running] { running->run(); });
  return std::unique_ptr<HttpClient>(new HttpClient(std::move(engine)));
}

HttpClient::HttpClient(std::unique_ptr<Engine> engine) : engine_(std::move(engine)) {}

// Defined here, where Engine is complete; destroying engine_ stops and joins the thread.
HttpClient::~HttpClient() = default;

// Runs on the caller's thread and only queues the Transfer; the wakeup makes the poll return, so
// the request starts without waiting out the one-second poll.
void HttpClient::send(HttpRequest request, RedirectCheck redirects, HttpCallback done) {
  auto transfer = std::make_unique<Transfer>();
  transfer->request = std::move(request);
  transfer->redirects = std::move(redirects);
  transfer->done = std::move(done);
  {
    std::lock_guard lock(engine_->mutex);
    engine_->incoming.push_back(std::move(transfer));
  }
  curl_multi_wakeup(engine_->multi);
}

}  // namespace inkharbor
