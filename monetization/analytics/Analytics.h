#pragma once
// The analytics room: the hub every analytics event travels through, its standard events and the session and
// retention tracker.
//
// Main types (namespace Modules::Analytics):
// - AnalyticsManager: the hub. The start-up queue registers it second; it starts the back ends named in
//   AnalyticsManagerSettings, keeps those that started, and hands each event to all of them (or to one type),
//   minus the events the A/B-test service samples out. Events sent through Instance() before it registered
//   wait in EarlyAnalyticsManager and reach it, in order, when it registers.
// - CommonEvents: the fixed vocabulary of events, each with its exact name and parameter order.
// - CommonGameAnalyticsTracker: retention events and the session start and finish events.
// - appsflyer/ (namespace Modules::AppsFlyer): the attribution back end (AppsFlyerAnalyticsServiceImplementor)
//   over the static bridge to the SDK's plug-in class (QxAppsFlyerManager), its settings (AppsFlyerSettings,
//   the asset QxAppsFlyerSettings), the SDK's standard names (QxAppsFlyerEvents) and the serial worker that
//   keeps the order of the events handed to the SDK (SerialEventWorker); the cross-promotion tracker
//   (AppsFlyerCrossPromoTracker) and the developer's test screen (TestAppsFlyer), which nothing in the game makes.
//
// Threads: see each header. Events may be sent from any thread; the hub's back-end map is guarded by its own
// lock; the session id and session start time are atomic snapshots.

#include "monetization/analytics/AnalyticsManager.h"
#include "monetization/analytics/AnalyticsManagerSettings.h"
#include "monetization/analytics/CommonEvents.h"
#include "monetization/analytics/CommonGameAnalyticsTracker.h"
#include "monetization/analytics/EarlyAnalyticsManager.h"
#include "monetization/analytics/appsflyer/AppsFlyerAnalyticsServiceImplementor.h"
#include "monetization/analytics/appsflyer/AppsFlyerCrossPromoTracker.h"
#include "monetization/analytics/appsflyer/AppsFlyerSettings.h"
#include "monetization/analytics/appsflyer/QxAppsFlyerEvents.h"
#include "monetization/analytics/appsflyer/QxAppsFlyerManager.h"
#include "monetization/analytics/appsflyer/QxAppsFlyerSettings.h"
#include "monetization/analytics/appsflyer/SerialEventWorker.h"
#include "monetization/analytics/appsflyer/TestAppsFlyer.h"
