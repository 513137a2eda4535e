/*
 * Shows a participant the assigned room with a button to join or leave it, and turns into a
 * countdown when the rooms close. The status and the session name drive the layout: their setters
 * call sizeToFit(), which centres the texts and picks the visible button. The countdown is a chain
 * of one-second calls in the main run loop, in which onTick() feeds the stored seconds less one
 * back into updateRemainSeconds(). Joining, leaving and the end of the countdown all go through
 * the breakout manager.
 */
#include "breakout/attendee/VMBOAttendeeDlg.h"

#include <cmath>

#include "VCommonUI/VMColor.h"
#include "VCommonUI/VPBundleHelper.h"
#include "base/RunLoop.h"
#include "breakout/VMBreakoutSessionMgr.h"
#include "breakout/attendee/BOPanelStyle.h"
#include "core/MeetingManagers.h"
#include "ui/BindAction.h"
#include "ui/Font.h"
#include "ui/View.h"
#include "ui/WindowConstants.h"

namespace {

// How far the first line overlaps the name line below it.
constexpr double kAttendeeLineOverlap = 10;
constexpr const char* kAttendeeTickKey = "onTick";

} // namespace

std::shared_ptr<VMBOAttendeeDlg> VMBOAttendeeDlg::create()
{
    // init() has to run after the shared pointer takes ownership, since it binds both buttons
    // through self().
    std::shared_ptr<VMBOAttendeeDlg> dialog(new VMBOAttendeeDlg());
    dialog->init();
    return dialog;
}

VMBOAttendeeDlg::VMBOAttendeeDlg()
    : VMInvisibleWindow(ui::Rect(0, 0, kWidth, bopanel::kHeight),
                        ui::WindowStyle::Titled | ui::WindowStyle::Closable | ui::WindowStyle::NonactivatingPanel)
{
}

VMBOAttendeeDlg::~VMBOAttendeeDlg()
{
    // Drops a pending tick, whose closure holds a plain pointer to this panel.
    if (auto* loop = base::RunLoop::main())
        loop->cancelPerforms(bopanel::performTarget(this));
}

void VMBOAttendeeDlg::init()
{
    bopanel::setUpPanel(*this, "Breakout Rooms");
    const ui::Rect message(0, bopanel::kButtonBar, kWidth, bopanel::kMessageHeight);
    m_joinButton = bopanel::makeBlueButton("Join Breakout Room");
    m_joinButton->setKeyEquivalent("\r");
    m_leaveButton = bopanel::makeBlueButton("Return to Main Session");
    m_warningView = bopanel::makeTextView(message, ui::Font::systemFontOfSize(13), "You have been assigned to Breakout Room:");
    m_sessionNameView = bopanel::makeTextView(message, ui::Font::boldSystemFontOfSize(13));
    // The two countdown lines meet without a gap: this one spans 96 to 116, the smaller one 80 to
    // 96. They take the place of the room texts, which updateRemainSeconds() hides.
    m_warningView2 = bopanel::makeTextView(ui::Rect(0, 96, kWidth, 20), ui::Font::systemFontOfSize(13),
                                           "You will be returned to the main session automatically.");
    m_warningView2->setHidden(true);
    m_warningView3 = bopanel::makeTextView(ui::Rect(0, 80, kWidth, 16), ui::Font::systemFontOfSize(12),
                                           "You will be returned to the main session automatically.");
    m_warningView3->setTitleColor(VMColor::colorWithRGBString("808080"));
    m_warningView3->setHidden(true);
    for (const ui::ViewRef& view : { ui::ViewRef(m_joinButton), ui::ViewRef(m_leaveButton), ui::ViewRef(m_warningView),
                                     ui::ViewRef(m_sessionNameView), ui::ViewRef(m_warningView2), ui::ViewRef(m_warningView3) })
        contentView()->addSubview(view);
    auto me = self<VMBOAttendeeDlg>();
    ui::bindAction(m_joinButton, me, &VMBOAttendeeDlg::onJoinButtonClicked, "onJoinButtonClicked");
    ui::bindAction(m_leaveButton, me, &VMBOAttendeeDlg::onLeaveButtonClicked, "onLeaveButtonClicked");
    sizeToFit();
}

void VMBOAttendeeDlg::showWindow(bool show) { bopanel::showPanel(*this, show); }

void VMBOAttendeeDlg::sizeToFit()
{
    bopanel::centreButton(*m_leaveButton, kWidth);
    bopanel::centreButton(*m_joinButton, kWidth);
    // Without a name the assignment text keeps its present frame, at first the whole message area.
    if (!m_sessionName.empty()) {
        const ui::Rect message(0, bopanel::kButtonBar, kWidth, bopanel::kMessageHeight);
        m_sessionNameView->setTitle(m_sessionName);
        // Both frames go back to the full area first, because the previous pass left them shrunk
        // and moved.
        m_sessionNameView->setFrame(message);
        m_warningView->setFrame(message);
        const double nameHeight = bopanel::fittingHeight(*m_sessionNameView);
        const double textHeight = bopanel::fittingHeight(*m_warningView);
        // Centres the two texts as one block within the message area. With both 20 high, the block
        // is 20 + 20 - 10 = 30, so the name starts at (110 - 30) / 2 + 40 = 80 and the assignment
        // text at 80 + 20 - 10 = 90.
        const double nameY = std::ceil((bopanel::kMessageHeight - (nameHeight + textHeight - kAttendeeLineOverlap)) / 2 + bopanel::kButtonBar);
        m_sessionNameView->setFrameOrigin(ui::Point(0, nameY));
        m_warningView->setFrameOrigin(ui::Point(0, nameY + nameHeight - kAttendeeLineOverlap));
    }
    // Exactly one button is visible for statuses 1 to 4, and any other value, such as the initial
    // 0, leaves the buttons as they are. Only status 4 hands the Return key to the leave button.
    switch (m_boUserStatus) {
    case 1:
    case 3:
        m_joinButton->setHidden(false);
        m_leaveButton->setHidden(true);
        break;
    case 2:
        m_joinButton->setHidden(true);
        m_leaveButton->setHidden(false);
        break;
    case 4:
        m_joinButton->setHidden(true);
        m_leaveButton->setHidden(false);
        m_joinButton->setKeyEquivalent("");
        m_leaveButton->setKeyEquivalent("\r");
        break;
    default:
        break;
    }
}

void VMBOAttendeeDlg::setBoUserStatus(int32_t status)
{
    m_boUserStatus = status;
    sizeToFit();
}

void VMBOAttendeeDlg::setSessionName(std::string name)
{
    m_sessionName = std::move(name);
    sizeToFit();
}

// One countdown runs at a time: a new value cancels the pending tick before
// it schedules the next, so a second stop request or a carried-over count
// does not start a second chain that would return the participant early.
void VMBOAttendeeDlg::updateRemainSeconds(int32_t seconds)
{
    // The lines are switched before the comparison below, so a repeated value still brings up the
    // countdown. Its return then leaves the text and the pending tick untouched.
    m_warningView->setHidden(true);
    m_sessionNameView->setHidden(true);
    m_warningView2->setHidden(false);
    m_warningView3->setHidden(false);
    if (seconds == m_secondsRemain)
        return;
    m_warningView->setTitle({});
    m_warningView2->setTitle(bopanel::formatNumber(VPBundleHelper::localizedString("Breakout Rooms will close in %d seconds"), seconds));
    m_warningView->setNeedsDisplay(true);
    m_warningView2->setNeedsDisplay(true);
    auto* loop = base::RunLoop::main();
    // Starting at 3, ticks bring 2 and then 1, and the value 1 already ends the chain. The
    // participant is thus returned after two seconds, without a tick down to 0.
    if (seconds > 1) {
        if (loop) {
            loop->cancelPerforms(bopanel::performTarget(this), kAttendeeTickKey, base::Value());
            loop->performAfterDelay(weak_from_this(), kAttendeeTickKey, base::Value(), 1.0, [this] { onTick(); });
        }
    } else {
        // No tick may outlive the end of the countdown, so everything filed for the panel is
        // cancelled, not just the tick key.
        if (loop)
            loop->cancelPerforms(bopanel::performTarget(this));
        // The stored -1 marks a countdown that has already returned the participant, and keeps
        // leaveBO() from being called again for the next low value. The early return protects that
        // mark from being overwritten by the assignment at the end.
        if (m_secondsRemain != -1) {
            if (auto manager = managers::BOMgr())
                manager->leaveBO();
            m_secondsRemain = -1;
            return;
        }
    }
    m_secondsRemain = seconds;
}

// Counts from the stored value, not from one captured when the tick was scheduled. After
// setSecondsRemain(30), the next tick therefore shows 29.
void VMBOAttendeeDlg::onTick() { updateRemainSeconds(m_secondsRemain - 1); }

void VMBOAttendeeDlg::onJoinButtonClicked()
{
    // The room is chosen by the BID alone; the displayed session name plays no part. The panel is
    // hidden even when there is no manager to ask.
    if (auto manager = managers::BOMgr())
        manager->joinBO(m_sessionBID);
    orderOut();
}

void VMBOAttendeeDlg::onLeaveButtonClicked()
{
    if (auto manager = managers::BOMgr())
        manager->leaveBO();
    orderOut();
}
