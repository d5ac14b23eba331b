#pragma once
// AnimatorStateInfo: what an animator tells of the state it plays: which state, how far into it, and the length
// of its clip.
//
// Thread: a plain value.

#include <cstdint>
#include <string>
#include <string_view>

namespace Engine {

struct AnimatorStateInfo {
    std::string name;
    // Animator::StringToHash of the name.
    std::int32_t nameHash = 0;
    // Time in the state over the clip's length: 0 on entry, 1 at the end of the first pass, and on (1.5 is half
    // way through a looping clip's second loop). A clip of length 0 reads 1 at once.
    float normalizedTime = 0.0F;
    // The clip's length in seconds (the one clip the state plays).
    float length = 0.0F;
    bool loop = false;

    bool IsName(std::string_view stateName) const { return stateName == name; }
};

} // namespace Engine
