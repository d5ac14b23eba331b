#include "framework/data/assets/detail/StreamingFetch.h"

#include "framework/data/assets/AsyncOperationExtension.h"
#include "framework/data/assets/PathUtils.h"
#include "framework/runtime/CustomDebug.h"

#include <chrono>
#include <thread>

namespace FrameworkData::Detail {

std::string StreamingFetch::WwwUrl(const std::string& path) {
    return path.empty() ? std::string() : PathUtils::AppendWwwJarPrefix(PathUtils::AppendWwwFilePrefix(path));
}

std::shared_ptr<Engine::WebRequest> StreamingFetch::Send(const std::string& url) {
    auto request = Engine::WebRequest::Get(url);
    request->SendWebRequest();
    return request;
}

const std::shared_ptr<Engine::WebRequest>& StreamingFetch::Wait(const std::shared_ptr<Engine::WebRequest>& request) {
    while (!request->isDone()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return request;
}

bool StreamingFetch::KeepIfSucceeded(const std::shared_ptr<Engine::WebRequest>& request) {
    if (request->error().empty()) {
        return true;
    }
    CustomDebug::Log("AssetLink Error WWW :: " + request->error());
    request->Dispose();
    return false;
}

void StreamingFetch::LoadNow(LoadState& state, const std::string& url) {
    state.loadedAsset.reset();
    state.loadedWWW = Wait(Send(url));
    state.lastError = state.loadedWWW->error();
    if (!KeepIfSucceeded(state.loadedWWW)) {
        state.loadedWWW.reset();
    }
}

void StreamingFetch::LoadLater(const std::shared_ptr<LoadState>& state, const std::string& url,
                               std::function<void()> callback) {
    state->loadedAsset.reset();
    auto request = Send(url);
    state->loadedWWW = request;
    // Checked from the next frame on, so that the callback never runs inside the call that started the load (as
    // for resource loads), even when a local file is read before the first check.
    AsyncOperationExtension::Iterator waiting = [request, first = true]() mutable {
        if (first) {
            first = false;
            return true;
        }
        return !request->isDisposed() && !request->isDone();
    };
    AsyncOperationExtension::StartRoutine(std::move(waiting), [state, request, callback = std::move(callback)] {
        // An Unload meanwhile has disposed of the request and let go of it: then there is nothing to keep.
        if (state->loadedWWW == request) {
            state->lastError = request->error();
            if (!KeepIfSucceeded(request)) {
                state->loadedWWW.reset();
            }
        }
        if (callback) {
            callback();
        }
    });
}

} // namespace FrameworkData::Detail
