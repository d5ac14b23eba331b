#pragma once
// The native bridge: how the game reaches the phone's side through the in-house Java plug-in, and the small
// native-facing classes beside it.
//
// Main types:
//   QxAndroidJavaSingletone<T>     the gateway to one plug-in class: its handle, static calls in an attached
//                                  section (QxAndroidJavaSingletone.h);
//   Modules::General::JavaVmAttachment  the framework's IJavaVm over the simulated VM, installed by a load hook;
//   QxAndroidJavaCallback          the factory of callback proxies (JavaProxyCallback) with their delivery rule
//                                  (QxAndroidCallback: at once on the plug-in's thread, or on the main thread);
//   QxActivity, QxAndroidButtonOnPopup  the activity: toast, dialog, debug switch, update query, visibility;
//   Modules::General::QxApplicationStateRegister  the application's background event;
//   Modules::Networking::ReachabilityHandler with NetworkStatus, Reachability, ReachabilityAndroid,
//                                  ReachabilityEditor and ReachabilityEditorHandler: the network status;
//   QxSystemPopupManager (with ILocalizationManager and QxSystemPopupNativeManager, the framework pop-up
//                                  service's native side), DeviceInfo, and the native stubs QxMemoryWarningManager,
//                                  QxSystemSharingManager, QxSwipeHandlerManager, QxRatePopupManager, QxTextureManager;
//   the build-settings records: AndroidManifestParent, AndroidManifestElement, AndroidGradleTagType,
//                                  AndroidGradleTagString, AndroidGradleElement, AndroidBuildSettings,
//                                  GradleBuldSettings; and the template patching of build tooling:
//                                  AndroidGradleUtilities, AndroidSettingUtils (tools/GradlePatch.cpp);
//   QxNotificationManager with Modules::LocalNotifications::NotificationData, NotificationDataBuilder and
//                                  QxNotificationSettings: local notifications;
//   QxSplashManager with SplashInfo and QxSplashSettings: the loader picture that fits the screen;
//   the game-services part in bridge/gpgs/ (Gpgs.h): sign-in, leaderboards, achievements, saved games.
//
// Threads: the main thread, except where a header says otherwise; the gateway, the proxies' deliveries, the
// background event's subscriptions and reports, the pop-up manager, DeviceInfo, the notification manager's calls
// and the game-services part work from any thread. Errors that
// reach a plug-in thread are caught and logged at its boundary; on the main thread they go to the caller.

#include "bridge/AndroidBuildSettings.h"
#include "bridge/AndroidGradleElement.h"
#include "bridge/AndroidGradleUtilities.h"
#include "bridge/AndroidManifestElement.h"
#include "bridge/AndroidSettingUtils.h"
#include "bridge/DeviceInfo.h"
#include "bridge/GradleBuldSettings.h"
#include "bridge/ILocalizationManager.h"
#include "bridge/JavaProxyCallback.h"
#include "bridge/JavaVmAttachment.h"
#include "bridge/NetworkStatus.h"
#include "bridge/NotificationData.h"
#include "bridge/NotificationDataBuilder.h"
#include "bridge/QxActivity.h"
#include "bridge/QxAndroidButtonOnPopup.h"
#include "bridge/QxAndroidCallback.h"
#include "bridge/QxAndroidJavaCallback.h"
#include "bridge/QxAndroidJavaSingletone.h"
#include "bridge/QxApplicationStateRegister.h"
#include "bridge/QxMemoryWarningManager.h"
#include "bridge/QxNotificationManager.h"
#include "bridge/QxNotificationSettings.h"
#include "bridge/QxRatePopupManager.h"
#include "bridge/QxSplashManager.h"
#include "bridge/QxSplashSettings.h"
#include "bridge/QxSwipeHandlerManager.h"
#include "bridge/QxSystemPopupManager.h"
#include "bridge/QxSystemPopupNativeManager.h"
#include "bridge/QxSystemSharingManager.h"
#include "bridge/QxTextureManager.h"
#include "bridge/Reachability.h"
#include "bridge/ReachabilityAndroid.h"
#include "bridge/ReachabilityEditor.h"
#include "bridge/ReachabilityEditorHandler.h"
#include "bridge/ReachabilityHandler.h"
#include "bridge/SplashInfo.h"
#include "bridge/gpgs/Gpgs.h"
