/*
 * Runs a loopback TCP listener on a background thread. The thread accepts connections one at a
 * time, parses each request's head and body, records the request and writes whatever the test's
 * handler returns. Tests use port() to connect and requests() to get a copy of everything
 * received. The destructor stops the thread, then closes the listener and any connections held
 * open by silent replies.
 */
#pragma once
// A small HTTP/1.1 server on a loopback address for the relay's tests. Each connection is
// read up to the end of its request and answered with the bytes a test chooses, which lets a
// test send what a well-behaved server never would: nothing at all, a head without its body,
// a wrong charset.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace inkharbor::testing_support {

struct ReceivedRequest {
  std::string method;
  std::string target;
  // Only the last value of a repeated header is kept.
  std::map<std::string, std::string> headers;  // names lower-cased
  std::string body;
};

// What the server does with a request: write `bytes` and close, or (when `silent`) keep the
// connection open without writing anything more.
struct Reply {
  std::string bytes;
  bool silent = false;
};

// Builds a complete response with the reason phrase Status, a Content-Length matching body, and
// Connection: close. extraHeaders is inserted verbatim before the blank line, so each of its lines
// must end with its own CRLF.
inline std::string httpResponse(int status, std::string_view contentType, std::string_view body,
                                std::string_view extraHeaders = "") {
  std::string out = "HTTP/1.1 " + std::to_string(status) + " Status\r\n";
  if (!contentType.empty()) out += "Content-Type: " + std::string(contentType) + "\r\n";
  out += "Content-Length: " + std::to_string(body.size()) + "\r\n";
  out += std::string(extraHeaders);
  out += "Connection: close\r\n\r\n";
  out += body;
  return out;
}

class LoopbackServer {
 public:
  using Handler = std::function<Reply(const ReceivedRequest&)>;

  explicit LoopbackServer(Handler handler, bool ipv6 = false) : handler_(std::move(handler)) {
    listener_ = socket(ipv6 ? AF_INET6 : AF_INET, SOCK_STREAM, 0);
    int yes = 1;
    setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    if (ipv6) {
      sockaddr_in6 address{};
      address.sin6_family = AF_INET6;
      address.sin6_addr = in6addr_loopback;
      // The address has port 0, so the kernel picks a free port, which getsockname then reads back
      // into port_.
      bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
      socklen_t length = sizeof address;
      getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
      port_ = ntohs(address.sin6_port);
    } else {
      sockaddr_in address{};
      address.sin_family = AF_INET;
      address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
      bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
      socklen_t length = sizeof address;
      getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
      port_ = ntohs(address.sin_port);
    }
    // The accept thread starts last, after listener_ and port_ are set.
    listen(listener_, 16);
    thread_ = std::thread([this] { acceptLoop(); });
  }

  // While the thread is idle it sees stopping_ within one 50 ms poll timeout, so join returns.
  // Held connections are closed only after the thread that appends to held_ has ended.
  ~LoopbackServer() {
    stopping_ = true;
    thread_.join();
    close(listener_);
    for (int connection : held_) close(connection);
  }

  int port() const { return port_; }

  // Returns a copy taken under the mutex, because the accept thread appends to requests_
  // concurrently.
  std::vector<ReceivedRequest> requests() {
    std::lock_guard lock(mutex_);
    return requests_;
  }

 private:
  // Connections are served on this thread in turn, so each reply is fully written before the next
  // connection is accepted.
  void acceptLoop() {
    while (!stopping_) {
      pollfd watch{listener_, POLLIN, 0};
      if (poll(&watch, 1, 50) <= 0) continue;
      int connection = accept(listener_, nullptr, nullptr);
      if (connection >= 0) serve(connection);
    }
  }

  void serve(int connection) {
    ReceivedRequest request = readRequest(connection);
    {
      std::lock_guard lock(mutex_);
      requests_.push_back(request);
    }
    Reply reply = handler_(request);
    size_t written = 0;
    // Loops over partial writes and stops at the first error or zero-length write.
    while (written < reply.bytes.size()) {
      ssize_t n = write(connection, reply.bytes.data() + written, reply.bytes.size() - written);
      if (n <= 0) break;
      written += static_cast<size_t>(n);
    }
    // A silent connection is neither shut down nor closed, so the client gets no more bytes and no
    // end of stream until the server is destroyed.
    if (reply.silent) {
      held_.push_back(connection);
    } else {
      // Shutting down the write side first sends end of stream after the reply bytes.
      shutdown(connection, SHUT_WR);
      close(connection);
    }
  }

  static ReceivedRequest readRequest(int connection) {
    std::string data;
    char buffer[4096];
    size_t headEnd;
    // Reads until the blank line that ends the head. If the peer closes first, an empty request is
    // returned and recorded.
    while ((headEnd = data.find("\r\n\r\n")) == std::string::npos) {
      ssize_t n = read(connection, buffer, sizeof buffer);
      if (n <= 0) return {};
      data.append(buffer, static_cast<size_t>(n));
    }
    ReceivedRequest request = parseHead(data.substr(0, headEnd));
    // Without a Content-Length, the body is whatever arrived in the same reads as the head.
    size_t length =
        request.headers.count("content-length") ? std::stoul(request.headers["content-length"]) : 0;
    request.body = data.substr(headEnd + 4);
    while (request.body.size() < length) {
      ssize_t n = read(connection, buffer, sizeof buffer);
      if (n <= 0) break;
      request.body.append(buffer, static_cast<size_t>(n));
    }
    return request;
  }

  static ReceivedRequest parseHead(const std::string& head) {
    ReceivedRequest request;
    size_t lineEnd = head.find("\r\n");
    std::string requestLine = head.substr(0, lineEnd);
    size_t space = requestLine.find(' ');
    request.method = requestLine.substr(0, space);
    // The target lies between the first and last spaces of the request line, so GET /a HTTP/1.1
    // gives /a.
    request.target = requestLine.substr(space + 1, requestLine.rfind(' ') - space - 1);
    // Each pass takes the text between one CRLF and the next. A line without a colon is skipped.
    while (lineEnd != std::string::npos && lineEnd < head.size()) {
      size_t next = head.find("\r\n", lineEnd + 2);
      std::string line = head.substr(
          lineEnd + 2, next == std::string::npos ? std::string::npos : next - lineEnd - 2);
      size_t colon = line.find(':');
      if (colon != std::string::npos) {
        std::string name = line.substr(0, colon);
        for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        // Leading spaces of a value are dropped and trailing ones are kept.
        size_t valueStart = line.find_first_not_of(' ', colon + 1);
        request.headers[name] = valueStart == std::string::npos ? "" : line.substr(valueStart);
      }
      lineEnd = next;
    }
    return request;
  }

  Handler handler_;
  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stopping_{false};
  std::thread thread_;
  std::mutex mutex_;
  std::vector<ReceivedRequest> requests_;
  // Sockets of silent replies, which the destructor closes.
  std::vector<int> held_;
};

}  // namespace inkharbor::testing_support
