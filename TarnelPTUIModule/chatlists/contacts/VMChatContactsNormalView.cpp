/*
 * Shows one contact as a row with avatar, name, status line and presence, and swaps the presence
 * for Chat, Meet and Call buttons on hover. updateUI fills the row from its item info, placing the
 * presence first because the name's width depends on it. The enter and exit calls switch between
 * presence and buttons and keep the entered flag in the item info, so a refill can bring the
 * buttons back. What the user may do depends on the block state, the chat setting and the phone's
 * registration, asked anew when needed.
 */
#include "chatlists/VMChatContactsNormalView.h"

#include <cmath>
#include <initializer_list>

#include "VCommonUI/VMColorfulTitleButton.h"
#include "VCommonUI/VMPTRoundImageView.h"
#include "VCommonUI/VPBundleHelper.h"
#include "base/NotificationCenter.h"
#include "base/StringFormat.h"
#include "chatlists/VMChatAlertWindowController.h"
#include "chatlists/VMPTStatusImage.h"
#include "chatlists/contacts/ContactRowButtons.h"
#include "chatlists/rows/ChatListColors.h"
#include "chatlists/rows/RowActions.h"
#include "chatlists/rows/ContactRowParts.h"
#include "core/PTManagers.h"
#include "core/VPLoader.h"
#include "core/VPPTAppHelperAdapter.h"
#include "core/VPPTAppInterfaceAdapter.h"
#include "core/VPPTSinkEventHandler.h"
#include "mainwindow/VPMainWindowController.h"
#include "messaging/VMChatContactItemInfo.h"
#include "messaging/VMMessengerAdapter.h"
#include "messaging/VPFriend.h"
#include "phone/VMSIPCallHelper.h"
#include "ui/BezierPath.h"
#include "ui/Font.h"
#include "ui/GraphicsContext.h"
#include "ui/Menu.h"
#include "ui/MenuItem.h"
#include "ui/TextField.h"
#include "ui/Window.h"

namespace {

constexpr double kContactNameX = 46;
// The status line takes y 4 to 19, so the name moves up from 12 to 20 when there is one.
constexpr double kContactNameYAlone = 12;
constexpr double kContactNameYWithStatus = 20;
constexpr double kContactButtonGap = 5;
constexpr const char* kContactRowOpenChat = "FriendDoubleClick";
constexpr const char* kContactRowDial = "kNoti_PT_Dial_In_Meeting";

std::shared_ptr<ui::TextField> contactRowLabel(const ui::Rect& frame, double fontSize)
{
    auto field = ui::TextField::labelWithString("");
    field->setFrame(frame);
    field->setFont(ui::Font::systemFontOfSize(fontSize));
    field->setLineBreakMode(ui::LineBreakMode::ByTruncatingTail);
    return field;
}

VMSIPCallHelper* contactRowPhone()
{
    VPLoader* loader = VPLoader::sharedInstance();
    return loader ? loader->sipCallHelper() : nullptr;
}

bool contactHasText(const std::optional<std::string>& text) { return text && !text->empty(); }

} // namespace

std::shared_ptr<VMChatContactsNormalView> VMChatContactsNormalView::create(const ui::Rect& frame)
{
    std::shared_ptr<VMChatContactsNormalView> row(new VMChatContactsNormalView(frame));
    row->awakeFromNib();
    return row;
}

// The profile card gets functions and not values, because the avatar view does not exist until
// awakeFromNib and the contact may change later.
VMChatContactsNormalView::VMChatContactsNormalView(const ui::Rect& frame)
    : VMChatGroupListBaseView(frame)
    , m_profileCard(
          *this, [this] { return ui::ViewRef(m_avatarImageView); },
          [this] { return ui::Rect(this->frame().origin, m_avatarImageView->bounds().size); },
          [this] { return contact() ? contact()->JID() : std::nullopt; })
{
}

VMChatContactsNormalView::~VMChatContactsNormalView()
{
    // The card's functions capture this row, so it is cancelled while the members they read still
    // exist.
    m_profileCard.cancel();
    VMChatAlertWindowController* alert = VMChatAlertWindowController::sharedAlert();
    // The shared alert can outlive the row, so a row that is its delegate must withdraw. Another
    // owner's delegate is left in place.
    if (alert && alert->delegate() == this)
        alert->setDelegate(nullptr);
    m_itemInfo.reset();
}

void VMChatContactsNormalView::awakeFromNib()
{
    const double h = frame().size.height;
    const double w = frame().size.width;
    m_avatarImageView = VMPTRoundImageView::create(ui::Rect(8, std::floor((h - 30) / 2), 30, 30));
    auto name = contactRowLabel(ui::Rect(kContactNameX, kContactNameYAlone, 150, 17), 13);
    m_statusInfo = contactRowLabel(ui::Rect(kContactNameX, 4, 150, 15), 11);
    m_statusInfo->setTextColor(chatlists::calibratedRGB(153, 153, 153));
    m_statusView = VMPTStatusImage::create(ui::Rect(w - 17, std::floor((h - 12) / 2), 12, 12));
    // A flexible left margin keeps the picture at the right edge as the row's width changes.
    m_statusView->setAutoresizingMask(ui::Autoresizing::MinXMargin);
    m_statusView->setNotShowTooltip(true);
    m_onlineStatus = contactRowLabel(ui::Rect(w - 80, 12, 60, 15), 11);
    m_chatButton = chatlists::makeContactActionButton("Chat");
    m_meetButton = chatlists::makeContactActionButton("Meet");
    m_callButton = chatlists::makeContactActionButton("Call");
    for (const ui::ViewRef& view : std::initializer_list<ui::ViewRef> { m_avatarImageView, name, m_statusInfo, m_statusView,
                                                                         m_onlineStatus, m_chatButton, m_meetButton,
                                                                         m_callButton })
        addSubview(view);
    setTextField(name);
    auto self = this->self<VMChatContactsNormalView>();
    chatlists::bindRowAction(m_chatButton, self, &VMChatContactsNormalView::chat, "chat:");
    chatlists::bindRowAction(m_meetButton, self, &VMChatContactsNormalView::meet, "meet:");
    chatlists::bindRowAction(m_callButton, self, &VMChatContactsNormalView::sipCall, "sipCall:");
    // Remembered so that setFrame can tell a real change of size from a fraction of a point.
    m_lastWidth = std::ceil(w);
    m_lastHeight = std::ceil(h);
}

// ---- The contact ----

const VPFriend* VMChatContactsNormalView::contact() const
{
    // Borrowed from the item info, so the pointer must not be kept beyond a change of it.
    return m_itemInfo ? m_itemInfo->friendInfo().get() : nullptr;
}

bool VMChatContactsNormalView::isBlocked() const
{
    auto facade = ptmanagers::messengerAdapter();
    // Without a contact or messenger nobody counts as blocked.
    return contact() && facade && facade->isUserBlocked(contact()->JID());
}

bool VMChatContactsNormalView::isMyself() const
{
    auto facade = ptmanagers::messengerAdapter();
    return contact() && facade && facade->isMyJID(contact()->JID());
}

bool VMChatContactsNormalView::isMeetingRoom() const { return contact() && contact()->isVelaRoom(); }

// ---- Building ----

void VMChatContactsNormalView::updateUI()
{
    const VPFriend* person = contact();
    if (!person || !ptmanagers::messengerAdapter())
        return;
    chatlists::fillContactAvatar(*m_avatarImageView, *person);
    auto name = textField();
    if (name && contactHasText(person->friendName()))
        name->setStringValue(*person->friendName());
    // Has to run before the widths are set, as it places the presence text whose left edge limits
    // them. With that edge at 220 the name is 170 wide; starting at 46, it ends at 216.
    fillPresence();
    const double nameWidth = m_onlineStatus->frame().origin.x - 50;
    if (name)
        name->setFrameSize({ nameWidth, name->frame().size.height });
    m_statusInfo->setHidden(!contactHasText(person->statusInfo()));
    if (!m_statusInfo->isHidden()) {
        m_statusInfo->setStringValue(*person->statusInfo());
        m_statusInfo->setFrameSize({ nameWidth, m_statusInfo->frame().size.height });
    }
    // Needs the status line's visibility, which decides how high the name sits. The tooltips come
    // after, when the labels have their new widths.
    updateNameLocation();
    updateToolTip();
    // The flag outlives a refill, so a row that was hovered can show its buttons again.
    if (m_itemInfo->isEntered())
        enteredView();
}

void VMChatContactsNormalView::fillPresence()
{
    // Needs a contact; updateUI has made sure of one.
    const VPFriend& person = *contact();
    if (person.isPending())
        chatlists::fillPendingPresence(*m_statusView, *m_onlineStatus);
    else
        chatlists::fillContactPresence(*m_statusView, *m_onlineStatus, person, isBlocked());
    placePresence();
}

void VMChatContactsNormalView::placePresence()
{
    const bool pending = contact() && contact()->isPending();
    chatlists::placePresenceText(*m_onlineStatus, *m_statusView, frame().size, pending);
}

void VMChatContactsNormalView::updateNameLocation()
{
    if (auto name = textField())
        name->setFrameOrigin({ name->frame().origin.x, m_statusInfo->isHidden() ? kContactNameYAlone : kContactNameYWithStatus });
    placePresence();
}

void VMChatContactsNormalView::updateToolTip()
{
    if (auto name = textField())
        chatlists::toolTipWhenCut(*name);
    if (!m_statusInfo->isHidden())
        chatlists::toolTipWhenCut(*m_statusInfo);
}

void VMChatContactsNormalView::setFrame(const ui::Rect& frame)
{
    VMChatGroupListBaseView::setFrame(frame);
    // Sizes are compared rounded up, so going from 300.2 to 300.8 counts as no change, both being
    // 301. A new width can alter which labels are cut, while a new height calls for placing them
    // again.
    const double width = std::ceil(frame.size.width);
    const double height = std::ceil(frame.size.height);
    if (width != m_lastWidth) {
        m_lastWidth = width;
        updateToolTip();
    }
    if (height != m_lastHeight) {
        m_lastHeight = height;
        updateNameLocation();
    }
}

// ---- Hover ----

void VMChatContactsNormalView::enteredView()
{
    checkIfMouseOnAvatar();
    if (m_itemInfo)
        m_itemInfo->setIsEntered(true);
    // Comes before the early return, because updateUI calls this again on a row that may already
    // be the last entered one and still needs its buttons.
    if (contact() && !contact()->isPending() && isMouseHover())
        showButton();
    if (isLastEnteredView())
        return;
    VMChatGroupListBaseView::enteredView();
    setNeedsDisplay(true);
}

void VMChatContactsNormalView::existedView()
{
    checkIfMouseOnAvatar();
    VMChatGroupListBaseView::existedView();
    if (m_itemInfo)
        m_itemInfo->setIsEntered(false);
    setNeedsDisplay(true);
    hideButtons();
    // Brings back what showButton hid, except that a pending contact's status picture stays
    // hidden.
    m_onlineStatus->setHidden(false);
    m_statusView->setHidden(contact() && contact()->isPending());
}

void VMChatContactsNormalView::hideButtons()
{
    for (const auto& button : { m_chatButton, m_meetButton, m_callButton })
        button->setHidden(true);
}

void VMChatContactsNormalView::showButton()
{
    // Meet is shown in each layout of the buttons, so its visibility tells that they are already
    // in place. The user's own row gets none.
    if (!m_meetButton->isHidden() || isMyself() || !contact())
        return;
    m_meetButton->setTitle(VPBundleHelper::localizedString(chatlists::meetTitleKey()));
    m_meetButton->sizeToFit();
    VMSIPCallHelper* phone = contactRowPhone();
    const bool blocked = isBlocked();
    m_callButton->setHidden(!callable());
    m_chatButton->setHidden(isMeetingRoom() || (ptmanagers::messengerAdapter() && ptmanagers::messengerAdapter()->isIMChatDisabled()));
    m_meetButton->setHidden(false);
    double right = frame().size.width;
    // Buttons are placed from the right edge with gaps of 5. In a row 300 wide, with Call 50, Meet
    // 60 and Chat 50, they start at 245, 180 and 125; a hidden Call gives up its place, and Meet
    // moves to 235 and Chat to 180.
    for (const auto& button : { m_callButton, m_meetButton, m_chatButton }) {
        if (button->isHidden() && button != m_chatButton)
            continue;
        const ui::Size size = button->frame().size;
        right -= kContactButtonGap + size.width;
        button->setFrameOrigin({ right, std::floor((frame().size.height - size.height) / 2) });
    }
    m_onlineStatus->setHidden(true);
    m_statusView->setHidden(true);
    // A blocked contact's buttons stay visible but disabled; Call is also disabled during a call.
    m_chatButton->setEnabled(!blocked);
    m_meetButton->setEnabled(!blocked);
    m_callButton->setEnabled(!blocked && !(phone && phone->isCallingOrInCall()));
}

void VMChatContactsNormalView::drawRect(const ui::Rect& dirtyRect)
{
    chatlists::drawContactRowBackground(dirtyRect, bounds().size.width, entered());
}

// ---- Queries ----

bool VMChatContactsNormalView::chatable()
{
    // Asks the contact's state and not the button's, so the answer does not depend on hover. A
    // missing messenger does not rule chat out here.
    auto facade = ptmanagers::messengerAdapter();
    if (isMeetingRoom() || (facade && facade->isIMChatDisabled()))
        return false;
    return !isBlocked();
}

bool VMChatContactsNormalView::meetable() { return !isBlocked(); }

bool VMChatContactsNormalView::callable()
{
    VMSIPCallHelper* phone = contactRowPhone();
    // Calling needs a number, a phone helper and its registration.
    return contact() && contactHasText(contact()->sipPhoneNumber()) && phone && phone->isSIPRegistered();
}

// ---- Actions ----

void VMChatContactsNormalView::chat(const base::Object*)
{
    base::Dictionary info;
    info.set("JID", contact() && contact()->JID() ? base::Value(*contact()->JID()) : base::Value());
    base::NotificationCenter::defaultCenter()->post(kContactRowOpenChat, base::Value(self<VMChatContactsNormalView>()),
                                                    std::move(info));
}

void VMChatContactsNormalView::meet(const base::Object*)
{
    auto main = ptmanagers::mainWindowController();
    if (!main || !m_itemInfo || !m_itemInfo->friendInfo())
        return;
    main->startVelaWithFriend(m_itemInfo->friendInfo());
    if (auto facade = ptmanagers::messengerAdapter())
        facade->refreshBuddyVCard(contact()->JID(), true);
}

void VMChatContactsNormalView::sipCall(const base::Object*)
{
    VMSIPCallHelper* phone = contactRowPhone();
    // Checked again at the click, as the registration or the call state may have changed since the
    // buttons were laid out. callable has also ensured the number that is read below.
    if (!callable() || !phone || phone->isCallingOrInCall())
        return;
    VPPTSinkEventHandler::notifyObjectObject(kContactRowDial, base::Value(*contact()->sipPhoneNumber()),
                                             base::Value(std::string()));
}
