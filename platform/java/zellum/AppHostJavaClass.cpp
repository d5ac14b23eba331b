/*
 * Stands in for the host's start-up call with a counter and a failure switch.
 */
#include "platform/java/zellum/AppHostJavaClass.h"

#include "platform/java/JavaArguments.h"
#include "platform/java/JavaException.h"

#include <string>

namespace Platform::Java::Zellum {

AppHostJavaClass::AppHostJavaClass(JavaVm& vm) : JavaClass(vm, std::string(JavaName)) {
    DefineMethod("run", [this](const std::vector<JavaValue>& arguments) {
        JavaArguments(Name(), "run", arguments, 0);
        // Counted before the failure test, so two calls with failRun_ set both throw and still
        // leave the count at 2.
        ++runCount_;
        if (failRun_) {
            throw JavaException("java.lang.IllegalStateException", "the application host cannot start");
        }
        return JavaValue();
    });
}

void AppHostJavaClass::Reset() {
    JavaClass::Reset();
    runCount_ = 0;
    failRun_ = false;
}

} // namespace Platform::Java::Zellum
