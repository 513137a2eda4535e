// The render view of a received share in the real meeting window: content or
// starting-to-view page, the full-screen and maximise settings, the page's
// text and the confidential watermark.
#include <gtest/gtest.h>

#include <cmath>

#include "business/IQorConfContext.h"
#include "sharing/VMConfSharingWaterMarkView.h"
#include "sharing/tests/ShareViewTestSupport.h"
#include "sharing/viewing/VPConfSharingRender.h"
#include "sharing/viewing/VPStartViewSharingIndicator.h"
#include "sim/SimConfContext.h"
#include "ui/Color.h"
#include "ui/GraphicsContext.h"
#include "ui/TextMeasurer.h"

namespace confui::test {
namespace {

// Begins with a space because the page puts the sharer's name directly in front of it.
constexpr const char* kShareViewLongPage = " has started screen sharing.\n\nDouble-click to enter full screen mode.";

// Fixture around the controller's render view. Tests script what the share source and the meeting
// context answer, drive the view or its controller, then check the page's visibility, the window's
// state, recorded API calls or recorded drawing.
class VPConfSharingViewTest : public ShareViewTest {
protected:
    void SetUp() override
    {
        ShareViewTest::SetUp();
        // Fixed metrics make text width depend only on character count and point size, so the
        // expected rectangles can be calculated instead of depending on installed fonts.
        ui::TextMeasurer::shared()->setMetric(ui::TextMeasurer::Metric::Fixed);
        view = controller->sharingVideoView();
    }
    void TearDown() override
    {
        view = nullptr;
        ShareViewTest::TearDown();
    }
    // Changes only the answer the source will give. The view notices when it is started or told of
    // a status change, so a test must do one of these afterwards.
    void setContentState(uint32_t userId, int32_t state) { source(userId).answers().set(&IQorShareSource::GetContentState, state); }
    bool pageShows() const { return !view->waitingView()->isHidden(); }
    // Calls drawRect directly with a recording context made current for the duration, and returns
    // the operations in the order they were issued. An empty result means the view drew nothing.
    static std::vector<ui::DrawOperation> drawingOf(ui::View& drawn)
    {
        ui::GraphicsContext context;
        ui::GraphicsContext::CurrentScope scope(&context);
        drawn.drawRect(drawn.bounds());
        return context.operations();
    }

    std::shared_ptr<VPConfSharingView> view;
};

// A content state of 2 counts as content when the state changes, and as no
// content when the view is shown.
TEST_F(VPConfSharingViewTest, ContentStateTwoIsContentOnChangeAndThePageOnShow)
{
    // Full screen is on while the setting is unset, so it is switched off here to keep arriving
    // content from changing the window.
    helper()->setSettingBoolValueForKey(kEnterFullscreenWhenViewShareKey, false);
    setContentState(kShareViewSharer, 2);
    controller->startSharingViewWithUserId(kShareViewSharer);
    EXPECT_TRUE(pageShows()) << "showSharingRender: 2 is not content";
    EXPECT_EQ(view->waitingView()->screenName(), std::optional<std::string>("Alice"));

    view->onUserReceivingStatusChanged(kShareViewOther);
    EXPECT_TRUE(pageShows()) << "another user's state changes nothing";
    // The answer is still 2, as it was at the start; only the route differs, and this one accepts
    // it as content and hides the page.
    view->onUserReceivingStatusChanged(kShareViewSharer);
    EXPECT_FALSE(pageShows());
    EXPECT_TRUE(view->render()->everShownSharingContent());

    // Once shown, a pause of the content does not bring the page back.
    setContentState(kShareViewSharer, 0);
    view->onUserReceivingStatusChanged(kShareViewSharer);
    EXPECT_FALSE(pageShows());
}

TEST_F(VPConfSharingViewTest, ContentGoesFullScreenOrMaximisedAsTheSettingsSay)
{
    struct Case {
        const char* name;
        std::optional<bool> fullscreenSetting; // nullopt: unset
        bool leftFullscreenByHand;
        std::optional<bool> maximiseSetting;
        bool leftMaximisedByHand;
        bool fullscreen;
        bool maximised;
    };
    // Row order matters: nullopt writes nothing, so it means unset only while no earlier row has
    // written that setting. Unset full screen behaves as on and unset maximise as off. Leaving
    // either state by hand overrides its setting, and maximising is considered only when full
    // screen does not happen.
    const Case cases[] = {
        { "settings unset", std::nullopt, false, std::nullopt, false, true, false },
        { "left by hand", std::nullopt, true, std::nullopt, false, false, false },
        { "left by hand, maximise on", std::nullopt, true, true, false, false, true },
        { "full screen off, maximise off", false, false, false, false, false, false },
        { "full screen off, maximise on", false, false, true, false, false, true },
        { "maximise on, left maximised by hand", false, false, true, true, false, false },
    };
    auto window = managers::confWindow();
    auto hub = managers::shareMgr();
    setContentState(kShareViewSharer, 1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.fullscreenSetting)
            helper()->setSettingBoolValueForKey(kEnterFullscreenWhenViewShareKey, *c.fullscreenSetting);
        if (c.maximiseSetting)
            helper()->setSettingBoolValueForKey(kEnterMaxWndWhenViewShareKey, *c.maximiseSetting);
        hub->setIsManualExitFullscreen(c.leftFullscreenByHand);
        hub->setIsManualExitMaxWindow(c.leftMaximisedByHand);
        const ui::Rect before = window->frame();
        controller->startSharingViewWithUserId(kShareViewSharer);
        advance(0.01);
        EXPECT_EQ(window->isFullScreen(), c.fullscreen);
        // Maximising moves the windowed frame towards the screen's visible frame.
        if (!c.fullscreen) {
            // Checked only for a windowed result, since a full-screen frame would say nothing
            // about maximising.
            EXPECT_EQ(window->frame() != before, c.maximised);
        }
        EXPECT_FALSE(pageShows());
        controller->stopSharingView();
        // Puts the window back for the next row, which takes its own starting frame. Full screen
        // is left and the clock advanced before the frame is set, so the restored frame applies to
        // the windowed state.
        if (window->isFullScreen())
            window->toggleFullScreen();
        advance(0.01);
        window->setFrame(before, false);
    }
}

TEST_F(VPConfSharingViewTest, ThePageHintsAtDoubleClickingOnlyWhenTheWindowStaysWindowed)
{
    auto page = view->waitingView();
    auto hub = managers::shareMgr();
    EXPECT_EQ(page->getInfoString(), " has started screen sharing") << "full screen comes by itself";
    // With full screen once left by hand it no longer comes by itself, so the page has to tell the
    // user how to get there.
    hub->setIsManualExitFullscreen(true);
    EXPECT_EQ(page->getInfoString(), kShareViewLongPage);
    managers::confWindow()->toggleFullScreen();
    advance(0.01);
    EXPECT_EQ(page->getInfoString(), " has started screen sharing") << "already full screen";
    managers::confWindow()->toggleFullScreen();
    advance(0.01);

    page->setFrame(ui::Rect(0, 0, 800, 400));
    page->setScreenName("Alice");
    const auto drawn = drawingOf(*page);
    ASSERT_EQ(drawn.size(), 1u);
    const std::string text = std::string("Alice") + kShareViewLongPage;
    EXPECT_EQ(drawn[0].text, text);
    const ui::Size size = ui::TextMeasurer::shared()->sizeOfString(*VPStartViewSharingIndicator::getAttributedStringFromString(text));
    // The origin centres a single text height, but the rectangle is two heights tall. For a text
    // 40 high it starts at 180 and ends at 260, leaving spare room below the text.
    EXPECT_EQ(drawn[0].rect, ui::Rect(400 - size.width * 0.5, 200 - size.height * 0.5, size.width, 2 * size.height));
    EXPECT_TRUE(drawn[0].color->isEqualToColor(*ui::Color::whiteColor()));

    page->setScreenName(std::nullopt);
    EXPECT_TRUE(drawingOf(*page).empty()) << "no name, nothing drawn";
    EXPECT_FALSE(VPStartViewSharingIndicator::getAttributedStringFromString(std::nullopt));
}

TEST_F(VPConfSharingViewTest, TheWatermarkShowsWithTheViewWhenTheMeetingHasOne)
{
    auto& context = confApp().confContext();
    context.answers().set(&IQorConfContext::GetConfidentialWaterMarker, Qor::CStringT<char>("CONFIDENTIAL"));
    // The text is already available here, so only the missing support flag can keep the watermark
    // from being created.
    view->showSharingView(true);
    EXPECT_FALSE(view->waterMarkView()) << "not supported: no watermark";

    context.answers().set(&IQorConfContext::IsSupportConfidentialWaterMarker, true);
    view->showSharingView(true);
    ASSERT_TRUE(view->waterMarkView());
    EXPECT_EQ(view->waterMarkView()->superview(), view);
    // Being last among the subviews puts the watermark in front of the content and the page.
    EXPECT_EQ(view->subviews().back(), view->waterMarkView());
    EXPECT_EQ(view->waterMarkView()->waterMarkString(), std::optional<std::string>("CONFIDENTIAL"));
    view->showSharingView(false);
    // Hiding detaches the watermark but the view still holds the object, so the accessor stays
    // non-null here.
    EXPECT_EQ(view->waterMarkView()->superview(), nullptr);
}

// The watermark covers, centred, what the subscribed source's unscaled
// content covers.
TEST_F(VPConfSharingViewTest, TheWatermarkRectFollowsTheSubscribedSourcesSize)
{
    confApp().confContext().answers().set(&IQorConfContext::IsSupportConfidentialWaterMarker, true);
    struct Case {
        const char* name;
        int32_t sourceOne;
        uint32_t userSize;
        uint32_t sourceOneSize;
        ui::Rect expected;
    };
    // Sizes are packed with the height in the upper 16 bits and the width in the lower 16.
    const uint32_t s800x600 = (600u << 16) | 800u;
    const uint32_t s2000x600 = (600u << 16) | 2000u;
    // The first two rows give the source not in use a different size, so reading the wrong one
    // changes the result. 800 x 600 in 1600 x 900 leaves (1600 - 800) / 2 = 400 and (900 - 600) /
    // 2 = 150. A width of 2000 is cut to 1600, so x becomes 0. The all-ones value means no size,
    // and the watermark keeps the whole view.
    const Case cases[] = {
        { "user's source", 0, s800x600, s2000x600, { 400, 150, 800, 600 } },
        { "source one", 1, s2000x600, s800x600, { 400, 150, 800, 600 } },
        { "wider than the view", 0, s2000x600, 0, { 0, 150, 1600, 600 } },
        { "no size: left alone", 0, 0xFFFFFFFFu, 0, { 0, 0, 1600, 900 } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        share().answers().set(&IQorShareAPI::IsSourceOneSubscription, c.sourceOne);
        share().setContentSize(kShareViewSharer, c.userSize);
        share().setContentSize(1, c.sourceOneSize);
        // Starting creates the watermark, so it comes before the frame and the rectangle update
        // that act on it.
        controller->startSharingViewWithUserId(kShareViewSharer);
        view->setFrame(ui::Rect(0, 0, 1600, 900));
        view->updateWaterMarkRect();
        EXPECT_EQ(view->waterMarkView()->frame(), c.expected);
        controller->stopSharingView();
    }
}

TEST_F(VPConfSharingViewTest, EverySubviewCoversTheViewAndTheRendererLearnsItsSize)
{
    calls().clear();
    // The fractional size tells the two paths apart: subviews keep 640.7 x 360.2 with a zero
    // origin, while the renderer gets whole numbers cut down, 640 rather than 641.
    view->setFrame(ui::Rect(10, 20, 640.7, 360.2));
    for (const auto& subview : view->subviews())
        EXPECT_EQ(subview->frame(), ui::Rect(0, 0, 640.7, 360.2));
    EXPECT_EQ(calls().last(&IQorShareAPI::SetViewSize).arguments, std::tuple(renderView(), 0, 0, 640, 360, 16));
    view->destroyRender();
    EXPECT_EQ(calls().last(&IQorShareAPI::DestroyRender).arguments, std::tuple(renderView()));
}

// Drawn into the recorder at 1600 x 900: centred, rotated 30 degrees, filled
// white then outlined black, both nearly transparent.
TEST_F(VPConfSharingViewTest, TheWatermarkIsDrawnLargeRotatedAndFaint)
{
    auto mark = VMConfSharingWaterMarkView::create(ui::Rect(0, 0, 1600, 900));
    EXPECT_TRUE(drawingOf(*mark).empty()) << "no text, nothing drawn";
    mark->setWaterMarkString("CONFIDENTIAL");
    const auto drawn = drawingOf(*mark);
    using Kind = ui::DrawOperation::Kind;
    // In order: save, move to the centred origin, rotate, fill, stroke, restore.
    ASSERT_EQ(drawn.size(), 6u);
    EXPECT_EQ(drawn[0].kind, Kind::Save);
    EXPECT_EQ(drawn[5].kind, Kind::Restore);

    // Fixed metric: 0.5 x size per character, 1.2 x size per line.
    const double start = 120;
    const double sw0 = 12 * 0.5 * start, sh0 = 1.2 * start;
    // The text is measured at 120 points, 720 x 144, and its rotated box estimated with 0.9 and
    // 0.5 for the cosine and sine of 30 degrees: 720 x 489.6. The ratios are about 2.22 and 1.84,
    // so the height decides and the size is trunc(183.8) = 183. The casts to float repeat
    // single-precision steps that the near-exact comparisons below would otherwise notice.
    const float rx = static_cast<float>(1600 / (0.9 * sw0 + 0.5 * sh0));
    const float ry = static_cast<float>(900 / (0.9 * sh0 + 0.5 * sw0));
    const double size = std::max(24.0, std::trunc(100.0 * std::min(rx, ry)));
    const double sw = 12 * 0.5 * size, sh = 1.2 * size;
    const double dw = static_cast<float>(std::min(1600.0, sw));
    const double rw = 0.9 * dw + 0.5 * sh, rh = 0.5 * dw + 0.9 * sh;
    EXPECT_EQ(drawn[1].kind, Kind::Concat);
    // At 183 points the text is 1098 x 219.6 and its rotated box 1098 x 746.64, which puts the
    // origin at about (251, 76.68).
    EXPECT_DOUBLE_EQ(drawn[1].transform.tX, static_cast<float>((1600 - rw) * 0.5));
    EXPECT_DOUBLE_EQ(drawn[1].transform.tY, static_cast<float>((900 - rh) * 0.5));
    // This is 30 degrees with pi taken as 3.1415926. Exact pi / 6 differs in the ninth decimal,
    // which is too much for EXPECT_DOUBLE_EQ.
    EXPECT_DOUBLE_EQ(drawn[2].transform.m12, std::sin(0.5235987666666667));
    EXPECT_DOUBLE_EQ(drawn[2].transform.m11, std::cos(0.5235987666666667));

    const auto& fill = drawn[3];
    const auto& stroke = drawn[4];
    EXPECT_EQ(fill.rect, ui::Rect(0.45 * sh, -0.25 * sh, dw, sh));
    EXPECT_GE(fill.attributes["pointSize"].doubleValue(), 24.0);
    EXPECT_DOUBLE_EQ(fill.attributes["pointSize"].doubleValue(), size);
    EXPECT_TRUE(fill.color->isEqualToColor(*ui::Color::colorWithDeviceRed(1, 1, 1, 0.03)));
    EXPECT_FALSE(fill.attributes.contains("strokeWidth"));
    // Fill and outline must share one rectangle, or the black edge would sit beside the white
    // letters.
    EXPECT_EQ(stroke.rect, fill.rect);
    EXPECT_DOUBLE_EQ(stroke.attributes["strokeWidth"].doubleValue(), 2.0);
    EXPECT_TRUE(stroke.color->isEqualToColor(*ui::Color::colorWithDeviceRed(0, 0, 0, 0.03)));
}

TEST_F(VPConfSharingViewTest, ALongWatermarkInASmallViewKeepsTwentyFourPoints)
{
    auto mark = VMConfSharingWaterMarkView::create(ui::Rect(0, 0, 100, 60));
    mark->setWaterMarkString(std::string(200, 'W'));
    const auto drawn = drawingOf(*mark);
    ASSERT_EQ(drawn.size(), 6u);
    // 200 characters measure 12000 points wide at the trial size, so the fitted size truncates to
    // 0 and the floor of 24 takes over.
    EXPECT_DOUBLE_EQ(drawn[3].attributes["pointSize"].doubleValue(), 24.0);
    // At 24 points the text would need 200 x 12 = 2400 points, so its width is capped at the
    // view's 100.
    EXPECT_EQ(drawn[3].rect.size.width, 100) << "truncated at its tail within the view's width";
    EXPECT_EQ(drawn[3].attributes["lineBreakMode"].intValue(), static_cast<int32_t>(ui::LineBreakMode::ByTruncatingTail));
}

} // namespace
} // namespace confui::test
