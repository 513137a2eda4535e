/*
 * Shows one group member with avatar, name and status picture. updateUI() sets the name and status
 * at once but leaves the avatar to a zero-delay callback. A member awaiting approval gets a notice
 * instead of the name, with the name moved to the tooltip. Resizing refits an administrator's
 * name, or works out the tooltip again for others. The profile card asks the row for its avatar
 * and the member's JID through callbacks.
 */
#include "chatlists/VMChatGroupListItemView.h"

#include <cmath>
#include <initializer_list>

#include "VCommonUI/VMPTRoundImageView.h"
#include "VCommonUI/VPBundleHelper.h"
#include "chatlists/VMPTStatusImage.h"
#include "chatlists/rows/AdminName.h"
#include "chatlists/rows/ChatListColors.h"
#include "chatlists/rows/ContactRowParts.h"
#include "chatlists/rows/PresenceTexts.h"
#include "messaging/VMChatGroupListInfo.h"
#include "messaging/VPFriend.h"
#include "ui/Font.h"
#include "ui/GraphicsContext.h"
#include "ui/TextField.h"
#include "ui/TextMeasurer.h"

namespace {

constexpr double kMemberNameX = 36;

} // namespace

std::shared_ptr<VMChatGroupListItemView> VMChatGroupListItemView::create(const ui::Rect& frame)
{
    std::shared_ptr<VMChatGroupListItemView> row(new VMChatGroupListItemView(frame));
    row->awakeFromNib();
    return row;
}

// The callbacks read the members when they are called, not now: the avatar view is made later, in
// awakeFromNib(), and the item can change. Until then the card gets a null view and an empty
// rectangle, and no JID without a member.
VMChatGroupListItemView::VMChatGroupListItemView(const ui::Rect& frame)
    : VMChatGroupListBaseView(frame)
    , m_profileCard(
          *this, [this] { return ui::ViewRef(m_avatarImageView); },
          [this] { return m_avatarImageView ? m_avatarImageView->frame() : ui::Rect(); },
          [this] {
              return m_itemInfo && m_itemInfo->friendInfo() ? m_itemInfo->friendInfo()->JID() : std::nullopt;
          })
{
}

VMChatGroupListItemView::~VMChatGroupListItemView()
{
    // The card's callbacks use this row, so it is cancelled before the item and the views go.
    m_profileCard.cancel();
    m_itemInfo.reset();
}

void VMChatGroupListItemView::awakeFromNib()
{
    const ui::Size size = frame().size;
    m_avatarImageView = VMPTRoundImageView::create(ui::Rect(6, std::floor((size.height - 24) / 2), 24, 24));
    auto name = ui::TextField::labelWithString("");
    // Leaves room for the status picture. In a row 220 wide the name runs from 36 to 192 and the
    // picture starts at 200; both keep these distances from the right edge when the row is
    // resized.
    name->setFrame(ui::Rect(kMemberNameX, std::floor((size.height - 17) / 2), size.width - 64, 17));
    name->setFont(ui::Font::systemFontOfSize(12));
    name->setAutoresizingMask(ui::Autoresizing::WidthSizable);
    m_statusView = VMPTStatusImage::create(ui::Rect(size.width - 20, std::floor((size.height - 12) / 2), 12, 12));
    m_statusView->setAutoresizingMask(ui::Autoresizing::MinXMargin);
    for (const ui::ViewRef& view : std::initializer_list<ui::ViewRef> { m_avatarImageView, name, m_statusView })
        addSubview(view);
    setTextField(name);
}

bool VMChatGroupListItemView::isAdmin() const { return m_itemInfo && m_itemInfo->isAdmin(); }

void VMChatGroupListItemView::updateUI()
{
    const VPFriend* member = m_itemInfo ? m_itemInfo->friendInfo().get() : nullptr;
    auto name = textField();
    if (!member || !name)
        return;
    name->setTextColor(chatlists::calibratedRGB(128, 128, 128));
    // Cancelling first means that several updates in a row fill the avatar once, with the item
    // held when the callback runs.
    m_avatarFill.cancelAll();
    m_avatarFill.afterDelay(0, [this] { fillAvatar(); });
    if (member->isPending()) {
        // The status picture is hidden for a pending member, so the notice may use its place. In a
        // row 220 wide it is 176 wide and ends at 212.
        name->setFrame(ui::Rect(kMemberNameX, 6, frame().size.width - 44, name->frame().size.height));
        name->setLineBreakMode(ui::LineBreakMode::ByTruncatingTail);
        name->setTextColor(chatlists::calibratedRGB(253, 120, 8));
        name->setStringValue(VPBundleHelper::localizedString("Waiting for approval"));
        m_statusView->setHidden(true);
    } else {
        m_statusView->setHidden(false);
        if (isAdmin()) {
            name->setLineBreakMode(ui::LineBreakMode::ByClipping);
            updateNameIfAdmin();
        } else {
            name->setLineBreakMode(ui::LineBreakMode::ByTruncatingTail);
            name->setStringValue(member->friendName().value_or(""));
        }
        m_statusView->setPresencStatus(member->customPresence());
        // A member counts as mobile when available but not online on a desktop.
        m_statusView->setIsMobile(member->presence() == chatlists::kPresenceAvailable && !member->isDesktopOnline());
        m_statusView->setStatus(member->presence());
        m_statusView->setNeedsDisplay(true);
    }
    // An administrator's tooltip is left alone here unless the approval is pending, when it has to
    // carry the name that the row does not show.
    if (!isAdmin() || member->isPending())
        updateTooltip();
}

void VMChatGroupListItemView::fillAvatar()
{
    // Checked again because this runs after updateUI() has returned, when the item may have been
    // replaced or cleared.
    if (m_itemInfo && m_itemInfo->friendInfo())
        chatlists::fillContactAvatar(*m_avatarImageView, *m_itemInfo->friendInfo());
}

void VMChatGroupListItemView::updateTooltip()
{
    const VPFriend* member = m_itemInfo ? m_itemInfo->friendInfo().get() : nullptr;
    auto name = textField();
    if (!member || !name)
        return;
    const std::string friendName = member->friendName().value_or("");
    if (member->isPending()) {
        // The row shows only the notice, so the tooltip gives the name with the notice in
        // brackets.
        name->setToolTip(friendName + " (" + VPBundleHelper::localizedString("Waiting for approval") + ")");
        return;
    }
    ui::TextAttributes attributes;
    attributes.font = name->font();
    const double natural = ui::TextMeasurer::shared()->sizeOfString(ui::AttributedString(friendName, attributes)).width;
    // Only a name wider than its label gets a tooltip. In a label 156 wide, a name measuring 170
    // gets one and a name of exactly 156 does not. The empty string removes one left from an
    // earlier name or width.
    name->setToolTip(natural > name->frame().size.width ? friendName : std::string());
}

void VMChatGroupListItemView::updateNameIfAdmin()
{
    const VPFriend* member = m_itemInfo ? m_itemInfo->friendInfo().get() : nullptr;
    if (!isAdmin() || !member || !textField())
        return;
    chatlists::showAdminName(*textField(), member->friendName().value_or(""));
}

void VMChatGroupListItemView::setFrame(const ui::Rect& frame)
{
    // The base class goes first so that the width compared in updateTooltip() is the new one.
    VMChatGroupListBaseView::setFrame(frame);
    if (isAdmin())
        updateNameIfAdmin();
    else
        updateTooltip();
}

void VMChatGroupListItemView::enteredView()
{
    // Comes before the early return, so the avatar is checked on repeated entries into the same
    // row as well.
    checkIfMouseOnAvatar();
    if (isLastEnteredView())
        return;
    VMChatGroupListBaseView::enteredView();
    setNeedsDisplay(true);
}

void VMChatGroupListItemView::existedView()
{
    // Leaving has no early return, so the avatar check, the base class's handling and the redraw
    // happen on each exit.
    checkIfMouseOnAvatar();
    VMChatGroupListBaseView::existedView();
    setNeedsDisplay(true);
}

void VMChatGroupListItemView::drawRect(const ui::Rect& dirtyRect)
{
    auto* context = ui::GraphicsContext::current();
    if (!context)
        return;
    // The hover look is just this fill, which is why entering and leaving the row both ask for a
    // redraw.
    context->setFillColor(entered() ? chatlists::calibratedRGB(227, 227, 227) : ui::Color::whiteColor());
    context->fillRect(dirtyRect);
}
