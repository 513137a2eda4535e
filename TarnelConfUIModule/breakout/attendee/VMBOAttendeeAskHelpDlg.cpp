/*
 * Sends a participant's request for help to the breakout manager and shows the answer in a
 * coloured line at the top of the panel. Two delayed steps, one enabling the button and one hiding
 * the line, are filed in the main run loop under separate keys, so that either can be cancelled
 * alone. The flag for the host's presence overrides both: while it is set, the answer line stays
 * and the button is disabled whenever a result is handled. Answers come in through
 * updateRequestResult(), and the host's arrival or departure through
 * OnBOControllerJoinedThisBOMeeting().
 */
#include "breakout/attendee/VMBOAttendeeAskHelpDlg.h"

#include <optional>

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

constexpr const char* kAskHelpEnableKey = "autoEnableAskHelpButton";
constexpr const char* kAskHelpHideKey = "autoHideHelpView";

struct AskHelpLine {
    const char* text;
    ui::ColorRef background;
    ui::ColorRef underline;
};

// Carries the text as a localization key; updateRequestResult() looks it up when the line is
// shown.
AskHelpLine askHelpGreenLine(const char* text)
{
    return { text, ui::Color::colorWithSRGBRed(0.79, 0.95, 0.62, 1), ui::Color::colorWithSRGBRed(0.79, 0.93, 0.65, 1) };
}

AskHelpLine askHelpYellowLine(const char* text)
{
    return { text, ui::Color::colorWithSRGBRed(1.0, 0.94, 0.72, 1), ui::Color::colorWithSRGBRed(1.0, 0.91, 0.64, 1) };
}

} // namespace

std::shared_ptr<VMBOAttendeeAskHelpDlg> VMBOAttendeeAskHelpDlg::create()
{
    // Set-up is kept out of the constructor because init() binds the button through self(), which
    // needs a shared pointer that already owns the object.
    std::shared_ptr<VMBOAttendeeAskHelpDlg> dialog(new VMBOAttendeeAskHelpDlg());
    dialog->init();
    return dialog;
}

VMBOAttendeeAskHelpDlg::VMBOAttendeeAskHelpDlg()
    : VMInvisibleWindow(ui::Rect(0, 0, kWidth, bopanel::kHeight),
                        ui::WindowStyle::Titled | ui::WindowStyle::Closable | ui::WindowStyle::NonactivatingPanel)
{
}

VMBOAttendeeAskHelpDlg::~VMBOAttendeeAskHelpDlg()
{
    // Without a key this drops both delayed steps, whose closures hold a plain pointer to this
    // panel.
    if (auto* loop = base::RunLoop::main())
        loop->cancelPerforms(bopanel::performTarget(this));
}

void VMBOAttendeeAskHelpDlg::init()
{
    bopanel::setUpPanel(*this, "Ask for Help");
    m_askHelpButton = bopanel::makeBlueButton("Invite Host");
    m_askHelpButton->setDisableBorderColor(VMColor::colorWithRGBString("BFBFBF"));
    m_askHelpButton->setDisableBackgroundColor(VMColor::colorWithRGBString("D4D6D8"));
    m_askHelpButton->setDisableTitleColor(VMColor::colorWithRGBString("BFBFBF"));
    m_askHelpButton->setKeyEquivalent("\r");
    m_warningView = bopanel::makeTextView(ui::Rect(0, bopanel::kButtonBar, kWidth, bopanel::kMessageHeight),
                                          ui::Font::systemFontOfSize(13));
    // Covers the top 40 points of the message area, from 110 to 150, and stays hidden until the
    // first answer.
    m_helpView = bopanel::makeTextView(ui::Rect(0, 110, kWidth, 40), ui::Font::systemFontOfSize(11), "The host has been invited.");
    const AskHelpLine invited = askHelpGreenLine("The host has been invited.");
    m_helpView->setBackgroundColor(invited.background);
    m_helpView->setUnderLineColor(invited.underline);
    m_helpView->setHidden(true);
    for (const ui::ViewRef& view : { ui::ViewRef(m_askHelpButton), ui::ViewRef(m_warningView), ui::ViewRef(m_helpView) })
        contentView()->addSubview(view);
    ui::bindAction(m_askHelpButton, self<VMBOAttendeeAskHelpDlg>(), &VMBOAttendeeAskHelpDlg::onAskHelpButtonClicked,
                   "onAskHelpButtonClicked");
    sizeToFit();
}

void VMBOAttendeeAskHelpDlg::showWindow(bool show)
{
    // Only a positive reply is acted on here. Otherwise the panel appears with the state it had,
    // including a button that is still resting.
    if (show) {
        auto manager = managers::BOMgr();
        if (manager && manager->IsBOControllerInThisBOMeeting())
            OnBOControllerJoinedThisBOMeeting(true);
    }
    bopanel::showPanel(*this, show);
}

void VMBOAttendeeAskHelpDlg::sizeToFit()
{
    bopanel::centreButton(*m_askHelpButton, kWidth);
    m_warningView->setTitle(VPBundleHelper::localizedString("You can invite the host to this Breakout Room for assistance."));
}

void VMBOAttendeeAskHelpDlg::setBoUserStatus(int32_t status)
{
    m_boUserStatus = status;
    sizeToFit();
}

// Files the step under the panel's address and the key, with an empty value as argument. A cancel
// for a single step has to pass the same key and an empty value, as updateRequestResult() does.
void VMBOAttendeeAskHelpDlg::schedule(const char* key, double delay, void (VMBOAttendeeAskHelpDlg::*step)())
{
    if (auto* loop = base::RunLoop::main())
        loop->performAfterDelay(weak_from_this(), key, base::Value(), delay, [this, step] { (this->*step)(); });
}

void VMBOAttendeeAskHelpDlg::onAskHelpButtonClicked()
{
    // Disabled before the request goes out, so a second click cannot send another one during the
    // rest. The answer does not shorten the rest.
    m_askHelpButton->setEnabled(false);
    schedule(kAskHelpEnableKey, kButtonRest, &VMBOAttendeeAskHelpDlg::autoEnableAskHelpButton);
    if (auto manager = managers::BOMgr())
        manager->RequestForHelp();
}

void VMBOAttendeeAskHelpDlg::autoEnableAskHelpButton() { m_askHelpButton->setEnabled(true); }

void VMBOAttendeeAskHelpDlg::autoHideHelpView() { m_helpView->setHidden(true); }

void VMBOAttendeeAskHelpDlg::updateRequestResult(int32_t result)
{
    // Stays empty for an unlisted result such as 7. The line then keeps its last text and colours,
    // but is still shown again below.
    std::optional<AskHelpLine> line;
    if (result == 0)
        line = askHelpGreenLine("The host has been invited.");
    else if (result == 1 || result == 2)
        line = askHelpYellowLine("The host is currently helping others. Please try again later.");
    else if (result == 3)
        line = askHelpGreenLine("The host is currently in this room.");
    if (line) {
        m_helpView->setTitle(VPBundleHelper::localizedString(line->text));
        m_helpView->setBackgroundColor(line->background);
        m_helpView->setUnderLineColor(line->underline);
    }
    // Results other than 3 do not clear the flag, so a late 0 still takes the host-present branch
    // below.
    if (result == 3)
        m_isHostInThisBo = 1;
    auto* loop = base::RunLoop::main();
    if (m_isHostInThisBo) {
        m_askHelpButton->setEnabled(false);
        // Cancels both keys at once: a pending enabling step would otherwise switch the button
        // back on with the host present, and a pending hiding step would remove the line.
        if (loop)
            loop->cancelPerforms(bopanel::performTarget(this));
        m_helpView->setHidden(false);
    } else {
        // Only the hiding step is cancelled, so the button's rest runs on. The display time starts
        // afresh: with answers at 0 and 3 seconds, the line goes at 8, not at 5.
        if (loop)
            loop->cancelPerforms(bopanel::performTarget(this), kAskHelpHideKey, base::Value());
        m_helpView->setHidden(false);
        schedule(kAskHelpHideKey, kHelpLineTime, &VMBOAttendeeAskHelpDlg::autoHideHelpView);
    }
    sizeToFit();
}

void VMBOAttendeeAskHelpDlg::OnBOControllerJoinedThisBOMeeting(bool joined)
{
    // Arrival is treated as result 3. On departure the button and the line are reset directly,
    // because the arrival cancelled the delayed steps that would have done it.
    m_isHostInThisBo = joined ? 1 : 0;
    if (joined) {
        updateRequestResult(3);
        return;
    }
    m_askHelpButton->setEnabled(true);
    m_helpView->setHidden(true);
}
