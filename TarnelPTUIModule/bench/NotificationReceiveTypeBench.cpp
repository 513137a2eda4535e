// What choosing a receive type in the notifications tab costs on a large
// account: 2,000 chats (1,000 of them group chats) and 500 groups with their
// own rule. Each click stores the type and tells every group chat without its
// own rule. Reported: the time per click and the manager's GetMucSettings
// calls per click (the groups' rules are read once per click).

#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "BenchTiming.h"
#include "PreMeetingBenchModule.h"

#include "business/IVelaChatSession.h"
#include "business/IVelaMessenger.h"
#include "business/NotificationSettingMgr.h"
#include "core/PTManagers.h"
#include "messaging/VMChatMgr.h"
#include "settings/VMNotificationSettingHelper.h"
#include "settings/notifications/VMNotificationSettingView.h"
#include "sim/SimPTApp.h"
#include "sim/test/TypedCallLog.h"

namespace {

using bench_timing::Clock;
using bench_timing::microsecondsSince;
using ReceiveTypeText = Qor::CStringT<char>;
constexpr int kReceiveTypeChats = 2'000;
constexpr int kReceiveTypeGroupChats = 1'000;
constexpr int kReceiveTypeOwnRules = 500;

void BM_NotificationReceiveTypeClick(benchmark::State& state)
{
    PreMeetingBenchModule module;
    auto& pt = module.layer().ptApp();
    pt.messenger().setAnswer(&IVelaMessenger::GetChatOption, 1);
    NotificationSettingMgr::MucSettings own;
    for (int i = 0; i < kReceiveTypeChats; ++i) {
        const std::string id = i < kReceiveTypeGroupChats ? "group" + std::to_string(i) + "@conf" : "friend" + std::to_string(i) + "@x";
        auto& session = pt.messenger().addSession(ReceiveTypeText(id.c_str()));
        if (i >= kReceiveTypeGroupChats)
            continue;
        auto& group = pt.messenger().addGroup(ReceiveTypeText(id.c_str()), ReceiveTypeText(id.c_str()));
        session.setAnswer(&IVelaChatSession::IsGroup, true);
        session.setAnswer(&IVelaChatSession::GetSessionGroup, static_cast<IVelaGroup*>(&group));
        if (i < kReceiveTypeOwnRules)
            own.push_back({ ReceiveTypeText(id.c_str()), 3 });
    }
    pt.notificationSettingMgr().storeMucSettings(own);
    auto view = VMNotificationSettingView::create(ui::Rect(0, 0, 670, 500));
    const ui::ButtonRef radios[] = { view->allMsgButton(), view->partMsgButton(), view->nothingButton() };

    auto& log = module.layer().calls();
    double micros = 0;
    size_t clicks = 0, mucReads = 0;
    for (auto _ : state) {
        for (const auto& radio : radios) {
            log.clear();
            const auto start = Clock::now();
            radio->performClick();
            micros += microsecondsSince(start);
            mucReads += sim::test::TypedCallLog(log).count(&NotificationSettingMgr::GetMucSettings);
            ++clicks;
        }
    }
    state.counters["ms_per_click"] = micros / 1000.0 / double(clicks);
    state.counters["GetMucSettings_per_click"] = double(mucReads) / double(clicks);
    view->cleanUp();
}
BENCHMARK(BM_NotificationReceiveTypeClick)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
