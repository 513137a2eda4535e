#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "confui/test/MainUIMgrStandIn.h"
#include "confui/test/QueryHelperTestSupport.h"
#include "confui/test/UIMgrStandIn.h"
#include "core/VPConfUIMgr.h"
#include "meetingwindow/VMMainUIMgr.h"
#include "sim/SimConfApp.h"
#include "sim/SimUser.h"
#include "sim/SimVideo.h"
#include "toolbar/VPConfToolbarController.h"
#include "ui/TextMeasurer.h"
#include "video/minimal/VMConfSmallVideoItem.h"
#include "video/VPConfImageMgr.h"
#include "video/render/VPConfVideoRender.h"

namespace confui::test {

struct VideoTestToolbar final : VPConfToolbarController {
    bool hidden { false };
    bool isToolbarHidden() const override { return hidden; }
};

// What the UI manager answers a tile: a real UI manager (real factory, its
// own layout manager) handing out a real meeting window manager whose
// toolbar controller is the stand-in, ready as the test chooses.
struct VideoRenderUIAnswers {
    std::shared_ptr<VideoTestToolbar> toolbar = std::shared_ptr<VideoTestToolbar>(new VideoTestToolbar());
    bool confReady { true };
    std::shared_ptr<MainUIMgrStandIn> main = MainUIMgrStandIn::create();
    std::shared_ptr<UIMgrStandIn> mgr = UIMgrStandIn::create();

    VideoRenderUIAnswers()
    {
        main->answerWith(&VMMainUIMgr::toolbarController, [this] { return toolbar; });
        mgr->swap(&VPConfUIMgr::mainUIMgr, main);
        mgr->answerWith(&VPConfUIMgr::isConfReady, [this] { return confReady; });
    }
    VideoRenderUIAnswers(const VideoRenderUIAnswers&) = delete;
    VideoRenderUIAnswers& operator=(const VideoRenderUIAnswers&) = delete;
};

// A tile of 160 x 90 over the simulated video interface, in a meeting whose
// UI manager is ready and whose toolbar shows; mixed into a fixture beside
// MeetingTest and QueryHelpers (the fixture calls setUpVideoRender() after
// their set-up and tearDownVideoRender() before their tear-down).
class VideoRenderScene {
protected:
    void setUpVideoRender(sim::SimConfApp& meeting, std::filesystem::path pictures)
    {
        app = &meeting;
        pictureDir = std::move(pictures);
        ui::TextMeasurer::shared()->setMetric(ui::TextMeasurer::Metric::Fixed);
        uiMgr = std::make_shared<VideoRenderUIAnswers>();
        uiMgr->mgr->createLayoutMgr();
        VPConfUIMgr::setSharedInstance(uiMgr->mgr);
        item = VMConfSmallVideoItem::create({ 0, 0, 160, 90 });
    }
    void tearDownVideoRender()
    {
        item->cleanUp();
        item = nullptr;
        if (auto* images = VPConfImageMgr::sharedImageMgr())
            images->cleanUp();
        UIMgrStandIn::uninstall();
        uiMgr = nullptr;
        app = nullptr;
    }

    sim::SimVideo& simVideo() { return app->video(); }
    VPConfVideoRender& render() { return *item->render(); }
    void* handle() const { return static_cast<ui::View*>(item.get()); }
    bool toolbarHidden(bool hidden) { return uiMgr->toolbar->hidden = hidden; }

    // A participant whose video can be subscribed, of that viewport type.
    sim::SimUser& sender(uint32_t userId, int32_t viewPortType = 2)
    {
        auto& user = app->addUser(userId);
        simVideo().setHasVideo(userId, true);
        simVideo().setViewPortType(userId, viewPortType);
        return user;
    }
    std::string writePicture(const char* name, ui::Size size)
    {
        const auto path = pictureDir / name;
        const auto png = ui::Image::imageWithSize(size)->PNGRepresentation();
        EXPECT_TRUE(png.has_value());
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(png->data()), png->size());
        return path.string();
    }
    // The picture record slot 1 of the tile holds.
    struct Record {
        uint64_t bitmap;
        int32_t zero, left, top, right, bottom;
        uint8_t marker;
        bool operator==(const Record&) const = default;
    };
    std::optional<Record> avatarRecord()
    {
        const auto* state = simVideo().viewState(handle());
        if (!state || !state->pictures.contains(1))
            return std::nullopt;
        const auto& bytes = state->pictures.at(1);
        Record record {};
        std::memcpy(&record.bitmap, bytes.data(), 8);
        std::memcpy(&record.zero, bytes.data() + 8, 4);
        std::memcpy(&record.left, bytes.data() + 12, 4);
        std::memcpy(&record.top, bytes.data() + 16, 4);
        std::memcpy(&record.right, bytes.data() + 20, 4);
        std::memcpy(&record.bottom, bytes.data() + 24, 4);
        record.marker = bytes[28];
        for (size_t i = 29; i < 32; ++i)
            EXPECT_EQ(bytes[i], 0) << "byte " << i;
        return record;
    }

    std::shared_ptr<VideoRenderUIAnswers> uiMgr;
    VMConfSmallVideoItemRef item;
    sim::SimConfApp* app { nullptr };
    std::filesystem::path pictureDir;
};

} // namespace confui::test
