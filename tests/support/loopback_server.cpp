#include "support/loopback_server.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <sstream>
#include <stdexcept>

namespace drovik {
namespace {

std::string Response(int status, const std::string& body) {
  return "HTTP/1.1 " + std::to_string(status) +
         " Status\r\nConnection: close\r\nContent-Length: " + std::to_string(body.size()) +
         "\r\n\r\n" + body;
}

std::string ReadRequestedPath(int connection) {
  std::string head;
  for (char c = 0; !head.ends_with("\r\n\r\n") && recv(connection, &c, 1, 0) == 1;) head += c;
  std::string method;
  std::string path;
  std::istringstream(head) >> method >> path;
  return path;
}

}  // namespace

LoopbackServer::LoopbackServer() : listener_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
  setenv("no_proxy", "127.0.0.1", 1);  // a proxy could not reach it
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  auto* generic = reinterpret_cast<sockaddr*>(&address);
  socklen_t size = sizeof address;
  if (bind(listener_, generic, size) != 0 || listen(listener_, 16) != 0 ||
      getsockname(listener_, generic, &size) != 0) {
    throw std::runtime_error("cannot listen on the loopback address");
  }
  port_ = ntohs(address.sin_port);
  thread_ = std::thread(&LoopbackServer::Listen, this);
}

LoopbackServer::~LoopbackServer() {
  shutdown(listener_, SHUT_RDWR);  // makes accept fail
  thread_.join();
  close(listener_);
}

void LoopbackServer::Serve(const std::string& path, const std::string& body, int status) {
  ServeRaw(path, Response(status, body));
}

void LoopbackServer::ServeRaw(const std::string& path, std::string response) {
  const std::lock_guard lock(mutex_);
  responses_[path] = std::move(response);
}

std::string LoopbackServer::Url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(port_) + path;
}

std::vector<std::string> LoopbackServer::requests() const {
  const std::lock_guard lock(mutex_);
  return requests_;
}

void LoopbackServer::Listen() {
  std::vector<int> stalled;
  for (int connection = 0;
       (connection = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) {
    // A client that stops half way must not hang the test.
    const timeval patience{.tv_sec = 5};
    setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    setsockopt(connection, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
    const std::string response = ResponseTo(ReadRequestedPath(connection));
    if (response.empty()) {
      stalled.push_back(connection);
      continue;
    }
    send(connection, response.data(), response.size(), MSG_NOSIGNAL);
    close(connection);
  }
  for (const int connection : stalled) close(connection);
}

std::string LoopbackServer::ResponseTo(const std::string& path) {
  const std::lock_guard lock(mutex_);
  requests_.push_back(path);
  const auto found = responses_.find(path);
  return found == responses_.end() ? Response(404, "") : found->second;
}

}  // namespace drovik
