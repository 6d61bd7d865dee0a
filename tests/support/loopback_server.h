#pragma once

#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace drovik {

// A real HTTP server on a free port of 127.0.0.1. A path that it was not told of gets 404.
class LoopbackServer final {
 public:
  LoopbackServer();
  ~LoopbackServer();

  // `path` starts with "/", and includes any query.
  void Serve(const std::string& path, const std::string& body, int status = 200);
  // Sends exactly these bytes, headers and all, and hangs up.
  void ServeRaw(const std::string& path, std::string response);
  // Takes the request and never answers.
  void Stall(const std::string& path) { ServeRaw(path, ""); }

  // As in "http://127.0.0.1:40123/timer.php".
  std::string Url(const std::string& path = "/") const;
  // The paths asked for so far, in order.
  std::vector<std::string> requests() const;

 private:
  void Listen();
  std::string ResponseTo(const std::string& path);

  int listener_;
  int port_ = 0;
  mutable std::mutex mutex_;
  std::map<std::string, std::string> responses_;
  std::vector<std::string> requests_;
  std::thread thread_;
};

}  // namespace drovik
