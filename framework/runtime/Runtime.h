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
//   Modules::General::CodeStrippingResolver, SystemTime, ExceptionExtensions.
//
// Threads: the main thread, except where a header says otherwise: CustomDebug, the assertions,
// Scheduler::CallMethodWithDelay, ThreadDispatcher::IsMainThread and CheckThreadAttach may be used from any thread.

#include "framework/runtime/Assert.h"
#include "framework/runtime/AssertionException.h"
#include "framework/runtime/AssetSingleton.h"
#include "framework/runtime/CodeStrippingResolver.h"
#include "framework/runtime/CustomDebug.h"
#include "framework/runtime/CustomGUI.h"
#include "framework/runtime/ExceptionExtensions.h"
#include "framework/runtime/IJavaVm.h"
#include "framework/runtime/ISingletonComponent.h"
#include "framework/runtime/Scheduler.h"
#include "framework/runtime/SchedulerTask.h"
#include "framework/runtime/SingletonComponent.h"
#include "framework/runtime/SingletonRegistry.h"
#include "framework/runtime/SystemTime.h"
#include "framework/runtime/ThreadDispatcher.h"
