#pragma once
// What a typed load asks for (internal to the assets module): the file extensions that can hold such an
// asset and the test that an object is one. Resources, templates and data assets share it so that a typed
// load and an asset reference in content find the same objects.
//
// Thread: any (constant data).

#include "engine/assets/AudioClip.h"
#include "engine/assets/Material.h"
#include "engine/assets/Mesh.h"
#include "engine/assets/ScriptableObject.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/Template.h"
#include "engine/assets/TextAsset.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/Object.h"
#include "runtime/TypeInfo.h"

#include <cstdint>
#include <type_traits>

namespace Engine::Detail {

// File kinds by extension, in the order a load tries them.
enum Extension : std::uint32_t {
    kJson = 1U << 0U,
    kPng = 1U << 1U,
    kWav = 1U << 2U,
    kObj = 1U << 3U,
    kCsv = 1U << 4U,
    kTxt = 1U << 5U,
    kBytes = 1U << 6U,
    kAllExtensions = (1U << 7U) - 1U,
};

struct LoadKind {
    const Runtime::TypeInfo* type;
    std::uint32_t extensions;
    bool (*accepts)(const Object& asset);
};

template <class T, class... Kinds>
inline constexpr bool kRelated = ((std::is_base_of_v<T, Kinds> || std::is_base_of_v<Kinds, T>) || ...);

template <class T> constexpr std::uint32_t ExtensionsFor() {
    if constexpr (!std::is_base_of_v<Object, T> || std::is_same_v<T, Object>) {
        // Engine::Object itself, or an interface that any kind of asset may implement.
        return kAllExtensions;
    } else {
        std::uint32_t mask = 0;
        if (kRelated<T, Template, ScriptableObject, Material, Mesh, TextAsset>) {
            mask |= kJson;
        }
        if (kRelated<T, Texture2D, Sprite>) {
            mask |= kPng;
        }
        if (kRelated<T, AudioClip>) {
            mask |= kWav;
        }
        if (kRelated<T, Mesh>) {
            mask |= kObj;
        }
        if (kRelated<T, TextAsset>) {
            mask |= kCsv | kTxt | kBytes;
        }
        return mask;
    }
}

template <class T> const LoadKind& LoadKindOf() {
    static const LoadKind kind{&Runtime::TypeOf<T>(), ExtensionsFor<T>(), [](const Object& asset) {
                                   if constexpr (std::is_base_of_v<T, Object>) {
                                       (void)asset;
                                       return true;
                                   } else {
                                       return dynamic_cast<const T*>(&asset) != nullptr;
                                   }
                               }};
    return kind;
}

} // namespace Engine::Detail
