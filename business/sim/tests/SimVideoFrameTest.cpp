#include "sim/SimVideoFrame.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "sim/CallLog.h"
#include "sim/SimVideo.h"
#include "ui/Color.h"
#include "business/QorConfRecords.h"
#include "ui/GraphicsContext.h"

namespace sim {
namespace {

TEST(SimVideoFrameTest, AFrameFillsItsViewBelowTheViewsOwnContentAndFollowsItsSize)
{
    auto host = ui::View::create({ 10, 20, 320, 180 });
    auto label = ui::View::create({ 0, 0, 320, 20 });
    host->addSubview(label);

    auto frame = SimVideoFrame::showIn(*host);
    ASSERT_TRUE(frame);
    EXPECT_EQ(SimVideoFrame::showIn(*host), frame) << "one frame per view";
    ASSERT_EQ(host->subviews().size(), 2u);
    EXPECT_EQ(host->subviews().front(), frame) << "drawn below the label";
    EXPECT_EQ(frame->frame(), (ui::Rect { 0, 0, 320, 180 }));
    host->setFrameSize({ 640, 360 });
    EXPECT_EQ(frame->frame(), (ui::Rect { 0, 0, 640, 360 }));

    SimVideoFrame::removeFrom(*host);
    EXPECT_FALSE(SimVideoFrame::findIn(*host));
    EXPECT_EQ(host->subviews(), (std::vector<ui::ViewRef> { label }));
    SimVideoFrame::removeFrom(*host);
    EXPECT_EQ(host->subviews().size(), 1u) << "nothing to take out";
}

TEST(SimVideoFrameTest, AFrameDrawsAPlainPictureOverItsWholeBounds)
{
    auto host = ui::View::create({ 0, 0, 160, 90 });
    auto frame = SimVideoFrame::showIn(*host);
    ui::GraphicsContext context;
    ui::GraphicsContext::CurrentScope scope(&context);
    frame->drawRect(frame->bounds());

    ASSERT_EQ(context.operations().size(), 1u);
    const auto& fill = context.operations().front();
    EXPECT_EQ(fill.kind, ui::DrawOperation::Kind::FillRect);
    EXPECT_EQ(fill.rect, frame->bounds());
    ASSERT_TRUE(fill.color);
    EXPECT_GT(fill.color->alphaComponent(), 0.99);
    EXPECT_FALSE(fill.color->isEqualToColor(*ui::Color::blackColor())) << "a video stands out of a black tile";
}

// What the calls on a view leave drawn in it, one sequence per case.
TEST(SimVideoFrameTest, TheVideoInterfaceDrawsAFrameWhileItShowsAVideoInTheView)
{
    struct Case {
        const char* name;
        std::function<void(SimVideo&, void*)> calls;
        bool framed;
    };
    const std::vector<Case> cases {
        { "a tile with video", [](SimVideo& v, void* view) { v.ShowTileUserVideo(view, 7, 90, 0); }, true },
        { "the speaker with video", [](SimVideo& v, void* view) { v.ShowActiveUserVideo(view, 7, 90, 160); }, true },
        { "a user of unknown viewport", [](SimVideo& v, void* view) { v.ShowTileUserVideo(view, 9, 90, 0); }, true },
        { "a user sending none", [](SimVideo& v, void* view) { v.ShowTileUserVideo(view, 8, 90, 0); }, false },
        { "hidden again",
          [](SimVideo& v, void* view) {
              v.ShowTileUserVideo(view, 7, 90, 0);
              v.HideVideo(view, false);
          },
          false },
        { "the user stops sending",
          [](SimVideo& v, void* view) {
              v.ShowTileUserVideo(view, 7, 90, 0);
              v.setViewPortType(7, 0);
              v.RemovePicture(view, 1, 0);
          },
          false },
        { "the camera's preview", [](SimVideo& v, void* view) { v.StartPreview(view, Qor::CStringT<char>(""), 1, 0); }, true },
        { "the preview stopped",
          [](SimVideo& v, void* view) {
              v.StartPreview(view, Qor::CStringT<char>(""), 1, 0);
              v.StopPreview(view, 0);
          },
          false },
        { "the render destroyed",
          [](SimVideo& v, void* view) {
              v.ShowTileUserVideo(view, 7, 90, 0);
              v.DestroyRender(view);
          },
          false },
    };
    for (const auto& c : cases) {
        CallLog log;
        SimVideo video(log);
        video.setViewPortType(7, 2);
        video.setViewPortType(8, 0);
        video.setCameras({ { Qor::CStringT<char>("camera-1"), Qor::CStringT<char>("Camera"), 0, 1 } });
        auto host = ui::View::create({ 0, 0, 160, 90 });
        c.calls(video, static_cast<ui::View*>(host.get()));
        EXPECT_EQ(SimVideoFrame::findIn(*host) != nullptr, c.framed) << c.name;
    }
}

} // namespace
} // namespace sim
