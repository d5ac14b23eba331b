// The leak checker's default suppressions for the libraries behind the window: the session bus, X11 and the
// OpenGL driver that SDL loads keep allocations for the life of the process, which AddressSanitizer's leak check
// (the dev build) would otherwise report at exit as leaks of every program that opened a window. Only builds
// with the leak checker read this; others never call it.

extern "C" const char* __lsan_default_suppressions(); // NOLINT(bugprone-reserved-identifier)

extern "C" const char* __lsan_default_suppressions() { // NOLINT(bugprone-reserved-identifier)
    return "leak:libdbus-1.so\n"
           "leak:libX11.so\n"
           "leak:libxcb.so\n"
           "leak:libGLX_mesa.so\n"
           "leak:libGLdispatch.so\n"
           "leak:swrast_dri.so\n"
           "leak:libLLVM\n"
           "leak:libSDL2\n";
}
