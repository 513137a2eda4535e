// The waiting-room arrival tip: while the panel is closed, the host is told
// at the toolbar's participants button who entered the waiting room, and can
// admit that person or open the panel from the tip.
#include "participants/VPHCWindowController.h"

#include "VCommonUI/VMDialogTipView.h"
#include "VCommonUI/VMGradientButton.h"
#include "VCommonUI/VMProductBuildMgr.h"
#include "VCommonUI/VMTipWindow.h"
#include "VCommonUI/VPBundleHelper.h"
#include "breakout/VMBreakoutSessionMgr.h"
#include "business/IQorUser.h"
#include "core/FillPlaceholders.h"
#include "core/MeetingManagers.h"
#include "core/VMUserHelper.h"
#include "core/VPConfHelper.h"
#include "core/VPConfUIMgr.h"
#include "meetingwindow/VMMainUIMgr.h"
#include "meetingwindow/VMSilentModeHelper.h"
#include "participants/VMUser.h"
#include "sharing/VMShareMgr.h"
#include "toolbar/VPConfToolbarController.h"
#include "toolbar/VPConfToolbarTipsMgr.h"
#include "ui/BindAction.h"
#include "ui/Color.h"
#include "ui/Font.h"
#include "ui/Gradient.h"

namespace {

constexpr double kWaitingTipMinWidth = 244;
constexpr int kWaitingTipSide = 3;
constexpr double kWaitingTipDistance = 5;
constexpr float kWaitingTipHideDelay = 20.0f;

// One value for all three channels gives a neutral grey, from 0 for black to 1 for white.
ui::ColorRef waitingTipGrey(double white) { return ui::Color::colorWithSRGBRed(white, white, white, 1); }

// The blue of "Admit": calibrated except in the build for the maker's own service.
ui::ColorRef admitBlue(double red, double green, double blue)
{
    return VMProductBuildMgr::isBuildForVelaUs() ? ui::Color::colorWithSRGBRed(red, green, blue, 1)
                                                 : ui::Color::colorWithCalibratedRed(red, green, blue, 1);
}

// Makes what the two tip buttons share; gradients and action are left to the caller. The tag is
// needed later, as updateTipContent finds the Admit button by it.
std::shared_ptr<VMGradientButton> makeWaitingTipButton(const char* title, long tag, ui::ColorRef titleColor)
{
    auto button = VMGradientButton::create(ui::Rect(0, 0, 120, 24));
    button->setTitle(VPBundleHelper::localizedString(title));
    button->setTag(tag);
    button->setButtonStyle(VMButton::kStyleRounded);
    button->setGradientAngle(90);
    button->setCornerRadius(3);
    button->setNormalTitleColor(std::move(titleColor));
    return button;
}

// Tells whether the id is among those updateTipContent last stored on the tip. A value that is not
// an array, as before anything was stored, counts as not listed.
bool isWaitingRepresented(const base::Value& represented, uint32_t userId)
{
    const base::Array* ids = represented.array();
    if (!ids)
        return false;
    for (const auto& id : *ids)
        if (id.unsignedLongLongValue() == userId)
            return true;
    return false;
}

} // namespace

// Builds the tip's content once, with a general text that updateTipContent later replaces. The
// text attributes are kept in a member so that each later text looks the same.
void VPHCWindowController::initWaitingListTipView()
{
    m_waitingListTipAttr = ui::TextAttributes();
    m_waitingListTipAttr.font = ui::Font::systemFontOfSize(13);
    m_waitingListTipAttr.foregroundColor = ui::Color::whiteColor();
    m_waitingListTip = VMDialogTipView::create(
        ui::AttributedString(VPBundleHelper::localizedString("Someone has joined the waiting list for this meeting"), m_waitingListTipAttr));
    m_waitingListTip->setMinWidth(kWaitingTipMinWidth);
    auto see = makeWaitingTipButton("See waiting room", kTipSeeWaitingRoomButtonTag, waitingTipGrey(0.2));
    see->setNormalGradient(ui::Gradient::create(ui::Color::whiteColor(), waitingTipGrey(0.941)));
    // Equal ends make the pressed state a flat colour, in contrast to the slight gradient of the
    // normal state.
    see->setPressedGradient(ui::Gradient::create(waitingTipGrey(0.941), waitingTipGrey(0.941)));
    ui::bindAction(see, self<VPHCWindowController>(), &VPHCWindowController::onWaitListClick, "onWaitListClick:");
    auto admit = makeWaitingTipButton("Admit", kTipAdmitButtonTag, waitingTipGrey(0.973));
    admit->setNormalGradient(ui::Gradient::create(admitBlue(0.176, 0.608, 1.0), admitBlue(0.176, 0.549, 1.0)));
    admit->setPressedGradient(ui::Gradient::create(admitBlue(0.196, 0.569, 1.0), admitBlue(0.196, 0.569, 1.0)));
    ui::bindAction(admit, self<VPHCWindowController>(), &VPHCWindowController::onAdmitClick, "onAdmitClick:");
    m_waitingListTip->addButton(see);
    m_waitingListTip->addButton(admit);
    m_waitingListTip->updateUI();
}

// Only the host passes, not a co-host, although the panel's own list is filled for both. Breakout
// sessions, an open panel and the viewer's own silent mode each rule the tip out.
bool VPHCWindowController::shouldUpdateWaitListTip(uint32_t userId) const
{
    auto* users = VMUserHelper::sharedHelper();
    auto* conf = VPConfHelper::sharedConfHelper();
    auto breakout = managers::BOMgr();
    if (!users || !users->amIHost() || (breakout && breakout->isBOSession()) || isPlistViewShowing()
        || (conf && conf->isInSilentMode()))
        return false;
    // Somebody the tip already counts has to pass even after leaving the waiting room. If the tip
    // lists 5 and 7 and 7 is admitted, 7 is no longer in silent mode, yet the tip has to be
    // renewed to speak of 5 alone.
    if (m_waitingListTip && isWaitingRepresented(m_waitingListTip->representedObject(), userId))
        return true;
    IQorUser* user = users->getQorUserById(userId);
    return user && user->GetSilentModeState() != 0;
}

// Brings the tip in line with the people waiting now and answers whether there is anything to
// show; showWaitListTip takes the tip away on false.
bool VPHCWindowController::updateTipContent()
{
    auto* users = VMUserHelper::sharedHelper();
    const auto waiting = users ? users->getWaitingUsersArray() : std::nullopt;
    base::Array represented;
    if (waiting)
        for (const auto& user : *waiting)
            represented.emplace_back(static_cast<uint64_t>(user->userId()));
    // Done before the early return, so that an emptied waiting room also empties the stored ids
    // and shouldUpdateWaitListTip stops matching people who have gone.
    if (m_waitingListTip)
        m_waitingListTip->setRepresentedObject(base::Value(represented));
    if (!waiting || waiting->empty() || !m_waitingListTip)
        return false;
    std::string text;
    if (waiting->size() == 1)
        text = fillPlaceholders(VPBundleHelper::localizedString("%@ has entered the waiting room for this meeting"),
                                { users->getUserNameById(waiting->front()->userId()).value_or("") });
    else
        text = fillPlaceholders(VPBundleHelper::localizedString("%d people have entered the waiting room for this meeting"),
                                { std::to_string(waiting->size()) });
    m_waitingListTip->setAttributedString(ui::AttributedString(text, m_waitingListTipAttr));
    // onAdmitClick admits just the first person waiting, so the button is offered only while there
    // is exactly one and it is clear who is meant.
    if (auto admit = m_waitingListTip->buttonWithTag(kTipAdmitButtonTag))
        admit->setHidden(waiting->size() >= 2);
    m_waitingListTip->updateUI();
    return true;
}

void VPHCWindowController::showWaitListTip()
{
    auto toolbar = managers::toolbarController();
    auto tips = managers::tipsMgr();
    // Nobody waits any more, or there is no tip content: a tip still on screen is withdrawn and
    // the button's flashing ends with it.
    if (!updateTipContent()) {
        if (tips)
            tips->removeIndicatorTipWithTag(kWaitingTipTag);
        if (toolbar)
            toolbar->stopParticipantFlash();
        return;
    }
    // Comes before the checks below, so the toolbar still learns of the arrival when sharing or
    // minimal video mode keeps the tip itself from showing.
    if (toolbar)
        toolbar->waitListMsgReceived();
    auto* conf = VPConfHelper::sharedConfHelper();
    auto share = managers::shareMgr();
    // While sharing, the tip is held back unless the setting to share the program's own windows is
    // on.
    if (conf && conf->isSendingSharing() && !(share && share->isEnableShareVelaWindows()))
        return;
    auto main = managers::mainUIMgr();
    if (main && main->isMinimalVideoMode())
        return;
    ui::Point anchor;
    if (tips) {
        const ui::Rect base = tips->getTipArrowBaseRectWithTag(kWaitingTipTag);
        // Centre of the base rectangle in x and its far edge in y: an origin of (100, 20) with a
        // size of 40 by 30 gives (120, 50).
        anchor = { base.origin.x + base.size.width / 2, base.origin.y + base.size.height };
    }
    auto window = managers::confWindow();
    // A tip window that is already up is used again. Its text needs no further step, since
    // updateTipContent has changed the content view in place; the anchor matters only for a new
    // window.
    auto tip = tips ? tips->getIndicatorTipWithTag(kWaitingTipTag) : nullptr;
    if (!tip)
        tip = waitingTipWindow(anchor, window);
    if (tips && tip)
        tips->showIndicatorTip(tip, window, kWaitingTipHideDelay);
}

// Wraps the prepared content in a new window. The tag set here is what lets the tips manager find
// this window again, to reuse or to remove it.
std::shared_ptr<VMTipWindow> VPHCWindowController::waitingTipWindow(ui::Point anchor, const ui::WindowRef& window)
{
    auto tip = VMTipWindow::create(m_waitingListTip, anchor, window, kWaitingTipSide, kWaitingTipDistance);
    tip->setTag(kWaitingTipTag);
    tip->setBorderColor(ui::Color::colorWithSRGBRed(0.110, 0.118, 0.125, 1));
    tip->setViewBackgroundColor(ui::Color::colorWithSRGBRed(0.149, 0.157, 0.165, 1));
    tip->setViewMargin(15);
    tip->setBorderWidth(2);
    tip->setCornerRadius(3);
    tip->setHasArrow(true);
    tip->setDrawsRoundCornerBesizeArrow(true);
    tip->setArrowBaseWidth(23);
    tip->setArrowHeight(12);
    tip->reDisplay();
    return tip;
}

// Takes the tip and the flashing away first, whether or not there is still somebody to admit.
void VPHCWindowController::onAdmitClick()
{
    if (auto tips = managers::tipsMgr())
        tips->removeIndicatorTipWithTag(kWaitingTipTag);
    if (auto toolbar = managers::toolbarController())
        toolbar->stopParticipantFlash();
    auto* users = VMUserHelper::sharedHelper();
    // The person is looked up at the time of the click, not taken from the tip. The signed 64-bit
    // type leaves room for -1 as "nobody", which has to be tested before the cast, where it would
    // turn into 4294967295.
    const int64_t first = users ? users->getFirstWaitingUserId() : -1;
    auto silentMode = managers::silentModeHelper();
    if (first < 1 || !silentMode)
        return;
    silentMode->switchSilentMode4User(static_cast<uint32_t>(first), false);
}

void VPHCWindowController::onWaitListClick()
{
    // The tip goes before the panel opens; once the panel is showing, shouldUpdateWaitListTip
    // answers false and brings no new tip up.
    if (auto tips = managers::tipsMgr())
        tips->removeIndicatorTipWithTag(kWaitingTipTag);
    if (auto main = managers::mainUIMgr())
        main->openParticipantPanel();
}

// The tip goes with the panel: taken from the tips manager when it shows there.
void VPHCWindowController::cleanUpWaitingTip()
{
    // Clears the member before anything is removed, so code that runs during the removal already
    // finds no tip. A second call ends at the check below.
    auto tip = std::exchange(m_waitingListTip, nullptr);
    if (!tip)
        return;
    auto tips = managers::tipsMgr();
    // Compares the window's view as well as its tag, so a window under the same tag that holds
    // some other view is left alone.
    if (auto window = tips ? tips->getIndicatorTipWithTag(kWaitingTipTag) : nullptr; window && window->view() == tip)
        tips->removeIndicatorTipWithTag(kWaitingTipTag);
    tip->removeFromSuperview();
    m_waitingListTipAttr = ui::TextAttributes();
}
