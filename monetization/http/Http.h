#pragma once
// The HTTP layer of the monetization room (namespace Http): a small asynchronous client over the engine's web
// requests, the policies that wrap its operations, and a download queue.
//
// Main types:
//   EngineHttpClient      the client (IHttpClient): base address, default headers, GET and file-download
//                         requests (IHttpGetRequest, IHttpDownloadFileRequest) answering IHttpGetResponse and
//                         IHttpDownloadFileResponse; its header says how sends, tags and downloads behave
//   HttpRequestExtensions, HttpClientExtensions, HttpGetRequestExtensions, HttpDownloadFileRequestExtensions,
//   HttpResponseExtensions, HttpOperationExtensions   the fluent helpers
//   UniformRepeater, IncrementalRepeater (BaseRepeater), InternetReachabilityWaiter, and their builders in
//                         RepeaterExtensions.h; TaskExtensions  delays, the reachability wait, posting
//   DownloadingQueue      conditional downloads one after another (DownloadFileRequest, DownloadFileResponse)
//
// Thread: everything runs on the main thread; every wait is a delay on its dispatch context, so nothing blocks.

#include "monetization/http/DownloadingQueue.h"
#include "monetization/http/EngineHttpClient.h"
#include "monetization/http/HttpClientExtensions.h"
#include "monetization/http/HttpDownloadFileRequestExtensions.h"
#include "monetization/http/HttpGetRequestExtensions.h"
#include "monetization/http/HttpOperationExtensions.h"
#include "monetization/http/HttpRequestExtensions.h"
#include "monetization/http/HttpResponseCode.h"
#include "monetization/http/HttpResponseExtensions.h"
#include "monetization/http/RepeaterExtensions.h"
#include "monetization/http/TaskExtensions.h"
