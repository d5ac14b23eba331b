// Playing tweens and sequences through time (see TweenManager.h, "Playing").

#include "engine/core/Guard.h"
#include "engine/tween/Easing.h"
#include "engine/tween/detail/TweenManager.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string_view>
#include <utility>

namespace Engine::Detail {
namespace {

// Runs a call into game code (a callback, a value's accessors); an error goes to the engine's guard with the
// played tween's target, else its id, as context. False when the call threw. The context is looked up only on
// an error: tweens make such calls every frame.
template <class F> bool Guarded(const TweenNode& root, F&& call) {
    try {
        std::forward<F>(call)();
        return true;
    } catch (...) {
        const std::exception_ptr error = std::current_exception();
        const auto report = [&error] { std::rethrow_exception(error); };
        if (Object* context = root.target.object() != nullptr ? root.target.object() : root.id.object()) {
            Guard::Call(context, report);
        } else {
            Guard::Call(std::string_view("Tween"), report);
        }
        return false;
    }
}

} // namespace

bool TweenManager::Invoke(const Run& run, const std::function<void()>& callback) {
    if (run.callbacks && callback) {
        Guarded(*run.root, callback);
    }
    return Alive(run);
}

bool TweenManager::MoveTo(const Run& run, TweenNode& node, double position) {
    const std::uint64_t move = ++node.moves;
    position = std::max(position, 0.0);
    if (position >= node.position) {
        return Forward(run, node, position, move);
    }
    return Backward(run, node, position, move);
}

bool TweenManager::Begin(const Run& run, TweenNode& node) {
    node.started = true;
    node.pass = 0;
    node.cursor = 0.0;
    node.passBackward = false;
    node.passFresh = true;
    if (node.isSequence) {
        std::vector<double>& events = node.events;
        events.clear();
        events.push_back(0.0);
        events.push_back(node.duration);
        for (const SequenceItem& item : node.items) {
            events.push_back(item.start);
            events.push_back(item.end);
            if (item.child != nullptr) {
                events.push_back(item.start + item.child->delay);
            }
        }
        std::sort(events.begin(), events.end());
        events.erase(std::unique(events.begin(), events.end()), events.end());
        return true;
    }
    TweenMotion* motion = node.motion.get();
    if (motion == nullptr || node.dead) {
        return true;
    }
    if (!motion->Alive() || !Guarded(*run.root, [motion] { motion->Capture(); })) {
        Lose(node);
    }
    return Alive(run);
}

bool TweenManager::Render(const Run& run, TweenNode& node, float progress) {
    TweenMotion* motion = node.motion.get();
    if (motion == nullptr || node.dead) {
        return true;
    }
    if (!motion->Alive()) {
        Lose(node);
        return Alive(run);
    }
    const float eased = node.easeByCurve ? node.easeCurve.Evaluate(progress) : Easing::Evaluate(node.ease, progress);
    if (!Guarded(*run.root, [motion, eased] { motion->Apply(eased); })) {
        Lose(node);
    }
    return Alive(run);
}

bool TweenManager::Forward(const Run& run, TweenNode& node, double position, std::uint64_t move) {
    const double total = node.total();
    position = std::min(position, total);
    if (node.dead) {
        node.position = position;
        return true;
    }
    // Nothing to do when the node is where it is asked to be: begun (or still waiting), complete if at its end,
    // and, for a sequence, with the steps at the start of its loop done.
    if (position == node.position && (node.started || position < node.delay) && (node.completed || position < total) &&
        !(node.isSequence && node.started && node.passFresh)) {
        return true;
    }
    node.locked = true;
    if (position < node.delay) {
        node.position = position;
        return true;
    }
    if (!node.started && !Begin(run, node)) {
        return false;
    }
    if (node.dead || node.moves != move) {
        return Alive(run);
    }
    const double length = node.duration;
    if (length <= 0.0) {
        if (!(node.isSequence ? PlaySequence(run, node, 0.0, move) : Render(run, node, 1.0F))) {
            return false;
        }
    } else {
        const double along = position - node.delay;
        // The loop that holds the position; a position exactly at the end of a loop belongs to that loop. Most
        // moves stay in the loop being played, which needs no division.
        const double passStart = static_cast<double>(node.pass) * length;
        auto last = along > passStart && along <= passStart + length ? node.pass
                    : along <= 0.0                                   ? std::int64_t{0}
                                   : static_cast<std::int64_t>(std::ceil(along / length)) - 1;
        if (!node.endless()) {
            last = std::min(last, static_cast<std::int64_t>(node.loops) - 1);
        }
        last = std::max(last, node.pass);
        const double rest = std::clamp(along - static_cast<double>(last) * length, 0.0, length);
        for (;;) {
            const bool final = node.pass == last;
            const double local = final ? rest : length;
            const double time = node.passBackward ? length - local : local;
            if (node.isSequence) {
                if (!PlaySequence(run, node, time, move)) {
                    return false;
                }
            } else if (final && !Render(run, node, static_cast<float>(time / length))) {
                return false;
            }
            if (node.moves != move) {
                return Alive(run);
            }
            if (final) {
                break;
            }
            ++node.pass;
            if (node.loopType == LoopType::Yoyo) {
                node.passBackward = node.pass % 2 == 1;
                ++node.passSerial;
                node.passFresh = false;
                // The callbacks at the turning point ran at the end of the loop just played.
                for (SequenceItem& item : node.items) {
                    if (item.child == nullptr && item.end == node.cursor) {
                        item.firedPass = node.passSerial;
                    }
                }
            } else {
                // A restarting loop shows its start again: every step back at its beginning, latest first.
                node.passBackward = false;
                if (node.isSequence) {
                    const Run quiet{run.root, run.generation, false};
                    if (!PlaySequence(quiet, node, 0.0, move)) {
                        return false;
                    }
                }
                ++node.passSerial;
                node.passFresh = true;
            }
        }
    }
    node.position = position;
    if (!run.callbacks) {
        node.completed = node.completed || position >= total;
        return true;
    }
    if (!Invoke(run, node.onUpdate) || node.moves != move) {
        return Alive(run);
    }
    if (position >= total && !node.completed) {
        node.completed = true;
        return Invoke(run, node.onComplete);
    }
    return true;
}

bool TweenManager::Backward(const Run& run, TweenNode& node, double position, std::uint64_t move) {
    if (!node.started || node.dead) {
        node.position = position;
        return true;
    }
    const Run quiet{run.root, run.generation, false};
    const double length = node.duration;
    if (length > 0.0) {
        const double along = std::max(position - node.delay, 0.0);
        auto to = static_cast<std::int64_t>(std::floor(along / length));
        if (!node.endless()) {
            to = std::min(to, static_cast<std::int64_t>(node.loops) - 1);
        }
        to = std::clamp(to, std::int64_t{0}, node.pass);
        const double local = std::clamp(along - static_cast<double>(to) * length, 0.0, length);
        while (node.pass > to) {
            // Back to the start of this loop, which is where the one before it ended.
            if (node.isSequence && !PlaySequence(quiet, node, node.passBackward ? length : 0.0, move)) {
                return false;
            }
            --node.pass;
            ++node.passSerial;
            node.passBackward = node.loopType == LoopType::Yoyo && node.pass % 2 == 1;
            node.passFresh = false;
        }
        const double time = node.passBackward ? length - local : local;
        if (!(node.isSequence ? PlaySequence(quiet, node, time, move)
                              : Render(quiet, node, static_cast<float>(time / length)))) {
            return false;
        }
    } else if (!(node.isSequence ? PlaySequence(quiet, node, 0.0, move) : Render(quiet, node, 0.0F))) {
        return false;
    }
    if (node.moves != move) {
        return Alive(run);
    }
    node.position = position;
    if (position < node.total()) {
        node.completed = false;
    }
    if (position <= node.delay) {
        // Back at the very start: the next play runs every callback again.
        node.pass = 0;
        node.passBackward = false;
        ++node.passSerial;
        node.passFresh = true;
    }
    return true;
}

bool TweenManager::PlaySequence(const Run& run, TweenNode& node, double time, std::uint64_t move) {
    const std::vector<double>& events = node.events;
    std::vector<SequenceItem>& items = node.items;
    const std::uint64_t serial = node.passSerial;
    // After each call into a step or a callback: stop when the tween died, or when a callback moved this
    // sequence itself (that inner move has brought it where it had to go).
    const auto interrupted = [&node, move, serial] { return node.moves != move || node.passSerial != serial; };
    if (time >= node.cursor) {
        auto next =
            static_cast<std::size_t>((node.passFresh ? std::lower_bound(events.begin(), events.end(), node.cursor)
                                                     : std::upper_bound(events.begin(), events.end(), node.cursor)) -
                                     events.begin());
        for (;;) {
            const double at = next < events.size() && events[next] < time ? events[next++] : time;
            node.cursor = at;
            node.passFresh = false;
            for (std::size_t i = 0; i < items.size(); ++i) {
                SequenceItem& item = items[i];
                if (item.child != nullptr) {
                    if (at >= item.start && !MoveTo(run, *item.child, std::min(at, item.end) - item.start)) {
                        return false;
                    }
                } else if (item.end <= at && item.firedPass != serial) {
                    item.firedPass = serial;
                    if (!Invoke(run, item.callback)) {
                        return false;
                    }
                }
                if (interrupted()) {
                    return Alive(run);
                }
            }
            if (at >= time) {
                return true;
            }
        }
    }
    auto next = static_cast<std::size_t>(std::lower_bound(events.begin(), events.end(), node.cursor) - events.begin());
    for (;;) {
        const double at = next > 0 && events[next - 1] > time ? events[--next] : time;
        node.cursor = at;
        for (std::size_t i = items.size(); i-- > 0;) {
            SequenceItem& item = items[i];
            if (item.child != nullptr) {
                if (item.child->started &&
                    !MoveTo(run, *item.child, std::clamp(at, item.start, item.end) - item.start)) {
                    return false;
                }
            } else if (item.end >= at && item.firedPass != serial) {
                item.firedPass = serial;
                if (!Invoke(run, item.callback)) {
                    return false;
                }
            }
            if (interrupted()) {
                return Alive(run);
            }
        }
        if (at <= time) {
            return true;
        }
    }
}

} // namespace Engine::Detail
