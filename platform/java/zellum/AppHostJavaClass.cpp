#include "platform/java/zellum/AppHostJavaClass.h"

namespace Platform::Java::Zellum {
namespace {

// Registered when the program starts, so that a lookup by name finds it before anyone named the C++ class.
const bool registered = (JavaClass::RegisteredInstance<AppHostJavaClass>(), true);

} // namespace

AppHostJavaClass& AppHostJavaClass::Instance() {
    return JavaClass::RegisteredInstance<AppHostJavaClass>();
}

void AppHostJavaClass::Reset() noexcept {
    runCount_ = 0;
    failRun_ = false;
}

JavaValue AppHostJavaClass::InvokeStatic(std::string_view method, const std::vector<JavaValue>& arguments) {
    if (method == "run" && arguments.empty()) {
        ++runCount_;
        if (failRun_) {
            throw JavaError("java.lang.IllegalStateException: the application host cannot start");
        }
        return {};
    }
    ThrowNoSuchMethod(method, arguments);
}

} // namespace Platform::Java::Zellum
