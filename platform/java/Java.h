#pragma once
// The simulated Java side (namespace Platform::Java): what the native bridge calls into in place of the phone's
// Java VM and the in-house plug-in behind it.
//
// Main types:
//   JavaVm              the VM: classes by dotted name, class handles, static calls with typed results, static
//                       string fields, thread attachment, and the misuse a real VM punishes (JavaVm.h);
//   JavaValue           an argument or result: null, bool, int, long, double, string, string array, int array,
//                       proxy (JavaValue.h); JavaArguments reads a method's arguments (JavaArguments.h);
//   JavaProxy           a C++ object standing for a Java interface implementation, called by the Java side
//                       (JavaProxy.h);
//   JavaClass           one class of the Java side with its call log and script hooks (JavaClass.h), running its
//                       callbacks on its own JavaThread (JavaThread.h);
//   JavaException       the error of a failed native call (JavaException.h);
//   ScopedJavaAttachment a section of calls with the calling thread attached where the VM requires it
//                       (ScopedJavaAttachment.h);
//   DesktopDevice       the device's facts on the desktop (DesktopDevice.h);
//   DesktopReports      the running game's window focus and minimise, and the network's reachability, reported
//                       through the plug-in's classes as a phone would (DesktopReports.h);
//   the classes of the class table (JavaClassTable.cpp): android.os.Build$VERSION (android/) and the in-house
//   plug-in's classes (tarnkit/: QxActivityPlugin, QxNetworkReachabilityPlugin, QxNotificationManagerPlugin,
//   QxSocialGPGSPlugin, QxLocalUserGPGSPlugin, QxSavedGamesGPGSPlugin over GpgsAccount, which keeps its account in
//   the data folder's "gpgs_account.json"), the host framework's classes (zellum/: AppHostJavaClass,
//   StorageServiceJavaClass), and the SDKs' classes (appsflyer/: QxAppsFlyerManagerPlugin; mopub/:
//   QxMoPubManagerPlugin).
//
// Threads: everything here may be used from any thread; each header says how.

#include "platform/java/DesktopDevice.h"
#include "platform/java/DesktopReports.h"
#include "platform/java/JavaArguments.h"
#include "platform/java/JavaClass.h"
#include "platform/java/JavaException.h"
#include "platform/java/JavaProxy.h"
#include "platform/java/JavaThread.h"
#include "platform/java/JavaValue.h"
#include "platform/java/JavaVm.h"
#include "platform/java/ScopedJavaAttachment.h"
