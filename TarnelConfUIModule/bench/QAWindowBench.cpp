// The Q&A window of a big webinar: a reload of 2,000 questions with three
// answers each into the panelist's lists, then 500 upvotes that change the
// order. Every question has answers, so all of them stand in the Answered
// list. Reported: the wall time of each phase and the question look-ups one
// re-sort of that list makes, with upvoting on and, for comparison, off.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "BenchModule.h"
#include "business/IVelaQAComponent.h"
#include "business/IVelaQAUI.h"
#include "confui/test/ReadyMeeting.h"
#include "core/MeetingManagers.h"
#include "qa_polls/VMQAUIMgr.h"
#include "qa_polls/VMQAWindowController.h"
#include "qa_polls/qa/QAQuestionLists.h"
#include "sim/SimConfApp.h"
#include "sim/SimConfContext.h"
#include "sim/SimQAComponent.h"

namespace {

constexpr int kQABenchQuestions = 2000;
constexpr int kQABenchAnswers = 3;
constexpr int kQABenchUpvotes = 500;

using QABenchString = Qor::CStringT<char>;

// Filling and upvoting both build their ids here, q0 to q1999, so an upvote always names a
// question that was added.
std::string qaBenchQuestionId(int index)
{
    std::string id = "q";
    id += std::to_string(index);
    return id;
}

// Adds 2,000 questions and 6,000 answers straight to the simulated component. The last value of
// each question is one higher than that of the question before, so no two are equal. Answer ids
// extend the question's id, as in q5-a2, which keeps them unique.
void qaBenchFill(sim::SimQAComponent& qa)
{
    for (int index = 0; index < kQABenchQuestions; ++index) {
        const std::string id = qaBenchQuestionId(index);
        qa.addQuestion({ QABenchString(id), "ann@x", "Ann", QABenchString("Question " + id), 1'700'000'000 + index });
        for (int answer = 0; answer < kQABenchAnswers; ++answer)
            qa.addAnswer(QABenchString(id), { QABenchString(id + "-a" + std::to_string(answer)), "bob@x", "Bob", "An answer" });
    }
}

double qaBenchMillisSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void BM_QAWindowReloadAndUpvotes(benchmark::State& state)
{
    const bool upvoting = state.range(0) != 0;
    double reloadMs = 0;
    double upvotesMs = 0;
    double lookupsPerSort = 0;
    for (auto _ : state) {
        // Bringing up the meeting and filling it stay out of the benchmark's own time; the two
        // phases are also timed separately with the steady clock.
        state.PauseTiming();
        BenchModule module;
        auto& conference = module.layer().confApp();
        confui::test::makeLocalUser(conference);
        conference.confContext().flags().webinar = true;
        auto& qa = conference.qaComponent();
        qa.answers().set(&IVelaQAComponent::GetMyJID, QABenchString("me@x"));
        qa.answers().set(&IVelaQAComponent::IsWebinarAttendee, false);
        if (!confui::test::makeMeetingReady(module.layer()) || !managers::qaMgr()) {
            state.SkipWithError("the meeting did not get ready");
            return;
        }
        auto manager = managers::qaMgr();
        // Set before the reload, so both the reload and the upvotes run under the mode being
        // measured.
        manager->setAllowAttendUpvote(upvoting);
        qaBenchFill(qa);
        state.ResumeTiming();

        auto start = std::chrono::steady_clock::now();
        module.layer().raise(&IVelaQAUI::OnReloadAll);
        reloadMs = qaBenchMillisSince(start);
        start = std::chrono::steady_clock::now();
        for (int upvote = 0; upvote < kQABenchUpvotes; ++upvote) {
            // 7919 and 2,000 share no factor, so the 500 upvotes hit 500 different questions,
            // scattered over the list: q0, q1919, q1838 and so on.
            const std::string id = qaBenchQuestionId((upvote * 7919) % kQABenchQuestions);
            // The count rises from 1 to 500, so each question gets more votes than any upvoted
            // before it. It is stored before the event is raised, so a handler that reads the
            // question finds the new count.
            qa.question(QABenchString(id))->setUpvoteCount(static_cast<uint32_t>(upvote + 1));
            module.layer().raise(&IVelaQAUI::OnQuestionUpvoted, QABenchString(id), true);
        }
        upvotesMs = qaBenchMillisSince(start);

        state.PauseTiming();
        auto window = manager->qaWindowController();
        // Single calls must be kept here, since the look-ups are picked out by operation below.
        // This is switched on only after both phases are timed, so the record keeping does not add
        // to them, and the clear drops what came before the sort.
        module.layer().calls().setCountOnly(false);
        module.layer().calls().clear();
        window->lists()->reSortQuestionInView(window->lists()->list(QAQuestionLists::Answered));
        lookupsPerSort = static_cast<double>(module.layer().calls().calls(sim::operationKey(&IVelaQAComponent::GetQuestionByID)).size());
        state.ResumeTiming();
    }
    state.counters["reload_ms"] = reloadMs;
    state.counters["upvotes_ms"] = upvotesMs;
    state.counters["question_lookups_per_sort"] = lookupsPerSort;
}

} // namespace

// Arg 1 runs with upvoting on, arg 0 with it off. The time and look-up variables are overwritten
// on each pass, not summed, so the counters describe just the last one; a single iteration makes
// that the whole run.
BENCHMARK(BM_QAWindowReloadAndUpvotes)->ArgName("upvoting")->Arg(1)->Arg(0)->Iterations(1)->Unit(benchmark::kMillisecond);
