/*
 * Builds the window's touch bar from its own buttons and works out the window title from the
 * account and the personal meeting. The bar is made on demand and cached: makeTouchBar lists the
 * buttons' identifiers, and makeItemForIdentifier turns each one back into its button through the
 * same list. The title hooks all lead to onMeetingListReadyBack, which recomputes the whole title
 * from the current state.
 */
#include "mainwindow/VPMainWindowController.h"

#include "VCommonUI/VMTouchBar.h"
#include "VCommonUI/VPBundleHelper.h"
#include "base/StringFormat.h"
#include "core/VPMeetingHelperAdapter.h"
#include "core/VPMeetingItemAdapter.h"
#include "core/VPPTAppHelperAdapter.h"
#include "core/VPPTAppInterfaceAdapter.h"
#include "core/VPPTUtilHelper.h"
#include "mainwindow/main/MainWindowOutlets.h"
#include "ui/ImageNames.h"

namespace {

constexpr double kSettingsBarButtonMaxWidth = 64;

// The format with its integer placeholder taking a text argument.
std::string mwNumberAsObject(std::string format)
{
    // Turns "%@(%d capacity)" into "%@(%@ capacity)". The search resumes two characters on, just
    // past the text it has put in.
    for (size_t at = format.find("%d"); at != std::string::npos; at = format.find("%d", at + 2))
        format.replace(at, 2, "%@");
    return format;
}

} // namespace

// ---- Touch bar ----

std::vector<ui::ButtonRef> VPMainWindowController::actionButtons()
{
    if (!m_outlets)
        return {};
    const MainWindowOutlets& o = *m_outlets;
    // The settings button must stay last, because makeTouchBar places the last entry apart from
    // the others.
    return { o.hangoutButton, o.sharOnlyButton, o.joinMeetingButton, o.scheduleMeetingButton, o.presentShare2RoomButton,
             o.settingButton };
}

// The first button with the identifier wins, so identifiers should differ. An unknown one gives
// null, and then no touch bar item is made.
ui::ButtonRef VPMainWindowController::fetchButtonWithIdentifier(const std::string& identifier)
{
    for (const ui::ButtonRef& button : actionButtons())
        if (button->identifier() == identifier)
            return button;
    return nullptr;
}

// Dropping the cached bar is enough: the next call to touchBar builds a new one from the current
// buttons.
void VPMainWindowController::refreshTouchBar()
{
    if (NSTouchBarAvaliable())
        m_touchBar = nullptr;
}

std::shared_ptr<ui::TouchBar> VPMainWindowController::touchBar()
{
    if (!m_touchBar)
        m_touchBar = makeTouchBar();
    return m_touchBar;
}

std::shared_ptr<ui::TouchBar> VPMainWindowController::makeTouchBar()
{
    auto bar = ui::TouchBar::create();
    bar->setDelegate(self<VPMainWindowController>());
    bar->setCustomizationIdentifier("VPMainWindowController");
    std::vector<std::string> identifiers;
    const auto buttons = actionButtons();
    // Writing i + 1 < size avoids subtracting from an unsigned zero when the list is empty. With
    // six buttons, indexes 0 to 4 go before the flexible space and index 5, the settings button,
    // after it.
    for (size_t i = 0; i + 1 < buttons.size(); ++i)
        identifiers.push_back(buttons[i]->identifier());
    identifiers.push_back(ui::TouchBarItemIdentifier::FlexibleSpace);
    if (!buttons.empty())
        identifiers.push_back(buttons.back()->identifier());
    bar->setDefaultItemIdentifiers(std::move(identifiers));
    return bar;
}

std::shared_ptr<ui::TouchBarItem> VPMainWindowController::makeItemForIdentifier(ui::TouchBar&, const std::string& identifier)
{
    const ui::ButtonRef button = fetchButtonWithIdentifier(identifier);
    if (!button)
        return nullptr;
    const bool isSettings = m_outlets && button == m_outlets->settingButton;
    // The handler holds its own reference to the window button, so the button outlives any later
    // call of the handler.
    return VMTouchBar::buttonItemWithAssociatedButton(button, [button, isSettings](ui::Button& barButton) {
        if (isSettings) {
            barButton.setTitle({});
            barButton.setImagePosition(ui::ImagePosition::ImageOnly);
            barButton.setImage(ui::Image::imageNamed(ui::ImageName::ActionTemplate));
            // The width is capped and never raised: 90 becomes 64, while 50 stays as it is.
            if (barButton.frame().size.width > kSettingsBarButtonMaxWidth)
                barButton.setFrameSize(ui::Size(kSettingsBarButtonMaxWidth, barButton.frame().size.height));
            return;
        }
        auto imageButton = std::dynamic_pointer_cast<VPPTImageButton>(button);
        // The exact type is required. Buttons of a derived class, such as one with its own
        // drawing, keep the look the item was created with.
        if (!imageButton || typeid(*imageButton) != typeid(VPPTImageButton))
            return;
        barButton.setTitle({});
        barButton.setImagePosition(ui::ImagePosition::ImageOnly);
        barButton.setImage(imageButton->normalImage());
    });
}

// ---- Window title ----

void VPMainWindowController::setWindowTitlePSO(const std::string&) { onMeetingListReadyBack(); }

void VPMainWindowController::onMeetingListReadyNotification(const base::Notification&) { onMeetingListReadyBack(); }

// Takes no title from its callers, so the text passed to setWindowTitlePSO has no effect.
void VPMainWindowController::onMeetingListReadyBack()
{
    VPPTAppHelperAdapter* app = VPPTAppInterfaceAdapter::sharedPTAppHelperInstance();
    VPPTUtilHelper* util = VPPTUtilHelper::sharedHelper();
    std::string label;
    // A missing connection comes before the account type. Once connected, a corporate account
    // comes before a paid one, and a missing helper counts as free.
    if (!app || !app->canAccessVelaWebservice())
        label = VPBundleHelper::localizedString("Connecting...");
    else if (util && util->isCurrentCorpUser())
        label = VPBundleHelper::localizedString("Corp Account");
    else
        label = VPBundleHelper::localizedString(util && util->isCurrentPaidUser() ? "Pro Account" : "Free Account");
    std::string title = base::stringWithFormat(VPBundleHelper::localizedString("Vela - %@"), { label });
    VPMeetingHelperAdapter* meetings = VPPTAppInterfaceAdapter::sharedMeetingHelperInstance();
    const int64_t personal = meetings ? meetings->getPMIMeetingNumber() : 0;
    // A nonzero number can come only from a non-null helper, so this one test covers both. For a
    // Pro account with capacity 100 the English title reads "Vela - Pro Account(100 capacity)".
    if (const auto item = personal != 0 ? meetings->getMeetingItemByNO(personal) : nullptr)
        title = base::stringWithFormat(mwNumberAsObject(VPBundleHelper::localizedString("%@(%d capacity)")),
                                       { title, std::to_string(item->getMeetingCapacity()) });
    if (m_outlets)
        m_outlets->window->setTitle(title);
}

// ---- Edition hooks ----

void VPMainWindowController::initNotificationsPSO()
{
    observe("Noti_PT_List_Meeting", &VPMainWindowController::onMeetingListReadyNotification);
}

void VPMainWindowController::updateUserStatusPSO()
{
    VPPTAppHelperAdapter* app = VPPTAppInterfaceAdapter::sharedPTAppHelperInstance();
    // A missing app helper counts as having no IM, so the tooltips are removed then too.
    if (m_outlets && !(app && app->hasVelaIM()))
        m_outlets->newStatusButton->removeAllToolTips();
}
