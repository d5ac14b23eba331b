/*
 * Keeps two key lists sorted by time and evaluates them independently of each other. The setters
 * check the count, sort and then store, and Evaluate depends on that order because Sample finds
 * its keys by binary search. The alpha always comes from the alpha list or its default, so the
 * alpha of a colour key's own colour never reaches the result.
 */
#include "engine/core/math/Gradient.h"

#include "engine/core/math/Mathf.h"
#include "runtime/Errors.h"

#include <algorithm>
#include <string>

namespace Engine {

namespace {

Color ColorOf(const GradientColorKey& key) {
    return key.color;
}
float ValueOf(const GradientAlphaKey& key) {
    return key.alpha;
}

Color Mix(const Color& a, const Color& b, float t) {
    return Color::LerpUnclamped(a, b, t);
}
float Mix(float a, float b, float t) {
    return Mathf::LerpUnclamped(a, b, t);
}

// Evaluates one kind of key (keys sorted by time, not empty) at time.
template <typename Key, typename Value, typename Get>
Value Sample(const std::vector<Key>& keys, float time, GradientMode mode, Get get) {
    // The first key at or after time.
    const auto at =
        std::lower_bound(keys.begin(), keys.end(), time, [](const Key& key, float t) { return key.time < t; });
    if (at == keys.end()) {
        return get(keys.back());
    }
    // The test for the first key must come before the step back to at - 1. Of several keys sharing
    // a time, that exact time gives the first, while a slightly later one blends from the last,
    // which makes a hard edge.
    if (mode == GradientMode::Fixed || at == keys.begin() || at->time == time) {
        return get(*at);
    }
    const Key& before = *(at - 1);
    // Here before.time < time < at->time, so the divisor is positive. Keys at 0.2 and 0.6 with
    // time 0.3 give t = 0.25.
    const float t = (time - before.time) / (at->time - before.time);
    return Mix(get(before), get(*at), t);
}

template <typename Key> void SortByTime(std::vector<Key>& keys) {
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

void CheckCount(std::size_t count, const char* what, const char* paramName) {
    if (count > Gradient::kMaxKeys) {
        throw Runtime::ArgumentError(std::string("A gradient holds at most 8 ") + what + " keys.", paramName);
    }
}

} // namespace

Gradient::Gradient() : colorKeys_{{Color::white, 0.0f}, {Color::white, 1.0f}}, alphaKeys_{{1.0f, 0.0f}, {1.0f, 1.0f}} {}

void Gradient::SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
    // Both counts are checked before either list is stored, so too many alpha keys cannot leave
    // new colour keys behind.
    CheckCount(colorKeys.size(), "colour", "colorKeys");
    CheckCount(alphaKeys.size(), "alpha", "alphaKeys");
    SetColorKeys(std::move(colorKeys));
    SetAlphaKeys(std::move(alphaKeys));
}

void Gradient::SetColorKeys(std::vector<GradientColorKey> colorKeys) {
    CheckCount(colorKeys.size(), "colour", "colorKeys");
    SortByTime(colorKeys);
    colorKeys_ = std::move(colorKeys);
}

void Gradient::SetAlphaKeys(std::vector<GradientAlphaKey> alphaKeys) {
    CheckCount(alphaKeys.size(), "alpha", "alphaKeys");
    SortByTime(alphaKeys);
    alphaKeys_ = std::move(alphaKeys);
}

Color Gradient::Evaluate(float time) const {
    time = Mathf::Clamp01(time);
    Color result = Color::white;
    if (!colorKeys_.empty()) {
        result = Sample<GradientColorKey, Color>(colorKeys_, time, mode, ColorOf);
    }
    result.a = alphaKeys_.empty() ? 1.0f : Sample<GradientAlphaKey, float>(alphaKeys_, time, mode, ValueOf);
    return result;
}

} // namespace Engine
