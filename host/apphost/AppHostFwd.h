#pragma once
// AppHostFwd: the application host's types, declared only, for a header that names them (a parameter, a return
// type, a held pointer) and calls nothing on them: it pays for the names instead of the host's container, event hub,
// lifecycle and tasks that IAppHost.h brings in. A file that calls a member includes the type's own header.

namespace Modules::Zellum {

class IAppHost;             // host/apphost/IAppHost.h
class IAppHostBuilder;      // host/apphost/IAppHostBuilder.h
class IAppHostPlugin;       // host/apphost/IAppHostPlugin.h
class CommonAppHost;        // host/apphost/CommonAppHost.h
class CommonAppHostBuilder; // host/apphost/CommonAppHostBuilder.h

} // namespace Modules::Zellum
