// The link-time part of LocalHttpServer.h (kept free of includes: this library is built without the paths
// and options of its users).

// cpp-httplib comes as a prebuilt library without ThreadSanitizer instrumentation, so the sanitizer cannot see
// the synchronisation inside it and reports races between the server's own threads. Those reports are about
// the test server, not the code under test, and are suppressed; engine code never runs on those threads.
#if defined(__SANITIZE_THREAD__)
#define BRINDLE_TSAN 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define BRINDLE_TSAN 1
#endif
#endif

#ifdef BRINDLE_TSAN
extern "C" const char* __tsan_default_suppressions() {
    return "race:libcpp-httplib.so\n";
}
#endif

namespace TestSupport::Detail {

void LinkServerSupport() noexcept;

// Referenced by every LocalHttpServer, so that the linker takes this file, with the suppressions above, into
// each test program that starts one.
void LinkServerSupport() noexcept {}

} // namespace TestSupport::Detail
