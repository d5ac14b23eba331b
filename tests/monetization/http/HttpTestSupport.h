#pragma once
// What the HTTP-layer tests share: a hand-driven dispatch context made current for the test, a wait that moves
// its clock while a real transfer finishes, and a scripted operation for the policies.

#include "engine/core/CaptureLogSink.h"
#include "engine/core/Debug.h"
#include "monetization/http/IHttpOperation.h"
#include "monetization/http/IHttpResponse.h"
#include "runtime/ManualDispatchContext.h"
#include "runtime/Task.h"

#include <gtest/gtest.h>

#include <chrono>
#include <deque>
#include <memory>
#include <thread>
#include <vector>

namespace HttpTest {

class ContextFixture : public ::testing::Test {
protected:
    ContextFixture() : scope_(&context) { Engine::Debug::AddSink(log); }
    ~ContextFixture() override { Engine::Debug::RemoveSink(log); }

    // Moves the virtual clock in steps of `step`, letting real time pass as well, until the task has ended (or
    // ten real seconds went by).
    template <class T>
    void RunUntilDone(const Runtime::Task<T>& task, std::chrono::milliseconds step = std::chrono::milliseconds(10)) {
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!task.IsCompleted() && std::chrono::steady_clock::now() < limit) {
            context.Advance(step);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_TRUE(task.IsCompleted());
    }

    Runtime::ManualDispatchContext context;
    std::shared_ptr<Engine::CaptureLogSink> log = std::make_shared<Engine::CaptureLogSink>();

private:
    Runtime::DispatchContext::Scope scope_;
};

class CodeResponse final : public Http::IHttpResponse {
public:
    explicit CodeResponse(int code) : code_(code) {}
    int ResponseCode() const override { return code_; }
    const Engine::HeaderMap& Headers() const override { return headers_; }

private:
    int code_;
    Engine::HeaderMap headers_;
};

// Answers the scripted codes in order (0 throws "Network or http exception"), noting the clock at each send.
class ScriptedOperation final : public Http::IHttpOperation<Http::IHttpResponse> {
public:
    ScriptedOperation(Runtime::ManualDispatchContext& context, std::deque<int> codes)
        : context_(context), codes_(std::move(codes)) {}

    Runtime::Task<std::shared_ptr<Http::IHttpResponse>> SendAsync(Runtime::CancellationToken /*token*/) override {
        sendTimes.push_back(context_.Now());
        const int code = codes_.empty() ? 200 : codes_.front();
        if (!codes_.empty()) {
            codes_.pop_front();
        }
        return Answer(code);
    }

    std::vector<std::chrono::milliseconds> sendTimes;

private:
    static Runtime::Task<std::shared_ptr<Http::IHttpResponse>> Answer(int code) {
        if (code == 0) {
            throw Runtime::Error("Network or http exception");
        }
        co_return std::make_shared<CodeResponse>(code);
    }

    Runtime::ManualDispatchContext& context_;
    std::deque<int> codes_;
};

} // namespace HttpTest
