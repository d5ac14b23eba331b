#pragma once
// CallbackCache<T>: callbacks waiting under a text key until the key is called once (answers that several
// callers wait for). A callback is a Runtime::Delegate, so adding an equal one twice keeps one.
//
// Call runs the key's callbacks in order, over the list as it stood when the call began, and then drops them;
// callbacks added under the key while they run wait for the next call. When a callback throws, the error goes
// to the caller and the key keeps all its callbacks.
//
// Thread: one thread at a time (no lock).

#include "runtime/Delegate.h"

#include <algorithm>
#include <map>
#include <string>
#include <string_view>
#include <vector>

template <class T> class CallbackCache {
public:
    using Callback = Runtime::Delegate<void(T)>;

    // Adds the callback under the key unless an equal one waits there.
    void AddCallback(const std::string& key, Callback callback) {
        std::vector<Callback>& list = callbacks[key];
        if (std::find(list.begin(), list.end(), callback) == list.end()) {
            list.push_back(std::move(callback));
        }
    }

    // False when nothing waits under the key; else calls every callback with arg, drops them, and answers true.
    bool Call(const std::string& key, const T& arg) {
        const auto found = callbacks.find(key);
        if (found == callbacks.end()) {
            return false;
        }
        const std::vector<Callback> running = found->second;
        for (const Callback& callback : running) {
            callback(arg);
        }
        // The callbacks may have changed the map: look the key up again and drop only what ran.
        const auto now = callbacks.find(key);
        if (now != callbacks.end()) {
            std::vector<Callback>& list = now->second;
            for (const Callback& ran : running) {
                const auto at = std::find(list.begin(), list.end(), ran);
                if (at != list.end()) {
                    list.erase(at);
                }
            }
            if (list.empty()) {
                callbacks.erase(now);
            }
        }
        return true;
    }

    bool DoesCallersExist(const std::string& key) const { return callbacks.find(key) != callbacks.end(); }

    void RemoveAll(const std::string& key) { callbacks.erase(key); }

private:
    std::map<std::string, std::vector<Callback>> callbacks;
};
