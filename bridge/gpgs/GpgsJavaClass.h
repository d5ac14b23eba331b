#pragma once
// GpgsJavaClass<T>: the handle of a nested class of the plug-in's game-services class, the one named
// "com.tarnkit.QxSocialGPGS." + T's type name (QxLocalUserGPGS, QxSavedGamesGPGS), made once on first use and
// called directly rather than through the gateway.
//
// Thread safety: any thread (the first use makes the handle once).

#include "platform/java/JavaVm.h"
#include "runtime/TypeInfo.h"

template <class T> Platform::Java::JavaClassHandle GpgsJavaClass() {
    static const Platform::Java::JavaClassHandle handle =
        Platform::Java::JavaVm::Current().FindClass("com.tarnkit.QxSocialGPGS." + Runtime::TypeOf<T>().Name());
    return handle;
}
