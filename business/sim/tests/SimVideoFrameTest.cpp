#include "sim/SimVideoFrame.h"

#include <gtest/gtest.h>

#include <cmath>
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
    // The host's own origin is not zero, which shows that the frame is placed in the host's
    // coordinates, at 0, 0.
    auto host = ui::View::create({ 10, 20, 320, 180 });
    auto label = ui::View::create({ 0, 0, 320, 20 });
    host->addSubview(label);

    auto frame = SimVideoFrame::showIn(*host);
    ASSERT_TRUE(frame);
    EXPECT_EQ(SimVideoFrame::showIn(*host), frame) << "one frame per view";
    ASSERT_EQ(host->subviews().size(), 2u);
    // The label was added first, yet the frame stands ahead of it: subviews are drawn from the
    // front of the list on, so later ones cover it.
    EXPECT_EQ(host->subviews().front(), frame) << "drawn below the label";
    EXPECT_EQ(frame->frame(), (ui::Rect { 0, 0, 320, 180 }));
    host->setFrameSize({ 640, 360 });
    EXPECT_EQ(frame->frame(), (ui::Rect { 0, 0, 640, 360 }));

    SimVideoFrame::removeFrom(*host);
    EXPECT_FALSE(SimVideoFrame::findIn(*host));
    EXPECT_EQ(host->subviews(), (std::vector<ui::ViewRef> { label }));
    // Removing twice is allowed and must leave the label alone.
    SimVideoFrame::removeFrom(*host);
    EXPECT_EQ(host->subviews().size(), 1u) << "nothing to take out";
}

// Makes a recording context current around the draw call, as drawRect takes no context of its own,
// and returns the operations in the order they were drawn.
std::vector<ui::DrawOperation> drawingOf(SimVideoFrame& frame)
{
    ui::GraphicsContext context;
    ui::GraphicsContext::CurrentScope scope(&context);
    frame.drawRect(frame.bounds());
    return context.operations();
}

TEST(SimVideoFrameTest, AFrameDrawsTheUsersColourTheirInitialsAndAMark)
{
    auto host = ui::View::create({ 0, 0, 160, 90 });
    auto frame = SimVideoFrame::showIn(*host, 7, "Ann Lee");
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->userId(), 7u);
    const auto drawn = drawingOf(*frame);

    // Background, initials and mark, in that order. The count must hold before the list is
    // indexed.
    ASSERT_EQ(drawn.size(), 3u);
    EXPECT_EQ(drawn[0].kind, ui::DrawOperation::Kind::FillRect);
    EXPECT_EQ(drawn[0].rect, frame->bounds());
    ASSERT_TRUE(drawn[0].color);
    EXPECT_TRUE(drawn[0].color->isEqualToColor(*SimVideoFrame::colorOfUser(7)));
    EXPECT_GT(drawn[0].color->alphaComponent(), 0.99);
    EXPECT_FALSE(drawn[0].color->isEqualToColor(*ui::Color::blackColor())) << "a video stands out of a black tile";
    EXPECT_EQ(drawn[1].kind, ui::DrawOperation::Kind::DrawText);
    EXPECT_EQ(drawn[1].text, "AL");
    EXPECT_EQ(drawn[2].kind, ui::DrawOperation::Kind::FillPath) << "the moving mark";

    // Showing another user in the same view keeps the frame object and changes its user and name,
    // so a reference held to it stays valid.
    SimVideoFrame::showIn(*host, 9, "Bo");
    EXPECT_EQ(SimVideoFrame::findIn(*host), frame) << "the same frame shows the new user";
    EXPECT_EQ(frame->userId(), 9u);
    EXPECT_EQ(frame->initials(), "B");
}

TEST(SimVideoFrameTest, ParticipantsOfAMeetingGetColoursOfTheirOwn)
{
    // Covers 31 consecutive ids. Starting b at a + 1 compares each pair once, 31 * 30 / 2 = 465 in
    // all.
    for (uint32_t a = 16778240; a < 16778240 + 31; ++a)
        for (uint32_t b = a + 1; b < 16778240 + 31; ++b) {
            const auto ca = SimVideoFrame::colorOfUser(a), cb = SimVideoFrame::colorOfUser(b);
            // The sum of the differences in red, green and blue, from 0 for equal colours up to 3
            // for black against white.
            const double distance = std::fabs(ca->redComponent() - cb->redComponent())
                + std::fabs(ca->greenComponent() - cb->greenComponent()) + std::fabs(ca->blueComponent() - cb->blueComponent());
            EXPECT_GT(distance, 0.02) << a << " and " << b;
        }
    // The colour depends on the id alone, so asking again gives the same one.
    EXPECT_TRUE(SimVideoFrame::colorOfUser(5)->isEqualToColor(*SimVideoFrame::colorOfUser(5)));
}

TEST(SimVideoFrameTest, InitialsAreTheFirstLettersOfTheFirstAndLastWord)
{
    // Words in between are skipped, small letters become capitals and surplus spaces do not count.
    // The last name begins with a letter that takes two bytes in UTF-8, and both have to be kept:
    // taking the first byte alone would give broken text.
    const std::pair<const char*, const char*> cases[] = {
        { "Ann Lee", "AL" }, { "maria de la cruz", "MC" }, { "Bo", "B" }, { "  Zoe   Quinn  ", "ZQ" },
        { "", "" }, { "   ", "" }, { "\xc3\x89mile Zola", "\xc3\x89Z" },
    };
    for (const auto& [name, initials] : cases)
        EXPECT_EQ(SimVideoFrame::initialsOf(name), initials) << name;
}

TEST(SimVideoFrameTest, TheMarkMovesWithTime)
{
    EXPECT_DOUBLE_EQ(SimVideoFrame::markPosition(0), 0);
    // The mark crosses once every 4 seconds, and the position is the fraction of that round: 1 / 4
    // = 0.25, and 5 / 4 = 1.25 wraps to 0.25. A negative time stays at the start instead of
    // wrapping.
    EXPECT_DOUBLE_EQ(SimVideoFrame::markPosition(1), 0.25);
    EXPECT_DOUBLE_EQ(SimVideoFrame::markPosition(3), 0.75);
    EXPECT_DOUBLE_EQ(SimVideoFrame::markPosition(5), 0.25) << "and starts again";
    EXPECT_DOUBLE_EQ(SimVideoFrame::markPosition(-1), 0);
}

TEST(SimVideoFrameTest, TheVideoInterfaceShowsEachUsersOwnFrameWithTheirName)
{
    CallLog log;
    SimVideo video(log);
    // The video service knows users by id only and asks this function for the names, from which
    // the frames take their initials.
    video.setNameOfUser([](uint32_t userId) { return userId == 7 ? std::string("Ann Lee") : std::string("Bo Ek"); });
    auto first = ui::View::create({ 0, 0, 160, 90 });
    auto second = ui::View::create({ 0, 0, 160, 90 });
    video.ShowTileUserVideo(first.get(), 7, 90, 0);
    video.ShowActiveUserVideo(second.get(), 8, 90, 160);
    ASSERT_TRUE(SimVideoFrame::findIn(*first) && SimVideoFrame::findIn(*second));
    EXPECT_EQ(SimVideoFrame::findIn(*first)->initials(), "AL");
    EXPECT_EQ(SimVideoFrame::findIn(*second)->initials(), "BE");
    // The tile's view still holds the frame of user 7, which has to pass to user 8 without a hide
    // in between.
    video.ShowTileUserVideo(first.get(), 8, 90, 0);
    EXPECT_EQ(SimVideoFrame::findIn(*first)->userId(), 8u) << "a tile given to another user shows theirs";
}

// What the calls on a view leave drawn in it, one sequence per case.
TEST(SimVideoFrameTest, TheVideoInterfaceDrawsAFrameWhileItShowsAVideoInTheView)
{
    struct Case {
        const char* name;
        std::function<void(SimVideo&, void*)> calls;
        // Whether the view holds a frame after the whole sequence, not after each call.
        bool framed;
    };
    // User 7 sends video and user 8 sends none, as set in the loop below. Nothing is set for user
    // 9, who is treated as sending.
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
              // The user's video ends first and the picture is then removed from the view, as two
              // separate calls.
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
        // Each case gets its own log and video service, so viewport types changed in one case do
        // not reach the next. The log is declared first and so outlives the service built on it.
        CallLog log;
        SimVideo video(log);
        video.setViewPortType(7, 2);
        video.setViewPortType(8, 0);
        video.setCameras({ { Qor::CStringT<char>("camera-1"), Qor::CStringT<char>("Camera"), 0, 1 } });
        auto host = ui::View::create({ 0, 0, 160, 90 });
        // The conversion to void* loses the type, so the pointer is made a ui::View* first.
        // Whoever casts it back must use that same type.
        c.calls(video, static_cast<ui::View*>(host.get()));
        EXPECT_EQ(SimVideoFrame::findIn(*host) != nullptr, c.framed) << c.name;
    }
}

} // namespace
} // namespace sim
