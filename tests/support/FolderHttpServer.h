#pragma once
// A local HTTP server (LocalHttpServer) that serves the files of a folder by path, for tests of clients that
// fetch documents: each answer carries a stable entity tag derived from the file's content ("ETag" in quotes,
// or under a lower-case name when asked; a weak tag W/"..." when asked), a request whose If-None-Match matches it
// (quoted or bare) gets 304, and a missing file gets 404. A test may have the tag left out, or sent in two fields
// (the file's tag, then a second one). Tests can script what comes before the files: a queue of
// status codes answered first (one per request, with the body "scripted <code>"), and a delay before every answer (cut
// short when the server stops). It records every request's path and If-None-Match value.
//
// Thread: the server answers on its own threads; the script and the records are guarded by a lock, so a test may
// change and read them at any time.

#include "tests/support/LocalHttpServer.h"

#include <chrono>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace TestSupport {

class FolderHttpServer {
public:
    struct Request {
        std::string path;
        std::string ifNoneMatch;
    };

    explicit FolderHttpServer(std::filesystem::path root)
        : root_(std::move(root)), server_([this](httplib::Server& server) {
              server.Get(R"(/.*)", [this](const httplib::Request& request, httplib::Response& response) {
                  Answer(request, response);
              });
          }) {}

    std::string Url(std::string_view path = "") const { return server_.Url(path); }
    int port() const noexcept { return server_.port(); }

    // Writes a file under the folder (directories are made).
    void Put(const std::string& path, const std::string& content) const {
        const std::filesystem::path file = root_ / path;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << content;
    }
    // The tag the server gives `content`, without quotes.
    static std::string TagOf(const std::string& content) {
        std::ostringstream text;
        text << "t" << std::hex << std::hash<std::string>{}(content) << "-" << content.size();
        return text.str();
    }

    void ScriptStatuses(std::vector<int> statuses) {
        const std::lock_guard lock(mutex_);
        statuses_.assign(statuses.begin(), statuses.end());
    }
    void SetDelay(std::chrono::milliseconds delay) {
        const std::lock_guard lock(mutex_);
        delay_ = delay;
    }
    void SetLowerCaseTagName(bool lowerCase) {
        const std::lock_guard lock(mutex_);
        lowerCaseTag_ = lowerCase;
    }
    // Tags are then sent weak (W/"<tag>"); a request matches with that exact form only.
    void SetWeakTags(bool weak) {
        const std::lock_guard lock(mutex_);
        weakTags_ = weak;
    }
    // How many "ETag" fields an answer carries: 0, 1 (the default) or 2.
    void SetTagFields(int count) {
        const std::lock_guard lock(mutex_);
        tagFields_ = count;
    }
    std::vector<Request> Requests() const {
        const std::lock_guard lock(mutex_);
        return requests_;
    }

private:
    void Answer(const httplib::Request& request, httplib::Response& response) {
        std::chrono::milliseconds delay{0};
        int scripted = 0;
        bool lowerCase = false;
        bool weak = false;
        int tagFields = 1;
        {
            const std::lock_guard lock(mutex_);
            requests_.push_back(Request{request.path, request.get_header_value("If-None-Match")});
            delay = delay_;
            lowerCase = lowerCaseTag_;
            weak = weakTags_;
            tagFields = tagFields_;
            if (!statuses_.empty()) {
                scripted = statuses_.front();
                statuses_.pop_front();
            }
        }
        const auto until = std::chrono::steady_clock::now() + delay;
        while (!server_.released() && std::chrono::steady_clock::now() < until) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        if (scripted != 0) {
            response.status = scripted;
            response.set_content("scripted " + std::to_string(scripted), "text/plain");
            return;
        }
        const std::filesystem::path file = root_ / request.path.substr(1);
        std::error_code error;
        if (request.path.find("..") != std::string::npos || !std::filesystem::is_regular_file(file, error)) {
            response.status = 404;
            response.set_content("missing", "text/plain");
            return;
        }
        std::ifstream in(file, std::ios::binary);
        const std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const std::string tag = (weak ? "W/\"" : "\"") + TagOf(content) + "\"";
        for (int field = 0; field < tagFields; ++field) {
            response.set_header(lowerCase ? "etag" : "ETag", field == 0 ? tag : "\"second-" + TagOf(content) + "\"");
        }
        // The bare strong tag matches too: the download form of the clients sends the tag as it was stored, unquoted.
        const std::string ifNoneMatch = request.get_header_value("If-None-Match");
        if (ifNoneMatch == tag || (!weak && ifNoneMatch == TagOf(content))) {
            response.status = 304;
            return;
        }
        response.set_content(content, "application/json");
    }

    std::filesystem::path root_;
    mutable std::mutex mutex_;
    std::deque<int> statuses_;
    std::chrono::milliseconds delay_{0};
    bool lowerCaseTag_ = false;
    bool weakTags_ = false;
    int tagFields_ = 1;
    std::vector<Request> requests_;
    LocalHttpServer server_;
};

} // namespace TestSupport
