/*
 * Keeps the main window's header, title and account menu in step with the signed-in user.
 * Notifications lead to buildMyUserRecord, and the record it finds goes to updateHeader, which
 * stores it in m_currentUser, fills in photo, name and status button, and passes it to the chat
 * windows. The account menu gets its presence items once, through adjustViewByLoginMode, and a
 * click comes back by tag to mainTopMenuClicked. A presence choice is only posted as a
 * notification; the status button changes when onMyStatusChanged or updatePresenceAndCallStatus
 * reads the presence back from the messenger.
 */
#include "core/PTManagers.h"
#include "mainwindow/VPMainWindowController.h"
#include "mainwindow/main/MainWindowShared.h"
#include "messaging/VMChatMgr.h"

#include <algorithm>
#include <cmath>

#include "VCommonUI/VMProductBuildMgr.h"
#include "VCommonUI/VPBundleHelper.h"
#include "base/NotificationCenter.h"
#include "base/StringFormat.h"
#include "chatwindows/VMPTIMContentViewController.h"
#include "core/VPAvatarLoader.h"
#include "core/VPBuddyHelperAdapter.h"
#include "core/VPLoader.h"
#include "core/VPPTAppHelperAdapter.h"
#include "core/VPPTAppInterfaceAdapter.h"
#include "core/VPPTBuddyItemAdapter.h"
#include "core/VPPTUtilHelper.h"
#include "core/VPUserProfileAdapter.h"
#include "mainwindow/main/MainWindowOutlets.h"
#include "messaging/VMMessengerAdapter.h"
#include "messaging/VPFriend.h"
#include "scheduling/VPScheduleWindowController.h"
#include "settings/DoNotDisturbMenu.h"
#include "settings/VMSettingWindowController.h"
#include "signin/VPLoginWindowController.h"
#include "ui/Application.h"
#include "ui/BezierPath.h"
#include "ui/Color.h"
#include "ui/Event.h"
#include "ui/GraphicsContext.h"
#include "ui/Screen.h"
#include "ui/TextMeasurer.h"
#include "ui/WindowRenderer.h"
#include "ui/Font.h"

namespace {

// Limits for the name label's first width in layOutHeaderName; a longer name is cut at 170 so that
// the status button still has room.
constexpr double kNameMinWidth = 30;
constexpr double kNameMaxWidth = 170;
// Added to the status button's y to get the point where its menu opens.
constexpr double kMenuOffsetY = 58;
// Tags identify menu items and are not presence values: Available has tag 0 but stands for
// presence 3.
constexpr long kTagAvailable = 0;
constexpr long kTagBusy = 2;
constexpr long kTagProfile = 3;
constexpr long kTagDoNotDisturb = 11;
constexpr long kTagAway = 1111;

VMSettingWindowController* mwSettings()
{
    return ptmanagers::settingWindowController().get();
}

// A 10 x 10 dot of the colour, with an optional white bar across it.
class PresenceDotView final : public ui::View {
public:
    PresenceDotView(ui::ColorRef color, bool withBar)
        : ui::View(ui::Rect(0, 0, 10, 10))
        , m_color(std::move(color))
        , m_withBar(withBar)
    {
    }
    void drawRect(const ui::Rect&) override
    {
        auto* context = ui::GraphicsContext::current();
        if (!context)
            return;
        context->setFillColor(m_color);
        context->fillPath(*ui::BezierPath::bezierPathWithOvalInRect(bounds()));
        if (m_withBar) {
            context->setFillColor(ui::Color::whiteColor());
            // The bar is centred in the 10 x 10 view: 2.5 is left on each side of its width of 5,
            // and 4 above and below its height of 2.
            context->fillRect(ui::Rect(2.5, 4, 5, 2));
        }
    }

private:
    ui::ColorRef m_color;
    bool m_withBar;
};

// Draws the dot through a temporary view that never joins a window; only the bitmap made from it
// is kept.
ui::ImageRef mwPresenceDot(const ui::ColorRef& color, bool withBar)
{
    PresenceDotView view(color, withBar);
    return ui::Image::imageWithBitmap(ui::WindowRenderer::renderView(view));
}

// The menu's width as drawn: its widest title plus the room for marks and images.
double mwMenuWidth(const ui::Menu& menu)
{
    double widest = 0;
    const ui::FontRef font = ui::Font::systemFontOfSize(14);
    for (const auto& item : menu.items())
        widest = std::max(widest, ui::TextMeasurer::shared()->sizeOfString(item->title(), font).width);
    return widest + 50;
}

} // namespace

// ---- The user record ----

std::shared_ptr<VPFriend> VPMainWindowController::buildMyUserRecord()
{
    auto messenger = ptmanagers::messengerAdapter();
    if (auto me = messenger ? messenger->getMyselfInfo() : nullptr)
        return me;
    VPBuddyHelperAdapter* buddies = VPPTAppInterfaceAdapter::sharedBuddyHelperInstance();
    const auto buddy = buddies ? buddies->getBuddyMyself() : nullptr;
    if (!buddy)
        return nullptr;
    auto me = VPFriend::init();
    me->setJID(buddy->getJid());
    me->setFriendId(buddy->getJid());
    me->setFriendName(buddy->getScreenName());
    me->setPhotoUrl(buddy->getLocalPicturePath());
    me->setRemotePhotoUrl(buddy->getPictureUrl());
    return me;
}

void VPMainWindowController::myInfoReadyNotification(const base::Notification&)
{
    if (auto me = buildMyUserRecord()) {
        updateWindowTitle();
        updateHeader(me);
    }
    // Runs even when no record was found, because the settings window does not depend on the
    // header.
    if (VMSettingWindowController* settings = mwSettings())
        settings->resetToolbarItemVisible();
}

void VPMainWindowController::myPicReadyNotification(const base::Notification&)
{
    if (auto me = buildMyUserRecord()) {
        updateWindowTitle();
        updateHeader(me);
    }
    if (VMSettingWindowController* settings = mwSettings())
        settings->onMyAccountUpdated();
}

void VPMainWindowController::updateMyUserInfo()
{
    auto me = buildMyUserRecord();
    if (!me)
        return;
    // Replaces the record's picture path with the profile's local one. This must come before
    // updateHeader, which loads the photo from that path.
    if (VPUserProfileAdapter* profile = VPPTAppInterfaceAdapter::sharedUserProfileInstance())
        me->setPhotoUrl(profile->getPictureLocalPath());
    updateWindowTitle();
    updateHeader(me);
}

// Does not rebuild the user record, so name and photo stay as they are; it refreshes the title,
// the profile item and the open windows that show account data.
void VPMainWindowController::onMyAccountUpdated(const base::Notification&)
{
    updateWindowTitle();
    updateMyProfileMenuItem();
    if (m_scheduleWindowController)
        m_scheduleWindowController->onMyAccountUpdated();
    if (VMSettingWindowController* settings = mwSettings())
        settings->onMyAccountUpdated();
}

// ---- Header ----

void VPMainWindowController::updateHeader(const std::shared_ptr<VPFriend>& user)
{
    if (!user)
        return;
    m_currentUser = user;
    if (m_IMContentViewController)
        m_IMContentViewController->updateMyInfo(user);
    if (!m_outlets)
        return;
    MainWindowOutlets& o = *m_outlets;
    const ui::ImageRef picture = VPAvatarLoader::imageWithPath(user->photoUrl());
    if (picture)
        o.myPhoto->setImage(picture);
    // Has to be set before updateMyProfileMenuItem, which picks the item's title from it.
    m_hasAvatar = picture != nullptr;
    updateMyProfileMenuItem();
    std::string name = user->friendName().value_or("");
    // Falls back to the name from the helper when the record has none. The name found here also
    // decides which substitute photo is drawn and how wide the label is.
    if (name.empty()) {
        VPPTUtilHelper* util = VPPTUtilHelper::sharedHelper();
        name = util ? util->getPTUserName().value_or("") : std::string();
    }
    if (!name.empty()) {
        o.myName->setStringValue(name);
        // Without a loadable picture, the photo is generated from the name and the JID.
        if (!picture)
            o.myPhoto->generateImageWithName(name, user->JID().value_or(""));
    } else {
        o.myPhoto->setImage(VPAvatarLoader::normalImage(user->photoUrl()));
    }
    o.newStatusButton->setDrawsPresenceDot(mainwindow::accountHasMessaging());
    o.newStatusButton->setIsInMeeting(user->customPresence() == 1);
    o.newStatusButton->setUserStatus(user->presence());
    layOutHeaderName(name);
    if (VMChatMgr* chat = mainwindow::chatMgr())
        chat->updateMyUser(user);
    updateHeaderPSO();
}

// Sizes the label to its text, puts the status button right after it, then narrows the label if
// the button would run into the settings button.
void VPMainWindowController::layOutHeaderName(const std::string& name)
{
    MainWindowOutlets& o = *m_outlets;
    const ui::FontRef font = o.myName->font() ? o.myName->font() : ui::Font::systemFontOfSize(13);
    const double textWidth = ui::TextMeasurer::shared()->sizeOfString(name, font).width;
    // The text width plus 8, cut to a whole number and held between 30 and 170: 100.6 gives 108,
    // while 300 gives 170.
    double width = std::clamp(std::trunc(textWidth + 8), kNameMinWidth, kNameMaxWidth);
    const ui::Rect nameFrame = o.myName->frame();
    o.myName->setFrameSize(ui::Size(width, nameFrame.size.height));
    // Captures width by reference, so the second call places the button by the narrowed width.
    auto placeStatus = [&] {
        o.newStatusButton->setFrameOrigin(ui::Point(nameFrame.origin.x + width + 4, nameFrame.origin.y - 1));
    };
    placeStatus();
    // With the label at x 60 and 108 wide, a button 20 wide ends at 192. If the settings button
    // starts at 180, the overlap is 12, so the label becomes 96 wide and the button ends exactly
    // at 180.
    const double overlap = o.newStatusButton->frame().maxX() - o.settingButton->frame().origin.x;
    if (overlap > 0) {
        width -= overlap;
        o.myName->setFrameSize(ui::Size(width, nameFrame.size.height));
        placeStatus();
    }
}

// The order of the tests matters: no web service access wins over every account type, and a
// corporate account is recognised before a paid one. If the helper is missing, the label is "Free
// Account".
void VPMainWindowController::updateWindowTitle()
{
    VPPTAppHelperAdapter* app = VPPTAppInterfaceAdapter::sharedPTAppHelperInstance();
    VPPTUtilHelper* util = VPPTUtilHelper::sharedHelper();
    std::string label;
    if (!app || !app->canAccessVelaWebservice())
        label = mainwindow::localized("Connecting...");
    else if (util && util->isCurrentCorpUser())
        label = mainwindow::localized("Corp Account");
    else
        label = mainwindow::localized(util && util->isCurrentPaidUser() ? "Pro Account" : "Free Account");
    setWindowTitlePSO(label);
}

ui::ImageRef VPMainWindowController::getMyAvatar()
{
    return m_outlets ? m_outlets->myPhoto->image() : nullptr;
}

// ---- Account menu and presence ----

void VPMainWindowController::adjustViewByLoginMode(bool)
{
    updateMyProfileMenuItem();
    if (VMProductBuildMgr::isBuildForKWM() || !mainwindow::accountHasMessaging() || m_menuAdded || !m_outlets)
        return;
    auto messenger = ptmanagers::messengerAdapter();
    const std::string note = messenger ? messenger->getMyStatusInfo().value_or("") : std::string();
    m_outlets->statusInfo->setStringValue(note);
    // Must happen before insertPresenceItems, which reads this hidden state to choose between
    // adding and removing a note.
    m_outlets->statusInfo->setHidden(note.empty());
    adjustHeaderWhenStatusInfoChange();
    m_menuAdded = true;
    insertPresenceItems();
}

// Every item goes in at index 0, so the code runs from bottom to top. The menu finally reads
// Available, Do Not Disturb, Away, the note item and a separator, followed by the items it already
// had.
void VPMainWindowController::insertPresenceItems()
{
    ui::Menu& menu = *m_outlets->mainTopMenu;
    auto item = [&](const std::string& title, long tag, ui::ImageRef image) {
        auto made = ui::MenuItem::create(title);
        bindMenuItem(*made);
        made->setTag(tag);
        made->setImage(std::move(image));
        return made;
    };
    const bool noteHidden = m_outlets->statusInfo->isHidden();
    menu.insertItem(ui::MenuItem::separatorItem(), 0);
    menu.insertItem(item(mainwindow::localized(noteHidden ? "Add a Personal Note" : "Remove Personal Note"), mainwindow::kMenuTagNote, nullptr), 0);
    VPPTUtilHelper* util = VPPTUtilHelper::sharedHelper();
    menu.insertItem(item(mainwindow::localized("Away"), kTagAway, util ? util->resBundleImageForResource("presence_away", "png") : nullptr), 0);
    auto doNotDisturb = item(mainwindow::localized("LN_Do_Not_Disturb_19901"), kTagDoNotDisturb,
                             mwPresenceDot(ui::Color::colorWithCalibratedRed(223 / 255.0, 0, 0, 1), true));
    // A maker in m_makers takes precedence over the default. The result is kept in a member so
    // that it lives on after this method returns, and its menu becomes the submenu.
    m_doNotDisturbMenu = m_makers.doNotDisturb ? m_makers.doNotDisturb() : DoNotDisturbMenu::create();
    if (auto submenu = m_doNotDisturbMenu ? m_doNotDisturbMenu->menu() : nullptr)
        doNotDisturb->setSubmenu(submenu);
    menu.insertItem(doNotDisturb, 0);
    menu.insertItem(item(mainwindow::localized("Available"), kTagAvailable,
                         mwPresenceDot(ui::Color::colorWithCalibratedRed(75 / 255.0, 200 / 255.0, 0, 1), false)),
                    0);
}

// The action captures only a weak pointer, so a click that arrives after the controller is gone
// does nothing.
void VPMainWindowController::bindMenuItem(ui::MenuItem& item)
{
    std::weak_ptr<VPMainWindowController> weak = weakSelf<VPMainWindowController>();
    item.setAction([weak](ui::MenuItem& sender) {
        if (auto controller = weak.lock())
            controller->mainTopMenuClicked(&sender);
    }, "mainTopMenuClicked:");
    item.setTarget(weak.lock());
}

// Relies on m_hasAvatar, which updateHeader sets, so it is called again whenever the picture may
// have changed.
void VPMainWindowController::updateMyProfileMenuItem()
{
    if (!m_outlets)
        return;
    if (auto item = m_outlets->mainTopMenu->itemWithTag(kTagProfile))
        item->setTitle(mainwindow::localized(m_hasAvatar ? "My Profile" : "Change My Picture"));
}

// Only announces the wanted status; neither the messenger nor the status button is touched here.
void VPMainWindowController::postUserStatus(int status)
{
    base::NotificationCenter::defaultCenter()->post(
        "IMUserStatusChanged", nullptr,
        base::Dictionary { { "IMUserStatus", base::Value(status) }, { "IMUserCustomMessage", base::Value(std::string()) } });
}

// Translates the item's tag into an action. For presence, tag 0 posts status 3, tags 1 and 1111
// post 1, and tag 2 posts 2. A tag without a case is ignored.
void VPMainWindowController::mainTopMenuClicked(const ui::MenuItem* item)
{
    if (!item)
        return;
    auto login = ptmanagers::loginController();
    switch (item->tag()) {
    case 0: return postUserStatus(3);
    case 1:
    case kTagAway: return postUserStatus(1);
    case 2: return postUserStatus(2);
    case 3:
    case 4:
        if (login)
            login->showMyProfile();
        return;
    case 5:
        if (login)
            login->showAboutDialog();
        return;
    case 6:
        if (login)
            login->showHelp();
        return;
    case 7: return switchAccount();
    case 8: return signout();
    case 9:
        if (auto* application = ui::Application::sharedApplication())
            application->terminate();
        return;
    case mainwindow::kMenuTagNote: return toggleStatusInfo();
    case 11: return showHostKeyPSO();
    case 12: return editLarkspanPMIPSO();
    default: return;
    }
}

// Every item stays enabled. The work done here is to tell screen readers which presence is
// current, using the same pairs as mainTopMenuClicked: tag 0 with presence 3 and tag 2 with
// presence 2.
bool VPMainWindowController::validateMenuItem(ui::MenuItem& item)
{
    if (item.tag() != kTagAvailable && item.tag() != kTagBusy)
        return true;
    auto messenger = ptmanagers::messengerAdapter();
    const int64_t presence = messenger ? messenger->getMyPresence() : 0;
    const bool checked = (item.tag() == kTagAvailable && presence == 3) || (item.tag() == kTagBusy && presence == 2);
    // The plain title is written back when the item is not current, so an earlier "checked" prefix
    // does not linger.
    item.setAccessibilityDescription(
        checked ? base::stringWithFormat("%@, %@", { mainwindow::localized("checked"), item.title() }) : item.title());
    return true;
}

// Gives the menu's opening point in window coordinates and shifts it left if the menu would pass
// the screen's right edge. m_outlets must be set; onStatusButtonClicked checks that.
ui::Point VPMainWindowController::statusMenuLocation()
{
    const MainWindowOutlets& o = *m_outlets;
    const ui::Rect button = o.newStatusButton->convertRectToView(o.newStatusButton->bounds(), nullptr);
    ui::Point location(button.origin.x, button.origin.y + kMenuOffsetY);
    VPPTUtilHelper* util = VPPTUtilHelper::sharedHelper();
    const auto screen = o.window->screen();
    if (!util || util->getSystemVersion() <= 6 || !screen)
        return location;
    const ui::Rect rect = o.window->convertRectToScreen(button);
    const ui::Rect visible = screen->frame();
    const double menuWidth = mwMenuWidth(*o.mainTopMenu);
    // On a screen 1440 wide starting at 0, with a menu 200 wide and the button at x 1300, the sum
    // is 1509, so the menu does not fit.
    if (visible.size.width < menuWidth + rect.origin.x + 9 - visible.origin.x) {
        // The button itself is at or past the edge. With it at x 1425 and 20 wide, the shift is
        // 200 - 15 + 9 = 194, which ends the menu at 1431, 9 before the edge.
        if (rect.maxX() + 6 - visible.origin.x > visible.size.width)
            location.x -= menuWidth - (visible.size.width - rect.origin.x + visible.origin.x) + 9;
        else
            location.x -= menuWidth - o.newStatusButton->frame().size.width;
    }
    return location;
}

void VPMainWindowController::onStatusButtonClicked()
{
    if (!m_outlets)
        return;
    const ui::Point location = statusMenuLocation();
    // The context menu takes its position from an event, so a mouse-down is made up at the
    // computed point instead of using the real click.
    const ui::EventRef event = ui::Event::mouseEvent(ui::EventType::LeftMouseDown, location,
                                                     m_outlets->window->windowNumber());
    ui::Menu::popUpContextMenu(m_outlets->mainTopMenu, *event, m_outlets->newStatusButton.get());
}

// ---- Presence and call state ----

void VPMainWindowController::callPListChangeNotification(const base::Notification&)
{
    updatePresenceAndCallStatus(mainwindow::callStatus());
}

// The presence button, the edition's hook and the chat windows follow the
// meeting-call status.
void VPMainWindowController::updatePresenceAndCallStatus(int status)
{
    auto messenger = ptmanagers::messengerAdapter();
    // Without a messenger the button keeps its last presence, while the calls below still run.
    if (m_outlets && messenger)
        m_outlets->newStatusButton->setUserStatus(messenger->getMyPresence());
    updateUserStatusPSO();
    if (VMChatMgr* chat = mainwindow::chatMgr())
        chat->updateWindowStatus(status);
}

// Refreshes the status button for every notification, and starts a snooze only when the
// notification also describes one.
void VPMainWindowController::onMyStatusChanged(const base::Notification& notification)
{
    auto messenger = ptmanagers::messengerAdapter();
    if (m_outlets && messenger) {
        m_outlets->newStatusButton->setUserStatus(messenger->getMyPresence());
        m_outlets->newStatusButton->setNeedsDisplay(true);
    }
    const auto& info = notification.userInfo();
    if (!info || !info->contains("DndSwitch") || !info->contains("Duration"))
        return;
    const int64_t duration = (*info)["Duration"].longLongValue();
    // Both conditions are needed: a switch that is off, or a duration of 0 or less, leaves the
    // snooze setting untouched.
    if ((*info)["DndSwitch"].boolValue() && duration > 0)
        snoozeSettingChanged(duration);
}

// A notification without the key leaves m_bounceType at its previous value.
void VPMainWindowController::onBounceTypeChanged(const base::Notification& notification)
{
    const auto& info = notification.userInfo();
    if (info && info->contains("BounceType"))
        m_bounceType = static_cast<int>((*info)["BounceType"].longLongValue());
}
