#include <gtest/gtest.h>

#include "FitToolbarTestSupport.h"
#include "business/IQorConfMgrAPI.h"
#include "VCommonUI/VMTipWindow.h"
#include "audio/VMClosedCaptionMgr.h"
#include "confui/test/UIMgrStandIn.h"
#include "sim/SimUser.h"

namespace confui::test {
namespace {

using VMFitToolbarWindowTest = FitToolbarTest;

// The caption tip is made once and hangs on the toolbar; clicking it closes
// it and opens the caption window. The host is never offered it.
TEST_F(VMFitToolbarWindowTest, TheCaptionTipIsMadeOnceAndItsClickOpensTheCaptions)
{
    // The meeting has closed captions on, as a first caption line implies.
    confApp().answers().set(&IQorConfMgrAPI::CanShowCCButton, true);
    auto ui = UIMgrStandIn::takeOver();
    ui->onConfReady();
    auto captions = managers::closedCaptionMgr();
    ASSERT_TRUE(captions);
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
    ASSERT_FALSE(captions->isCCRecvWndVisible());
    fit->showCCTip("Another text");
    EXPECT_EQ(toolbar()->ccTipWindow(), tip) << "the first tip is kept";

    fit->tipWindowShouldCloseWithWindow(tip);
    EXPECT_FALSE(toolbar()->ccTipWindow());
    EXPECT_FALSE(tip->parentWindow());
    EXPECT_TRUE(captions->isCCRecvWndVisible()) << "the participant's caption window opens";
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
