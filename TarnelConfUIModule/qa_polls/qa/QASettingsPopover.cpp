/*
 * Builds a fixed-size panel of settings controls, wires their clicks to the owner's methods, and
 * copies option values from the manager into them. Nothing here stores an option: the controls
 * take their values when refresh runs, and opening the popover does not refresh them. initPopView
 * has to come first, since refresh and showRelativeTo do nothing without the panel. cleanUp closes
 * the popover and drops the controls, after which initPopView can build them anew.
 */
#include "qa_polls/qa/QASettingsPopover.h"

#include <algorithm>

#include "VCommonUI/VMPopController.h"
#include "VCommonUI/VPBundleHelper.h"
#include "qa_polls/VMQAUIMgr.h"
#include "qa_polls/VMQAWindowController.h"
#include "ui/BindAction.h"
#include "ui/Box.h"
#include "ui/Button.h"
#include "ui/Color.h"
#include "ui/TextField.h"

namespace {

// Sized to fit its title; narrowed to `limit` (with its title as tooltip)
// when that is wider.
void settingsFitControl(ui::Control& control, const ui::Rect& frame, double limit, const std::string& title)
{
    // The frame gives the position and a first size; sizeToFit then replaces the width with what
    // the title needs.
    control.setFrame(frame);
    control.setLineBreakMode(ui::LineBreakMode::ByTruncatingTail);
    control.sizeToFit();
    ui::Rect fitted = control.frame();
    // With a limit of 240, a title needing 300 is cut to 240 and gets the tooltip, while one
    // needing 120 keeps its width and gets none.
    if (fitted.size.width > limit) {
        fitted.size.width = limit;
        control.setFrame(fitted);
        control.setToolTip(title);
    }
}

// The title and font are set before fitting, because the fitted width depends on both. A null font
// leaves the button's own font in place.
std::shared_ptr<ui::Button> settingsButton(ui::ButtonType type, const char* titleKey, const ui::Rect& frame, double limit, ui::FontRef font)
{
    auto button = ui::Button::create(frame);
    button->setButtonType(type);
    button->setTitle(VPBundleHelper::localizedString(titleKey));
    if (font)
        button->setFont(std::move(font));
    settingsFitControl(*button, frame, limit, button->title());
    return button;
}

void settingsSet(ui::Button& button, bool on, bool enabled)
{
    button.setState(on ? ui::ControlState::On : ui::ControlState::Off);
    button.setEnabled(enabled);
}

} // namespace

QASettingsPopover::QASettingsPopover(VMQAWindowController& owner)
    : m_owner(owner)
{
}

// Closes a popover that is still open. Running cleanUp again after an earlier call is harmless, as
// the pointers are null by then.
QASettingsPopover::~QASettingsPopover() { cleanUp(); }

void QASettingsPopover::initPopView()
{
    // A second call would replace the controls with new ones that an existing popover does not
    // show.
    if (m_popoverView)
        return;
    auto owner = m_owner.self<VMQAWindowController>();
    m_popoverView = ui::View::create(ui::Rect(0, 0, kWidth, kHeight));

    // The left edge of 15 plus the limit of 240 ends at 255, inside the width of 260, however long
    // the translated title is.
    m_allowAnonyBtn = settingsButton(ui::ButtonType::Switch, "LN_Meeting_QA_Allow_Anonymous_Questions_40651", ui::Rect(15, 170, 200, 16), 240,
                                     ui::Font::systemFontOfSize(13));
    ui::bindAction(m_allowAnonyBtn, owner, &VMQAWindowController::allowAnonymously, "allowAnonymously:");
    m_popoverView->addSubview(m_allowAnonyBtn);

    auto separator = ui::Box::create(ui::Rect(0, 158, kWidth, 0.5));
    separator->setBoxType(ui::BoxType::Separator);
    m_popoverView->addSubview(separator);

    auto label = ui::TextField::labelWithString(VPBundleHelper::localizedString("LN_Meeting_QA_Allow_Attendees_View_40651"));
    label->setEditable(false);
    label->setSelectable(false);
    label->setBordered(false);
    label->setDrawsBackground(false);
    label->setFont(ui::Font::boldSystemFontOfSize(12));
    label->setTextColor(ui::Color::colorWithSRGBRed(0.22, 0.22, 0.31, 1));
    // Fitted only after the bold font is set, since the font changes the width.
    settingsFitControl(*label, ui::Rect(15, 125, 260, 17), 240, label->stringValue());
    m_popoverView->addSubview(label);

    m_attendViewAnsweredButton = settingsButton(ui::ButtonType::Radio, "LN_Meeting_QA_View_Answered_Questions_40651", ui::Rect(15, 100, 180, 16), 240, nullptr);
    m_attendViewAllButton = settingsButton(ui::ButtonType::Radio, "LN_Meeting_QA_View_All_Questions_40651", ui::Rect(15, 75, 180, 16), 240, nullptr);
    // Both radios call the same owner method. Their states are set as a pair in
    // refreshAttendeeControls, so exactly one is on after it.
    for (const auto& radio : { m_attendViewAnsweredButton, m_attendViewAllButton }) {
        ui::bindAction(radio, owner, &VMQAWindowController::allowAttendViewAllAction, "allowAttendViewAllAction:");
        m_popoverView->addSubview(radio);
    }
    // Set in to 40 because this and the next checkbox depend on the "view all" choice above. The
    // smaller limit of 210 makes up for it: 40 plus 210 ends at 250.
    m_attendCanUpvoteButton = settingsButton(ui::ButtonType::Switch, "LN_Meeting_QA_Allow_Attendees_Upvote_40651", ui::Rect(40, 47, 180, 16), 210, nullptr);
    ui::bindAction(m_attendCanUpvoteButton, owner, &VMQAWindowController::allowAttendUpvoteAction, "allowAttendUpvoteAction:");
    m_popoverView->addSubview(m_attendCanUpvoteButton);
    m_attendCanAnswerButton = settingsButton(ui::ButtonType::Switch, "LN_Meeting_QA_Allow_Attendees_Comment_40651", ui::Rect(40, 22, 180, 16), 210, nullptr);
    ui::bindAction(m_attendCanAnswerButton, owner, &VMQAWindowController::allowAttendAnswerAction, "allowAttendAnswerAction:");
    m_popoverView->addSubview(m_attendCanAnswerButton);
}

void QASettingsPopover::refresh(const VMQAUIMgr& manager)
{
    if (!m_popoverView)
        return;
    const bool anonymousSupported = manager.isWebSupportAskQuestionAnonymously();
    // An option that is on but lacks web support shows as off and disabled, so the checkbox does
    // not promise what cannot be used.
    settingsSet(*m_allowAnonyBtn, manager.isAllowAskQuestionAnonymously() && anonymousSupported, anonymousSupported);
    refreshAttendeeControls(manager);
}

// Uses the controls unchecked, so it may run only once they are built; refresh makes sure of that.
void QASettingsPopover::refreshAttendeeControls(const VMQAUIMgr& manager)
{
    const bool viewAllSupported = manager.isWebSupportAttendViewAllQuestion();
    const bool viewAll = viewAllSupported && manager.isAllowAttendViewAllQuestion();
    m_attendViewAnsweredButton->setState(viewAll ? ui::ControlState::Off : ui::ControlState::On);
    m_attendViewAllButton->setState(viewAll ? ui::ControlState::On : ui::ControlState::Off);
    // Only this radio can be disabled. The answered-only one is the fallback and stays available.
    m_attendViewAllButton->setEnabled(viewAllSupported);
    // Upvoting and commenting need the view of all questions. Without it both show as off and
    // disabled, whatever the manager holds for them.
    if (!viewAll) {
        settingsSet(*m_attendCanUpvoteButton, false, false);
        settingsSet(*m_attendCanAnswerButton, false, false);
        return;
    }
    const bool upvoteSupported = manager.isWebSupportAttendeeUpvoteQuestion();
    const bool answerSupported = manager.isWebSupportAttendeeAnswerQuestion();
    // Supported but not allowed gives off and enabled, so the host can turn it on; unsupported
    // gives off and disabled.
    settingsSet(*m_attendCanUpvoteButton, upvoteSupported && manager.isAllowAttendeeUpvoteQuestion(), upvoteSupported);
    settingsSet(*m_attendCanAnswerButton, answerSupported && manager.isAllowAttendeeAnswerQuestion(), answerSupported);
}

void QASettingsPopover::showRelativeTo(const ui::ViewRef& anchor)
{
    if (!m_popoverView)
        return;
    // The popover is kept and reused for later openings, always around the same content view.
    if (!m_settingPopover)
        m_settingPopover = VMPopController::create(m_popoverView);
    m_settingPopover->setShowArrow(true);
    m_settingPopover->showRelativeToRect(ui::Rect(), anchor, ui::RectEdge::MaxY, 0);
}

void QASettingsPopover::cleanUp()
{
    // Closed while the content view is still held, before the references are dropped.
    if (m_settingPopover)
        m_settingPopover->close();
    m_settingPopover = nullptr;
    m_popoverView = nullptr;
    m_allowAnonyBtn = nullptr;
    m_attendViewAnsweredButton = nullptr;
    m_attendViewAllButton = nullptr;
    m_attendCanUpvoteButton = nullptr;
    m_attendCanAnswerButton = nullptr;
}
