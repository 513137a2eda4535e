/*
 * Shows one conversation in the recent chats list: avatar, name, marks or presence, last message
 * and date. The item info is the source of it all; updateUI copies it into the subviews, lays them
 * out and then works out the tooltip. The layout reads which subviews are hidden and how wide the
 * texts are, so the fill steps must run before it. Pointer entry and exit are noted in the item as
 * well as the row, so that a refilled row can restore its highlight. The context menu posts a
 * removal notification and holds tooltips back while open.
 */
#include "chatlists/VMChatChatsItemView.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "VCommonUI/VMDateAdditions.h"
#include "VCommonUI/VMPTRoundImageView.h"
#include "VCommonUI/VMTooltipMgr.h"
#include "VCommonUI/VPBundleHelper.h"
#include "base/Date.h"
#include "base/NotificationCenter.h"
#include "chatlists/ChatListNotifications.h"
#include "chatlists/VMPTStatusImage.h"
#include "chatlists/VMPTUserItemTextField.h"
#include "chatlists/rows/ChatListColors.h"
#include "chatlists/rows/ChatListToolTips.h"
#include "chatlists/rows/ContactRowParts.h"
#include "chatlists/rows/PresenceTexts.h"
#include "core/PTManagers.h"
#include "core/VPAvatarLoader.h"
#include "messaging/VMChatMgr.h"
#include "messaging/VMChatsItemInfo.h"
#include "messaging/VMMessengerAdapter.h"
#include "messaging/VMSessionGroupAdapter.h"
#include "messaging/VPFriend.h"
#include "settings/VMNotificationSettingHelper.h"
#include "ui/BezierPath.h"
#include "ui/Color.h"
#include "ui/Font.h"
#include "ui/GraphicsContext.h"
#include "ui/ImageView.h"
#include "ui/MenuItem.h"
#include "ui/TextField.h"
#include "ui/TextMeasurer.h"

namespace {

std::shared_ptr<ui::TextField> chatsRowLabel(const ui::Rect& frame, double fontSize)
{
    auto field = ui::TextField::labelWithString("");
    field->setFrame(frame);
    field->setFont(ui::Font::systemFontOfSize(fontSize));
    return field;
}

bool isEmptyText(const std::optional<std::string>& text)
{
    return !text || text->empty();
}

// Whether the group's notifications reach the user. Without the notification
// settings (not made yet) groups notify as usual, so no row shows a muted
// mark it has no setting for.
bool groupNotificationsEnabled(const std::string& groupID)
{
    auto chat = ptmanagers::chatMgr();
    auto settings = chat ? chat->notifySettingHelper() : nullptr;
    return !settings || settings->enableGroupNotification(groupID);
}

} // namespace

// The subviews are built once a shared pointer owns the row, because a constructor cannot yet hand
// out shared references to its object.
std::shared_ptr<VMChatChatsItemView> VMChatChatsItemView::create(const ui::Rect& frame)
{
    std::shared_ptr<VMChatChatsItemView> row(new VMChatChatsItemView(frame));
    row->buildSubviews();
    return row;
}

void VMChatChatsItemView::buildSubviews()
{
    // In a row 50 high the avatar sits at y 5, the name at 26 and the message at 4. The views
    // created at x 0 get their real place in updateViewAfterSizeChange.
    const double h = frame().size.height;
    m_avatarImageView = VMPTRoundImageView::create(ui::Rect(8, (h - 40) / 2, 40, 40));
    auto name = VMPTUserItemTextField::create(ui::Rect(kNameX, h / 2 + 1, 120, 17));
    name->setEditable(false);
    name->setBordered(false);
    name->setDrawsBackground(false);
    name->setFont(ui::Font::systemFontOfSize(13));
    m_statusView = VMPTStatusImage::create(ui::Rect(0, h / 2 + 1, 12, 12));
    m_onlineStatus = chatsRowLabel(ui::Rect(0, h / 2 + 1, 60, 15), 11);
    m_encrypedImageView = ui::ImageView::create(ui::Rect(0, h / 2 + 1, 14, 14));
    m_date = chatsRowLabel(ui::Rect(0, h / 2, 60, 15), 11);
    m_lastMessage = chatsRowLabel(ui::Rect(kNameX, 4, 200, 16), 12);
    for (const ui::ViewRef& view : std::initializer_list<ui::ViewRef> { m_avatarImageView, name, m_statusView,
                                                                         m_onlineStatus, m_encrypedImageView, m_date,
                                                                         m_lastMessage })
        addSubview(view);
    // From here on textField() answers the name field, which the layout, the fill steps and the
    // tooltip code all use.
    setTextField(name);
    m_encrypedImageView->setHidden(true);
}

VMChatChatsItemView::~VMChatChatsItemView()
{
    // The menu may be held elsewhere and outlive the row, so it must not keep the row as its
    // delegate.
    if (const auto& rowMenu = menu())
        rowMenu->setDelegate(nullptr);
    m_customToolTip.reset();
    m_itemInfo.reset();
}

// Without an item the subviews keep what they show.
void VMChatChatsItemView::updateUI()
{
    if (!m_itemInfo)
        return;
    fillAvatar();
    // The lock is shown for encrypted groups only; an encrypted chat with one person gets none.
    m_encrypedImageView->setHidden(!(m_itemInfo->isE2E() && m_itemInfo->isGroup()));
    if (!m_encrypedImageView->isHidden())
        m_encrypedImageView->setImage(VPBundleHelper::getImageByName("IC_encrypt"));
    fillPresence();
    const auto& person = m_itemInfo->friendInfo();
    if (auto name = textField())
        name->setStringValue(person ? person->friendName().value_or("") : "");
    fillLastMessage();
    // Comes after all the fill steps, whose hidden flags and text widths decide the places.
    updateViewAfterSizeChange();
    // The item may already be marked as entered, so the row takes up its highlight again.
    if (m_itemInfo->isEntered())
        enteredView();
    // Has to follow the layout, since the test for a cut name compares against the field's final
    // width.
    updateToolTip();
}

// A request shows the fixed logo, a group its icon on a colour made from the JID, and a contact
// the shared avatar.
void VMChatChatsItemView::fillAvatar()
{
    const auto& person = m_itemInfo->friendInfo();
    // Clears the previous picture, which would otherwise stay when none of the cases below
    // applies.
    m_avatarImageView->setImage(nullptr);
    if (m_itemInfo->isRequest()) {
        m_avatarImageView->setImage(VPBundleHelper::getImageByName("velalogo_44"));
    } else if (m_itemInfo->isGroup()) {
        m_avatarImageView->setImage(VPBundleHelper::getImageByName("GroupIcon"));
        m_avatarImageView->generateBackColorWithJID(person ? person->JID().value_or("") : "");
    } else if (person) {
        chatlists::fillContactAvatar(*m_avatarImageView, *person);
    }
    // The unread count is set in every case, so a count of an earlier item does not remain.
    m_avatarImageView->setMessageNumber(m_itemInfo->unreadCount());
    m_avatarImageView->setNeedsDisplay(true);
}

// For a group the status icon serves as the muted mark, so it appears only when notifications are
// off. A pending contact shows neither icon nor text.
void VMChatChatsItemView::fillPresence()
{
    const auto& person = m_itemInfo->friendInfo();
    if (m_itemInfo->isGroup()) {
        const bool enabled = groupNotificationsEnabled(person ? person->JID().value_or("") : "");
        m_statusView->setIsNotDisturb(!enabled);
        m_statusView->setHidden(enabled);
        m_onlineStatus->setHidden(true);
    } else if (person && person->isPending()) {
        m_statusView->setHidden(true);
        m_onlineStatus->setHidden(true);
    } else {
        fillContactPresence();
    }
    if (!m_statusView->isHidden())
        m_statusView->setNeedsDisplay(true);
}

void VMChatChatsItemView::fillContactPresence()
{
    const auto& person = m_itemInfo->friendInfo();
    m_statusView->setHidden(false);
    m_onlineStatus->setHidden(false);
    // Undoes the muted mark, which fillPresence may have set when the row showed a group.
    m_statusView->setIsNotDisturb(false);
    m_statusView->setNotShowTooltip(true);
    auto facade = ptmanagers::messengerAdapter();
    // Without a messenger the contact counts as not blocked and shows the ordinary presence.
    const bool blocked = person && facade && facade->isUserBlocked(person->JID());
    if (person)
        chatlists::fillContactPresence(*m_statusView, *m_onlineStatus, *person, blocked);
}

void VMChatChatsItemView::fillLastMessage()
{
    const auto& person = m_itemInfo->friendInfo();
    // Without a message the date is hidden too, and the layout centres the name vertically.
    if (!person || isEmptyText(person->customMessage())) {
        m_lastMessage->setHidden(true);
        m_date->setHidden(true);
        return;
    }
    m_lastMessage->setHidden(false);
    m_date->setHidden(false);
    if (const auto& time = person->time()) {
        // A message from today shows its time, an older one its date.
        const bool today = VMDateAdditions::isSameDayWithDate(*time, base::Date::now());
        m_date->setStringValue(VMDateAdditions::stringWithPattern(*time, today ? "hh:mm a" : "MM/dd/yy"));
        // The layout aligns the date to the right edge by its width, so it must fit the new text.
        m_date->sizeToFit();
    }
    ui::AttributedString line;
    if (person->mentionType() != 0) {
        ui::TextAttributes marker;
        marker.font = ui::Font::systemFontOfSize(12);
        marker.foregroundColor = ui::Color::systemRedColor();
        // Type 2 means everyone was mentioned; any other non-zero type is shown as a mention of
        // the user.
        line.append(VPBundleHelper::localizedString(person->mentionType() == 2 ? "[Mentioned all]" : "[Mentioned me]"),
                    marker);
    }
    ui::TextAttributes plain;
    plain.font = m_lastMessage->font();
    // The message is known to be present, as the check at the top returns for a missing or empty
    // one.
    line.append(*person->customMessage(), plain);
    m_lastMessage->setAttributedStringValue(line);
}

bool VMChatChatsItemView::hasLastMessage() const
{
    const auto& person = m_itemInfo ? m_itemInfo->friendInfo() : nullptr;
    return person && !isEmptyText(person->customMessage());
}

// The widest the name may be, leaving room for what stands to its right. With a message more is
// kept back, because the date then shares the line.
double VMChatChatsItemView::nameRoom() const
{
    const double w = frame().size.width;
    const bool message = hasLastMessage();
    // In a row 300 wide with a message and a presence text 50 wide, the name gets 300 - 144 - 50 =
    // 106 points.
    if (!m_itemInfo || !m_itemInfo->isGroup())
        return w - (message ? 144 : 90) - m_onlineStatus->frame().size.width;
    // Counts the muted mark and the lock. A group 300 wide without a message has 190 points left
    // with both, 220 with one and 236 with none.
    const int marks = (m_statusView->isHidden() ? 0 : 1) + (m_encrypedImageView->isHidden() ? 0 : 1);
    if (message)
        return w - (marks == 2 ? 180 : marks == 1 ? 150 : 120);
    return w - (marks == 2 ? 110 : marks == 1 ? 80 : 64);
}

// The places depend on the row's width and height, so each new frame lays the subviews out again.
void VMChatChatsItemView::setFrame(const ui::Rect& frame)
{
    VMChatGroupListBaseView::setFrame(frame);
    updateViewAfterSizeChange();
}

void VMChatChatsItemView::updateViewAfterSizeChange()
{
    auto name = textField();
    // A frame can be set before buildSubviews has made the subviews.
    if (!name || !m_lastMessage)
        return;
    const double w = frame().size.width;
    const double h = frame().size.height;
    // The field's own fitting size: its cell pads the text, so the text's
    // bare size would cut the name's last letters and its descenders.
    const ui::Size fitting = name->fittingSize();
    // Starts from the field's present height, so the height can grow but not shrink from one
    // layout to the next.
    const double textHeight = std::max(name->frame().size.height, std::ceil(fitting.height));
    const double room = nameRoom();
    const double nameWidth = std::min(room, std::ceil(fitting.width));
    const bool message = hasLastMessage();
    // With a message the name starts just above the middle, at 26 in a row 50 high; without one a
    // text 17 high is centred at 16.5, rounded up to 17.
    const double y = message ? h / 2 + 1 : std::ceil((h - textHeight) / 2);
    if (message) {
        const double messageHeight = m_lastMessage->frame().size.height;
        // The message's top edge meets the middle of the row: 16 high in a row of 50, it spans 9
        // to 25, just under the name.
        m_lastMessage->setFrame(ui::Rect(kNameX, h / 2 - messageHeight, w - 59, messageHeight));
    }
    name->setFrame(ui::Rect(kNameX, y, nameWidth, textHeight));
    // The first mark stands 8 points after the name. With both marks the muted one follows the
    // 14-point lock by another 8, at x0 + 22.
    const double x0 = std::ceil(nameWidth + kNameX + 8);
    if (!m_encrypedImageView->isHidden()) {
        m_encrypedImageView->setFrameOrigin({ x0, std::ceil(y) });
        if (!m_statusView->isHidden())
            m_statusView->setFrameOrigin({ std::ceil(m_encrypedImageView->frame().maxX() + 8), std::floor(y) });
    } else if (!m_statusView->isHidden()) {
        m_statusView->setFrameOrigin({ x0, std::floor(y) });
    }
    // The presence text hangs on the status icon's right edge, so the icon must be placed first.
    m_onlineStatus->setFrameOrigin({ m_statusView->frame().maxX() + 4, y });
    if (!m_date->isHidden())
        m_date->setFrameOrigin({ w - m_date->frame().size.width - 4, name->frame().origin.y - 1 });
}

// May be called repeatedly while the pointer is on the row: the tooltip is checked each time, but
// the marking and redraw are done only on a real entry.
void VMChatChatsItemView::enteredView()
{
    checkToolTip();
    if (isLastEnteredView())
        return;
    VMChatGroupListBaseView::enteredView();
    if (m_itemInfo)
        m_itemInfo->setIsEntered(true);
    setNeedsDisplay(true);
}

void VMChatChatsItemView::existedView()
{
    VMChatGroupListBaseView::existedView();
    // Cleared before the tooltip check below, which then sees the row as left and closes a tooltip
    // with its text.
    if (m_itemInfo)
        m_itemInfo->setIsEntered(false);
    setNeedsDisplay(true);
    checkToolTip();
}

void VMChatChatsItemView::drawRect(const ui::Rect& dirtyRect)
{
    chatlists::drawContactRowBackground(dirtyRect, bounds().size.width, entered());
}

std::shared_ptr<ui::Menu> VMChatChatsItemView::getMenu()
{
    // The menu is made on first use and kept for later calls.
    if (menu())
        return menu();
    auto rowMenu = ui::Menu::create();
    rowMenu->setDelegate(std::static_pointer_cast<ui::MenuDelegate>(self<VMChatChatsItemView>()));
    // The row holds the menu and the menu holds this action, so a strong reference would keep the
    // row alive for good.
    std::weak_ptr<VMChatChatsItemView> weak = self<VMChatChatsItemView>();
    auto item = rowMenu->addItemWithTitle(
        VPBundleHelper::localizedString("Remove"),
        [weak](ui::MenuItem&) {
            if (auto row = weak.lock())
                row->menuAction();
        },
        "menuAction:");
    item->setTag(0);
    item->setTarget(self<VMChatChatsItemView>());
    setMenu(rowMenu);
    return rowMenu;
}

void VMChatChatsItemView::menuAction()
{
    const auto& person = m_itemInfo ? m_itemInfo->friendInfo() : nullptr;
    const auto jid = person ? person->JID() : std::nullopt;
    // An item without a contact or JID posts an empty value, so observers must expect one.
    base::NotificationCenter::defaultCenter()->post(kIM_listChatsRemoved,
                                                    jid ? base::Value(std::string(*jid)) : base::Value());
}

// Closes the shared tooltip whatever text it shows, and the flag keeps this row from opening it
// again until menuDidClose.
void VMChatChatsItemView::menuWillOpen(ui::Menu& /*menu*/)
{
    m_isMenuShowing = true;
    if (auto* tooltips = VMTooltipMgr::sharedMgr())
        tooltips->closeTooltip();
}

void VMChatChatsItemView::menuDidClose(ui::Menu& /*menu*/)
{
    m_isMenuShowing = false;
}

// Only works out and stores the text; checkToolTip shows it later. Without a contact the stored
// text is left alone.
void VMChatChatsItemView::updateToolTip()
{
    const auto& person = m_itemInfo ? m_itemInfo->friendInfo() : nullptr;
    if (!person)
        return;
    auto facade = ptmanagers::messengerAdapter();
    auto group = facade ? facade->getGroupByID(person->JID()) : nullptr;
    auto name = textField();
    if (!group || !group->isRoom()) {
        const std::string shown = name ? name->stringValue() : std::string();
        m_customToolTip = chatlists::memberListToolTip(shown, person->JID().value_or(""), true);
        return;
    }
    // The name's own width against the field's, which the layout made no
    // wider than the name: the cell's padding alone does not count as cut.
    const bool cut = name
        && ui::TextMeasurer::shared()->sizeOfString(name->attributedStringValue()).width > name->frame().size.width;
    // The tooltip takes the name from the contact, and a name that fits in full needs none.
    if (cut)
        m_customToolTip = chatlists::cutToolTipName(person->friendName().value_or(""));
    else
        m_customToolTip.reset();
}

bool VMChatChatsItemView::isMouseOnTextField() const
{
    return chatlists::isMouseOnTextField(*this, textField().get());
}

void VMChatChatsItemView::checkToolTip()
{
    // The text is shown only while the pointer is on the name, no menu is open and the item is
    // marked as entered. Otherwise the same call closes it.
    const bool show = isMouseOnTextField() && !m_isMenuShowing && m_itemInfo && m_itemInfo->isEntered();
    chatlists::checkFloatingToolTip(*this, textField().get(), m_customToolTip.value_or(""), show);
}
