// The feedback, account and accessibility panes of the Settings window, and
// the accessibility texts the window gives link-like controls of its panes.
#include "VCommonUI/VPBundleHelper.h"
#include "base/StringFormat.h"
#include "settings/VMSettingWindowController.h"
#include "settings/accessibility/SettingsAccessibilityTab.h"
#include "settings/account/SettingsAccountTab.h"
#include "settings/feedback/SettingsFeedbackTab.h"
#include "settings/window/SettingWindowOutlets.h"
#include "ui/Panel.h"
#include "ui/View.h"

// This getter and the two below call window() before reading their member, so asking for a tab may
// load the window. The update methods further down read the member directly and do nothing when it
// is null.
SettingsAccessibilityTab* VMSettingWindowController::accessibilityTab()
{
    window();
    return m_accessibilityTab.get();
}

SettingsAccountTab* VMSettingWindowController::accountTab()
{
    window();
    return m_accountTab.get();
}

SettingsFeedbackTab* VMSettingWindowController::feedbackTab()
{
    window();
    return m_feedbackTab.get();
}

// The notification is dropped when there is no feedback tab; the window is not loaded to receive
// it.
void VMSettingWindowController::sendFeedbackCompleteNotification(const base::Notification& notification)
{
    if (m_feedbackTab)
        m_feedbackTab->sendFeedbackCompleteNotification(notification);
}

void VMSettingWindowController::initFeedbackTab()
{
    if (m_feedbackTab)
        m_feedbackTab->initFeedbackTab();
}

void VMSettingWindowController::updateFeedbackTab()
{
    if (m_feedbackTab)
        m_feedbackTab->updateFeedbackTab();
}

void VMSettingWindowController::layoutFeedBackView()
{
    // The loaded check comes before window() is used, so a layout request cannot load the window
    // by itself. The width passed on is that of the whole window frame.
    if (m_feedbackTab && isWindowLoaded())
        m_feedbackTab->layoutFeedBackView(window()->frame().size.width);
}

void VMSettingWindowController::initAccountTab()
{
    if (m_accountTab)
        m_accountTab->initAccountTab();
}

void VMSettingWindowController::updateAccountTab()
{
    if (m_accountTab)
        m_accountTab->updateAccountTab();
}

void VMSettingWindowController::relayoutAccountTab()
{
    // The account pane is laid out to the content view's width, whereas the feedback and
    // accessibility panes get the window frame's width.
    if (m_accountTab && isWindowLoaded())
        m_accountTab->relayoutAccountTab(window()->contentView()->frame().size.width);
}

void VMSettingWindowController::onMyAccountUpdated()
{
    // An account change while the window is not loaded is ignored here; runSelectionUpdate
    // refreshes the pane when the account tab is next selected.
    if (isWindowLoaded())
        updateAccountTab();
}

void VMSettingWindowController::initAccessibilityTab()
{
    if (m_accessibilityTab)
        m_accessibilityTab->initAccessibilityTab();
}

void VMSettingWindowController::updateAccessibilityTab()
{
    if (m_accessibilityTab)
        m_accessibilityTab->updateAccessibilityTab();
}

void VMSettingWindowController::updateAccessibilityButton()
{
    if (m_accessibilityTab)
        m_accessibilityTab->updateAccessibilityButton();
}

void VMSettingWindowController::updateAccessibilityGlobalShotcutButton()
{
    if (m_accessibilityTab)
        m_accessibilityTab->updateAccessibilityGlobalShotcutButton();
}

void VMSettingWindowController::layoutAccessibilityView()
{
    // resetSettingWindowFrame calls this after it has set a new width, so the frame read here is
    // already the new one.
    if (m_accessibilityTab && isWindowLoaded())
        m_accessibilityTab->layoutAccessibilityView(window()->frame().size.width);
}

// Link-like texts say what they are and where they lead: the support link
// of the feedback pane (the virtual background's help button gets its text
// with its pane).
void VMSettingWindowController::initButtonAccessibility()
{
    // The text is built from the support link's own text, so the feedback tab has to exist and
    // hold its wording before this runs.
    if (!m_feedbackTab)
        return;
    const std::string open = VPBundleHelper::localizedString("LN_Accessibility_OpenDefaultBrowser_39412");
    const std::string link = VPBundleHelper::localizedString("LN_Accessibility_Link_39412");
    const auto& support = m_feedbackTab->supportLinkTextField();
    // The visible text comes first, then the two localized phrases. A link reading "Support" gives
    // "Support, <open phrase>, <link phrase>". A later change of the link's text needs another
    // call, as the description is a composed copy.
    support->setAccessibilityDescription(base::stringWithFormat("%@, %@, %@", { support->stringValue(), open, link }));
}
