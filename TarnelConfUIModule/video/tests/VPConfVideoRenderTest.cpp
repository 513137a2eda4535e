// The video render: who is bound to a tile, how the video interface is told
// to show and hide it, the aspect mode, the avatar record and the strip.
#include "VideoRenderTestSupport.h"

#include <vector>

#include "business/IQorRecordAPI.h"
#include "business/IQorVideoAPI.h"
#include "qorlib/QorSettings.h"
#include "video/render/VMConfRenderViewInfoTipItem.h"

namespace confui::test {
namespace {

using Video = IQorVideoControlAPI;

// Adds the video scene, with its item and render, to a plain meeting. The scene is built on the
// meeting's layer, so it is set up after the meeting and taken down before it.
class VPConfVideoRenderTest : public MeetingTest, public QueryHelpers, protected VideoRenderScene {
protected:
    void SetUp() override
    {
        MeetingTest::SetUp();
        setUpVideoRender(layer(), tempDir());
    }
    void TearDown() override
    {
        tearDownVideoRender();
        MeetingTest::TearDown();
    }
    // A render shows its user through one of two calls depending on its type; the sum lets a test
    // count shows without caring which it was.
    size_t shows() { return calls().count(&Video::ShowTileUserVideo) + calls().count(&Video::ShowActiveUserVideo); }
    size_t hides() { return calls().count(&Video::HideVideo); }
    // The avatar calls on the tile, in order: remove, add, redraw.
    std::vector<std::string> pictureCalls()
    {
        std::vector<std::string> names;
        for (const auto& record : layer().calls().entries()) {
            if (record.operation == "RemovePicture" || record.operation == "AddPicture" || record.operation == "RedrawVideo")
                names.push_back(record.operation);
        }
        return names;
    }
    // Keeps the order of the strip's contents, so neighbouring rectangles can be checked for gaps.
    std::vector<ui::Rect> stripRects() const
    {
        std::vector<ui::Rect> rects;
        for (const auto& stripItem : item->infoView()->infoContents())
            rects.push_back(stripItem->itemRect());
        return rects;
    }
};

// User 1 is bound and shown even without video, while user 5 without video leaves the render at 0.
// Binding the same user again, or giving 0, changes nothing once he is bound.
TEST_F(VPConfVideoRenderTest, BindingFollowsTheVideoInterfacesAnswers)
{
    struct Case {
        const char* name;
        std::function<void()> arrange;
        uint32_t bind;
        uint32_t expectedUser;
        size_t expectedShows;
        size_t expectedHides;
    };
    const auto bindFive = [this] {
        sender(5);
        render().setUserID(5);
    };
    const Case cases[] = {
        { "user 1 is subscribed without video", [this] { participant(1); }, 1, 1, 1, 0 },
        { "user 5 without video is not", [this] { participant(5); }, 5, 0, 0, 0 },
        { "the same source again neither shows nor hides", bindFive, 5, 5, 0, 0 },
        { "0 keeps a bound user", bindFive, 0, 5, 0, 0 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh item, or the user bound by one case would still be there in the
        // next.
        item->cleanUp();
        item = VMConfSmallVideoItem::create({ 0, 0, 160, 90 });
        c.arrange();
        // Read after arrange(), since bindFive shows the user itself and that show must not be
        // counted.
        const size_t showsBefore = shows(), hidesBefore = hides();
        render().setUserID(c.bind);
        EXPECT_EQ(render().userID(), c.expectedUser);
        EXPECT_EQ(shows() - showsBefore, c.expectedShows);
        EXPECT_EQ(hides() - hidesBefore, c.expectedHides);
    }
}

// Giving 0 has two different effects: the recording is told 0, while the render itself keeps user
// 5.
TEST_F(VPConfVideoRenderTest, AnActiveRenderTellsTheRecordingEveryIdItIsGiven)
{
    sender(5);
    render().setRenderType(VPConfVideoRender::kActiveRender);
    render().setUserID(5);
    render().setUserID(0);
    std::vector<uint32_t> told;
    for (const auto& call : calls().calls(&IQorRecordAPI::SetActiveVideoUser))
        told.push_back(call.arg<0>());
    EXPECT_EQ(told, (std::vector<uint32_t> { 5, 0 }));
    EXPECT_EQ(render().userID(), 5u);
}

// Type 0 shows through ShowActiveUserVideo, the others through ShowTileUserVideo. On hiding, the
// picture is cleared if the caller asks for it; type 2 clears even unasked, and type 0 also does
// so while somebody is pinned. Type 3 follows the caller alone.
TEST_F(VPConfVideoRenderTest, ShowAndHideDependOnTheRenderType)
{
    struct Case {
        int32_t type;
        bool pinned;
        bool callerClear;
        bool expectedClear;
    };
    const Case cases[] = {
        { 0, true, false, true }, { 0, false, false, false }, { 0, false, true, true },
        { 2, false, false, true }, { 3, false, false, false }, { 3, false, true, true },
    };
    // The pin goes to user 9 and not to the user shown, so the clear in the first case does not
    // need the shown user to be the pinned one.
    participant(9);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " pinned " << c.pinned << " clear " << c.callerClear);
        simVideo().LockUser(c.pinned ? 1 : 0, 9);
        sender(5);
        // Unbinds the user of the case before; binding him again without this would show nothing,
        // as the same source is not shown twice.
        render().removeUser();
        render().setRenderType(c.type);
        render().setUserID(5);
        ASSERT_EQ(render().userID(), 5u);
        if (c.type == 0) {
            const auto show = calls().last(&Video::ShowActiveUserVideo);
            EXPECT_EQ(show.arg<0>(), handle());
            EXPECT_EQ(show.arg<1>(), 5u);
            // The view is 160 wide and 90 high, and the height comes before the width in this
            // call.
            EXPECT_EQ(show.arg<2>(), 90);
            EXPECT_EQ(show.arg<3>(), 160);
        } else {
            const auto show = calls().last(&Video::ShowTileUserVideo);
            EXPECT_EQ(show.arg<1>(), 5u);
            EXPECT_EQ(show.arg<2>(), 90);
            // Type 3 differs from type 2 in this last argument too.
            EXPECT_EQ(show.arg<3>(), c.type == 3 ? 1 : 0);
        }
        render().startVideo(false, c.callerClear);
        EXPECT_EQ(calls().last(&Video::HideVideo).arg<1>(), c.expectedClear);
        EXPECT_FALSE(render().videoIsShowing());
    }
}

// The resolution packs two numbers into one: the height in the upper 16 bits and the width in the
// lower. So 720 and 1280 give mode 3, 480 and 640 give mode 2, and a value with all bits set sends
// no mode.
TEST_F(VPConfVideoRenderTest, AnActiveRenderSetsTheAspectModeFromTheResolution)
{
    struct Case {
        uint32_t resolution;
        size_t modesSent;
        int32_t mode;
    };
    const Case cases[] = { { 720u << 16 | 1280u, 1, 3 }, { 480u << 16 | 640u, 1, 2 }, { 0xFFFFFFFFu, 0, 0 } };
    render().setRenderType(VPConfVideoRender::kActiveRender);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.resolution);
        render().removeUser();
        // Comes after removeUser(), so calls made while unbinding don't get into the count.
        layer().calls().clear();
        // Set before the binding, because the mode is sent while the user is being bound.
        sender(5).info().videoStatus.resolution = c.resolution;
        render().setUserID(5);
        ASSERT_EQ(calls().count(&Video::SetAspectMode), c.modesSent);
        if (c.modesSent) {
            EXPECT_EQ(calls().last(&Video::SetAspectMode).arg<1>(), c.mode);
        }
    }
}

// The expected places follow from a view of 160 by 90. A picture of 200 by 100 is scaled by 0.8 to
// 160 by 80 and centred, from 5 to 85 in height. One of 50 by 40 is not enlarged: it lies from 55
// to 105 across and from 25 to 65 down.
TEST_F(VPConfVideoRenderTest, TheAvatarIsBlendedAsAPictureRecordInSlotOne)
{
    struct Case {
        ui::Size picture;
        Record record;
    };
    const Case cases[] = {
        { { 200, 100 }, { 0, 0, 0, 5, 160, 85, 0xFF } },
        { { 50, 40 }, { 0, 0, 55, 25, 105, 65, 0xFF } },
    };
    int index = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(index);
        render().removeUser();
        auto& user = sender(5, 0);
        // The index in the file name gives each case a picture file of its own.
        user.setPicturePaths(Qor::CStringT<char>(writePicture(("avatar" + std::to_string(index++) + ".png").c_str(), c.picture)), {});
        // Both the path and this flag are set before the binding, which is when the avatar is put
        // on the tile.
        user.setPictureDownloaded(true);
        layer().calls().clear();
        render().setUserID(5);
        const auto record = avatarRecord();
        ASSERT_TRUE(record);
        EXPECT_NE(record->bitmap, 0u) << "the bitmap's pointer lies at offset 0";
        Record expected = c.record;
        // The bitmap's value differs from run to run, so it is copied over, and the comparison
        // below is about the remaining fields.
        expected.bitmap = record->bitmap;
        EXPECT_EQ(*record, expected);
        const auto added = calls().last(&Video::AddPicture);
        EXPECT_EQ(added.arg<1>(), 1);
        EXPECT_EQ(added.arg<3>(), 32);
        EXPECT_EQ(added.arg<4>(), 1);
        // This local hides the member function of the same name, which is why the call log is
        // reached through this-> further down.
        const auto calls = pictureCalls();
        ASSERT_GE(calls.size(), 4u);
        // Just the first four calls are fixed: old pictures are removed before the new one is
        // added, and the redraw comes last. More calls may follow.
        EXPECT_EQ(std::vector<std::string>(calls.begin(), calls.begin() + 4),
                  (std::vector<std::string> { "RemovePicture", "RemovePicture", "AddPicture", "RedrawVideo" }));
        EXPECT_EQ(this->calls().calls(&Video::RemovePicture).at(1).arg<2>(), 0);
        EXPECT_EQ(item->avatarView() ? item->avatarView()->superview() : nullptr, nullptr)
            << "a user with a picture shows no name panel";
    }
}

// With no picture to blend, the tile is still redrawn and the user's name goes on a panel inside
// the item. The panel must really be a subview; that it exists is not enough.
TEST_F(VPConfVideoRenderTest, WithoutAPictureOnlyRedrawsAndShowsTheNamePanel)
{
    sender(5, 0).info().screenName = Qor::CStringT<char>("Anna");
    render().setUserID(5);
    EXPECT_EQ(calls().count(&Video::AddPicture), 0u);
    EXPECT_GE(calls().count(&Video::RedrawVideo), 1u);
    EXPECT_FALSE(avatarRecord());
    ASSERT_TRUE(item->avatarView());
    EXPECT_EQ(item->avatarView()->superview().get(), item.get());
    EXPECT_EQ(item->avatarView()->nameLabel()->stringValue(), "Anna");
}

// Each part starts where the one before ends: quality at 0, muted at the width of the quality
// icon, and the name after both. For Anna the plate is 4 x 6 + 8 = 32 wide.
TEST_F(VPConfVideoRenderTest, TheStripLinesUpQualityMutedAndNameWithoutGaps)
{
    auto& user = sender(5);
    user.info().videoStatus.quality = 2;
    user.info().audioStatus = { 0, 0, true, false };
    user.info().screenName = Qor::CStringT<char>("Anna");
    render().setRenderType(VPConfVideoRender::kActiveRender);
    render().setUserID(5);
    render().displayUserInfo();

    auto* images = VPConfImageMgr::sharedImageMgr();
    // The icon widths are read from the images themselves, so other artwork does not break the
    // test.
    const double quality = images->getVideoQualityExcellentImageRep()->pixelsWide();
    const double muted = images->getMutedIconImageRep()->pixelsWide();
    const double name = 4 * 6 + 8; // four characters of 12-point type, and the plate's margins
    EXPECT_EQ(stripRects(), (std::vector<ui::Rect> { { 0, 0, quality, 20 }, { quality, 0, muted, 20 },
                                                     { quality + muted, 0, name, 20 } }));
    EXPECT_TRUE(render().isUserMuted());

    // Forty characters of 6 would need 240, but the text may take 0.7 x 160 = 112, and the margins
    // of 8 come on top, which makes 120.
    user.info().screenName = Qor::CStringT<char>(std::string(40, 'n'));
    render().displayUserInfo();
    EXPECT_EQ(stripRects().back().size.width, 112 + 8) << "the name is cut at 0.7 x the view's width";
}

// A tile given a user who sends video shows his name as it starts his video,
// not only at the next update (a tile new to a gallery page gets none), and
// keeps it when the tile is made larger.
TEST_F(VPConfVideoRenderTest, AUserSendingVideoShowsHisNameAsSoonAsTheTileIsGivenHim)
{
    // No displayUserInfo() is called in this test: the name has to come from the binding alone.
    sender(5).info().screenName = Qor::CStringT<char>("Anna");
    render().setUserID(5);
    const double name = 4 * 6 + 8; // four characters of 12-point type, and the plate's margins
    // Stops the test on an empty strip, because back() on an empty vector is undefined.
    ASSERT_FALSE(stripRects().empty());
    EXPECT_EQ(stripRects().back().size.width, name);

    // Doubles the tile's width and height. The strip must survive the resize, and the name's plate
    // stays 32 wide instead of growing with the tile.
    item->setFrame(ui::Rect(item->frame().origin, { item->frame().size.width * 2, item->frame().size.height * 2 }));
    ASSERT_FALSE(stripRects().empty());
    EXPECT_EQ(stripRects().back().size.width, name);
}

// The last refresh is at 2 seconds, so the strip is due to go at 7. At 6.5 it is still there,
// although five seconds have passed since the first refresh; half a second later it is gone.
TEST_F(VPConfVideoRenderTest, WithTheToolbarHiddenTheStripGoesFiveSecondsAfterItsLastRefresh)
{
    sender(5).info().screenName = Qor::CStringT<char>("Anna");
    render().setRenderType(VPConfVideoRender::kActiveRender);
    hideToolbar();
    render().setUserID(5);
    render().displayUserInfo();
    advance(2.0);
    render().displayUserInfo();
    advance(4.5);
    EXPECT_FALSE(item->infoShowedBefore()) << "each refresh replaces the pending one";
    EXPECT_FALSE(item->infoView()->infoContents().empty());
    advance(0.5);
    EXPECT_TRUE(item->infoShowedBefore());
    EXPECT_TRUE(item->infoView()->infoContents().empty()) << "the strip is gone";
    // A further ten seconds check that the strip's going is final and that no leftover timer
    // brings it back.
    advance(10);
    EXPECT_TRUE(item->infoShowedBefore());
}

// Ten seconds is twice the time after which the strip goes when the toolbar is hidden, so here it
// is the visible toolbar that keeps it.
TEST_F(VPConfVideoRenderTest, WithTheToolbarVisibleTheStripStays)
{
    sender(5).info().screenName = Qor::CStringT<char>("Anna");
    render().setUserID(5);
    render().displayUserInfo();
    advance(10);
    EXPECT_FALSE(item->infoShowedBefore());
    EXPECT_FALSE(item->infoView()->infoContents().empty());
}

// Unlike giving the id 0, which keeps a bound user, this call really unbinds: the id becomes 0,
// the strip is emptied, the video is hidden on this render's own handle, and the last avatar call
// is a redraw.
TEST_F(VPConfVideoRenderTest, RemovingAUserClearsTheStripAndStopsTheVideo)
{
    sender(5).info().screenName = Qor::CStringT<char>("Anna");
    render().setUserID(5);
    render().removeAndCleanUser();
    EXPECT_EQ(render().userID(), 0u);
    EXPECT_TRUE(item->infoView()->infoContents().empty());
    EXPECT_FALSE(render().videoIsShowing());
    EXPECT_EQ(calls().last(&Video::HideVideo).arg<0>(), handle());
    EXPECT_EQ(pictureCalls().back(), "RedrawVideo");
}

// The start is tried even without a camera; when it fails it is followed by one StopPreview, and
// the render does not count as previewing.
TEST_F(VPConfVideoRenderTest, AFailedPreviewFallsBackToTheAvatar)
{
    struct Case {
        bool camera;
        bool previewing;
        size_t stops;
    };
    // The case with a camera has to be the second: it leaves the preview running, and the lines
    // after the loop go on from there with its call counts.
    for (const Case& c : { Case { false, false, 1 }, Case { true, true, 0 } }) {
        SCOPED_TRACE(c.camera);
        simVideo().setCameras(c.camera ? std::vector<QorDeviceInfo_s>(1) : std::vector<QorDeviceInfo_s> {});
        layer().calls().clear();
        render().showPreview(true);
        EXPECT_EQ(render().isPreviewing(), c.previewing);
        EXPECT_EQ(calls().count(&Video::StopPreview), c.stops);
        EXPECT_EQ(calls().last(&Video::StartPreview).arg<2>(), 1);
    }
    render().showPreview(true);
    EXPECT_EQ(calls().count(&Video::StartPreview), 1u) << "asking again for what runs does nothing";
    render().showPreview(false);
    EXPECT_FALSE(render().isPreviewing());
    // The one stop is from the call just above, since the log was emptied before the case with a
    // camera and that case stopped nothing.
    EXPECT_EQ(calls().count(&Video::StopPreview), 1u);
}

// User 5 is made the local user before he is bound. A viewport type of 0 then stands for his
// camera being off: the next update hides the video with a clear, and a type of 2 shows it again.
TEST_F(VPConfVideoRenderTest, TheLocalUsersTileStopsItsVideoWhenTheCameraGoesOff)
{
    confApp().confStatus().setMyUserId(5);
    sender(5, 2);
    render().setUserID(5);
    ASSERT_TRUE(render().videoIsShowing());
    simVideo().setViewPortType(5, 0);
    layer().calls().clear();
    // The argument false means unforced, so the update acts because the viewport type has changed
    // since the last look.
    render().updateRenderContent(false);
    EXPECT_FALSE(render().videoIsShowing());
    EXPECT_TRUE(calls().last(&Video::HideVideo).arg<1>());
    EXPECT_EQ(render().viewPortType(), 0);
    simVideo().setViewPortType(5, 2);
    render().updateRenderContent(false);
    EXPECT_TRUE(render().videoIsShowing());
    // Taken after the video is back, so that the repeated update below is judged by what it adds.
    const size_t shown = calls().count(&Video::ShowTileUserVideo);
    render().updateRenderContent(false);
    EXPECT_EQ(calls().count(&Video::ShowTileUserVideo), shown) << "an unchanged viewport type does nothing unforced";
}

// Binding, starting, previewing and drawing the strip must each cope with there being no
// conference interface. The size of the whole log is checked, so a call on any recorded interface
// would be noticed.
TEST_F(VPConfVideoRenderTest, WithoutAConferenceInterfaceNothingIsCalled)
{
    unbind();
    // Comes after unbind(), so calls made while letting go are not held against the render.
    layer().calls().clear();
    render().setUserID(5);
    render().startVideo(true, false);
    render().showPreview(true);
    render().displayUserInfo();
    EXPECT_EQ(layer().calls().size(), 0u);
    // The user could not be bound, so the id stays 0 and does not keep the 5 that was asked for.
    EXPECT_EQ(render().userID(), 0u);
}

} // namespace
} // namespace confui::test
