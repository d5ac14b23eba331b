#pragma once
// The net module: web requests, GET over HTTP and HTTPS (libcurl) and the same interface over local files
// (file:// and jar:file:// URLs), with their bodies kept in memory or written whole to a file.
//
// Main types: WebRequest (the request: its results, time limits, body limit and threads are written down in
// WebRequest.h), WebRequestAsyncOperation (what SendWebRequest returns, with the `completed` event),
// DownloadHandler (the body: in memory, or written to a file), HeaderMap (response fields by case-insensitive
// name).
//
// Threads: every transfer runs on one worker thread of the engine; a request belongs to the thread that uses it,
// the main thread, and its `completed` event is raised there.

#include "engine/net/DownloadHandler.h"
#include "engine/net/HeaderMap.h"
#include "engine/net/WebRequest.h"
#include "engine/net/WebRequestAsyncOperation.h"
