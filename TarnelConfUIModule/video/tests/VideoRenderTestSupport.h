#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>

#include "confui/test/QueryHelperTestSupport.h"
#include "core/VPConfUIMgr.h"
#include "meetingwindow/VMMainUIMgr.h"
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

struct VideoTestMainUIMgr final : VMMainUIMgr {
    std::shared_ptr<VideoTestToolbar> toolbar = std::shared_ptr<VideoTestToolbar>(new VideoTestToolbar());
    std::shared_ptr<VPConfToolbarController> toolbarController() const override { return toolbar; }
};

struct VideoTestUIMgr final : VPConfUIMgr {
    std::shared_ptr<VideoTestMainUIMgr> main = std::shared_ptr<VideoTestMainUIMgr>(new VideoTestMainUIMgr());
    bool confReady { true };
    std::shared_ptr<VMMainUIMgr> mainUIMgr() const override { return main; }
    bool isConfReady() const override { return confReady; }
};

// A tile of 160 x 90 over the simulated video interface, in a meeting whose
// UI manager is ready and whose toolbar shows.
class VideoRenderTest : public QueryHelperTest {
protected:
    void SetUp() override
    {
        QueryHelperTest::SetUp();
        ui::TextMeasurer::shared()->setMetric(ui::TextMeasurer::Metric::Fixed);
        uiMgr = std::shared_ptr<VideoTestUIMgr>(new VideoTestUIMgr());
        uiMgr->createLayoutMgr();
        VPConfUIMgr::setSharedInstance(uiMgr);
        item = VMConfSmallVideoItem::create({ 0, 0, 160, 90 });
    }
    void TearDown() override
    {
        item->cleanUp();
        item = nullptr;
        if (auto* images = VPConfImageMgr::sharedImageMgr())
            images->cleanUp();
        VPConfUIMgr::setSharedInstance(nullptr);
        QueryHelperTest::TearDown();
    }

    sim::SimVideo& simVideo() { return confApp().video(); }
    VPConfVideoRender& render() { return *item->render(); }
    void* handle() const { return static_cast<ui::View*>(item.get()); }
    bool toolbarHidden(bool hidden) { return uiMgr->main->toolbar->hidden = hidden; }

    // A participant whose video can be subscribed, of that viewport type.
    sim::SimUser& sender(uint32_t userId, int32_t viewPortType = 2)
    {
        auto& user = participant(userId);
        simVideo().setHasVideo(userId, true);
        simVideo().setViewPortType(userId, viewPortType);
        return user;
    }
    std::string writePicture(const char* name, ui::Size size)
    {
        const auto path = tempDir() / name;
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

    std::shared_ptr<VideoTestUIMgr> uiMgr;
    VMConfSmallVideoItemRef item;
};

} // namespace confui::test
