#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "TNConfUI/CTNConfUI.h"
#include "base/Clock.h"
#include "base/RunLoop.h"
#include "confui/test/UIMgrStandIn.h"
#include "core/VPConfHelper.h"
#include "core/VPConfUIMgr.h"
#include "sim/SimBusinessLayer.h"
#include "sim/SimConfApp.h"
#include "video/gallery/VMConfWallVideoView.h"
#include "video/gallery/VMConfWallView.h"
#include "video/VMConfWallViewController.h"
#include "video/pagination/VPConfVideoPaginationWrapper.h"
#include "video/VPFloatVideoPanel.h"
#include "video/thumbnails/VPUserListVideosMgrProtocol.h"

namespace {

constexpr uint32_t kParticipants = 2'000;
constexpr uint32_t kSendingVideo = 300;
constexpr uint32_t kGalleryPage = 49;
constexpr int kEvents = 1'000;
constexpr int kResizeSteps = 200;
constexpr double kStripHeight = 139;

// The strip floats, so its page size follows the screen.
struct GalleryBenchHelper final : VPConfHelper {
    bool isFloatingVideoMode() const override { return true; }
};

// A gallery tile that counts how often it is moved rather than made.
struct GalleryBenchTile final : VMConfWallVideoView {
    GalleryBenchTile(const ui::Rect& frame, uint32_t userId, int& moves)
        : VMConfWallVideoView(frame, userId)
        , m_moves(moves)
    {
    }
    void refreshRender() override { ++m_moves; }
    int& m_moves;
};

// The gallery's controller: a 49-user pager over every participant and a
// 7 x 7 grid in the area above the strip.
struct GalleryBenchController final : VMConfWallViewController {
    VPConfVideoPaginationWrapper pager;
    ui::Size area { 1920, 1080 - kStripHeight };

    std::vector<uint32_t> getVideoViewIDs() const override
    {
        std::vector<uint32_t> ids;
        pager.mgr()->getDisplayingUserIDs(ids);
        return ids;
    }
    std::vector<ui::Rect> getVideoViewRects() const override
    {
        const size_t count = getVideoViewIDs().size();
        const double width = area.width / 7, height = area.height / 7;
        std::vector<ui::Rect> rects;
        for (size_t i = 0; i < count; ++i)
            rects.emplace_back(width * static_cast<double>(i % 7), height * static_cast<double>(i / 7), width, height);
        return rects;
    }
    uint32_t getTotalPageCount() const override { return pager.mgr()->pageCount(); }
    uint32_t getCurrentPageIndex() const override { return pager.mgr()->pageIndex(); }
    bool isFirstPage() const override { return pager.mgr()->isFirstPage(); }
    bool isLastPage() const override { return pager.mgr()->isLastPage(); }
    void previousPage() override { pager.mgr()->setPageIndex(static_cast<int32_t>(pager.mgr()->pageIndex()) - 1); }
    void nextPage() override { pager.mgr()->setPageIndex(static_cast<int32_t>(pager.mgr()->pageIndex()) + 1); }
    void onUserUpdated() override { }
    void onPageCountIndexChanged() override { }
    void onPageSizeChanged() override { }
};

// The strip's manager: a pager over the users who send video, telling the
// panel of every change.
struct GalleryBenchStrip final : VPUserListVideosMgrProtocol, VPConfVideoPaginationSinkProtocol {
    VPConfVideoPaginationWrapper pager;
    std::weak_ptr<VPFloatVideoPanel> panel;

    std::vector<uint32_t> getDisplayingUserIDs() const override
    {
        std::vector<uint32_t> ids;
        pager.mgr()->getDisplayingUserIDs(ids);
        return ids;
    }
    bool isFirstPage() const override { return pager.mgr()->isFirstPage(); }
    bool needScrollPageLeft() const override { return pager.mgr()->needScrollPageLeft(); }
    bool needScrollPageRight() const override { return pager.mgr()->needScrollPageRight(); }
    void scrollLeft() override { pager.mgr()->setPageIndex(static_cast<int32_t>(pager.mgr()->pageIndex()) - 1); }
    void scrollRight() override { pager.mgr()->setPageIndex(static_cast<int32_t>(pager.mgr()->pageIndex()) + 1); }
    bool setMaxCountPerPage(int32_t count) override { return pager.mgr()->setPageSize(static_cast<uint32_t>(std::max(count, 0))); }
    uint32_t getSelectedUserID() const override { return 0; }
    void setSelectedByID(uint32_t, bool) override { }
    void cleanSelectedUser() override { }
    bool isVerticalUserList() const override { return false; }
    void onUserUpdated() override
    {
        if (auto shown = panel.lock())
            shown->onUserUpdated();
    }
    void onPageCountIndexChanged() override { }
    void onPageSizeChanged() override { }
};

enum class EventKind { Join, Leave, VideoOn, VideoOff, Speaker, NextPage, PreviousPage, Resize };

const std::map<EventKind, const char*> kEventNames {
    { EventKind::Join, "join" }, { EventKind::Leave, "leave" }, { EventKind::VideoOn, "video_on" },
    { EventKind::VideoOff, "video_off" }, { EventKind::Speaker, "speaker" }, { EventKind::NextPage, "next_page" },
    { EventKind::PreviousPage, "previous_page" }, { EventKind::Resize, "resize" },
};

// The meeting, its gallery and its strip, and what each event costs.
class GalleryBenchMeeting {
public:
    GalleryBenchMeeting()
    {
        base::RunLoop::resetMainForTesting(std::make_shared<base::ManualClock>());
        for (uint32_t id = 1; id <= kParticipants; ++id) {
            m_layer.confApp().addUser(id);
            m_everyone.push_back(id);
            if (id <= kSendingVideo)
                m_sending.push_back(id);
        }
        m_nextId = kParticipants + 1;
        m_sink.SetConfMgrAPI(m_layer.confMgrAPI());
        g_pConfUI = &m_sink;
        m_uiMgr->createLayoutMgr();
        m_uiMgr->answerWith(&VPConfUIMgr::activeVideoID, [this] { return m_speaker; });
        VPConfUIMgr::setSharedInstance(m_uiMgr);
        VPConfHelper::setSharedInstance(m_helper);
        m_layer.calls().setListener([this](const sim::CallRecord& record) {
            if (record.operation == "IsSameUser")
                ++m_sameUserCalls;
        });
        buildViews();
    }
    ~GalleryBenchMeeting()
    {
        m_layer.calls().setListener(nullptr);
        m_wall->cleanUp();
        m_panel->cleanUp();
        VPConfUIMgr::setSharedInstance(nullptr);
        VPConfHelper::setSharedInstance(nullptr);
        g_pConfUI = nullptr;
    }

    void run(benchmark::State& state)
    {
        std::mt19937 random(42);
        for (int i = 0; i < kEvents; ++i)
            timed(pickEvent(random), random);
        for (int i = 0; i < kResizeSteps; ++i)
            timed(EventKind::Resize, random);
        report(state);
    }

private:
    void buildViews()
    {
        m_controller->pager.setTarget(m_controller);
        m_controller->pager.mgr()->setPageSize(kGalleryPage);
        m_wall = VMConfWallView::create(m_controller, ui::Rect(0, 0, 1920, 1080 - kStripHeight));
        m_wall->setVideoViewMaker([this](const ui::Rect& frame, uint32_t userId) {
            ++m_tilesCreated;
            return std::make_shared<GalleryBenchTile>(frame, userId, m_tilesMoved);
        });
        m_strip->pager.setTarget(m_strip);
        m_panel = VPFloatVideoPanel::create(ui::Rect(0, 0, 1920, kStripHeight), m_strip);
        m_strip->panel = m_panel;
        m_controller->pager.setUserIDs(m_everyone);
        m_strip->pager.setUserIDs(m_sending);
        m_wall->startWallViewVideo();
        m_panel->restartAllVideos();
    }

    static EventKind pickEvent(std::mt19937& random)
    {
        static constexpr EventKind kinds[] = { EventKind::Join, EventKind::Leave, EventKind::VideoOn, EventKind::VideoOff,
                                               EventKind::Speaker, EventKind::NextPage, EventKind::PreviousPage };
        return kinds[std::uniform_int_distribution<size_t>(0, std::size(kinds) - 1)(random)];
    }

    uint32_t anyOf(const std::vector<uint32_t>& ids, std::mt19937& random) const
    {
        return ids[std::uniform_int_distribution<size_t>(0, ids.size() - 1)(random)];
    }

    void apply(EventKind kind, std::mt19937& random)
    {
        switch (kind) {
        case EventKind::Join:
            m_layer.confApp().addUser(m_nextId);
            m_everyone.push_back(m_nextId++);
            m_controller->pager.setUserIDs(m_everyone);
            m_wall->relayoutUI();
            break;
        case EventKind::Leave: {
            const uint32_t id = anyOf(m_everyone, random);
            std::erase(m_everyone, id);
            std::erase(m_sending, id);
            m_layer.confApp().removeUser(id);
            m_controller->pager.setUserIDs(m_everyone);
            m_strip->pager.setUserIDs(m_sending);
            m_wall->relayoutUI();
            break;
        }
        case EventKind::VideoOn:
            m_sending.insert(m_sending.begin(), anyOf(m_everyone, random));
            m_strip->pager.setUserIDs(m_sending);
            break;
        case EventKind::VideoOff:
            if (!m_sending.empty())
                m_sending.erase(m_sending.begin() + static_cast<std::ptrdiff_t>(random() % m_sending.size()));
            m_strip->pager.setUserIDs(m_sending);
            break;
        case EventKind::Speaker:
            m_speaker = anyOf(m_everyone, random);
            m_wall->updateActiveVideoView(m_speaker);
            m_panel->setActivedByID(m_speaker, true);
            break;
        case EventKind::NextPage:
            m_wall->onNextButtonClicked();
            m_wall->relayoutUI();
            break;
        case EventKind::PreviousPage:
            m_wall->onPreviousButtonClicked();
            m_wall->relayoutUI();
            break;
        case EventKind::Resize:
            resizeStep();
            break;
        }
    }

    void resizeStep()
    {
        const double width = 1920 - 4.0 * (m_resizes++ % 100);
        m_controller->area = { width, 1080 - kStripHeight };
        m_wall->setFrame(ui::Rect(0, 0, width, 1080 - kStripHeight));
        m_wall->relayoutUI();
        m_panel->onFrameChanged(ui::Rect(0, 0, width, kStripHeight));
    }

    void timed(EventKind kind, std::mt19937& random)
    {
        const uint64_t sameUserBefore = m_sameUserCalls;
        const auto start = std::chrono::steady_clock::now();
        apply(kind, random);
        const auto elapsed = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
        m_durations[kind].push_back(elapsed);
        m_sameUserPerEvent[kind].push_back(static_cast<double>(m_sameUserCalls - sameUserBefore));
        if (m_layer.calls().size() > 500'000)
            m_layer.calls().clear();
    }

    static double percentile(std::vector<double> values, double fraction)
    {
        if (values.empty())
            return 0;
        std::sort(values.begin(), values.end());
        return values[std::min(values.size() - 1, static_cast<size_t>(fraction * static_cast<double>(values.size())))];
    }

    void report(benchmark::State& state) const
    {
        for (const auto& [kind, durations] : m_durations) {
            const std::string name = kEventNames.at(kind);
            state.counters[name + "_median_us"] = percentile(durations, 0.5);
            state.counters[name + "_p99_us"] = percentile(durations, 0.99);
            state.counters[name + "_same_user_calls"] = percentile(m_sameUserPerEvent.at(kind), 0.5);
        }
        state.counters["gallery_tiles_created"] = m_tilesCreated;
        state.counters["gallery_tiles_moved"] = m_tilesMoved;
    }

    sim::SimBusinessLayer m_layer;
    CTNConfUI m_sink;
    // The UI manager's answer the panel and the gallery read: the speaker.
    uint32_t m_speaker { 1 };
    std::shared_ptr<confui::test::UIMgrStandIn> m_uiMgr { confui::test::UIMgrStandIn::create() };
    std::shared_ptr<GalleryBenchHelper> m_helper { new GalleryBenchHelper() };
    std::shared_ptr<GalleryBenchController> m_controller { new GalleryBenchController() };
    std::shared_ptr<GalleryBenchStrip> m_strip = std::make_shared<GalleryBenchStrip>();
    std::shared_ptr<VMConfWallView> m_wall;
    std::shared_ptr<VPFloatVideoPanel> m_panel;
    std::vector<uint32_t> m_everyone;
    std::vector<uint32_t> m_sending;
    uint32_t m_nextId { 0 };
    uint64_t m_sameUserCalls { 0 };
    int m_tilesCreated { 0 };
    int m_tilesMoved { 0 };
    int m_resizes { 0 };
    std::map<EventKind, std::vector<double>> m_durations;
    std::map<EventKind, std::vector<double>> m_sameUserPerEvent;
};

// A 2,000-participant meeting, 300 sending video, a 49-tile gallery in a
// 1920 x 1080 window above the strip: 1,000 mixed events, then 200 resize
// steps. Reported per event kind: the median and 99th-percentile main-thread
// time and the median same-user queries; and gallery tiles made against
// tiles moved (reuse keeps the first small).
void BM_GalleryAndStripUnderMeetingEvents(benchmark::State& state)
{
    for (auto _ : state) {
        GalleryBenchMeeting meeting;
        meeting.run(state);
    }
}
BENCHMARK(BM_GalleryAndStripUnderMeetingEvents)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
