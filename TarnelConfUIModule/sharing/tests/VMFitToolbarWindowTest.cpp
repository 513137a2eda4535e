#include <gtest/gtest.h>

#include "FitToolbarTestSupport.h"
#include "VCommonUI/VMTipWindow.h"
#include "audio/VMClosedCaptionMgr.h"
#include "confui/test/UIMgrStandIn.h"
#include "sim/SimUser.h"

namespace confui::test {
namespace {

using VMFitToolbarWindowTest = FitToolbarTest;

// The caption manager, noting that the caption window was asked for.
struct OpenedCaptions final : VMClosedCaptionMgr {
    void openCCWindow() override { ++opened; }
    int opened { 0 };
};

// The caption tip is made once and hangs on the toolbar; clicking it closes
// it and opens the caption window. The host is never offered it.
TEST_F(VMFitToolbarWindowTest, TheCaptionTipIsMadeOnceAndItsClickOpensTheCaptions)
{
    auto captions = std::make_shared<OpenedCaptions>();
    auto ui = UIMgrStandIn::takeOver();
    ui->swap(&VPConfUIMgr::closedCaptionMgr, std::shared_ptr<VMClosedCaptionMgr>(captions));
    ui->onConfReady();
    hub = managers::shareMgr();
    fit = hub->getFitMgr();
    startSending();
    confApp().user(kMe)->info().host = true;
    fit->onCCFirstMsgReceived();
    EXPECT_FALSE(toolbar()->ccTipWindow()) << "not for the host";

    confApp().user(kMe)->info().host = false;
    fit->onCCFirstMsgReceived();
    auto tip = toolbar()->ccTipWindow();
    ASSERT_TRUE(tip);
    EXPECT_EQ(tip->parentWindow(), toolbar());
    EXPECT_TRUE(toolbar()->isTipShowing());
    fit->showCCTip("Another text");
    EXPECT_EQ(toolbar()->ccTipWindow(), tip) << "the first tip is kept";

    fit->tipWindowShouldCloseWithWindow(tip);
    EXPECT_FALSE(toolbar()->ccTipWindow());
    EXPECT_FALSE(tip->parentWindow());
    EXPECT_EQ(captions->opened, 1);
}

// The window-switching command passes over the toolbar unless this user
// sends a share; reaching a slid-in toolbar slides it out.
TEST_F(VMFitToolbarWindowTest, TheSwitchWindowCommandReachesTheToolbarOnlyWhileSending)
{
    moveMouseTo(ui::Point { 5, 5 });
    startSending();
    advance(VMFitMgr::kSlideInDelay + 0.1);
    finishAnimation();
    ASSERT_FALSE(toolbar()->isVisible());

    stopSending();
    EXPECT_FALSE(toolbar()->canOrderFrontByShortcuts());
    toolbar()->orderFrontByShortcuts();
    EXPECT_FALSE(fit->isWindowAnimating());

    share().setShareStatus(2);
    EXPECT_TRUE(toolbar()->canOrderFrontByShortcuts());
    toolbar()->orderFrontByShortcuts();
    EXPECT_TRUE(fit->toolbarShowAnimation());
    finishAnimation();
    EXPECT_TRUE(toolbar()->isVisible());
}

} // namespace
} // namespace confui::test
