#pragma once
// The A/B-test module of the monetization room (namespace AbTest): the manifest protocol with the remote A/B-test
// server and the framework service that fills the game's tunable records from it.
//
// Main types:
//   AbTestService            the queued service (IAbTestService, IEventsSamplingService): cache file, fill, filter
//   AbTestServiceSettings    what it starts with (IAbTestServiceSettings): records, time limit, endpoint, project
//   ApiClient, WebApiClient  the protocol (IApiClient): conditional request, merge, join and change events
//   TestApiClient            the same protocol over a text resource, for tests and development
//   AbTestManifest           the local manifest (IAbTestManifest); AbTestManifestModel  the server's document
//   AbTestServiceData        the cache record; AbTestDataEntry  a record with its fill by member name
//   AbTestServiceUtils       project names and the JSON settings
//
// Transport: the manifest sets ad unit ids and network keys by name, so it is fetched only over the engine's
// web requests, which verify TLS certificates. Thread: the main thread.

#include "monetization/abtest/AbTestManifest.h"
#include "monetization/abtest/AbTestManifestModel.h"
#include "monetization/abtest/AbTestService.h"
#include "monetization/abtest/AbTestServiceData.h"
#include "monetization/abtest/AbTestServiceSettings.h"
#include "monetization/abtest/AbTestServiceUtils.h"
#include "monetization/abtest/ApiClient.h"
#include "monetization/abtest/TestApiClient.h"
#include "monetization/abtest/WebApiClient.h"
