// The participants panel's update cycle: title, tab bar, search strip and
// status tip, and the tab and search field events.
#include "participants/VPHCWindowController.h"

#include "VCommonUI/VMBackgroundView.h"
#include "VCommonUI/VMStringAttributes.h"
#include "VCommonUI/VPBundleHelper.h"
#include "breakout/VMBreakoutSessionMgr.h"
#include "core/MeetingManagers.h"
#include "core/RosterTally.h"
#include "core/VMTimer.h"
#include "core/VMUserHelper.h"
#include "core/VPConfHelper.h"
#include "participants/VMHCTableView.h"
#include "participants/VMInvisibleWindow.h"
#include "participants/VMPListTab.h"
#include "participants/panel/VMHCPanelViews.h"
#include "ui/Font.h"
#include "ui/GraphicsContext.h"
#include "ui/TextMeasurer.h"
#include "ui/Window.h"
#include "ui/WindowRenderer.h"
#include "video/VPConfImageHelper.h"

namespace {

constexpr float kPlistTipSeconds = 2.0f;

bool isPlistWebinar()
{
    auto* conf = VPConfHelper::sharedConfHelper();
    return conf && conf->isWebinar();
}

bool isPlistBreakoutSession()
{
    auto breakout = managers::BOMgr();
    return breakout && breakout->isBOSession();
}

// "%@ (%@)" filled with the text and the count.
std::string plistTitleWithCount(const std::string& text, int64_t count) { return text + " (" + std::to_string(count) + ")"; }

} // namespace

void VPHCWindowController::updateUI() { runUpdateCycle(true); }

// Does nothing while the panel is not showing, whereas updateUI runs the cycle regardless.
void VPHCWindowController::updateUIWithoutReloadTable()
{
    if (isPlistViewShowing())
        runUpdateCycle(false);
}

// Runs the steps of both update entry points in a fixed order. The parts that may be shown, hidden
// or resized come first, then the table's data, and the overall layout after them. With
// reloadTable false the waiting list only has its layout reset.
void VPHCWindowController::runUpdateCycle(bool reloadTable)
{
    updateTitle();
    reloadTable ? updateWaitingList() : resetWaitingLayout();
    updateTabBar();
    // This step can call reloadData by itself when it hides the search strip, so the table may
    // reload even in a cycle run with reloadTable false.
    updateSearchView();
    updateTopView();
    resetButtonsSizeToFit();
    relayoutTopView();
    if (reloadTable)
        reloadData();
    updateFeedbackDetail();
    relayout();
    // Done last, because the steps above may have shown or hidden the tab bar and the search
    // strip, which changes what the Tab key can reach.
    if (m_window)
        m_window->recalculateKeyViewLoop();
}

void VPHCWindowController::updateTitle()
{
    if (!m_window)
        return;
    // A webinar's title carries no count; updateTabBar puts the counts on the two tabs instead.
    if (isPlistWebinar()) {
        m_window->setTitle(VPBundleHelper::localizedString("Participants"));
        return;
    }
    // The meeting's kept tally, as the toolbar counts: a join or a leave
    // does not walk the roster again.
    auto* users = VMUserHelper::sharedHelper();
    const RosterTally::Counts counts = users ? RosterTally::ofMeeting() : RosterTally::Counts {};
    // Waiting users are counted only for a host or co-host. With a total of 12, 1 in tempTalk and
    // 3 waiting, a host reads 12 - 1 = 11 and others read 11 - 3 = 8.
    int64_t count = counts.total - counts.tempTalk;
    if (!(users && users->amIHostCoHost()))
        count -= counts.waiting;
    const char* text = isPlistBreakoutSession() ? "Breakout Room Participants" : "Participants";
    m_window->setTitle(plistTitleWithCount(VPBundleHelper::localizedString(text), count));
}

void VPHCWindowController::updateTabBar()
{
    if (!m_tabBar)
        return;
    auto* conf = VPConfHelper::sharedConfHelper();
    // The tabs exist only in a webinar, and not for someone who joined view-only; in other cases
    // the bar is hidden and its titles are left as they were.
    const bool shown = isPlistWebinar() && !(conf && conf->isViewOnly());
    m_tabBar->setHidden(!shown);
    if (!shown)
        return;
    auto* users = VMUserHelper::sharedHelper();
    const RosterTally::Counts counts = users ? RosterTally::ofMeeting() : RosterTally::Counts {};
    // Unlike the window title, this count leaves out waiting users whatever the own user's role
    // is.
    m_tabBar->setTitle(plistTitleWithCount(VPBundleHelper::localizedString("Panelists"), counts.total - counts.waiting - counts.tempTalk),
                       kPanelistsTab);
    m_tabBar->setTitle(plistTitleWithCount(VPBundleHelper::localizedString("Attendees"), conf ? conf->getViewOnlyUserCount() : 0),
                       kAttendeesTab);
    const struct {
        long tag;
        int32_t hands;
    } badges[] = {
        { kPanelistsTab, users ? users->getPanelistRaiseHandUserCount() : 0 },
        { kAttendeesTab, users ? users->getWebinarAttendeeRaiseHandUserCount() : 0 },
    };
    // Each tab gets two images, one for its normal and one for its selected state. With no raised
    // hands both are null.
    for (const auto& b : badges)
        m_tabBar->setNormalImage(handBadgeImage(b.hands, false), handBadgeImage(b.hands, true), b.tag);
}

ui::ImageRef VPHCWindowController::handBadgeImage(int32_t count, bool selected) const
{
    if (count < 1)
        return nullptr;
    const auto color = selected ? ui::Color::whiteColor() : ui::Color::colorWithCalibratedRed(0.141, 0.455, 0.996, 1);
    ui::TextAttributes attributes;
    attributes.font = ui::Font::boldSystemFontOfSize(10);
    attributes.foregroundColor = color;
    return getImage(VPConfImageHelper::getConfImage("plist_raise_hand"), ui::AttributedString(std::to_string(count), attributes));
}

// Draws the image with the text to its right into a new bitmap. A null image gives null and an
// empty text gives the image back unchanged. The height stays the image's: a 16 by 16 image with
// text 6 wide becomes 16 + 2 + 6 = 24 by 16, with the text running from 16 to 22.
ui::ImageRef VPHCWindowController::getImage(const ui::ImageRef& image, const ui::AttributedString& badgeString)
{
    if (!image)
        return nullptr;
    if (badgeString.empty())
        return image;
    const ui::Size imageSize = image->size();
    const ui::Size textSize = ui::TextMeasurer::shared()->sizeOfString(badgeString);
    const ui::Size size { imageSize.width + 2 + textSize.width, imageSize.height };
    auto bitmap = ui::WindowRenderer::renderDrawing(size, [&] {
        auto* context = ui::GraphicsContext::current();
        if (!context)
            return;
        context->drawImage(image, ui::Rect({ 0, 0 }, imageSize), {}, 1, ui::CompositingOperation::SourceOver, true);
        const auto& runs = badgeString.runs();
        // Only the first run's attributes are used, so the whole text is drawn in one style even
        // if the string has several.
        const ui::TextAttributes* attributes = runs.empty() ? nullptr : &runs.front().attributes;
        drawStringInRect(badgeString.string(), ui::Rect(imageSize.width, -2, textSize.width, textSize.height), attributes);
    });
    auto badged = ui::Image::imageWithBitmap(bitmap);
    if (badged)
        badged->setSize(size);
    return badged;
}

// Gives -1 while there is no tab bar, which callers treat as neither tab.
long VPHCWindowController::getSelectedTab() const { return m_tabBar ? m_tabBar->getSelectedItemTag() : -1; }

void VPHCWindowController::didSelectedTab(long)
{
    // The search text is cleared before the update, so text typed for the former tab does not
    // carry over, and the placeholder is chosen for the new one.
    resetSearchField();
    updateUI();
}

void VPHCWindowController::updateSearchView()
{
    if (!m_searchContainerView)
        return;
    const long tab = getSelectedTab();
    // The length is taken from the tab's own array, not from m_displayUserArray, which the rows
    // are drawn from. Without a tab bar it is 0, so the strip is not shown.
    const size_t listed = tab == kPanelistsTab ? m_usersArray.size() : tab == kAttendeesTab ? m_attendeesArray.size() : 0;
    if (listed >= kLargeMeetingUsers) {
        m_searchContainerView->setHidden(false);
        return;
    }
    // Stops here when the strip is already hidden; otherwise each update of a small meeting would
    // reset the field and reload the table again.
    if (m_searchContainerView->isHidden())
        return;
    // The field is emptied and the table reloaded before the strip goes away, so that no search
    // text stays behind in a field the user can no longer see.
    resetSearchField();
    reloadData();
    m_searchContainerView->setHidden(true);
}

void VPHCWindowController::resetSearchField()
{
    if (!m_searchField)
        return;
    const char* placeholder = "Type to filter...";
    // In a webinar any tab but the attendees' gets the panelist wording, including the -1 of a
    // missing tab bar.
    if (isPlistWebinar())
        placeholder = getSelectedTab() == kAttendeesTab ? "Find a attendee" : "Find a panelist";
    m_searchField->setPlaceholderString(VPBundleHelper::localizedString(placeholder));
    m_searchField->setStringValue("");
}

std::string VPHCWindowController::searchText() const { return m_searchField ? m_searchField->stringValue() : std::string(); }

void VPHCWindowController::onSearch() { reloadData(); }

void VPHCWindowController::controlTextDidChange(ui::TextField& field)
{
    if (&field == m_searchField.get())
        reloadData();
}

// Turns Tab in a text field into a move to the next control. True reports the command as handled,
// and it is returned even without a window; other commands are left to the field.
bool VPHCWindowController::doCommandBySelector(ui::TextField&, std::string_view selector)
{
    if (selector != "insertTab:")
        return false;
    if (m_window)
        m_window->selectNextKeyView();
    return true;
}

void VPHCWindowController::showMuteAllStatusTip()
{
    showStatusTip(VPBundleHelper::localizedString("Current and new participants will be muted"));
}

void VPHCWindowController::showUnmuteAllStatusTip() { showStatusTip(VPBundleHelper::localizedString("All participants are unmuted")); }

void VPHCWindowController::showStatusTip(const std::string& tip)
{
    if (m_tipView) {
        m_tipView->setTipString(&tip);
        m_tipView->setHidden(false);
    }
    hideTipViewWithTimer();
}

void VPHCWindowController::hideTipViewWithTimer()
{
    if (auto* timer = VMTimer::shareTimer_1_0())
        timer->addObserverFor(m_subscriptions, this, kTipTimerTag, kPlistTipSeconds, 1, [this](uint64_t, float) {
            // The view is checked again when the timer fires, since it may have gone since the tip
            // was shown.
            if (m_tipView)
                m_tipView->setHidden(true);
        });
}
