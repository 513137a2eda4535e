// What keeping the custom-emoji page filled costs: rebuilding the list from
// 2,000 stickers whose pictures are on disk (one report that the sticker
// list changed), then 500 stickers added one at a time to that list, each
// sorted in and handed to the grid as the manager does after a download.

#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>

#include <benchmark/benchmark.h>

#include "BenchTiming.h"
#include "PreMeetingBenchModule.h"

#include "base/OperationQueue.h"
#include "base/test/TemporaryHome.h"
#include "chatlists/VMCollectionView.h"
#include "core/PTManagers.h"
#include "emoji/VMCustomEmojiMgr.h"
#include "emoji/VMStickerInfo.h"
#include "emoji/VMCutomEmojiDataSrcMgr.h"
#include "messaging/VMChatMgr.h"
#include "sim/SimPTApp.h"
#include "ui/BitmapImageRep.h"

namespace {

using bench_timing::Clock;
using bench_timing::microsecondsSince;
using QorString = Qor::CStringT<char>;
constexpr int kListed = 2'000;
constexpr int kAdded = 500;

// One 8 by 8 picture serves all stickers. The temporary stream closes at the end of its statement,
// so the file is complete on disk before the path is returned.
std::string writePicture(const std::filesystem::path& folder)
{
    auto bitmap = ui::BitmapImageRep::create(8, 8);
    const auto bytes = bitmap->representationUsingType(ui::BitmapImageRep::FileType::PNG);
    const auto path = folder / "sticker.png";
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes->data()), std::streamsize(bytes->size()));
    return path.string();
}

// A sticker of the store whose chat file is downloaded at the picture, made `seconds` after 1970.
void addDownloaded(sim::SimPTApp& app, const std::string& id, int64_t seconds, const std::string& picture)
{
    // The sticker and its chat file share one id, which is how the two are matched. The time stamp
    // is stored in milliseconds, so second 5 becomes 5000.
    app.privateStickerMgr().addSticker(QorString(id.c_str()));
    auto& file = app.fileContentMgr().addFile(QorString(id.c_str()));
    file.setAnswer(&IVelaFileInterface::GetTimeStamp, seconds * 1000);
    file.setAnswer(&IVelaFileInterface::GetLocalPath, QorString(picture.c_str()));
    file.localState().downloaded = true;
}

void BM_CustomEmojiReload(benchmark::State& state)
{
    for (auto _ : state) {
        // Declared before the module, so the folder with the picture outlives everything that may
        // still refer to it.
        base::test::TemporaryHome home;
        PreMeetingBenchModule module;
        auto& app = module.layer().ptApp();
        module.layer().calls().setCountOnly(true);
        const std::string picture = writePicture(home.path());
        // 7919 and 2,000 have no common factor, so each second from 0 to 1,999 occurs exactly once
        // but out of order: S1 gets 1919 and S2 gets 1838. The rebuild has real sorting to do and
        // no ties.
        for (int i = 0; i < kListed; ++i)
            addDownloaded(app, "S" + std::to_string(i), (i * 7919) % kListed, picture);
        auto manager = ptmanagers::chatMgr()->customEmojiMgr();
        auto grid = VMCollectionView::create(ui::Rect(0, 0, 300, 400));
        // The grid is attached before the clock starts, so the reload includes handing the list to
        // it.
        manager->customEmojiDataSrcMgr()->attach2GridView(grid);

        const auto began = Clock::now();
        manager->onPrivateStickersUpdated();
        const double reload = microsecondsSince(began) / 1000.0;
        // Stops the run if stickers are missing, since a rebuild that skipped some would look
        // faster than it is.
        if (manager->customEmojiDataSrcMgr()->itemDataCount() != kListed)
            throw std::logic_error("the rebuild did not list every sticker");
        // Drops operations still queued on the main queue, so they are neither timed nor carried
        // over into the additions.
        base::OperationQueue::mainQueue()->cancelAllOperations();

        double added = 0;
        for (int i = 0; i < kAdded; ++i) {
            const std::string id = "A" + std::to_string(i);
            // Registered before the clock starts. The seconds 2,000 to 2,499 are later than those
            // of all listed stickers, so each addition is the newest so far.
            addDownloaded(app, id, kListed + i, picture);
            const auto one = Clock::now();
            manager->try2RequestDownload(VMStickerInfo::initWithStickerFileId(id));
            // Sums only the request and the making of its sticker info; registering and cancelling
            // stay outside.
            added += microsecondsSince(one);
            base::OperationQueue::mainQueue()->cancelAllOperations();
        }
        if (manager->customEmojiDataSrcMgr()->itemDataCount() != kListed + kAdded)
            throw std::logic_error("an addition was lost");
        state.counters["ms_reload_2000"] = reload;
        // An average over a list that grows from 2,000 to 2,499 entries during the additions.
        state.counters["us_per_addition_at_2000"] = added / kAdded;
        grid->cleanUp();
    }
}

} // namespace

// One iteration is enough because the body takes its own timings. The benchmark's own time also
// includes the setup, so the counters are the figures to read.
BENCHMARK(BM_CustomEmojiReload)->Iterations(1)->Unit(benchmark::kMillisecond);
