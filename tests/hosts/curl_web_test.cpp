/*
 * Runs CurlWeb against a server on this machine and checks what reaches the callbacks: a body for
 * a complete, successful answer, and an empty optional for anything else. Get only starts a
 * request; Finish then waits and polls until none is left, which is when the answers can be
 * compared.
 */
#include "hosts/desktop/curl_web.h"

#include <gtest/gtest.h>

#include "support/loopback_server.h"

namespace drovik {
namespace {

using Body = std::optional<std::string>;
using namespace std::chrono_literals;

void Finish(CurlWeb& web) {
  while (web.busy()) {
    web.WaitForActivity();
    web.Poll();
  }
}

std::string RedirectTo(const std::string& url) {
  return "HTTP/1.1 302 Found\r\nLocation: " + url + "\r\nContent-Length: 0\r\n\r\n";
}

TEST(CurlWebTest, OnlyAWholeSuccessfulAnswerGivesABody) {
  LoopbackServer server;
  server.Serve("/page", "hello");
  server.Serve("/empty", "");
  server.Serve("/broken", "sorry", 500);
  // One byte over the limit that the client is given below.
  server.Serve("/huge", std::string(1001, 'x'));
  server.ServeRaw("/moved", RedirectTo("/page"));
  server.ServeRaw("/circle", RedirectTo("/circle"));
  server.ServeRaw("/to-disk", RedirectTo("file:///etc/passwd"));
  server.ServeRaw("/cut", "HTTP/1.1 200 OK\r\nContent-Length: 50\r\n\r\nshort");
  server.ServeRaw("/noise", "\x01\x02 not HTTP");
  const std::pair<std::string, Body> cases[] = {
      {server.Url("/page"), "hello"}, {server.Url("/empty"), ""}, {server.Url("/moved"), "hello"},
      {server.Url("/broken"), {}},    {server.Url("/huge"), {}},  {server.Url("/circle"), {}},
      {server.Url("/to-disk"), {}},   {server.Url("/cut"), {}},   {server.Url("/noise"), {}},
      {"file:///etc/passwd", {}},     {"http://127.0.0.1:1", {}}, {"", {}},
  };

  CurlWeb web({.body_bytes = 1000});
  for (const auto& [url, expected] : cases) {
    std::vector<Body> answers;
    web.Get(url, [&](Body body) { answers.push_back(std::move(body)); });
    // Even a URL that cannot work, such as the empty one, must not be answered inside Get.
    EXPECT_TRUE(answers.empty()) << url;
    Finish(web);
    // Comparing the whole list also shows that the callback ran exactly once.
    EXPECT_EQ(answers, std::vector{expected}) << url;
  }
}

TEST(CurlWebTest, ASilentServerHoldsUpNoOtherRequestAndFailsInTheEnd) {
  LoopbackServer server;
  server.Stall("/silent");
  server.Serve("/page", "hello");
  CurlWeb web({.time = 1500ms});
  std::vector<Body> answers;
  const auto note = [&](Body body) { answers.push_back(std::move(body)); };

  web.Get(server.Url("/silent"), note);
  // The second request is made from inside a callback, and only its answer is noted. The silent
  // one was asked first but answers last, once its 1500 ms are up.
  web.Get(server.Url("/page"), [&](const Body&) { web.Get(server.Url("/page"), note); });
  Finish(web);
  EXPECT_EQ(answers, (std::vector<Body>{"hello", std::nullopt}));
}

}  // namespace
}  // namespace drovik
