#pragma once
// The framework's runtime pieces that every subsystem leans on.
//
// Main types:
//   CustomDebug                       the log front end, silent in release builds (CustomDebug.h);
//   Assertions::Assert                checks that throw Assertions::AssertionException with fixed texts;
//   SingletonComponent<T>             single-instance scene components, made on demand under "AutoSingletons";
//   AssetSingleton<T>                 settings assets loaded by the type's short name, with a default fallback;
//   Scheduler, SchedulerTask          main-thread timed calls, and the hand-off of calls from other threads;
//   CustomGUI                         the developer overlay switch and its OnDebugGUI event;
//   Modules::General::ThreadDispatcher the main thread's identity and the Java VM attachment of other threads;
//   Modules::General::CodeStrippingResolver, SystemTime, ExceptionExtensions;
//   Modules::General::Services        the static service locator of the framework services (Services.h, its
//                                     scene-object forms in SceneObjectServices.h), and in abstraction/ the
//                                     contracts the framework declares for other rooms;
//   InitializationQueue (namespace Modules::General::InitializationQueue) with IRegisterable, InitializationStatus,
//                                     InitializationQueueConfiguration and KnownServiceTypes: the start-up queue
//                                     (InitializationQueue.h); its sample services are in sample/;
//   ServicesInitializer, IInitializable (namespace Modules::General::ServicesInitialization): the base of the
//                                     composite services (ServicesInitializer.h).
//
// Threads: the main thread, except where a header says otherwise: CustomDebug, the assertions,
// Scheduler::CallMethodWithDelay, ThreadDispatcher::IsMainThread and CheckThreadAttach may be used from any thread,
// and so may the service locator, the reports of queued services and of sub-services.

#include "framework/runtime/Assert.h"
#include "framework/runtime/AssertionException.h"
#include "framework/runtime/AssetSingleton.h"
#include "framework/runtime/CodeStrippingResolver.h"
#include "framework/runtime/CustomDebug.h"
#include "framework/runtime/CustomGUI.h"
#include "framework/runtime/ExceptionExtensions.h"
#include "framework/runtime/IInitializable.h"
#include "framework/runtime/IJavaVm.h"
#include "framework/runtime/IRegisterable.h"
#include "framework/runtime/ISingletonComponent.h"
#include "framework/runtime/InitializationQueue.h"
#include "framework/runtime/InitializationQueueConfiguration.h"
#include "framework/runtime/InitializationStatus.h"
#include "framework/runtime/KnownServiceTypes.h"
#include "framework/runtime/SceneObjectServices.h"
#include "framework/runtime/Scheduler.h"
#include "framework/runtime/SchedulerTask.h"
#include "framework/runtime/Services.h"
#include "framework/runtime/ServicesInitializer.h"
#include "framework/runtime/SingletonComponent.h"
#include "framework/runtime/SingletonRegistry.h"
#include "framework/runtime/SystemTime.h"
#include "framework/runtime/ThreadDispatcher.h"
