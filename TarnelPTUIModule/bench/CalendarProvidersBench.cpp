// What collecting a listed Google calendar costs: 2,000 listed events, half
// of them created by the signed-in user (and known to the meeting helper as
// one-time meetings, so left out), the rest someone else's. Reports the time
// of one collection and the business calls it makes per listed record, in
// all and for the profile's e-mail and the meeting item look-up.

#include <chrono>
#include <string>

#include <benchmark/benchmark.h>

#include "PreMeetingBenchModule.h"

#include "business/ITNMeetingItem.h"
#include "business/ITNPTAppSink.h"
#include "business/ITTNPTUserProfile.h"
#include "core/VMCalendarListDataHelper.h"
#include "scheduling/VMCalendarHelper.h"
#include "sim/SimMeetingHelper.h"
#include "sim/SimPTApp.h"

namespace {

using BenchText = Qor::CStringT<char>;

constexpr int kEvents = 2000;
constexpr uint32_t kGoogleListed = 11;

class NoTarget final : public IVelaCalendarSinkInterface {
public:
    void OnListCalendarReady(uint32_t, const GOOGCalendarEventList* events) override { kept = events ? events->size() : 0; }
    size_t kept { 0 };
};

void BM_CalendarCollectListedEvents(benchmark::State& state)
{
    PreMeetingBenchModule module;
    auto& app = module.layer().ptApp();
    app.userProfile().setAnswer(&ITTNPTUserProfile::GetEmail, BenchText("me@x.com"));
    auto& meetings = app.meetingHelper();
    GOOGCalendarEventList listed;
    for (int i = 0; i < kEvents; ++i) {
        const bool mine = i % 2 == 0;
        GOOGCalendarEvent_s event;
        event._meetNo = 100'000 + i;
        event._start_time = BenchText("2026-06-10T10:00:00Z");
        event._end_time = BenchText("2026-06-10T11:00:00Z");
        event._creator_email = BenchText(mine ? "Me@x.com" : "other@y.com");
        listed.push_back(event);
        if (mine)
            meetings.addMeeting(event._meetNo, BenchText(std::to_string(event._meetNo).c_str()))
                .setAnswer(&ITNMeetingItem::GetScheduleType, int32_t { 2 });
    }
    meetings.setCalendarEvents(listed);
    meetings.setAnswer(&ITNPTMeetingHelper::ListGoogleCalendar, int32_t { 1 });
    NoTarget target;
    VMCalendarHelper calendar(std::make_unique<VMCalendarListDataHelper>(), &target);
    calendar.SetCalendarType(1);

    double lastMs = 0;
    for (auto _ : state) {
        calendar.RefreshMeetingList();
        module.layer().calls().clear();
        const auto start = std::chrono::steady_clock::now();
        module.layer().raise(&ITNPTAppSink::OnScheduleEvent, kGoogleListed, 0u, static_cast<void*>(nullptr));
        lastMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    size_t emails = 0;
    size_t lookUps = 0;
    for (const auto& call : module.layer().calls().entries()) {
        emails += call.operation == "GetEmail";
        lookUps += call.operation == "GetMeetingItemByNO";
    }
    state.counters["ms"] = lastMs;
    state.counters["kept"] = static_cast<double>(target.kept);
    state.counters["calls_per_record"] = static_cast<double>(module.layer().calls().total()) / kEvents;
    state.counters["email_per_record"] = static_cast<double>(emails) / kEvents;
    state.counters["lookup_per_record"] = static_cast<double>(lookUps) / kEvents;
}
BENCHMARK(BM_CalendarCollectListedEvents)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
