#pragma once
// The centre's service on a loopback socket, through cpp-httplib.

#include <memory>
#include <string>

#include "service.h"

namespace httplib {
class Server;
}

namespace inkharbor::centre {

class HttpServer {
 public:
  explicit HttpServer(CentreService& service);
  ~HttpServer();

  // Binds to 127.0.0.1 on `port` (0 picks a free one) and returns the port, or -1.
  int bind(int port);
  // Serves until stop() is called.
  void serve();
  void stop();
  // How long an idle connection is kept open; stop() waits for idle connections to close.
  void setKeepAliveSeconds(int seconds);

 private:
  std::unique_ptr<httplib::Server> server_;
};

// The "silent" fault: a socket on 127.0.0.1 that accepts connections and never answers.
// Serves until the process ends; returns false when the port cannot be bound.
bool serveSilently(int port);

}  // namespace inkharbor::centre
