/*
 * Connects cpp-httplib to CentreService. Each request of the five methods on any path is copied
 * into a ServiceRequest and handled, and the answer's status, body and content type are written
 * back. The server binds only to the loopback address. bind must come before serve, which blocks
 * until stop. serveSilently is a separate raw-socket listener that accepts connections and never
 * reads or answers them.
 */
#include "http_server.h"

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <vector>

namespace inkharbor::centre {

HttpServer::HttpServer(CentreService& service) : server_(std::make_unique<httplib::Server>()) {
  // The service is captured by reference and must outlive the server.
  auto handler = [&service](const httplib::Request& request, httplib::Response& response) {
    ServiceRequest incoming{request.method,
                            request.path,
                            {},
                            request.get_header_value("Idempotency-Key"),
                            request.body};
    for (const auto& [name, value] : request.params) incoming.query.emplace(name, value);
    ServiceAnswer answer = service.handle(incoming);
    response.status = answer.status;
    response.set_content(answer.body, answer.contentType.c_str());
  };
  // Without this, a response written in two parts waits for the client's delayed
  // acknowledgement (Nagle's algorithm) and every exchange takes about 40 ms on loopback.
  server_->set_tcp_nodelay(true);
  // The pattern ".*" matches every path, so all routing is left to the service.
  server_->Get(".*", handler);
  server_->Post(".*", handler);
  server_->Put(".*", handler);
  server_->Delete(".*", handler);
  server_->Patch(".*", handler);
}

HttpServer::~HttpServer() = default;

int HttpServer::bind(int port) {
  // With port 0, httplib binds a free port and returns its number, or -1 on failure.
  if (port == 0) return server_->bind_to_any_port("127.0.0.1");
  return server_->bind_to_port("127.0.0.1", port) ? port : -1;
}

void HttpServer::serve() {
  server_->listen_after_bind();
}

void HttpServer::stop() {
  server_->stop();
}

void HttpServer::setKeepAliveSeconds(int seconds) {
  server_->set_keep_alive_timeout(seconds);
}

bool serveSilently(int port) {
  int listener = socket(AF_INET, SOCK_STREAM, 0);
  int yes = 1;
  // SO_REUSEADDR lets the port be bound again while an earlier socket on it is still closing.
  setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = htons(static_cast<uint16_t>(port));
  // A failed socket() call also ends here, because binding -1 fails.
  if (::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      listen(listener, 64) != 0) {
    close(listener);
    return false;
  }
  // Connections are kept open, unread, until the process ends.
  std::vector<int> held;
  for (;;) {
    int connection = accept(listener, nullptr, nullptr);
    // Accepted descriptors are stored and never closed, so each client stays connected with no
    // reply; the loop never exits, so the function only ever returns false.
    if (connection >= 0) held.push_back(connection);
  }
}

}  // namespace inkharbor::centre
