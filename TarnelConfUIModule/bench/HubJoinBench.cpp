// Joins of a whole meeting delivered at once, as the business layer does when
// the local user enters a running meeting: one roster event with N join
// records goes through the sink, the bus and the notification hub to every
// manager a join reaches. Reported: the time per join; it should stay flat as
// the meeting grows from 10 to 1,000 users.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "TNConfUI/CTNConfUI.h"
#include "VCommonUI/VMSpeecher.h"
#include "audio/VMRecordMgr.h"
#include "base/Clock.h"
#include "base/Log.h"
#include "base/RunLoop.h"
#include "business/ConfUIRecords.h"
#include "confui/test/MainUIMgrStandIn.h"
#include "confui/test/UIMgrStandIn.h"
#include "core/VMNotificationCenter.h"
#include "core/VPConfHelper.h"
#include "core/VPConfUIMgr.h"
#include "meetingwindow/VMMainUIMgr.h"
#include "meetingwindow/VMSidePanelMgr.h"
#include "participants/VPHCWindowController.h"
#include "sharing/VMFitMgr.h"
#include "sharing/VMRemoteControlMgr.h"
#include "sharing/VMShareMgr.h"
#include "qorlib/QorString.h"
#include "sim/SimBusinessLayer.h"
#include "sim/SimConfApp.h"
#include "sim/SimUser.h"
#include "toolbar/VPConfToolbarController.h"

namespace {

constexpr uint32_t kHubBenchRosterChange = 2;
constexpr uint32_t kHubBenchJoined = 1;
constexpr uint32_t kHubBenchMyself = 1;

// Every manager a join reaches counts what it was told.
struct HubBenchToolbar final : VPConfToolbarController {
    uint64_t joins { 0 };
    void userJoinById(uint32_t) override { ++joins; }
};
struct HubBenchPlist final : VPHCWindowController {
    uint64_t joins { 0 };
    void userJoinById(uint32_t) override { ++joins; }
};
struct HubBenchSidePanel final : VMSidePanelMgr {
    uint64_t titles { 0 };
    void updateParticipantTitle() override { ++titles; }
};
struct HubBenchFit final : VMFitMgr {
    uint64_t joins { 0 };
    void userJoinById(uint32_t) override { ++joins; }
};
struct HubBenchRemoteControl final : VMRemoteControlMgr {
    uint64_t joins { 0 };
    void userJoinById(uint32_t) override { ++joins; }
};
struct HubBenchShareMgr final : VMShareMgr {
    std::shared_ptr<HubBenchFit> fit { new HubBenchFit() };
    std::shared_ptr<HubBenchRemoteControl> remote { new HubBenchRemoteControl() };
    std::shared_ptr<VMFitMgr> getFitMgr() const override { return fit; }
    std::shared_ptr<VMRemoteControlMgr> getRemoteControlMgr() const override { return remote; }
};
struct HubBenchRecordMgr final : VMRecordMgr {
    uint64_t resets { 0 };
    void setRecordContent(int32_t) override { ++resets; }
};
// The counting managers, handed out by the meeting window manager and the UI manager.
struct HubBenchManagers {
    std::shared_ptr<HubBenchToolbar> toolbar { new HubBenchToolbar() };
    std::shared_ptr<HubBenchPlist> plist { new HubBenchPlist() };
    std::shared_ptr<HubBenchSidePanel> panel { new HubBenchSidePanel() };
    std::shared_ptr<HubBenchShareMgr> share { new HubBenchShareMgr() };
    std::shared_ptr<HubBenchRecordMgr> record { new HubBenchRecordMgr() };

    void install() const
    {
        auto main = confui::test::MainUIMgrStandIn::create();
        main->swap(&VMMainUIMgr::toolbarController, toolbar);
        main->swap(&VMMainUIMgr::plistMgr, plist);
        main->swap(&VMMainUIMgr::sidePanelMgr, panel);
        auto uiMgr = confui::test::UIMgrStandIn::install();
        uiMgr->swap(&VPConfUIMgr::mainUIMgr, main);
        uiMgr->swap(&VPConfUIMgr::shareMgr, share);
        uiMgr->swap(&VPConfUIMgr::recordMgr, record);
    }
};

// A simulated meeting of the local user and `users` others, the hub over
// the counting managers, and the roster event that brings the others in.
class HubJoinMeeting {
public:
    explicit HubJoinMeeting(uint32_t users)
    {
        base::RunLoop::resetMainForTesting(std::make_shared<base::ManualClock>());
        // Each join is spoken, and the speech is logged: not measured here.
        base::Log::setMinimumLevel(base::LogLevel::Warning);
        m_layer.confApp().setMyUserId(kHubBenchMyself);
        for (uint32_t i = 0; i < users; ++i) {
            const uint32_t userId = kHubBenchMyself + 1 + i;
            m_layer.confApp().addUser(userId).info().screenName = Qor::CStringT<char>("Guest " + std::to_string(i));
            m_joins.push_back(QorRosterChange_s { userId, kHubBenchJoined });
        }
        m_sink.SetConfMgrAPI(m_layer.confMgrAPI());
        g_pConfUI = &m_sink;
        m_managers.install();
        m_hub = VMNotificationCenter::create();
    }
    ~HubJoinMeeting()
    {
        m_hub->cleanUp();
        confui::test::UIMgrStandIn::uninstall();
        VPConfHelper::setSharedInstance(nullptr);
        g_pConfUI = nullptr;
        base::Log::setMinimumLevel(m_logLevel);
    }
    HubJoinMeeting(const HubJoinMeeting&) = delete;
    HubJoinMeeting& operator=(const HubJoinMeeting&) = delete;

    void joinEveryone()
    {
        const QorRosterChange_s* records = m_joins.data();
        m_sink.OnRosterEvent(kHubBenchRosterChange, &records, static_cast<uint32_t>(m_joins.size()));
    }
    void forget()
    {
        m_layer.calls().clear();
        VMSpeecher::clearSpokenStrings();
    }
    // The joins every counting manager heard; 0 when one of them missed any.
    uint64_t joinsHeardEverywhere() const
    {
        const uint64_t toolbar = m_managers.toolbar->joins;
        const bool everywhere = m_managers.plist->joins == toolbar && m_managers.panel->titles == toolbar
            && m_managers.share->fit->joins == toolbar && m_managers.share->remote->joins == toolbar
            && m_managers.record->resets == toolbar;
        return everywhere ? toolbar : 0;
    }

private:
    base::LogLevel m_logLevel { base::Log::minimumLevel() };
    sim::SimBusinessLayer m_layer;
    CTNConfUI m_sink;
    std::vector<QorRosterChange_s> m_joins;
    HubBenchManagers m_managers;
    std::shared_ptr<VMNotificationCenter> m_hub;
};

void BM_HubJoinsOfAWholeMeeting(benchmark::State& state)
{
    const auto users = static_cast<uint32_t>(state.range(0));
    HubJoinMeeting meeting(users);
    uint64_t rounds = 0;
    for (auto _ : state) {
        meeting.joinEveryone();
        ++rounds;
        state.PauseTiming();
        meeting.forget();
        state.ResumeTiming();
    }
    state.counters["joins_reached"] = static_cast<double>(meeting.joinsHeardEverywhere()) / static_cast<double>(rounds);
    state.counters["time_per_join"] = benchmark::Counter(static_cast<double>(rounds * users),
                                                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.SetComplexityN(users);
}
BENCHMARK(BM_HubJoinsOfAWholeMeeting)->Arg(10)->Arg(100)->Arg(1000)->Complexity(benchmark::oN)->Unit(benchmark::kMicrosecond);

} // namespace
