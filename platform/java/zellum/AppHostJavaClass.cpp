#include "platform/java/zellum/AppHostJavaClass.h"

namespace Platform::Java::Zellum {
namespace {

std::shared_ptr<AppHostJavaClass> Registered() {
    static const std::shared_ptr<AppHostJavaClass> instance = [] {
        auto made = std::make_shared<AppHostJavaClass>();
        JavaClass::Register(made);
        return made;
    }();
    return instance;
}

// Registered when the program starts, so that a lookup by name finds it before anyone named the C++ class.
const bool registered = (Registered(), true);

} // namespace

AppHostJavaClass& AppHostJavaClass::Instance() {
    return *Registered();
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
