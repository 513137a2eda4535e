/*
 * Shows one participant in the main dialog's list and offers to move, assign or exchange them. The
 * look follows from m_boStatus and m_boUserAction, whose setters call sizeToFit, the one place
 * that picks icon, colour and title and divides the width between name and buttons. Entering the
 * row asks the dialog which buttons to show; leaving it hides them unless the row is selected. A
 * button click selects the row and has the dialog open the matching pop-up at the button's tip,
 * and deselecting the row later undoes this.
 */
#include "breakout/rooms/VMBOAttendeeListItem.h"

#include <algorithm>
#include <cmath>

#include "VCommonUI/VMColor.h"
#include "VCommonUI/VPBundleHelper.h"
#include "base/StringFormat.h"
#include "breakout/VMBOMainDlg.h"
#include "ui/BindAction.h"
#include "ui/Font.h"
#include "ui/GraphicsContext.h"
#include "ui/TextMeasurer.h"
#include "ui/View.h"

namespace {

constexpr double kAttendeeIconLeftMargin = 32;
constexpr double kAttendeeIconRightMargin = 8;
constexpr double kAttendeeNameGap = 12;

VMBOLeftIconButtonRef makeAttendeeHoverButton(VMBOIconType icon, const char* key)
{
    auto button = VMBOLeftIconButton::create(ui::Rect(0, 0, 80, VMBOAttendeeListItem::kHeight), icon);
    button->setFont(ui::Font::systemFontOfSize(12));
    button->setNormalTitleColor(VMColor::colorWithRGBString("3a3c3e"));
    button->setIconColor(VMColor::colorWithRGBString("3a3c3e"));
    button->setHoverBackgroundColor(ui::Color::colorWithSRGBRed(0.67, 0.81, 0.95, 1));
    button->setPressBackgoundColor(ui::Color::colorWithSRGBRed(0.62, 0.76, 0.9, 1));
    button->setAutoresizingMask(ui::Autoresizing::MinXMargin);
    button->setLeftMargin(6);
    button->setRightMargin(6);
    button->setTitle(VPBundleHelper::localizedString(key));
    // Both buttons start hidden; showOffers reveals them when the pointer enters the row and the
    // dialog allows it.
    button->setHidden(true);
    return button;
}

const std::string& emptyAttendeeText()
{
    // userName and GUID return references, so the empty answer needs an object that outlives the
    // call.
    static const std::string empty;
    return empty;
}

} // namespace

VMBOAttendeeListItem::VMBOAttendeeListItem(const ui::Rect& frame)
    : VMListItemView(frame)
{
}

std::shared_ptr<VMBOAttendeeListItem> VMBOAttendeeListItem::create(const ui::Rect& frame)
{
    std::shared_ptr<VMBOAttendeeListItem> row(new VMBOAttendeeListItem(frame));
    row->init();
    return row;
}

std::shared_ptr<VMBOAttendeeListItem> VMBOAttendeeListItem::createWithInfo(const VMBOUserInfoRef& info)
{
    auto row = create();
    row->setAttendeeInfo(info);
    row->sizeToFit();
    return row;
}

void VMBOAttendeeListItem::init()
{
    m_nameTitle = VMBOLeftIconButton::create(ui::Rect(0, 0, 80, kHeight), VMBOIconType::None);
    m_nameTitle->setFont(ui::Font::systemFontOfSize(12));
    m_nameTitle->setNormalTitleColor(VMColor::colorWithRGBString("3a3c3e"));
    m_nameTitle->setIconLeftMargin(kAttendeeIconLeftMargin);
    m_nameTitle->setTitleLeftAligned(true);
    m_nameTitle->setAutoresizingMask(ui::Autoresizing::WidthSizable);
    addSubview(m_nameTitle);
    m_moveToButton = makeAttendeeHoverButton(VMBOIconType::MoveTo, "Move To");
    m_exchangeButton = makeAttendeeHoverButton(VMBOIconType::Exchange, "Exchange");
    addSubview(m_moveToButton);
    addSubview(m_exchangeButton);
    auto me = self<VMBOAttendeeListItem>();
    ui::bindAction(m_moveToButton, me, &VMBOAttendeeListItem::onMoveToButtonClicked, "onMoveToButtonClicked");
    ui::bindAction(m_exchangeButton, me, &VMBOAttendeeListItem::onExchangeButtonClicked, "onExchangeButtonClicked");
}

const std::string& VMBOAttendeeListItem::userName() const
{
    return m_attendeeInfo ? m_attendeeInfo->userName() : emptyAttendeeText();
}

const std::string& VMBOAttendeeListItem::GUID() const { return m_attendeeInfo ? m_attendeeInfo->GUID() : emptyAttendeeText(); }

void VMBOAttendeeListItem::setBoStatus(int32_t status)
{
    m_boStatus = status;
    // Any status but 1 takes both buttons away, even under the pointer. They can return only
    // through showOffers, at the next entry into the row.
    if (status != 1) {
        m_moveToButton->setHidden(true);
        m_exchangeButton->setHidden(true);
    }
    // The title changes the button's width, so sizeToFit has to follow.
    m_moveToButton->setTitle(VPBundleHelper::localizedString(status == 5 ? "Assign To" : "Move To"));
    sizeToFit();
}

void VMBOAttendeeListItem::setBoUserAction(int32_t action)
{
    m_boUserAction = action;
    sizeToFit();
}

void VMBOAttendeeListItem::setIsSelected(bool selected)
{
    VMListItemView::setIsSelected(selected);
    if (selected)
        return;
    m_moveToButton->setSelected(false);
    m_exchangeButton->setSelected(false);
    // Under the pointer the buttons stay on offer and only lose their selected look; mouseExited
    // hides them later.
    if (!hovered()) {
        m_moveToButton->setHidden(true);
        m_exchangeButton->setHidden(true);
        sizeToFit();
    }
}

void VMBOAttendeeListItem::sizeToFit()
{
    // Actions 0 and 3 count as being in the room; shouldItemBeenHidden tests for the same two
    // values.
    const bool inside = m_boUserAction == 0 || m_boUserAction == 3;
    std::string title = userName();
    VMBOIconType icon = VMBOIconType::NotJoined;
    std::string colour = "AAAAAA";
    // Status 1 gives a dark name without icon, and status 5 keeps the grey defaults with the bare
    // name. With any other status the action decides: 0 or 3 gives the in-room icon and dark text,
    // the rest stay grey and get the "not joined" title.
    if (m_boStatus == 1) {
        icon = VMBOIconType::None;
        colour = "3a3c3e";
    } else if (m_boStatus != 5 && inside) {
        icon = VMBOIconType::InRoom;
        colour = "3a3c3e";
    } else if (m_boStatus != 5) {
        title = base::stringWithFormat(VPBundleHelper::localizedString("%@ (not joined)"), { userName() });
    }
    m_nameTitle->setIconType(icon);
    m_nameTitle->setIconColor(VMColor::colorWithRGBString(colour));
    m_nameTitle->setNormalTitleColor(VMColor::colorWithRGBString(colour));
    m_nameTitle->setIconLeftMargin(kAttendeeIconLeftMargin);
    if (m_boStatus != 1)
        m_nameTitle->setIconRightMargin(kAttendeeIconRightMargin);
    m_nameTitle->setTitle(title);

    const double width = frame().size.width;
    const double height = frame().size.height;
    // `right` is where the name must end, and it moves left with each visible button. In a row 300
    // wide, an exchange button of 80 stands at 220 and leaves 219; a move button of 70 then stands
    // at 149 and leaves 148. With both hidden the name ends at 288.
    double right = width;
    if (!m_exchangeButton->isHidden()) {
        m_exchangeButton->sizeToFit();
        const double w = m_exchangeButton->frame().size.width;
        m_exchangeButton->setFrame(ui::Rect(width - w, 0, w, height));
        right = width - w - 1;
    }
    if (!m_moveToButton->isHidden()) {
        m_moveToButton->sizeToFit();
        const double w = m_moveToButton->frame().size.width;
        const double x = m_exchangeButton->isHidden() ? width - w : right - w;
        m_moveToButton->setFrame(ui::Rect(x, 0, w, height));
        right = x - 1;
    }
    if (m_exchangeButton->isHidden() && m_moveToButton->isHidden())
        right = width - kAttendeeNameGap;
    const ui::Rect name = m_nameTitle->frame();
    // In a row narrower than its buttons `right` can fall below the name's start; the width then
    // becomes 0 instead of negative.
    const double nameWidth = std::max(0.0, right - name.origin.x);
    m_nameTitle->setFrame(ui::Rect(name.origin.x, name.origin.y, nameWidth, name.size.height));
    // Measured after title, icon and margins are set, as they can all affect the width. The
    // tooltip gives the plain name, without the "not joined" wording.
    m_nameTitle->setToolTip(m_nameTitle->fittingSize().width > nameWidth ? userName() : std::string());
    setNeedsDisplay(true);
}

bool VMBOAttendeeListItem::drawsHighlight() const
{
    if (!hovered() && !isSelected())
        return false;
    // Statuses 1 and 5 highlight without asking the dialog. For the others the condition below
    // matches the last branch of showOffers, so the two should change together.
    if (m_boStatus == 1 || m_boStatus == 5)
        return true;
    auto dialog = delegate();
    return dialog && dialog->boStatus() == 2 && m_attendeeInfo && m_attendeeInfo->isUserSupportSwith() && !m_isInSwitching;
}

void VMBOAttendeeListItem::drawRect(const ui::Rect&)
{
    auto* context = ui::GraphicsContext::current();
    if (!context || !drawsHighlight())
        return;
    const ui::Rect b = bounds();
    context->setFillColor(ui::Color::colorWithSRGBRed(0.85, 0.92, 1.0, 1));
    context->fillRect(b);
    context->setFillColor(ui::Color::colorWithSRGBRed(0.77, 0.86, 0.98, 1));
    context->fillRect(ui::Rect(b.origin.x, b.origin.y, b.size.width, 1));
    context->fillRect(ui::Rect(b.origin.x, b.maxY() - 1, b.size.width, 1));
}

void VMBOAttendeeListItem::showOffers()
{
    // Without a dialog the buttons keep their present state, as nothing can say what is allowed.
    auto dialog = delegate();
    if (!dialog)
        return;
    if (m_boStatus == 1) {
        // The answer is written either way, so a button left visible earlier disappears when its
        // action is no longer allowed.
        m_exchangeButton->setHidden(!dialog->canShowExchangeDialoue(this));
        m_moveToButton->setHidden(!dialog->canShowMoveToDialoue());
    } else if (m_boStatus == 5) {
        // Only the move button is offered here; setBoStatus hid the exchange button when the
        // status left 1.
        m_moveToButton->setHidden(!dialog->canShowAssignToDialoue());
    } else if (dialog->boStatus() == 2 && m_attendeeInfo && m_attendeeInfo->isUserSupportSwith() && !m_isInSwitching) {
        m_moveToButton->setHidden(!dialog->canShowAssignToDialoue());
    }
}

void VMBOAttendeeListItem::mouseEntered(const ui::Event& event)
{
    VMListItemView::mouseEntered(event);
    showOffers();
    // Newly shown buttons still have their old frames, and the name has to make room for them.
    sizeToFit();
}

void VMBOAttendeeListItem::mouseExited(const ui::Event& event)
{
    VMListItemView::mouseExited(event);
    // A selected row keeps its buttons while the pointer is elsewhere, for example in the pop-up
    // opened from it; setIsSelected(false) removes them afterwards.
    if (isSelected() || (m_moveToButton->isHidden() && m_exchangeButton->isHidden()))
        return;
    m_moveToButton->setHidden(true);
    m_exchangeButton->setHidden(true);
    sizeToFit();
}

bool VMBOAttendeeListItem::shouldItemBeenHidden() const
{
    if (!m_attendeeInfo)
        return false;
    // Only a host, or a user of type 2, can be hidden, and only while their action is neither 0
    // nor 3. A row without info stays visible.
    const bool hostLike = m_attendeeInfo->isHost() || m_attendeeInfo->boUserType() == 2;
    return hostLike && m_boUserAction != 0 && m_boUserAction != 3;
}

void VMBOAttendeeListItem::onMoveToButtonClicked()
{
    // The tip is taken first, while the button still stands where it was clicked.
    const ui::Point tip = m_moveToButton->getTipPointToScreen();
    // Selected before the pop-up opens, so that the pointer leaving for it does not hide the
    // button it points at.
    setIsSelected(true);
    if (auto dialog = delegate())
        dialog->showMoveToSessionDialogue(self<VMBOAttendeeListItem>(), tip, static_cast<float>(m_moveToButton->frame().size.width));
    m_moveToButton->setSelected(true);
}

void VMBOAttendeeListItem::onExchangeButtonClicked()
{
    const ui::Point tip = m_exchangeButton->getTipPointToScreen();
    // Same order as for the move button: tip, selection, pop-up, then the button's selected look,
    // which setIsSelected(false) clears again.
    setIsSelected(true);
    if (auto dialog = delegate())
        dialog->showExchangeSessionDialogue(self<VMBOAttendeeListItem>(), tip, static_cast<float>(m_exchangeButton->frame().size.width));
    m_exchangeButton->setSelected(true);
}
