/*
 * Shows one person in a group's edit list, in one of two forms chosen by the item's isListType().
 * The list form swaps the presence for a Remove button while the pointer is on the row; the other
 * form has a check box whose state is written back to the item. updateUI() fills the row from the
 * item, places the presence text and then fits the name into the room left of it. The hover state
 * is kept in the item too, so a refilled row can take it up again.
 */
#include "chatlists/VMChatGroupEditNormalView.h"

#include <cmath>
#include <initializer_list>

#include "VCommonUI/VMColorfulTitleButton.h"
#include "VCommonUI/VMPTRoundImageView.h"
#include "VCommonUI/VPBundleHelper.h"
#include "base/NotificationCenter.h"
#include "chatlists/VMIMCheckButton.h"
#include "chatlists/VMPTStatusImage.h"
#include "chatlists/rows/AdminName.h"
#include "chatlists/rows/ChatListColors.h"
#include "chatlists/rows/RowActions.h"
#include "chatlists/rows/ContactRowParts.h"
#include "core/PTManagers.h"
#include "messaging/VMChatContactItemInfo.h"
#include "messaging/VMMessengerAdapter.h"
#include "messaging/VPFriend.h"
#include "ui/BezierPath.h"
#include "ui/Font.h"
#include "ui/GraphicsContext.h"
#include "ui/TextField.h"

namespace {

constexpr const char* kEditRowRemoved = "kIM_editRemoveFromList";

} // namespace

std::shared_ptr<VMChatGroupEditNormalView> VMChatGroupEditNormalView::create(const ui::Rect& frame)
{
    std::shared_ptr<VMChatGroupEditNormalView> row(new VMChatGroupEditNormalView(frame));
    // Runs after construction because it binds the Remove button to self(), which needs the owning
    // shared_ptr.
    row->awakeFromNib();
    return row;
}

VMChatGroupEditNormalView::~VMChatGroupEditNormalView() { m_itemInfo.reset(); }

void VMChatGroupEditNormalView::awakeFromNib()
{
    const ui::Size size = frame().size;
    // Each subview is centred vertically and rounded down to a whole point. In a row 40 high the
    // check box gets y = 11, and the name, 17 high, gets 11 instead of 11.5.
    m_checkButton = VMIMCheckButton::create(ui::Rect(10, std::floor((size.height - 18) / 2), 18, 18));
    m_avatarImageView = VMPTRoundImageView::create(ui::Rect(38, std::floor((size.height - 30) / 2), 30, 30));
    auto name = ui::TextField::labelWithString("");
    name->setFrame(ui::Rect(80, std::floor((size.height - 17) / 2), 150, 17));
    name->setFont(ui::Font::systemFontOfSize(12));
    m_statusView = VMPTStatusImage::create(ui::Rect(size.width - 17, std::floor((size.height - 12) / 2), 12, 12));
    // The left margin is the one that stretches, so the status picture stays at the right edge
    // when the row widens.
    m_statusView->setAutoresizingMask(ui::Autoresizing::MinXMargin);
    m_onlineStatus = ui::TextField::labelWithString("");
    m_onlineStatus->setFont(ui::Font::systemFontOfSize(11));
    m_deleteButton = VMColorfulTitleButton::create(ui::Rect(0, std::floor((size.height - 22) / 2), 70, 22));
    m_deleteButton->setHidden(true);
    for (const ui::ViewRef& view : std::initializer_list<ui::ViewRef> { m_checkButton, m_avatarImageView, name, m_statusView,
                                                                         m_onlineStatus, m_deleteButton })
        addSubview(view);
    setTextField(name);
    chatlists::bindRowAction(m_deleteButton, self<VMChatGroupEditNormalView>(), &VMChatGroupEditNormalView::remove,
                             "remove:");
}

// True only in the list form and for a person whose status is not fixed. Without an item it is
// false, so hovering an empty row never brings up Remove.
bool VMChatGroupEditNormalView::removable() const
{
    return m_itemInfo && m_itemInfo->isListType() && m_itemInfo->status() != kFixedStatus;
}

void VMChatGroupEditNormalView::updateUI()
{
    const VPFriend* person = m_itemInfo ? m_itemInfo->friendInfo().get() : nullptr;
    auto name = textField();
    // Returns before any subview is touched, so the row keeps what it showed before.
    if (!person || !name || !ptmanagers::messengerAdapter())
        return;
    chatlists::fillContactAvatar(*m_avatarImageView, *person);
    if (person->friendName())
        name->setStringValue(*person->friendName());
    if (person->isPending())
        chatlists::fillPendingPresence(*m_statusView, *m_onlineStatus);
    else
        chatlists::fillContactPresence(*m_statusView, *m_onlineStatus, *person, false);
    // Must come before layOutForm(), which takes the presence text's x as the limit for the name.
    chatlists::placePresenceText(*m_onlineStatus, *m_statusView, frame().size, person->isPending());
    layOutForm();
    if (m_itemInfo->isAdmin()) {
        name->setLineBreakMode(ui::LineBreakMode::ByClipping);
        updateNameIfAdmin();
    } else {
        name->setLineBreakMode(ui::LineBreakMode::ByTruncatingTail);
    }
    updateToolTip();
    // Must follow layOutForm(), which hides Remove in the list form, since enteredView() may show
    // it again.
    if (m_itemInfo->isEntered())
        enteredView();
}

// The member list form puts the avatar at the left edge and offers Remove;
// the selection form puts the check box before the avatar.
void VMChatGroupEditNormalView::layOutForm()
{
    auto name = textField();
    const double presenceX = m_onlineStatus->frame().origin.x;
    const ui::Rect nameFrame = name->frame();
    if (m_itemInfo->isListType()) {
        m_checkButton->setHidden(true);
        // The name ends 5 points before the presence text in both forms. With presenceX at 200 it
        // is 150 wide from 45 here and 115 wide from 80 in the other form, ending at 195 either
        // way.
        name->setFrame(ui::Rect(45, nameFrame.origin.y, presenceX - 50, nameFrame.size.height));
        m_avatarImageView->setFrameOrigin({ 5, m_avatarImageView->frame().origin.y });
        m_deleteButton->setImage(VPBundleHelper::getImageByName("deleteSession"));
        m_deleteButton->setTitle(VPBundleHelper::localizedString("Remove"));
        m_deleteButton->setBorderColor(chatlists::calibratedRGB(220, 220, 220));
        m_deleteButton->setBorderWidth(1);
        m_deleteButton->setBackgroundColor(ui::Color::whiteColor());
        m_deleteButton->setNormalBackgroundColor(ui::Color::whiteColor());
        m_deleteButton->setHidden(true);
        // The width depends on the image and title set above, and the right alignment below
        // depends on the width. In a row 300 wide, a button fitted to 70 starts at 220.
        m_deleteButton->sizeToFit();
        m_deleteButton->setFrameOrigin({ frame().size.width - m_deleteButton->frame().size.width - 10,
                                         m_deleteButton->frame().origin.y });
    } else {
        m_checkButton->setHidden(false);
        m_checkButton->setStatus(m_itemInfo->status());
        m_checkButton->setNeedsDisplay(true);
        name->setFrame(ui::Rect(80, nameFrame.origin.y, presenceX - 85, nameFrame.size.height));
        m_avatarImageView->setFrameOrigin({ 38, m_avatarImageView->frame().origin.y });
    }
}

void VMChatGroupEditNormalView::updateNameIfAdmin()
{
    // Checked again here because setFrame() also calls this, possibly for an item without a
    // person.
    const VPFriend* person = m_itemInfo ? m_itemInfo->friendInfo().get() : nullptr;
    if (person && m_itemInfo->isAdmin() && textField())
        chatlists::showAdminName(*textField(), person->friendName().value_or(""));
}

void VMChatGroupEditNormalView::updateToolTip()
{
    // An administrator's tooltip is the full name only when it was shortened.
    if (auto name = textField(); name && !(m_itemInfo && m_itemInfo->isAdmin()))
        chatlists::toolTipWhenCut(*name);
}

void VMChatGroupEditNormalView::setFrame(const ui::Rect& frame)
{
    // The base class applies the new frame first, because whether the name is cut, and so its
    // tooltip, depends on the resulting width.
    VMChatGroupListBaseView::setFrame(frame);
    updateToolTip();
    if (m_itemInfo && m_itemInfo->isAdmin())
        updateNameIfAdmin();
}

// Shows or hides the presence text and picture together, except that the picture stays hidden for
// a pending person even when shown is true.
void VMChatGroupEditNormalView::showPresence(bool shown)
{
    m_onlineStatus->setHidden(!shown);
    const bool pending = m_itemInfo && m_itemInfo->friendInfo() && m_itemInfo->friendInfo()->isPending();
    m_statusView->setHidden(!shown || pending);
}

void VMChatGroupEditNormalView::enteredView()
{
    // A repeated entry into the row that was entered last changes nothing.
    if (isLastEnteredView())
        return;
    VMChatGroupListBaseView::enteredView();
    // Remembered in the item so that updateUI() can restore the hover look.
    if (m_itemInfo)
        m_itemInfo->setIsEntered(true);
    setNeedsDisplay(true);
    // Remove takes the place of the presence, so the two are switched together; existedView()
    // switches them back.
    if (removable()) {
        m_deleteButton->setHidden(false);
        showPresence(false);
    }
}

void VMChatGroupEditNormalView::existedView()
{
    VMChatGroupListBaseView::existedView();
    if (m_itemInfo)
        m_itemInfo->setIsEntered(false);
    setNeedsDisplay(true);
    // Done for each row, removable or not; the picture is brought back only through
    // showPresence().
    m_onlineStatus->setHidden(false);
    if (removable()) {
        m_deleteButton->setHidden(true);
        showPresence(true);
    }
}

// Toggles the check box. A fixed status is left alone, a checked box becomes unchecked, and other
// states become checked.
void VMChatGroupEditNormalView::checkOrUncheckView()
{
    if (m_checkButton->status() == kFixedStatus)
        return;
    m_checkButton->setStatus(m_checkButton->status() == VMIMCheckButton::kChecked ? VMIMCheckButton::kUnchecked
                                                                                   : VMIMCheckButton::kChecked);
    // layOutForm() sets the check box from the item, so without this the next updateUI() would
    // undo the click.
    if (m_itemInfo)
        m_itemInfo->setStatus(m_checkButton->status());
    m_checkButton->setNeedsDisplay(true);
}

// Takes nothing out of the list itself. It posts a notification that carries this row, and an
// observer has to act on it.
void VMChatGroupEditNormalView::remove(const base::Object*)
{
    base::NotificationCenter::defaultCenter()->post(kEditRowRemoved, base::Value(self<VMChatGroupEditNormalView>()));
}

void VMChatGroupEditNormalView::drawRect(const ui::Rect& dirtyRect)
{
    chatlists::drawContactRowBackground(dirtyRect, bounds().size.width, entered());
}
