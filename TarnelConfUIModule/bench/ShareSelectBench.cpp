// The share-select window over 500 windows of other applications: the
// window list and each window's picture come from a fake window server
// whose pictures are made when asked (400 x 300), as a capture would.
// Reported: the time until the window shows (no picture may have been
// taken by then), and the time until the last thumbnail is set.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "BenchModule.h"
#include "devices/DisplayBackend.h"
#include "sharing/VMShareMgr.h"
#include "sharing/VPShareSelectWindowController.h"
#include "sharing/VPShareSelectWindowModel.h"
#include "core/MeetingManagers.h"
#include "sim/SimMeetingRoster.h"
#include "ui/Image.h"

namespace {

constexpr uint32_t kSelectBenchMyUserId = 16778240;
constexpr uint32_t kSelectBenchConfReady = 8;
constexpr uint32_t kSelectBenchWindows = 500;
constexpr uint32_t kSelectBenchFirstWindow = 1000;
constexpr ui::Size kSelectBenchPicture { 400, 300 };

// The fake capture service: 500 normal windows, each with a picture made on request.
class BenchWindowServer final : public devices::DisplayBackend {
public:
    std::vector<devices::DisplayDescription> displays() override { return { { 1, ui::Rect(0, 0, 1440, 900), true, "main" } }; }
    std::vector<devices::WindowDescription> windows() override { return m_windows; }
    std::shared_ptr<ui::Image> windowImage(uint32_t) override
    {
        ++m_pictures;
        return ui::Image::imageWithSize(kSelectBenchPicture);
    }
    BenchWindowServer()
    {
        for (uint32_t i = 0; i < kSelectBenchWindows; ++i) {
            devices::WindowDescription window;
            window.number = kSelectBenchFirstWindow + i;
            window.ownerPID = static_cast<int32_t>(20000 + i % 40);
            window.ownerName = "App " + std::to_string(i % 40);
            window.name = "Document " + std::to_string(i);
            window.bounds = ui::Rect(10, 10, 800, 600);
            window.isOnscreen = true;
            m_windows.push_back(window);
        }
    }
    uint64_t pictures() const { return m_pictures; }

private:
    std::vector<devices::WindowDescription> m_windows;
    std::atomic<uint64_t> m_pictures { 0 };
};

class ShareSelectMeeting {
public:
    ShareSelectMeeting()
    {
        sim::SimMeetingRoster::joinMeeting(m_module.layer(), kSelectBenchMyUserId, 2);
        m_module.layer().raiseConfStatus(kSelectBenchConfReady, 0);
        BenchModule::advance(1.0);
        devices::DisplayBackend::setBackendForTesting(m_server);
    }
    ~ShareSelectMeeting() { devices::DisplayBackend::setBackendForTesting(nullptr); }
    ShareSelectMeeting(const ShareSelectMeeting&) = delete;
    ShareSelectMeeting& operator=(const ShareSelectMeeting&) = delete;

    std::shared_ptr<VPShareSelectWindowController> show()
    {
        auto hub = managers::shareMgr();
        if (!hub)
            return nullptr;
        hub->showSelections(0);
        return hub->selectShareMgr();
    }
    const BenchWindowServer& server() const { return *m_server; }

private:
    BenchModule m_module;
    std::shared_ptr<BenchWindowServer> m_server { std::make_shared<BenchWindowServer>() };
};

size_t windowItems(const VPShareSelectWindowController& select)
{
    size_t count = 0;
    for (const auto& model : select.models())
        count += model->sharingType() == ShareTypeWindow ? 1 : 0;
    return count;
}

// From the Share button to the window on screen: the list of 500 windows
// with placeholders, no picture taken.
void BM_ShareSelectWindowShows(benchmark::State& state)
{
    ShareSelectMeeting meeting;
    uint64_t picturesBeforeShown = 0;
    size_t listed = 0;
    bool shown = true;
    for (auto _ : state) {
        const uint64_t before = meeting.server().pictures();
        auto select = meeting.show();
        picturesBeforeShown += meeting.server().pictures() - before;
        shown = shown && select && select->isWindowVisible();
        state.PauseTiming();
        listed = select ? windowItems(*select) : 0;
        if (select)
            select->close();
        BenchModule::advance(0.1);
        state.ResumeTiming();
    }
    state.counters["windows_listed"] = static_cast<double>(listed);
    state.counters["pictures_before_shown"] = static_cast<double>(picturesBeforeShown);
    state.counters["shown"] = shown ? 1 : 0;
}
BENCHMARK(BM_ShareSelectWindowShows)->Unit(benchmark::kMillisecond);

// From the Share button to the last thumbnail set: every window's picture
// taken by its own main-queue operation and drawn into its thumbnail.
void BM_ShareSelectAllThumbnails(benchmark::State& state)
{
    ShareSelectMeeting meeting;
    size_t thumbnails = 0;
    for (auto _ : state) {
        auto select = meeting.show();
        BenchModule::advance(0.01);
        state.PauseTiming();
        thumbnails = 0;
        if (select) {
            for (const auto& model : select->models())
                if (model->sharingType() == ShareTypeWindow && model->image() && model->image()->size().width <= 220
                    && model->image()->name().empty())
                    ++thumbnails;
            select->close();
        }
        state.ResumeTiming();
    }
    state.counters["thumbnails_set"] = static_cast<double>(thumbnails);
}
BENCHMARK(BM_ShareSelectAllThumbnails)->Unit(benchmark::kMillisecond);

} // namespace
