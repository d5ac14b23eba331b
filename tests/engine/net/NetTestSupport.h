#pragma once
// What the web-request tests share: a local server with the routes they use, and waits that run frames of a
// Loop while a request finishes.

#include "engine/core/Loop.h"
#include "engine/net/WebRequest.h"
#include "tests/support/LocalHttpServer.h"

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <netinet/in.h>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace NetTest {

// A body of `size` bytes in which every position can be told apart from its neighbours.
inline std::string PatternBody(std::size_t size) {
    std::string body(size, '\0');
    for (std::size_t i = 0; i < size; ++i) {
        body[i] = static_cast<char>((i * 131U + i / 251U) & 0xFFU);
    }
    return body;
}

constexpr std::size_t kBigSize = 1024 * 1024 + 17;

// The routes:
//   /status/<code>  answers <code> with the body "body <code>" (none for 304)
//   /moved          redirects to /status/200
//   /to-file        redirects to a local file (which a web request must not follow)
//   /echo           answers 200 with the body "<X-Custom>|<If-None-Match>" of the request and the field
//                   "X-Mixed-Case: yes"
//   /etag           answers 304 when If-None-Match is "v1" in quotes, else 200 "manifest" with that ETag
//   /slow           answers 200 "late" only once the server is released (at its end), or after 10 s
//   /big            answers 200 with PatternBody(kBigSize) and its length
//   /cut            announces kBigSize bytes, sends 64 KiB of them and closes the connection
//   /trickle        answers 200 without a length and sends one byte every 100 ms, until released or 10 s
class TestServer {
public:
    TestServer()
        : server_([this](httplib::Server& s) {
              s.Get(R"(/status/(\d+))", [](const httplib::Request& request, httplib::Response& response) {
                  const int code = std::stoi(request.matches[1]);
                  response.status = code;
                  if (code != 304) {
                      response.set_content("body " + std::to_string(code), "text/plain");
                  }
              });
              s.Get("/moved",
                    [](const httplib::Request&, httplib::Response& response) { response.set_redirect("/status/200"); });
              s.Get("/to-file", [](const httplib::Request&, httplib::Response& response) {
                  response.status = 302;
                  response.set_header("Location", "file:///etc/passwd");
              });
              s.Get("/echo", [](const httplib::Request& request, httplib::Response& response) {
                  response.set_header("X-Mixed-Case", "yes");
                  response.set_content(request.get_header_value("X-Custom") + "|" +
                                           request.get_header_value("If-None-Match"),
                                       "text/plain");
              });
              s.Get("/etag", [](const httplib::Request& request, httplib::Response& response) {
                  response.set_header("ETag", "\"v1\"");
                  if (request.get_header_value("If-None-Match") == "\"v1\"") {
                      response.status = 304;
                      return;
                  }
                  response.set_content("manifest", "application/json");
              });
              s.Get("/slow", [this](const httplib::Request&, httplib::Response& response) {
                  ++slowStarted_;
                  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
                  while (!server_.released() && std::chrono::steady_clock::now() < until) {
                      std::this_thread::sleep_for(std::chrono::milliseconds(5));
                  }
                  response.set_content("late", "text/plain");
              });
              s.Get("/big", [](const httplib::Request&, httplib::Response& response) {
                  response.set_content(PatternBody(kBigSize), "application/octet-stream");
              });
              s.Get("/cut", [](const httplib::Request&, httplib::Response& response) {
                  response.set_content_provider(kBigSize, "application/octet-stream",
                                                [](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                                                    if (offset >= 64 * 1024) {
                                                        return false;
                                                    }
                                                    const std::string piece = PatternBody(kBigSize).substr(
                                                        offset, std::min<std::size_t>(length, 16 * 1024));
                                                    sink.write(piece.data(), piece.size());
                                                    return true;
                                                });
              });
              s.Get("/trickle", [this](const httplib::Request&, httplib::Response& response) {
                  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
                  response.set_chunked_content_provider(
                      "application/octet-stream", [this, until](std::size_t /*offset*/, httplib::DataSink& sink) {
                          if (server_.released() || std::chrono::steady_clock::now() >= until) {
                              sink.done();
                              return true;
                          }
                          std::this_thread::sleep_for(std::chrono::milliseconds(100));
                          return sink.write("x", 1);
                      });
              });
          }) {}

    std::string Url(std::string_view path) const { return server_.Url(path); }
    // How many /slow requests have reached the server.
    int slowStarted() const noexcept { return slowStarted_; }

private:
    std::atomic<int> slowStarted_{0};
    TestSupport::LocalHttpServer server_;
};

// A TCP port on 127.0.0.1 that is bound but not listening, so that connections to it are refused for as long
// as the object lives (no other process can take the port meanwhile).
class RefusingPort {
public:
    RefusingPort() {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = 0;
        ::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        socklen_t length = sizeof address;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
    }
    ~RefusingPort() { ::close(fd_); }
    RefusingPort(const RefusingPort&) = delete;
    RefusingPort& operator=(const RefusingPort&) = delete;

    std::string Url(std::string_view path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + std::string(path);
    }

private:
    int fd_ = -1;
    int port_ = 0;
};

// A TCP port on 127.0.0.1 whose connections never complete: it listens with the smallest backlog and never
// accepts, and the object fills that backlog itself, so the system drops every further connection attempt
// unanswered (a server that is too busy or behind a black hole).
class UnansweredPort {
public:
    UnansweredPort() {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = 0;
        ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(listener_, 0);
        socklen_t length = sizeof address;
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        for (int& filler : fillers_) {
            filler = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
            ::connect(filler, reinterpret_cast<sockaddr*>(&address), sizeof address);
        }
    }
    ~UnansweredPort() {
        for (const int filler : fillers_) {
            ::close(filler);
        }
        ::close(listener_);
    }
    UnansweredPort(const UnansweredPort&) = delete;
    UnansweredPort& operator=(const UnansweredPort&) = delete;

    std::string Url(std::string_view path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + std::string(path);
    }

private:
    int listener_ = -1;
    std::array<int, 4> fillers_{};
    int port_ = 0;
};

// Sets the web requests' default time limits for the life of the object, and restores the former ones.
class ScopedDefaultTimeouts {
public:
    explicit ScopedDefaultTimeouts(const Engine::WebRequest::Timeouts& timeouts)
        : before_(Engine::WebRequest::DefaultTimeouts()) {
        Engine::WebRequest::SetDefaultTimeouts(timeouts);
    }
    ~ScopedDefaultTimeouts() { Engine::WebRequest::SetDefaultTimeouts(before_); }
    ScopedDefaultTimeouts(const ScopedDefaultTimeouts&) = delete;
    ScopedDefaultTimeouts& operator=(const ScopedDefaultTimeouts&) = delete;

private:
    Engine::WebRequest::Timeouts before_;
};

// Runs frames, as the game would, until the request is done and the frame after that (which announces it)
// has run, or until `limit` has passed. Returns whether it finished.
inline bool WaitUntilDone(Engine::WebRequest& request, Engine::Loop& loop,
                          std::chrono::milliseconds limit = std::chrono::seconds(10)) {
    const auto until = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < until) {
        loop.RunFrame();
        if (request.isDone()) {
            loop.RunFrame();
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

// Runs frames for a while (to give a wrong announcement the chance to show up).
inline void RunFor(Engine::Loop& loop, std::chrono::milliseconds duration) {
    const auto until = std::chrono::steady_clock::now() + duration;
    while (std::chrono::steady_clock::now() < until) {
        loop.RunFrame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    loop.RunFrame();
}

} // namespace NetTest
