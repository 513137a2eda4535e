/*
 * Runs HTTP tasks against a loopback server and checks what their handlers report. A task does its
 * transfer on a worker, its news is posted to the main run loop, and a Recorder collects it there
 * while the test pumps the loop. Most tests go through fetch(), which waits for the end of one
 * request. Those about timeouts, cancelling and waiting hold the server's answer behind a gate, so
 * that they can act in the middle of a transfer.
 */
#include "net/HttpTask.h"

#include <thread>

#include "base/RunLoop.h"
#include "net/test/LoopbackTest.h"

namespace net {
namespace {

using base::test::runUntil;

// What a task reported, in order, and on which thread.
struct Recorder {
    std::vector<std::string> events;
    std::optional<HttpResult> result;
    // Byte counts as received so far, so the last one is the size of the whole body after a
    // successful transfer.
    std::vector<int64_t> progress;
    bool offMainThread { false };

    HttpTaskHandlers handlers()
    {
        // The handlers capture this, so the recorder must stay where it is and outlive the task
        // that calls them.
        HttpTaskHandlers h;
        h.onResponse = [this](const HttpResponse& response) {
            note();
            events.push_back("response " + std::to_string(response.statusCode));
        };
        h.onProgress = [this](int64_t received, int64_t) {
            note();
            // How many pieces a body arrives in can vary, so neighbouring progress calls become
            // one event and the order can be compared exactly. The count of each call is still
            // kept in progress.
            if (events.empty() || events.back() != "progress")
                events.push_back("progress");
            progress.push_back(received);
        };
        h.onComplete = [this](const HttpResult& r) {
            note();
            events.push_back("complete");
            // Setting the result is what makes done() true and ends the waits in the tests.
            result = r;
        };
        return h;
    }
    // Once set, the flag stays set, so a single call on another thread is enough to fail the
    // check.
    void note() { offMainThread |= !base::RunLoop::isMainThread(); }
    bool done() const { return result.has_value(); }
};

class HttpTaskTest : public test::LoopbackTest {
protected:
    HttpRequest get(std::string_view path)
    {
        HttpRequest request;
        request.url = server().url(path);
        return request;
    }

    // Runs one request to its end and returns what onComplete reported. The recorder is declared
    // before the task and so is destroyed after it. The task is held in a local because dropping
    // the last reference would cancel the transfer.
    HttpResult fetch(HttpRequest request)
    {
        Recorder recorder;
        auto task = HttpTask::create(std::move(request), recorder.handlers());
        task->start();
        EXPECT_TRUE(runUntil([&] { return recorder.done(); }));
        // If the wait gave up, the expectation above has already failed; an empty result is
        // returned so that the caller does not read an unset optional.
        return recorder.result.value_or(HttpResult {});
    }
};

TEST_F(HttpTaskTest, GetDeliversHeadProgressAndBodyInOrderOnTheMainThread)
{
    server().serveBody("/file", std::string(100'000, 'a'), "attachment; filename=\"report.pdf\"");
    Recorder recorder;
    auto task = HttpTask::create(get("/file"), recorder.handlers());
    task->start();
    ASSERT_TRUE(runUntil([&] { return recorder.done(); }));

    // The exact list also proves that the response comes before the body and that completion is
    // reported once.
    EXPECT_EQ(recorder.events, (std::vector<std::string> { "response 200", "progress", "complete" }));
    EXPECT_FALSE(recorder.offMainThread);
    EXPECT_EQ(recorder.progress.back(), 100'000);
    const HttpResult& result = *recorder.result;
    EXPECT_FALSE(result.error);
    EXPECT_EQ(result.body.size(), 100'000u);
    EXPECT_EQ(result.response.expectedContentLength, 100'000);
    EXPECT_EQ(result.response.suggestedFilename(), "report.pdf");
    EXPECT_FALSE(task->isRunning());
}

TEST_F(HttpTaskTest, PostSendsMethodHeadersAndBody)
{
    server().serveBody("/form", "ok");
    // The query has to survive in the request target, while the server picks its answer by "/form"
    // alone.
    HttpRequest request = get("/form?x=1");
    request.method = HttpMethod::Post;
    request.headers = { { "Content-Type", "application/x-www-form-urlencoded" }, { "X-Trace", "42" } };
    request.body = "a=1&b=2";
    HttpResult result = fetch(request);

    EXPECT_FALSE(result.error);
    EXPECT_EQ(result.body, "ok");
    auto seen = server().requests();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].method, "POST");
    EXPECT_EQ(seen[0].target, "/form?x=1");
    EXPECT_EQ(seen[0].header("X-Trace"), "42");
    EXPECT_EQ(seen[0].header("Content-Type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(seen[0].body, "a=1&b=2");
}

TEST_F(HttpTaskTest, RedirectsAreFollowedUpToTheLimit)
{
    // The chain takes three hops: /r1 to /r2, /r2 to /r3, /r3 to /final. A limit of 3 just allows
    // it and a limit of 2 stops at the last hop.
    server().serveRedirect("/r1", "/r2");
    server().serveRedirect("/r2", "/r3", 301);
    server().serveRedirect("/r3", "/final");
    server().serveBody("/final", "here");

    HttpRequest within = get("/r1");
    within.maxRedirects = 3;
    HttpResult followed = fetch(within);
    EXPECT_FALSE(followed.error);
    EXPECT_EQ(followed.body, "here");
    // The response carries the address that finally answered, not the one asked for.
    EXPECT_EQ(followed.response.url, server().url("/final"));

    HttpRequest beyond = get("/r1");
    beyond.maxRedirects = 2;
    HttpResult refused = fetch(beyond);
    EXPECT_EQ(refused.error.code, TransferErrorCode::TooManyRedirects);
    // The one request came from the first fetch; the refused one never got as far as /final.
    EXPECT_EQ(server().requestCount("/final"), 1u);
}

TEST_F(HttpTaskTest, AnswersOutside2xxAreFailuresWithTheirStatus)
{
    struct Case {
        int status;
        std::string body;
    };
    // The cases cover a short, a long and an empty error page, and a 304, which is not an error in
    // HTTP but brings no body to use.
    for (const Case& c : { Case { 404, "missing" }, Case { 500, std::string(200'000, 'e') }, Case { 403, "" },
                           Case { 304, "" } }) {
        SCOPED_TRACE(c.status);
        server().serveStatus("/s", c.status, c.body);
        HttpResult result = fetch(get("/s"));
        EXPECT_EQ(result.error.code, TransferErrorCode::HttpStatus);
        EXPECT_EQ(result.error.statusCode, c.status);
        EXPECT_TRUE(result.body.empty()) << "an error page is not handed over as the body";
    }
}

TEST_F(HttpTaskTest, ABodyShorterThanAnnouncedIsTruncated)
{
    // Nine bytes are sent where 1000 were announced. The status is still 200, so only the length
    // tells that the body is incomplete.
    server().serveTruncated("/short", "only part", 1000);
    HttpResult result = fetch(get("/short"));
    EXPECT_EQ(result.error.code, TransferErrorCode::Truncated);
    EXPECT_EQ(result.error.statusCode, 200);
}

TEST_F(HttpTaskTest, NoNewsForTheTimeoutIntervalOnTheRunLoopClockTimesOut)
{
    auto gate = server().serveHeld("/slow", std::string(1000, 's'), 100);
    Recorder recorder;
    HttpRequest request = get("/slow");
    request.timeoutInterval = 30;
    auto task = HttpTask::create(request, recorder.handlers());
    task->start();
    // Some of the body must have arrived first, so that the timeout is measured during a transfer
    // and not while connecting.
    ASSERT_TRUE(runUntil([&] { return !recorder.progress.empty(); }));

    // The interval is 30 seconds: after 29 the task still waits, and one more second ends it. The
    // clock is moved by hand, so the test does not wait that long.
    advance(29);
    EXPECT_FALSE(recorder.done()) << "not before the interval has passed";
    advance(1);
    ASSERT_TRUE(recorder.done());
    EXPECT_EQ(recorder.result->error.code, TransferErrorCode::TimedOut);
    gate->open();
}

// A program on virtual time waits for the transfers' threads in real time:
// once the wait answers YES, their news is on the main run loop and arrives
// without the clock moving.
TEST_F(HttpTaskTest, WaitingForWorkersAnswersOnceEveryTransfersNewsIsPosted)
{
    // A limit of 0 only asks for the present state, which serves here to show both answers without
    // waiting.
    EXPECT_TRUE(HttpTask::waitForWorkers(0)) << "no transfer at work";
    auto gate = server().serveHeld("/held", std::string(1000, 'h'), 10);
    Recorder held;
    auto task = HttpTask::create(get("/held"), held.handlers());
    task->start();
    ASSERT_TRUE(runUntil([&] { return !held.progress.empty(); }));
    EXPECT_FALSE(HttpTask::waitForWorkers(0)) << "the held transfer is at work";

    gate->open();
    ASSERT_TRUE(HttpTask::waitForWorkers(10));
    // The wait lets the worker finish but calls no handler; the completion is delivered when the
    // main loop runs what is pending.
    runLoop().runPending();
    ASSERT_TRUE(held.done()) << "its end arrives without the clock moving";
    EXPECT_FALSE(held.result->error);
    EXPECT_EQ(held.result->body.size(), 1000u);
}

TEST_F(HttpTaskTest, CancelStopsAtOnceAndNothingIsReportedAfterwards)
{
    auto gate = server().serveHeld("/slow", std::string(10'000, 's'), 10);
    Recorder recorder;
    auto task = HttpTask::create(get("/slow"), recorder.handlers());
    task->start();
    ASSERT_TRUE(runUntil([&] { return !recorder.progress.empty(); }));

    task->cancel();
    // The gate is opened only after the cancel, then the loop is run and the clock moved, so that
    // late data, posted news and timers each get their chance to report something.
    gate->open();
    runLoop().runPending();
    advance(120);
    // A cancelled task does not report completion either, so code that waits for onComplete must
    // not expect it after cancel().
    EXPECT_FALSE(recorder.done());
    EXPECT_FALSE(task->isRunning());
}

TEST_F(HttpTaskTest, DroppingTheLastReferenceCancels)
{
    auto gate = server().serveHeld("/slow", std::string(10'000, 's'), 10);
    Recorder recorder;
    auto task = HttpTask::create(get("/slow"), recorder.handlers());
    task->start();
    ASSERT_TRUE(runUntil([&] { return !recorder.progress.empty(); }));
    // The recorder outlives the task here, so a late call would be recorded and would fail the
    // check below.
    task.reset();
    gate->open();
    runLoop().runPending();
    EXPECT_FALSE(recorder.done());
}

TEST_F(HttpTaskTest, BadRequestsFailClearly)
{
    struct Case {
        const char* what;
        HttpRequest request;
        TransferErrorCode expected;
    };
    HttpRequest injected = get("/x");
    // Sent as it stands, the line break would end this header and start a second one, Host.
    injected.headers = { { "X-Evil", "a\r\nHost: elsewhere" } };
    HttpRequest ftp;
    ftp.url = "ftp://127.0.0.1/x";
    HttpRequest garbage;
    garbage.url = "not a url at all";
    HttpRequest getWithBody = get("/x");
    getWithBody.body = "stray";
    for (const Case& c : { Case { "header with a line break", injected, TransferErrorCode::InvalidRequest },
                           Case { "other scheme", ftp, TransferErrorCode::InvalidRequest },
                           Case { "no address", garbage, TransferErrorCode::InvalidRequest },
                           Case { "GET with a body", getWithBody, TransferErrorCode::InvalidRequest } }) {
        SCOPED_TRACE(c.what);
        // A request that is refused before any transfer still ends through onComplete, which is
        // what fetch() waits for.
        HttpResult result = fetch(c.request);
        EXPECT_EQ(result.error.code, c.expected) << result.error.message;
        EXPECT_FALSE(result.error.message.empty());
    }
    EXPECT_EQ(server().requestCount("/x"), 0u) << "nothing malformed reaches the server";
}

TEST_F(HttpTaskTest, AConnectionRefusedIsReported)
{
    // The port is read before the server stops, which gives an address where a listener has just
    // gone away.
    uint16_t closedPort = server().port();
    server().stop();
    HttpRequest request;
    request.url = "http://127.0.0.1:" + std::to_string(closedPort) + "/x";
    HttpResult result = fetch(request);
    EXPECT_EQ(result.error.code, TransferErrorCode::CannotConnect);
}

TEST_F(HttpTaskTest, AnInMemoryBodyIsBounded)
{
    server().serveBody("/big", std::string(10'000, 'b'));
    HttpRequest request = get("/big");
    // The body of 10,000 bytes is over the limit of 4,000, so the task fails instead of handing
    // over the first part.
    request.maxBodyInMemory = 4'000;
    HttpResult result = fetch(request);
    EXPECT_EQ(result.error.code, TransferErrorCode::BodyTooLarge);
}

TEST_F(HttpTaskTest, TheProxyOfTheEnvironmentIsNeverUsed)
{
    // Nothing is expected to listen on port 1, so a task that took up either variable would fail
    // to connect instead of reaching the server.
    setenv("http_proxy", "http://127.0.0.1:1", 1);
    setenv("ALL_PROXY", "http://127.0.0.1:1", 1);
    server().serveBody("/direct", "direct");
    HttpResult result = fetch(get("/direct"));
    unsetenv("http_proxy");
    unsetenv("ALL_PROXY");
    EXPECT_FALSE(result.error) << result.error.message;
    EXPECT_EQ(result.body, "direct");
}

} // namespace
} // namespace net
