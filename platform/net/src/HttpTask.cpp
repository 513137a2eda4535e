/*
 * Runs an HTTP request on a worker thread and reports back on the main run loop. start() arms the
 * time-out and launches an attempt, a CurlTransfer whose events are posted to onResponse(),
 * onProgress() and onAttemptEnded(). An answered proxy challenge leads to one more attempt;
 * otherwise finish() delivers the result. The worker does not touch the task's members: it uses
 * its own copies and the shared TransferSignal, and m_finished makes whatever is posted late a
 * no-op.
 */
#include "net/HttpTask.h"

#include <chrono>
#include <condition_variable>
#include <mutex>

#include "CurlTransfer.h"
#include "HeaderText.h"
#include "TransferSignal.h"
#include "base/RunLoop.h"
#include "base/Timer.h"

namespace net {

namespace {

// Runs `work` on the main run loop with the task, unless the task is gone by then.
template <class Work>
void postToTask(const std::weak_ptr<HttpTask>& weak, Work work)
{
    // The closure is mutable so that work can move its captures out, as the attempt's outcome is.
    base::RunLoop::main()->post([weak, work = std::move(work)]() mutable {
        if (auto task = weak.lock())
            work(*task);
    });
}

// The transfer threads still at work, process-wide.
struct WorkerCount {
    std::mutex mutex;
    std::condition_variable ended;
    int running { 0 };

    void add()
    {
        std::lock_guard lock(mutex);
        ++running;
    }
    void remove()
    {
        {
            std::lock_guard lock(mutex);
            --running;
        }
        ended.notify_all();
    }
};

WorkerCount& workerCount()
{
    static WorkerCount count;
    return count;
}

} // namespace

bool HttpTask::waitForWorkers(double seconds)
{
    WorkerCount& count = workerCount();
    std::unique_lock lock(count.mutex);
    // True once no worker is running, false when the time is up first. A worker leaves the count
    // after posting its outcome, so on true that post has already been made.
    return count.ended.wait_for(lock, std::chrono::duration<double>(seconds), [&count] { return count.running == 0; });
}

std::shared_ptr<HttpTask> HttpTask::create(HttpRequest request, HttpTaskHandlers handlers)
{
    return std::shared_ptr<HttpTask>(new HttpTask(std::move(request), std::move(handlers)));
}

HttpTask::HttpTask(HttpRequest request, HttpTaskHandlers handlers)
    : m_request(std::move(request))
    , m_handlers(std::move(handlers))
{
}

HttpTask::~HttpTask()
{
    m_finished = true;
    if (m_timeout)
        m_timeout->invalidate();
    stopWorker();
}

void HttpTask::start()
{
    if (m_started || m_finished)
        return;
    m_started = true;
    restartTimeout();
    launchAttempt();
}

void HttpTask::cancel()
{
    m_finished = true;
    if (m_timeout)
        m_timeout->invalidate();
    stopWorker();
}

void HttpTask::stopWorker()
{
    // Cancelling first keeps the join from waiting for the transfer to end by itself. The caller
    // blocks here until the worker has returned.
    if (m_signal && m_worker.joinable())
        m_signal->cancel();
    if (m_worker.joinable())
        m_worker.join();
}

// The worker holds no reference to the task: everything it reports is posted
// with a weak one, and the task joins the worker before it goes.
void HttpTask::launchAttempt()
{
    auto signal = std::make_shared<TransferSignal>();
    m_signal = signal;
    auto weak = weakSelf<HttpTask>();
    CurlTransfer::Events events;
    events.onResponse = [weak](const HttpResponse& response) {
        postToTask(weak, [response](HttpTask& task) { task.onResponse(response); });
    };
    events.onBytes = [weak, signal](int64_t received, int64_t expected) {
        // News is posted when recordBytes() says so. The posted call takes the counts when it
        // runs, not when it was posted.
        if (!signal->recordBytes(received, expected))
            return;
        postToTask(weak, [signal](HttpTask& task) {
            auto [now, total] = signal->takeBytes();
            task.onProgress(now, total);
        });
    };
    // Counted before the thread exists, so waitForWorkers() cannot miss a worker that is still
    // starting up. CurlTransfer keeps a reference to the request and a bare pointer to the login,
    // so the thread's closure owns both for the whole run.
    workerCount().add();
    m_worker = std::thread([request = m_request, login = m_proxyLogin, signal, events, weak] {
        AttemptOutcome outcome = CurlTransfer(request, login.get(), *signal, events).run();
        postToTask(weak, [outcome = std::move(outcome)](HttpTask& task) mutable {
            task.onAttemptEnded(std::move(outcome));
        });
        workerCount().remove();
    });
}

// The time-out counts on the run loop's clock from the start and from each
// piece of news, so tests reach it by advancing their manual clock.
void HttpTask::restartTimeout()
{
    // An interval of 0 or less turns the time-out off. Below, a timer that is still valid is moved
    // rather than replaced.
    if (m_request.timeoutInterval <= 0 || m_finished)
        return;
    auto* loop = base::RunLoop::main();
    if (m_timeout && m_timeout->isValid()) {
        m_timeout->setFireDate(loop->now() + base::ticksFromSeconds(m_request.timeoutInterval));
        return;
    }
    auto weak = weakSelf<HttpTask>();
    m_timeout = base::Timer::create(m_request.timeoutInterval, false, [weak](base::Timer&) {
        if (auto task = weak.lock())
            task->onTimedOut();
    });
    loop->addTimer(m_timeout, { base::kRunLoopCommonModes });
}

void HttpTask::onResponse(const HttpResponse& response)
{
    if (m_finished || m_responseDelivered)
        return;
    m_responseDelivered = true;
    m_expected = response.expectedContentLength;
    restartTimeout();
    if (m_handlers.onResponse)
        m_handlers.onResponse(response);
}

void HttpTask::onProgress(int64_t received, int64_t expected)
{
    if (m_finished || received <= m_received)
        return;
    m_received = received;
    m_expected = expected;
    restartTimeout();
    if (m_handlers.onProgress)
        m_handlers.onProgress(received, expected);
}

void HttpTask::onAttemptEnded(AttemptOutcome outcome)
{
    // The outcome is posted among the worker's last steps, so this join is short. It must come
    // before launchAttempt(), since assigning to a joinable std::thread terminates the process.
    if (m_worker.joinable())
        m_worker.join();
    if (m_finished)
        return;
    if (outcome.challenge && answerChallenge(*outcome.challenge)) {
        // The challenge handler may have cancelled the task, and then no new attempt may start.
        if (!m_finished)
            launchAttempt();
        return;
    }
    finish(HttpResult { std::move(outcome.error), std::move(outcome.response), std::move(outcome.body) });
}

// A challenge is answered once: credentials the proxy refused are not sent again.
bool HttpTask::answerChallenge(const ProxyChallenge& challenge)
{
    if (m_challengeAnswered || !m_handlers.onProxyChallenge)
        return false;
    m_challengeAnswered = true;
    auto credential = m_handlers.onProxyChallenge(challenge);
    if (!credential)
        return false;
    m_proxyLogin = std::make_shared<const ProxyLogin>(
        ProxyLogin { std::move(*credential), equalsNoCase(challenge.scheme, "Digest") });
    return true;
}

void HttpTask::onTimedOut()
{
    if (m_finished)
        return;
    // The stopped worker may still have posted an outcome; once finish() has set m_finished,
    // onAttemptEnded() ignores it.
    stopWorker();
    finish(HttpResult { TransferError { TransferErrorCode::TimedOut, 0, "no news from the server in time" }, {}, {} });
}

void HttpTask::finish(const HttpResult& result)
{
    m_finished = true;
    if (m_timeout)
        m_timeout->invalidate();
    // A success whose response was not delivered earlier gets it here, ahead of onComplete; a
    // failure is not given a late one.
    if (!result.error && !m_responseDelivered) {
        m_responseDelivered = true;
        if (m_handlers.onResponse)
            m_handlers.onResponse(result.response);
    }
    if (m_handlers.onComplete)
        m_handlers.onComplete(result);
}

} // namespace net
