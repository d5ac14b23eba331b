/*
 * Drives the HTTP client and the download queue against local servers. A client turns a path into
 * a request, SendAsync starts it, and RunUntilDone pumps the fixture's context until the task
 * ends; the response and the requests the server recorded are then compared. The server is told
 * beforehand which statuses, tags or delays to use, so that setup has to come before the send. The
 * queue tests build on the same fixture and add order, retry and the two kinds of cancellation.
 */
#include "monetization/http/Http.h"

#include "runtime/CancellationTokenSource.h"
#include "tests/engine/net/NetTestSupport.h"
#include "tests/monetization/http/HttpTestSupport.h"
#include "tests/support/FolderHttpServer.h"
#include "tests/support/TempDirectory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace std::chrono_literals;

namespace {

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened reads as empty
// text, so comparing with non-empty content also shows that the file exists.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A port on 127.0.0.1 where nothing listens: bound and closed again.
std::string RefusedUrl() {
    int port = 0;
    {
        TestSupport::LocalHttpServer server([](httplib::Server&) {});
        port = server.port();
    }
    return "http://127.0.0.1:" + std::to_string(port);
}

class EngineHttpClientThreadedTest : public HttpTest::ContextFixture {
protected:
    // The server is given the folder's path, so the folder must be declared before it: members are
    // built in declaration order and destroyed in reverse, which also ends the server before its
    // folder goes.
    EngineHttpClientThreadedTest() : server(files.Path()) {}

    std::shared_ptr<Http::EngineHttpClient> Client(const std::string& endpoint) {
        return std::make_shared<Http::EngineHttpClient>(endpoint);
    }

    TestSupport::TempDirectory files;
    TestSupport::TempDirectory output;
    TestSupport::FolderHttpServer server;
};

TEST(EngineHttpClientTest, EndpointRelativeRequestsTargetTheEndpointAndCarryTheDefaultHeaders) {
    // Both trailing slashes are dropped, so joining with a path that starts with a slash gives
    // exactly one between them.
    auto client = std::make_shared<Http::EngineHttpClient>("https://ab.example.test/v2//");
    EXPECT_EQ(client->Endpoint(), "https://ab.example.test/v2");
    Http::HttpClientExtensions::SetHeader(*client, "X-Key", "1");
    // Default headers are taken when the request is made: X-Key is already set and is carried,
    // X-Late comes afterwards and is not. The absolute URL gets none, so a key meant for the
    // endpoint does not travel to another host.
    auto relative = client->Get("/android/brindle.json");
    auto absolute = client->Get("https://other.example.test/a");
    Http::HttpClientExtensions::SetHeader(*client, "X-Late", "2");
    EXPECT_EQ(relative->Url(), "https://ab.example.test/v2/android/brindle.json");
    EXPECT_EQ(Http::HttpRequestExtensions::GetHeader(relative, std::string("X-Key")), "1");
    EXPECT_EQ(Http::HttpRequestExtensions::GetHeader(relative, std::string("X-Late")), std::nullopt);
    EXPECT_EQ(absolute->Url(), "https://other.example.test/a");
    EXPECT_TRUE(absolute->Headers().IsEmpty());
    EXPECT_THROW(client->Get(""), Runtime::ArgumentOutOfRangeError);
    EXPECT_THROW(Http::HttpRequestExtensions::SetHeader(relative, std::nullopt, std::string("v")),
                 Runtime::ArgumentNullError);
    // A null value leaves the header as it was rather than removing it, whereas a null name
    // throws.
    Http::HttpRequestExtensions::SetHeader(relative, std::string("X-Key"), std::nullopt);
    EXPECT_EQ(Http::HttpRequestExtensions::GetHeader(relative, std::string("X-Key")), "1");
}

TEST(EngineHttpClientTest, QueryParametersAreEscapedAndJoinAnExistingQuery) {
    const struct {
        const char* url;
        Http::HttpFieldMap parameters;
        const char* expected;
    } cases[] = {
        {"http://h/p", {}, "http://h/p"},
        {"http://h/p", {{"a", "1"}, {"b", "x y"}}, "http://h/p?a=1&b=x%20y"},
        {"http://h/p?k=v", {{"a", "1"}}, "http://h/p?k=v&a=1"},
        {"http://h/p", {{"q&r", "1=2#"}}, "http://h/p?q%26r=1%3D2%23"},
    };
    // Without a query the first parameter is joined by a question mark, otherwise by an ampersand.
    // Names and values are both escaped, so q&r with 1=2# becomes q%26r=1%3D2%23 and cannot be
    // read as extra parameters or a fragment; a space becomes %20, not a plus sign.
    for (const auto& each : cases) {
        EXPECT_EQ(Http::EngineHttpClient::BuildUrl(each.url, each.parameters), each.expected);
    }
}

TEST_F(EngineHttpClientThreadedTest, GetAnswersCodeBodyAndUnquotedTagWhateverTheCaseOfTheFieldName) {
    server.Put("m.json", "{\"a\":1}");
    for (const bool lowerCase : {false, true}) {
        server.SetLowerCaseTagName(lowerCase);
        // The client and the request are temporaries that this statement lets go of, so the send
        // has to finish without the caller holding either.
        auto task = Client(server.Url())->Get("/m.json")->SendAsync(Runtime::CancellationToken::None());
        RunUntilDone(task);
        const auto& response = task.Result();
        EXPECT_EQ(response->ResponseCode(), 200);
        EXPECT_EQ(response->Body(), "{\"a\":1}");
        // TagOf gives the tag without quotes, the form in which a strong tag is reported.
        EXPECT_EQ(response->ETag(), TestSupport::FolderHttpServer::TagOf("{\"a\":1}"));
    }
}

// A tag sent in two fields is no tag: the engine joins repeated fields, and the joined text is no server's tag.
TEST_F(EngineHttpClientThreadedTest, ATagSentTwiceOrNotAtAllReadsAsNone) {
    server.Put("m.json", "doc");
    for (const bool weak : {false, true}) {
        server.SetWeakTags(weak);
        // Zero fields is a missing tag and two is a repeated one; a single field is the ordinary
        // case tested above.
        for (const int fields : {0, 2}) {
            server.SetTagFields(fields);
            auto task = Client(server.Url())->Get("/m.json")->SendAsync(Runtime::CancellationToken::None());
            RunUntilDone(task);
            EXPECT_EQ(task.Result()->ResponseCode(), 200);
            EXPECT_EQ(task.Result()->ETag(), std::nullopt) << fields << " fields, weak " << weak;
        }
    }
}

// A weak tag keeps its form, so sent back as it came it matches and the server answers 304.
TEST_F(EngineHttpClientThreadedTest, AWeakTagIsKeptWholeAndMatchesWhenSentBack) {
    server.Put("m.json", "doc");
    server.SetWeakTags(true);
    auto client = Client(server.Url());
    auto first = client->Get("/m.json")->SendAsync(Runtime::CancellationToken::None());
    RunUntilDone(first);
    const std::optional<std::string> tag = first.Result()->ETag();
    EXPECT_EQ(tag, "W/\"" + TestSupport::FolderHttpServer::TagOf("doc") + "\"");
    auto again = client->Get("/m.json");
    Http::HttpGetRequestExtensions::IfNonMatch(again, tag);
    auto second = again->SendAsync(Runtime::CancellationToken::None());
    RunUntilDone(second);
    EXPECT_EQ(second.Result()->ResponseCode(), 304);
}

// A strong tag is held bare and gets its quotes when it is put in the header. A status such as 304
// or 500 completes the task with a response; only a failure to get an answer faults it.
TEST_F(EngineHttpClientThreadedTest, ConditionalGetSendsTheTagInQuotesAndAnErrorStatusIsAResponse) {
    server.Put("m.json", "doc");
    const std::string tag = TestSupport::FolderHttpServer::TagOf("doc");
    auto client = Client(server.Url());
    auto matching = client->Get("/m.json");
    Http::HttpGetRequestExtensions::IfNonMatch(matching, tag);
    auto first = matching->SendAsync(Runtime::CancellationToken::None());
    RunUntilDone(first);
    EXPECT_EQ(first.Result()->ResponseCode(), 304);

    auto untagged = client->Get("/m.json");
    Http::HttpGetRequestExtensions::IfNonMatch(untagged, std::nullopt);
    server.ScriptStatuses({500});
    auto second = untagged->SendAsync(Runtime::CancellationToken::None());
    RunUntilDone(second);
    EXPECT_EQ(second.Result()->ResponseCode(), 500);
    EXPECT_EQ(second.Result()->Body(), "scripted 500");
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 2U);
    EXPECT_EQ(requests[0].ifNoneMatch, "\"" + tag + "\"");
    // A null tag still sends the header, holding just a pair of quotes, which matches no document
    // here.
    EXPECT_EQ(requests[1].ifNoneMatch, "\"\"");

    // Never sent, so the request count above is unaffected; the header shows that a weak tag,
    // which already has its quotes, is not quoted again.
    auto weak = client->Get("/m.json");
    Http::HttpGetRequestExtensions::IfNonMatch(weak, std::string("W/\"x\""));
    EXPECT_EQ(*weak->Headers().Find("If-None-Match"), "W/\"x\"");
}

TEST_F(EngineHttpClientThreadedTest, ARefusedConnectionIsTheNetworkError) {
    auto task = Client(RefusedUrl())->Get("/x")->SendAsync(Runtime::CancellationToken::None());
    RunUntilDone(task);
    ASSERT_TRUE(task.IsFaulted());
    try {
        // Reading the result of a faulted task rethrows its error, so reaching FAIL would mean
        // that the fault was lost.
        task.Result();
        FAIL();
    } catch (const Runtime::Error& error) {
        EXPECT_EQ(error.Message(), "Network or http exception");
    }
}

TEST_F(EngineHttpClientThreadedTest, CancellationAbortsTheSend) {
    server.Put("m.json", "doc");
    // Far longer than the 300 ms the test advances, so the cancellation arrives while the answer
    // is still outstanding and the task cannot have completed by itself.
    server.SetDelay(5000ms);
    Runtime::CancellationTokenSource source;
    auto task = Client(server.Url())->Get("/m.json")->SendAsync(source.Token());
    context.Advance(200ms);
    source.Cancel();
    context.Advance(100ms);
    EXPECT_TRUE(task.IsCanceled());
}

TEST_F(EngineHttpClientThreadedTest, OnlyASuccessfulDownloadReplacesTheFile) {
    server.Put("f.bin", "new content");
    const std::string target = output / "f.bin";
    const struct {
        const char* name;
        int scripted; // 0: the file itself
        bool tagged;
        bool refused;
        int expectedCode;
        const char* expectedFile;
    } cases[] = {
        {"304 keeps the copy", 0, true, false, 304, "old"},       {"404 keeps the copy", 404, false, false, 404, "old"},
        {"400 keeps the copy", 400, false, false, 400, "old"},    {"refused keeps the copy", 0, false, true, -1, "old"},
        {"200 replaces it", 0, false, false, 200, "new content"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        // Each case starts from the old content, so what is found afterwards is the work of that
        // case alone.
        std::ofstream(target, std::ios::binary) << "old";
        // With no scripted status the server answers from the file: 304 when the tag matches,
        // otherwise 200 with the new content.
        server.ScriptStatuses(each.scripted != 0 ? std::vector<int>{each.scripted} : std::vector<int>{});
        auto client = Client(each.refused ? RefusedUrl() : server.Url());
        auto request = client->DownloadFile("/f.bin", target);
        Http::HttpDownloadFileRequestExtensions::IfNonMatch(
            request, each.tagged ? std::optional<std::string>(TestSupport::FolderHttpServer::TagOf("new content"))
                                 : std::nullopt);
        auto task = request->SendAsync(Runtime::CancellationToken::None());
        RunUntilDone(task);
        if (each.refused) {
            EXPECT_TRUE(task.IsFaulted());
        } else {
            ASSERT_TRUE(task.IsCompletedSuccessfully());
            EXPECT_EQ(task.Result()->ResponseCode(), each.expectedCode);
            EXPECT_EQ(task.Result()->OutputPath(), target);
        }
        EXPECT_EQ(ReadFile(target), each.expectedFile);
        // The download goes through a partial file beside the target, and none may be left whether
        // the case succeeded, got an error status or never connected.
        EXPECT_FALSE(std::filesystem::exists(Http::EngineHttpClient::HttpDownloadFileRequest::PartialPath(target)));
    }
}

class DownloadingQueueThreadedTest : public EngineHttpClientThreadedTest {};

TEST_F(DownloadingQueueThreadedTest, DownloadsInOrderAndReportsEachOutcome) {
    server.Put("a", "A");
    server.Put("b", "B");
    auto queue = std::make_shared<Http::DownloadingQueue>(Client(server.Url()));
    auto first = std::make_shared<Http::DownloadFileRequest>("/a", output / "a", std::nullopt,
                                                             Runtime::CancellationToken::None());
    auto second = std::make_shared<Http::DownloadFileRequest>(
        "/b", output / "b", TestSupport::FolderHttpServer::TagOf("B"), Runtime::CancellationToken::None());
    queue->Enqueue(first);
    queue->Enqueue(second);
    EXPECT_TRUE(queue->InProgress());
    RunUntilDone(second->Task());
    ASSERT_TRUE(first->Task().IsCompletedSuccessfully());
    EXPECT_EQ(first->Task().Result().ResponseCode(), 200);
    EXPECT_EQ(first->Task().Result().Path(), output / "a");
    EXPECT_EQ(first->Task().Result().ETag(), TestSupport::FolderHttpServer::TagOf("A"));
    EXPECT_EQ(second->Task().Result().ResponseCode(), 304);
    // A 304 brings no new file, so the path is null although a target was given; the tag is still
    // reported.
    EXPECT_EQ(second->Task().Result().Path(), std::nullopt);
    EXPECT_EQ(second->Task().Result().ETag(), TestSupport::FolderHttpServer::TagOf("B"));
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 2U);
    EXPECT_EQ(requests[0].path, "/a");
    // Without a tag the queue's request records an empty field, unlike the client's null tag,
    // which sends a pair of quotes. The second request's tag goes out exactly as given, with no
    // quotes added.
    EXPECT_EQ(requests[0].ifNoneMatch, "");
    EXPECT_EQ(requests[1].ifNoneMatch, TestSupport::FolderHttpServer::TagOf("B"));
    // The request's task can finish before the queue's own loop does, so the context gets another
    // turn before the queue is expected to be idle.
    context.Advance(10ms);
    EXPECT_FALSE(queue->InProgress());
}

// A server that takes the request and never answers holds no download for ever: the requests' own time limits
// end it (shortened here from their defaults), and no file is made.
TEST_F(DownloadingQueueThreadedTest, AServerThatNeverAnswersEndsTheDownloadWithoutAFile) {
    // Set before the download starts and kept to the end of the test; the server's delay of 60 s
    // lies well beyond all three limits, so only they can end the wait.
    const NetTest::ScopedDefaultTimeouts limits({500ms, 1s, 3s});
    server.Put("a", "A");
    server.SetDelay(60s);
    auto queue = std::make_shared<Http::DownloadingQueue>(Client(server.Url()));
    auto request = std::make_shared<Http::DownloadFileRequest>("/a", output / "a", std::nullopt,
                                                               Runtime::CancellationToken::None());
    queue->Enqueue(request);
    RunUntilDone(request->Task());
    // Fault, cancellation and an error status are all accepted; only a completed 200 would be
    // wrong.
    EXPECT_FALSE(request->Task().IsCompletedSuccessfully() && request->Task().Result().ResponseCode() == 200);
    EXPECT_FALSE(std::filesystem::exists(output / "a"));
    context.Advance(10ms);
    EXPECT_FALSE(queue->InProgress());
}

TEST_F(DownloadingQueueThreadedTest, ErrorStatusesAreRetriedOnceAndGiveNoFile) {
    // One status for each attempt. Exactly two recorded requests show a single retry, and the
    // second 500 is then handed over as a normal result with no path.
    server.ScriptStatuses({500, 500});
    auto queue = std::make_shared<Http::DownloadingQueue>(Client(server.Url()));
    auto request = std::make_shared<Http::DownloadFileRequest>("/a", output / "a", std::nullopt,
                                                               Runtime::CancellationToken::None());
    queue->Enqueue(request);
    RunUntilDone(request->Task());
    EXPECT_EQ(request->Task().Result().ResponseCode(), 500);
    EXPECT_EQ(request->Task().Result().Path(), std::nullopt);
    EXPECT_EQ(server.Requests().size(), 2U);
}

TEST_F(DownloadingQueueThreadedTest, ACancelledWorkerCancelsWhatIsQueuedWithoutSending) {
    server.Put("a", "A");
    // Keeps the first download waiting for its answer when the worker is cancelled after 200 ms,
    // so the other two are still queued.
    server.SetDelay(3000ms);
    Runtime::CancellationTokenSource source;
    auto queue = std::make_shared<Http::DownloadingQueue>(Client(server.Url()));
    queue->SetExecutionCancellationToken(source.Token());
    std::vector<std::shared_ptr<Http::DownloadFileRequest>> requests;
    for (const char* name : {"a", "b", "c"}) {
        requests.push_back(std::make_shared<Http::DownloadFileRequest>(
            std::string("/") + name, output / name, std::nullopt, Runtime::CancellationToken::None()));
        queue->Enqueue(requests.back());
    }
    context.Advance(200ms);
    source.Cancel();
    // The queue works in order, so once the last request has ended the earlier ones have too.
    RunUntilDone(requests[2]->Task());
    for (const auto& request : requests) {
        EXPECT_TRUE(request->Task().IsCanceled());
    }
    context.Advance(10ms);
    EXPECT_FALSE(queue->InProgress());
    // At most the first request reached the server; the bound also allows for its not having been
    // recorded yet.
    EXPECT_LE(server.Requests().size(), 1U);
}

TEST_F(DownloadingQueueThreadedTest, ACallersTokenEndsTheTaskButTheFileStillComes) {
    server.Put("a", "A");
    Runtime::CancellationTokenSource cancelled;
    cancelled.Cancel();
    auto queue = std::make_shared<Http::DownloadingQueue>(Client(server.Url()));
    auto request = std::make_shared<Http::DownloadFileRequest>("/a", output / "a", std::nullopt, cancelled.Token());
    // The token is cancelled already, so the task ends at construction, before the request is
    // queued. It governs only what the caller sees; stopping the transfer is the matter of the
    // queue's execution token.
    EXPECT_TRUE(request->Task().IsCanceled());
    queue->Enqueue(request);
    // The task is over from the start and cannot be waited on, so the test polls the queue
    // instead, for at most 10 s so that a stuck download fails rather than hangs.
    const auto limit = std::chrono::steady_clock::now() + 10s;
    while (queue->InProgress() && std::chrono::steady_clock::now() < limit) {
        context.Advance(10ms);
        std::this_thread::sleep_for(1ms);
    }
    EXPECT_EQ(ReadFile(output / "a"), "A");
}

} // namespace
