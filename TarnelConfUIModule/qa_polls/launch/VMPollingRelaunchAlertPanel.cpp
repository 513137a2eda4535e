/*
 * Asks for confirmation in a sheet before a poll is launched again and passes the answer to the
 * launch window. The two buttons record the answer and close the sheet; the sheet's end handler
 * then reports the recorded answer through PollsWindowMgr. The panel sizes itself from its
 * measured text, its buttons and, in a webinar, a check box for panelist voting. That check box
 * writes straight to the polls manager and does not depend on the answer.
 */
#include "qa_polls/launch/VMPollingRelaunchAlertPanel.h"

#include <algorithm>
#include <cmath>

#include "VCommonUI/VPBundleHelper.h"
#include "core/VPConfHelper.h"
#include "qa_polls/LaunchPollWindowController.h"
#include "qa_polls/PollingMgr.h"
#include "qa_polls/PollsWindowMgr.h"
#include "qa_polls/launch/PollsInWebinar.h"
#include "qa_polls/polls/PollControls.h"
#include "qa_polls/polls/PollingUtility.h"
#include "ui/BindAction.h"
#include "ui/Font.h"
#include "ui/View.h"
#include "ui/WindowConstants.h"

namespace {

constexpr double kPanelMargin = 10;
constexpr double kTextTop = 20;
constexpr double kTextSide = 20;
constexpr double kCheckBoxIndent = 6;
constexpr double kPanelMinButtonWidth = 100;

ui::ButtonRef makePushButton(const std::string& title, const std::string& key)
{
    auto button = ui::Button::create();
    button->setTitle(VPBundleHelper::localizedString(title));
    button->setBezelStyle(ui::BezelStyle::Rounded);
    button->setKeyEquivalent(key);
    button->sizeToFit();
    ui::Rect frame = button->frame();
    // Short titles are widened to the minimum and long ones keep their fitted width: 72 becomes
    // 100, while 130 stays 130.
    frame.size.width = std::max(kPanelMinButtonWidth, frame.size.width);
    button->setFrame(frame);
    return button;
}

} // namespace

std::shared_ptr<VMPollingRelaunchAlertPanel> VMPollingRelaunchAlertPanel::create()
{
    std::shared_ptr<VMPollingRelaunchAlertPanel> panel(new VMPollingRelaunchAlertPanel());
    // init() binds actions to a shared pointer of the panel, so it has to wait until the panel has
    // an owner.
    panel->init();
    return panel;
}

VMPollingRelaunchAlertPanel::VMPollingRelaunchAlertPanel()
    : VMInvisibleWindow(ui::Rect(0, 0, kWidth, kHeight), ui::WindowStyle::Titled | ui::WindowStyle::TexturedBackground)
{
}

void VMPollingRelaunchAlertPanel::init()
{
    setReleasedWhenClosed(false);
    // The label and the height measurement in layout() share these attributes. With a different
    // font in either one, the text could be cut off or leave a gap.
    m_textAttributes.font = ui::Font::boldSystemFontOfSize(12.5);
    m_textAttributes.foregroundColor = ui::Color::blackColor();
    // The height of 0 is a placeholder that layout() replaces with the measured one.
    m_alertText = makePollLabel(ui::Rect(0, 0, kWidth - 2 * kTextSide, 0));
    m_alertText->setFont(m_textAttributes.font);
    m_alertText->setTextColor(m_textAttributes.foregroundColor);
    m_alertText->setStringValue(
        VPBundleHelper::localizedString("Re-launching the poll will clear existing polling results. Do you want to continue?"));
    m_allowPanelistVoteButton = ui::Button::create();
    m_allowPanelistVoteButton->setButtonType(ui::ButtonType::Switch);
    m_allowPanelistVoteButton->setImagePosition(ui::ImagePosition::ImageLeft);
    m_allowPanelistVoteButton->setTitle(VPBundleHelper::localizedString("Allow panelists to vote"));
    m_allowPanelistVoteButton->sizeToFit();
    auto* polls = PollingMgr::sharedInstance();
    // Starts from the choice held by the polls manager, or unticked when there is no manager.
    m_allowPanelistVoteButton->setState(polls && polls->isAllowPanelistVote() ? ui::ControlState::On : ui::ControlState::Off);
    // Return triggers Continue and Escape triggers Cancel.
    m_continueButton = makePushButton("Continue", "\r");
    m_cancelButton = makePushButton("Cancel", "\x1b");
    auto me = self<VMPollingRelaunchAlertPanel>();
    ui::bindAction(m_allowPanelistVoteButton, me, &VMPollingRelaunchAlertPanel::allowPanelistVoteClick, "allowPanelistVoteClick:");
    ui::bindAction(m_continueButton, me, &VMPollingRelaunchAlertPanel::continueClick, "continueClick:");
    ui::bindAction(m_cancelButton, me, &VMPollingRelaunchAlertPanel::cancelClick, "cancelClick:");
    // Each control is converted to a ViewRef so that the braced list has one element type.
    for (const ui::ViewRef& view : { ui::ViewRef(m_alertText), ui::ViewRef(m_allowPanelistVoteButton), ui::ViewRef(m_continueButton),
                                     ui::ViewRef(m_cancelButton) })
        contentView()->addSubview(view);
    layout();
}

void VMPollingRelaunchAlertPanel::setPollIndex(uint32_t index)
{
    m_pollIndex = index;
    // The index is not part of the displayed text, but a new layout also picks up whether the
    // meeting is now a webinar.
    layout();
}

// Top to bottom: the text, the check box in a webinar, the buttons about the
// centre; the panel then ends 10 points below the buttons.
void VMPollingRelaunchAlertPanel::layout()
{
    const double width = kWidth;
    const double textWidth = width - 2 * kTextSide;
    const double textHeight
        = PollingUtility::calculateStringHeightWithWidth(m_alertText->stringValue(), textWidth, m_textAttributes).height;
    const bool webinar = pollsRunInWebinar();
    m_allowPanelistVoteButton->setHidden(!webinar);
    // Includes the margin above the check box, so outside a webinar both the box and its gap
    // vanish.
    const double checkHeight = webinar ? kPanelMargin + m_allowPanelistVoteButton->frame().size.height : 0;
    const double buttonHeight = m_continueButton->frame().size.height;
    // With a text height of 32, a box of 18 and buttons of 32, a webinar gives 20 + 32 + 28 + 10 +
    // 32 + 10 = 132; otherwise it is 104.
    const double height = kTextTop + textHeight + checkHeight + kPanelMargin + buttonHeight + kPanelMargin;
    setContentSize(ui::Size(width, height));
    // Content coordinates grow upwards: y is measured from the panel's top.
    double top = height - kTextTop - textHeight;
    const double textX = std::ceil((width - textWidth) / 2);
    m_alertText->setFrame(ui::Rect(textX, top, textWidth, textHeight));
    if (webinar) {
        const ui::Size box = m_allowPanelistVoteButton->frame().size;
        top -= kPanelMargin + box.height;
        m_allowPanelistVoteButton->setFrame(ui::Rect(textX + kCheckBoxIndent, top, box.width, box.height));
    }
    top -= kPanelMargin + buttonHeight;
    const double centre = width / 2;
    const ui::Size cancel = m_cancelButton->frame().size;
    // The buttons stand one margin to each side of the centre, 174.5. A Cancel button 100 wide
    // starts at 64.5, rounded up to 65, and Continue starts at 184.5, rounded up to 185.
    m_cancelButton->setFrame(ui::Rect(std::ceil(centre - kPanelMargin - cancel.width), top, cancel.width, cancel.height));
    const ui::Size goOn = m_continueButton->frame().size;
    m_continueButton->setFrame(ui::Rect(std::ceil(centre + kPanelMargin), top, goOn.width, goOn.height));
}

void VMPollingRelaunchAlertPanel::openSheet(const ui::WindowRef& parent)
{
    if (!parent)
        return;
    auto me = self<VMPollingRelaunchAlertPanel>();
    // The handler holds the panel weakly, so it does not keep the panel alive and does nothing if
    // the panel is already gone.
    parent->beginSheet(me, [weak = std::weak_ptr<VMPollingRelaunchAlertPanel>(me)](ui::ModalResponse) {
        if (auto panel = weak.lock())
            panel->sheetDidEnd();
    });
}

void VMPollingRelaunchAlertPanel::closeSheet()
{
    // Ending the sheet is what leads to sheetDidEnd(). A panel that is not attached to a parent is
    // only taken off the screen.
    if (auto parent = sheetParent())
        parent->endSheet(this);
    orderOut();
}

void VMPollingRelaunchAlertPanel::continueClick()
{
    // Must be set before closing, because sheetDidEnd() reads it once the sheet ends.
    m_continueMark = true;
    closeSheet();
}

void VMPollingRelaunchAlertPanel::cancelClick()
{
    // Set explicitly so that an earlier Continue on the same panel does not carry over.
    m_continueMark = false;
    closeSheet();
}

void VMPollingRelaunchAlertPanel::allowPanelistVoteClick()
{
    if (auto* polls = PollingMgr::sharedInstance())
        polls->saveAllowPanelistVoteState(m_allowPanelistVoteButton->state() == ui::ControlState::On);
}

// Reports a cancel as well as a continue. Without a windows manager or a launch window the answer
// is dropped.
void VMPollingRelaunchAlertPanel::sheetDidEnd()
{
    auto* windows = PollsWindowMgr::sharedInstance();
    if (auto launch = windows ? windows->getPollLaunchWin() : nullptr)
        launch->relaunchPollSheetDidEndWithResult(m_continueMark);
}
