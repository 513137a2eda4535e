#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "base/RunLoop.h"
#include "confui/test/QueryHelperTestSupport.h"
#include "confui/test/ReadyMeeting.h"
#include "core/MeetingManagers.h"
#include "sim/SimBusinessLayer.h"
#include "sim/SimConfApp.h"
#include "sim/SimUser.h"
#include "sim/SimVideo.h"
#include "toolbar/VPConfToolbarController.h"
#include "ui/TextMeasurer.h"
#include "video/minimal/VMConfSmallVideoItem.h"
#include "video/VPConfImageMgr.h"
#include "video/render/VPConfVideoRender.h"

namespace confui::test {

// A tile of 160 x 90 over the simulated video interface, in the meeting the
// module brought up (its own UI manager, meeting window and toolbar), which
// the conference has made ready unless the fixture says otherwise; mixed
// into a fixture beside MeetingTest and QueryHelpers (the fixture calls
// setUpVideoRender() after their set-up and tearDownVideoRender() before
// their tear-down).
class VideoRenderScene {
protected:
    void setUpVideoRender(sim::SimBusinessLayer& layer, std::filesystem::path pictures, bool ready = true)
    {
        app = &layer.confApp();
        pictureDir = std::move(pictures);
        ui::TextMeasurer::shared()->setMetric(ui::TextMeasurer::Metric::Fixed);
        if (ready) {
            EXPECT_TRUE(makeMeetingReady(layer));
        }
        item = VMConfSmallVideoItem::create({ 0, 0, 160, 90 });
    }
    void tearDownVideoRender()
    {
        item->cleanUp();
        item = nullptr;
        if (auto* images = VPConfImageMgr::sharedImageMgr())
            images->cleanUp();
        app = nullptr;
    }

    // The meeting's toolbar fades out, as it does when the user leaves it alone.
    static void hideToolbar()
    {
        auto toolbar = managers::toolbarController();
        ASSERT_NE(toolbar, nullptr);
        ASSERT_FALSE(toolbar->isToolbarHidden()) << "the ready meeting shows its toolbar";
        toolbar->hideToolbar();
        base::RunLoop::main()->advance(1.0);
        ASSERT_TRUE(toolbar->isToolbarHidden());
    }

    sim::SimVideo& simVideo() { return app->video(); }
    VPConfVideoRender& render() { return *item->render(); }
    void* handle() const { return static_cast<ui::View*>(item.get()); }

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

    VMConfSmallVideoItemRef item;
    sim::SimConfApp* app { nullptr };
    std::filesystem::path pictureDir;
};

} // namespace confui::test
