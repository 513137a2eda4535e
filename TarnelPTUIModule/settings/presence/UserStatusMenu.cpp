/*
 * Builds the menu for choosing a presence, editing the personal note and opening the notification
 * settings, with the snooze menu as a submenu. Every item made by addItem leads to
 * settingUserStatus, which decides by tag. Presence and note changes leave here as notifications,
 * so the work of applying them lies with the observers. Before the menu shows, menuNeedsUpdate
 * brings the note title up to date and passes the current snooze to the submenu.
 */
#include "settings/UserStatusMenu.h"

#include "VCommonUI/VPBundleHelper.h"
#include "base/NotificationCenter.h"
#include "core/PTManagers.h"
#include "core/VPPTUtilHelper.h"
#include "messaging/VMMessengerAdapter.h"
#include "settings/DoNotDisturbMenu.h"
#include "settings/VMNotificationSettingHelper.h"
#include "settings/notifications/NotificationSettingsAccess.h"
#include "settings/presence/PresenceMenuSupport.h"
#include "ui/BezierPath.h"
#include "ui/BitmapImageRep.h"
#include "ui/Color.h"
#include "ui/GraphicsContext.h"
#include "ui/Image.h"
#include "ui/MenuItem.h"
#include "ui/WindowRenderer.h"

namespace {

constexpr const char* kStatusMenuUserStatusChanged = "IMUserStatusChanged";
constexpr const char* kStatusMenuNoteChanged = "VMUserCustomMessageChanged";

// A filled 9 x 9 dot of the sRGB colour, with a white 5 x 1 bar at (2, 4)
// when asked.
ui::ImageRef statusMenuDot(double red, double green, double blue, bool withBar)
{
    auto picture = ui::WindowRenderer::renderDrawing(ui::Size(9, 9), [&] {
        auto* context = ui::GraphicsContext::current();
        // Without a drawing context the picture is left undrawn.
        if (!context)
            return;
        context->setFillColor(ui::Color::colorWithSRGBRed(red / 255.0, green / 255.0, blue / 255.0, 1));
        context->fillPath(*ui::BezierPath::bezierPathWithOvalInRect(ui::Rect(0, 0, 9, 9)));
        if (withBar) {
            context->setFillColor(ui::Color::whiteColor());
            context->fillRect(ui::Rect(2, 4, 5, 1));
        }
    });
    return ui::Image::imageWithBitmap(picture);
}

const char* statusMenuNoteTitle(bool hasNote) { return hasNote ? "Remove Personal Note" : "Add a Personal Note"; }

} // namespace

std::shared_ptr<UserStatusMenu> UserStatusMenu::create()
{
    std::shared_ptr<UserStatusMenu> menu(new UserStatusMenu());
    menu->init();
    return menu;
}

void UserStatusMenu::init()
{
    m_menu = ui::Menu::create();
    m_menu->setDelegate(self<UserStatusMenu>());
    addItem(VPBundleHelper::localizedString("Available"), kTagAvailable, statusMenuDot(116, 194, 120, false));
    auto doNotDisturb = addItem(VPBundleHelper::localizedString("LN_Do_Not_Disturb_19901"), kTagDoNotDisturbOrAway,
                                statusMenuDot(235, 90, 90, true));
    // The item receives only the ui::Menu, so the member keeps the object behind it alive and lets
    // menuNeedsUpdate reach it.
    m_doNotDisturb = DoNotDisturbMenu::create();
    doNotDisturb->setSubmenu(m_doNotDisturb->menu());
    VPPTUtilHelper* util = VPPTUtilHelper::sharedHelper();
    // Shares its tag with Do Not Disturb above, so a lookup by that tag cannot tell the two apart.
    addItem(VPBundleHelper::localizedString("Away"), kTagDoNotDisturbOrAway,
            util ? util->resBundleImageForResource("presence_away", "png") : nullptr);
    m_menu->addItem(ui::MenuItem::separatorItem());
    // Starts with the title for no note; menuNeedsUpdate sets the right one from m_hasPersonNote.
    addItem(VPBundleHelper::localizedString(statusMenuNoteTitle(false)), kTagPersonalNote, nullptr);
    m_menu->addItem(ui::MenuItem::separatorItem());
    addItem(VPBundleHelper::localizedString("LN_Notification_Setting_Title_19895"), kTagNotificationSetting, nullptr);
}

ui::MenuItemRef UserStatusMenu::addItem(const std::string& title, long tag, ui::ImageRef image)
{
    // Held weakly because the menu, owned by this object, keeps the handler; a strong pointer
    // would make a cycle.
    std::weak_ptr<UserStatusMenu> weak = weakSelf<UserStatusMenu>();
    auto item = m_menu->addItemWithTitle(title, [weak](ui::MenuItem& chosen) {
        if (auto menu = weak.lock())
            menu->settingUserStatus(chosen);
    }, "settingUserStatus:");
    item->setTag(tag);
    item->setImage(std::move(image));
    item->setTarget(weak.lock());
    return item;
}

// Do Not Disturb has a submenu and is never chosen itself, so tag 1 is Away.
void UserStatusMenu::settingUserStatus(const ui::MenuItem& item)
{
    switch (item.tag()) {
    case kTagAvailable:
        postPresence(kPresenceAvailable);
        break;
    case kTagDoNotDisturbOrAway:
        postPresence(kPresenceAway);
        break;
    case kTagPersonalNote:
        changePersonalNote();
        break;
    case kTagNotificationSetting:
        presence_menu::openNotificationSettings(DoNotDisturbMenu::kNotificationsSettingIndex);
        break;
    default:
        break;
    }
}

void UserStatusMenu::postPresence(int presence)
{
    base::NotificationCenter::defaultCenter()->post(kStatusMenuUserStatusChanged, base::Value(),
                                                    base::Dictionary { { "IMUserStatus", base::Value(presence) } });
}

// With a note, the note is cleared first; the chat side then shows or hides
// the note field.
void UserStatusMenu::changePersonalNote()
{
    if (m_hasPersonNote) {
        if (auto messenger = ptmanagers::messengerAdapter()) {
            // Receives the request's ID, which is not used afterwards: the result of clearing the
            // note is not followed here.
            VMMessengerAdapter::Text requestID;
            messenger->setUserSignature(std::string(), &requestID);
        }
    }
    // Adding and removing post the same notification without a payload, and m_hasPersonNote is not
    // changed here.
    base::NotificationCenter::defaultCenter()->post(kStatusMenuNoteChanged);
}

void UserStatusMenu::menuNeedsUpdate(ui::Menu&)
{
    // Done before the helper check, so the note title is right even when no notification settings
    // are available.
    if (auto note = m_menu->itemWithTag(kTagPersonalNote))
        note->setTitle(VPBundleHelper::localizedString(statusMenuNoteTitle(m_hasPersonNote)));
    if (!notification_settings::notifySettingHelper() || !m_doNotDisturb)
        return;
    // The duration goes first because the text is worked out from it: 60 minutes with 600 seconds
    // gone reads as 50 minutes left. The submenu's own update keeps this text during a snooze and
    // replaces it when only a schedule is running.
    m_doNotDisturb->setDuration(notification_settings::notifySettingHelper()->getNotDisturbSettingDuration().longLongValue());
    m_doNotDisturb->setSnnozeTimingString(presence_menu::secondsSinceSnoozeStart());
}
