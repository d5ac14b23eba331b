/*
 * Attaches the calling thread only when the VM reports it unattached, and remembers that so the
 * destructor undoes just its own attachment.
 */
#include "platform/java/ScopedJavaAttachment.h"

#include "platform/java/JavaVm.h"

namespace Platform::Java {

ScopedJavaAttachment::ScopedJavaAttachment(JavaVm& vm) : vm_(vm) {
    if (!vm_.IsCurrentThreadAttached()) {
        vm_.AttachCurrentThread();
        attached_ = true;
    }
}

ScopedJavaAttachment::~ScopedJavaAttachment() {
    if (attached_) {
        vm_.DetachCurrentThread();
    }
}

} // namespace Platform::Java
