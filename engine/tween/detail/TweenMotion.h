#pragma once
// TweenMotion: what one tween animates: it reads its start value when the tween begins, writes the value for a
// progress, and says whether the objects it touches still exist. The node (TweenNode.h) drives it through time
// and eases; a motion only knows values. MotionSlot keeps a node's motion in the node's own storage, so that a
// pooled node reused for a new tween allocates nothing for the common motions.
//
// Internal to the tween module. Thread: the main thread only.

#include "engine/tween/TweenKey.h"

#include <cstddef>
#include <memory>
#include <new>
#include <utility>

namespace Engine::Detail {

class TweenMotion {
public:
    TweenMotion() = default;
    TweenMotion(const TweenMotion&) = delete;
    TweenMotion& operator=(const TweenMotion&) = delete;
    virtual ~TweenMotion() = default;

    // Whether the animated object still exists. Checked before every Capture and Apply.
    virtual bool Alive() const { return animated_.IsAlive(); }
    // Reads the start value (and whatever else the motion takes from its target when it begins). Called once;
    // a motion captured early (From) ignores the later call.
    virtual void Capture() = 0;
    // Writes the value at a progress: 0 is the start, 1 the end (overshooting eases go beyond).
    virtual void Apply(float progress) = 0;
    // The end value is an offset from the start value. Before the capture only; false when the motion has no
    // such form.
    virtual bool SetRelative() { return false; }
    // Swaps the ends: the given end becomes the start, the present value the end, written at once. False when
    // the motion has no such form.
    virtual bool MakeFrom() { return false; }
    // The motion reads its start value when it begins, not again when its loops restart.
    bool captured() const noexcept { return captured_; }

protected:
    explicit TweenMotion(TweenKey animated) : animated_(std::move(animated)) {}
    void MarkCaptured() noexcept { captured_ = true; }

private:
    TweenKey animated_;
    bool captured_ = false;
};

class MotionSlot {
public:
    MotionSlot() = default;
    MotionSlot(const MotionSlot&) = delete;
    MotionSlot& operator=(const MotionSlot&) = delete;
    ~MotionSlot() { Reset(); }

    template <class M, class... Args> M& Emplace(Args&&... args) {
        Reset();
        if constexpr (sizeof(M) <= kInlineBytes && alignof(M) <= alignof(std::max_align_t)) {
            M* made = new (storage_) M(std::forward<Args>(args)...);
            motion_ = made;
            inline_ = true;
            return *made;
        } else {
            auto made = std::make_unique<M>(std::forward<Args>(args)...);
            M& result = *made;
            motion_ = made.release();
            inline_ = false;
            return result;
        }
    }

    void Reset() noexcept {
        if (motion_ == nullptr) {
            return;
        }
        if (inline_) {
            motion_->~TweenMotion();
        } else {
            delete motion_; // NOLINT(cppcoreguidelines-owning-memory): owned, made by Emplace
        }
        motion_ = nullptr;
    }

    TweenMotion* get() const noexcept { return motion_; }

private:
    static constexpr std::size_t kInlineBytes = 192;
    alignas(std::max_align_t) unsigned char storage_[kInlineBytes]{};
    TweenMotion* motion_ = nullptr;
    bool inline_ = false;
};

} // namespace Engine::Detail
