/*
 * Asks a user in a breakout room whether to return to the main session, leave the whole meeting or
 * stay. The window is built once on top of the confirm window's message and two buttons, then
 * updateUI adapts it to the local user's role and fits the sizes to the texts. Returning goes
 * through the breakout manager, leaving through the conference loader. The breakout host gets a
 * menu instead of leaving directly, since the host can also end the meeting for everybody. The
 * role is asked for again at the click, so it may differ from the one last drawn.
 */
#include "breakout/VMLeaveBOWindowController.h"

#include <algorithm>

#include "VCommonUI/VMUtil.h"
#include "VCommonUI/VPBundleHelper.h"
#include "breakout/VMBreakoutSessionMgr.h"
#include "breakout/leave/VMLeaveBOButton.h"
#include "core/MeetingManagers.h"
#include "core/VPConfUILoader.h"
#include "ui/Application.h"
#include "ui/BindAction.h"
#include "ui/Event.h"
#include "ui/Image.h"
#include "ui/MenuItem.h"
#include "ui/TextMeasurer.h"
#include "ui/View.h"
#include "ui/Window.h"
#include "video/VPConfImageHelper.h"

namespace {

// The bar under the message that holds the three buttons.
constexpr double kLeaveBarHeight = 58;
// A floor for the message's height, so a short text doesn't shrink the window too far.
constexpr double kLeaveMinMessageHeight = 50;
// Above the message (25) and around it (80) in the window's height.
constexpr double kLeaveMessageTop = 25;
constexpr double kLeaveWindowPadding = 80;
constexpr double kLeaveMinButtonWidth = 80;
constexpr double kLeaveButtonRightMargin = 10;
constexpr double kLeaveButtonGap = 5;
constexpr double kLeaveButtonX = 10;
constexpr double kLeaveButtonHeight = 25;
constexpr double kEmptyLeaveButtonWidth = 100;
constexpr double kLeaveTitlePadding = 12;
constexpr double kLeaveImageGap = 5;
// The host's menu opens this far below the leave button.
constexpr double kLeaveMenuDrop = 7;

// Without a manager the user counts as no host, and the leave button then leaves directly.
bool localUserIsBOHost()
{
    auto manager = managers::BOMgr();
    return manager && manager->isBOHost();
}

// Fits a button to its title, with a floor of 80. In a bar 400 wide, a title needing 60 gives 80,
// and one needing 430 exceeds the bar and gives 400 / 2 - 20 = 180. sizeToFit changes the button's
// frame, so the caller has to set the final frame afterwards.
double leaveButtonWidthWithin(ui::Button& button, double barWidth)
{
    button.sizeToFit();
    double width = std::max(kLeaveMinButtonWidth, button.frame().size.width);
    if (width > barWidth)
        width = barWidth / 2 - 20;
    return width;
}

} // namespace

// The window is built after the shared pointer exists, not in the constructor, because
// buildLeaveWindow passes self() to bindAction. windowDidLoad is called by hand and comes last, as
// it sets titles on buttons that must be there.
std::shared_ptr<VMLeaveBOWindowController> VMLeaveBOWindowController::create()
{
    std::shared_ptr<VMLeaveBOWindowController> controller(new VMLeaveBOWindowController());
    controller->buildLeaveWindow();
    controller->windowDidLoad();
    return controller;
}

void VMLeaveBOWindowController::buildLeaveWindow()
{
    // Comes first: the window, the message and the OK and Cancel buttons used below come from the
    // base class.
    buildWindow();
    auto shown = window();
    const double width = shown->contentView()->frame().size.width;
    m_buttonContainer = VMLeaveBOWindowBottomView::create(ui::Rect(0, 0, width, kLeaveBarHeight));
    // The bar follows the window's width, so resetButtonSizeToFit can lay out the buttons from the
    // bar's own size.
    m_buttonContainer->setAutoresizingMask(ui::Autoresizing::WidthSizable);
    shown->contentView()->addSubview(m_buttonContainer, ui::WindowOrderingMode::Below, nullptr);
    m_leaveMeetingButton = VMLeaveBOButton::create(ui::Rect(kLeaveButtonX, (kLeaveBarHeight - kLeaveButtonHeight) / 2,
                                                            kEmptyLeaveButtonWidth, kLeaveButtonHeight));
    m_buttonContainer->addSubview(m_leaveMeetingButton);
    // OK and Cancel sit in the bar.
    for (const ui::ButtonRef& button : { okButton(), cancelButton() })
        m_buttonContainer->addSubview(button);
    ui::bindAction(m_leaveMeetingButton, self<VMLeaveBOWindowController>(), &VMLeaveBOWindowController::onLeaveMeetingButtonClicked,
                   "onLeaveMeetingButtonClicked:");
}

void VMLeaveBOWindowController::windowDidLoad()
{
    // The base class runs first, so that the texts set here are the ones that remain.
    VPConfirmWindowController::windowDidLoad();
    auto shown = window();
    shown->setTitle(VPBundleHelper::localizedString("Leave Breakout Room"));
    contentTextField()->setStringValue(
        VPBundleHelper::localizedString("Do you want to leave this Breakout Room and return to the main session?"));
    okButton()->setTitle(VPBundleHelper::localizedString("Return to Main Session"));
    cancelButton()->setTitle(VPBundleHelper::localizedString("Cancel"));
    m_leaveMeetingButton->setTitle(VPBundleHelper::localizedString("Leave Meeting"));
    m_leaveMeetingButton->setNormalTitleColor(ui::Color::blackColor());
    m_leaveMeetingButton->setHoverBackgroundColor(ui::Color::colorWithDeviceWhite(208.0 / 255.0, 1));
    m_leaveMeetingButton->setPressBackgoundColor(ui::Color::colorWithDeviceWhite(180.0 / 255.0, 1));
    m_leaveMeetingButton->setButtonStyle(1);
    m_leaveMeetingButton->setBordered(true);
    shown->setBackgroundColor(ui::Color::whiteColor());
}

// Brings the window in line with the local user's present role. The image is set before the sizes
// are fitted because getLeaveButtonWidth counts it in.
void VMLeaveBOWindowController::updateUI()
{
    auto shown = window();
    if (!shown)
        return;
    shown->setLevel(VMUtil::getFloatingWindowLevel());
    // The host's down arrow on the right of the title announces the menu; others get a leave image
    // on the left, for a button that acts at once.
    if (localUserIsBOHost()) {
        m_leaveMeetingButton->setImage(VPConfImageHelper::getConfImage("broadcast_leave_downarrow"));
        m_leaveMeetingButton->setImagePosition(ui::ImagePosition::ImageRight);
    } else {
        m_leaveMeetingButton->setImage(VPConfImageHelper::getConfImage("broadcast_leave_meeting"));
        m_leaveMeetingButton->setImagePosition(ui::ImagePosition::ImageLeft);
    }
    m_leaveMeetingButton->setNeedsDisplay(true);
    resetContentSizeToFit();
    resetButtonSizeToFit();
}

// The window closes even without a manager. Hiding the breakout dialogs is left to leaveBO, which
// does nothing outside a room.
void VMLeaveBOWindowController::onOKButtonClicked(ui::Button&)
{
    if (auto manager = managers::BOMgr())
        manager->leaveBO();
    close();
}

void VMLeaveBOWindowController::onLeaveMeetingButtonClicked(ui::Button& sender)
{
    if (!localUserIsBOHost()) {
        if (auto* loader = VPConfUILoader::sharedInstance())
            loader->leaveConfWithoutConfirm();
        close();
        return;
    }
    ui::MenuRef menu = getLeaveMenu();
    // True just while the pop-up call below runs.
    m_isLeaveMenuShowing = true;
    // Converting to a null view gives window coordinates, where y grows upwards. A button whose
    // lower edge is at 16.5 puts the menu at 9.5, and x 0 starts it at the left edge.
    const ui::Rect inWindow = sender.convertRectToView(sender.bounds(), nullptr);
    const ui::Point location(0, inWindow.origin.y - kLeaveMenuDrop);
    auto* application = ui::Application::sharedApplication();
    ui::EventRef current = application ? application->currentEvent() : nullptr;
    auto shown = window();
    // The event tells the menu where to open. The current one is reused with the new location; if
    // there is none, a left mouse press is made up, since popUpContextMenu takes a reference and
    // needs an event.
    ui::EventRef event = current ? VMUtil::vmEventWithEvent(current, location)
                                 : ui::Event::mouseEvent(ui::EventType::LeftMouseDown, location, shown ? shown->windowNumber() : 0);
    // Held in a local so that the raw pointer passed on stays valid for the whole call.
    auto superview = sender.superview();
    ui::Menu::popUpContextMenu(menu, *event, superview.get());
    m_isLeaveMenuShowing = false;
}

// The tag set in getLeaveMenu tells the two choices apart. The window closes in either case, even
// when there is no loader to carry out the choice.
void VMLeaveBOWindowController::onMenuAction(ui::MenuItem& item)
{
    auto* loader = VPConfUILoader::sharedInstance();
    if (loader && item.tag() == kKeepMeetingTag)
        loader->leaveConfWithoutConfirm();
    else if (loader && item.tag() == kEndMeetingTag)
        loader->endConfWithoutConfirm();
    close();
}

ui::MenuRef VMLeaveBOWindowController::getLeaveMenu()
{
    auto menu = ui::Menu::create();
    auto me = self<VMLeaveBOWindowController>();
    // The menu items hold the controller weakly: they don't keep it alive, and a choice made after
    // it has gone does nothing.
    const std::weak_ptr<VMLeaveBOWindowController> weak = me;
    auto handler = [weak](ui::MenuItem& item) {
        if (auto controller = weak.lock())
            controller->onMenuAction(item);
    };
    auto keep = ui::MenuItem::create(VPBundleHelper::localizedString("Keep Meeting Running for Others"), handler, "onMenuAction:");
    keep->setTag(kKeepMeetingTag);
    auto end = ui::MenuItem::create(VPBundleHelper::localizedString("End Meeting for All"), handler, "onMenuAction:");
    end->setTag(kEndMeetingTag);
    menu->addItem(keep);
    menu->addItem(ui::MenuItem::separatorItem());
    menu->addItem(end);
    return menu;
}

// Title width plus padding, and room for the image if there is one. A title 90 wide with an image
// 16 wide gives 90 + 12 + 16 + 5 = 123. An empty title gives the fixed 100, whatever the image.
double VMLeaveBOWindowController::getLeaveButtonWidth() const
{
    const std::string& title = m_leaveMeetingButton->title();
    if (title.empty())
        return kEmptyLeaveButtonWidth;
    double width = ui::TextMeasurer::shared()->sizeOfString(title, m_leaveMeetingButton->font()).width + kLeaveTitlePadding;
    if (auto image = m_leaveMeetingButton->image())
        width += image->size().width + kLeaveImageGap;
    return width;
}

// Fits the window's height to the wrapped message and keeps the message at the same distance from
// the top edge. The width stays as it is.
void VMLeaveBOWindowController::resetContentSizeToFit()
{
    auto shown = window();
    if (!shown)
        return;
    ui::TextField& message = *contentTextField();
    const ui::Rect field = message.frame();
    const double contentHeight = shown->contentView()->frame().size.height;
    // Taken before the window is resized. With a content height of 200 and a field from 100 to
    // 160, the distance is 40; in a new height of 213 with a message 50 high, the field then
    // starts at 213 - 40 - 50 = 123.
    const double fromTop = contentHeight - (field.origin.y + field.size.height);
    // The width is fixed and the height unbounded, so the result is the height the text needs when
    // wrapped to the field.
    const ui::Size needed = message.cellSizeForBounds(ui::Rect(0, 0, field.size.width, ui::TextMeasurer::kUnbounded));
    const double height = std::max(kLeaveMinMessageHeight, needed.height);
    // With the bar at 58 and the message at its minimum this is 58 + 50 + 25 + 80 = 213.
    const double newContentHeight = m_buttonContainer->frame().size.height + height + kLeaveMessageTop + kLeaveWindowPadding;
    shown->setContentSize(ui::Size(shown->contentView()->frame().size.width, newContentHeight));
    message.setFrame(ui::Rect(field.origin.x, newContentHeight - fromTop - height, field.size.width, height));
    // The text is measured here as a single line: one that fits the field is centred, a longer one
    // wraps and takes the natural alignment.
    const double oneLine = ui::TextMeasurer::shared()->sizeOfString(message.stringValue(), message.font()).width;
    message.setAlignment(oneLine <= field.size.width ? ui::TextAlignment::Center : ui::TextAlignment::Natural);
}

// Lays out OK from the bar's right edge, Cancel relative to OK, and the leave button from the
// left. In a bar 400 wide, an OK button of 150 starts at 400 - 10 - 150 = 240.
void VMLeaveBOWindowController::resetButtonSizeToFit()
{
    if (!m_buttonContainer)
        return;
    const ui::Size bar = m_buttonContainer->frame().size;
    ui::Button& ok = *okButton();
    ui::Button& cancel = *cancelButton();
    const double okWidth = leaveButtonWidthWithin(ok, bar.width);
    const double okX = bar.width - kLeaveButtonRightMargin - okWidth;
    ok.setFrame(ui::Rect(okX, ok.frame().origin.y, okWidth, ok.frame().size.height));
    const double cancelWidth = leaveButtonWidthWithin(cancel, bar.width);
    cancel.setFrame(ui::Rect(okX + kLeaveButtonGap - cancelWidth, cancel.frame().origin.y, cancelWidth, cancel.frame().size.height));
    // Set anew on each call, since the title and image decide the width. The height is fixed and
    // centred in the bar: (58 - 25) / 2 = 16.5.
    m_leaveMeetingButton->setFrame(
        ui::Rect(kLeaveButtonX, (bar.height - kLeaveButtonHeight) / 2, getLeaveButtonWidth(), kLeaveButtonHeight));
}

void VMLeaveBOWindowController::cleanUp()
{
    // The button is cut off from the controller before the base class cleans up, so a late click
    // can't reach a controller that is being taken down.
    if (m_leaveMeetingButton) {
        m_leaveMeetingButton->setTarget(nullptr);
        m_leaveMeetingButton->setAction(nullptr);
    }
    VPConfirmWindowController::cleanUp();
}
