#pragma once
// An HTTP server on 127.0.0.1 with a port of the system's choosing, serving on its own threads for the
// lifetime of the object. The routes are registered by the function given to the constructor, before the
// server starts (cpp-httplib's route tables must not change while it serves).
//
// Every answer closes its connection (no keep-alive), so that stopping never waits for an idle client.
// Handlers that wait for the test (a slow answer) should poll released(), which turns true when the server
// is about to stop, so that stopping never waits for a long sleep.

#include <httplib.h>

#include <atomic>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>

namespace TestSupport {

namespace Detail {
void LinkServerSupport() noexcept;
} // namespace Detail

class LocalHttpServer {
public:
    explicit LocalHttpServer(const std::function<void(httplib::Server&)>& routes) {
        Detail::LinkServerSupport();
        routes(server_);
        // One request per connection: a kept-alive connection would hold the server's stop for its idle time.
        server_.set_keep_alive_max_count(1);
        port_ = server_.bind_to_any_port("127.0.0.1");
        if (port_ <= 0) {
            throw std::runtime_error("LocalHttpServer: could not bind a port on 127.0.0.1");
        }
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) {
            std::this_thread::yield();
        }
    }
    ~LocalHttpServer() {
        released_ = true;
        server_.stop();
        thread_.join();
    }
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    int port() const noexcept { return port_; }
    // "http://127.0.0.1:<port>" followed by the path (which starts with '/').
    std::string Url(std::string_view path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + std::string(path);
    }
    bool released() const noexcept { return released_; }

private:
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    std::atomic<bool> released_{false};
};

} // namespace TestSupport
