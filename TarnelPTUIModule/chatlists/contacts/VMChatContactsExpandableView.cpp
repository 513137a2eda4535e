/*
 * Draws and drives a group header row of the contacts list: a triangle for the expanded state, a
 * title, a count and, for group chats, Chat and Meet buttons on hover. updateUI takes the texts
 * from the title info, and the enter and exit calls restyle the row and make room for the buttons.
 * Clicks change nothing in the row itself; they post notifications with the session id, for others
 * to act on.
 */
#include "chatlists/VMChatContactsExpandableView.h"

#include <cmath>

#include "VCommonUI/VMColorfulTitleButton.h"
#include "VCommonUI/VPBundleHelper.h"
#include "base/NotificationCenter.h"
#include "chatlists/contacts/ContactRowButtons.h"
#include "chatlists/rows/ChatListColors.h"
#include "chatlists/rows/RowActions.h"
#include "messaging/VMChatTitleInfo.h"
#include "ui/BezierPath.h"
#include "ui/Font.h"
#include "ui/GraphicsContext.h"
#include "ui/TextField.h"

namespace {

constexpr double kHeaderTitleX = 24;
constexpr const char* kHeaderFavoritesID = "Favorites";
constexpr const char* kHeaderGroupClicked = "kIM_listFloatGroupClicked";
constexpr const char* kHeaderOpenChat = "FriendDoubleClick";
constexpr const char* kHeaderGroupMeet = "kIM_listStartGroupMeet";

// A missing id becomes an empty value, which listeners can tell from an empty string.
base::Value headerValue(const std::optional<std::string>& text) { return text ? base::Value(*text) : base::Value(); }

} // namespace

std::shared_ptr<VMChatContactsExpandableView> VMChatContactsExpandableView::create(const ui::Rect& frame)
{
    std::shared_ptr<VMChatContactsExpandableView> row(new VMChatContactsExpandableView(frame));
    // awakeFromNib binds the buttons through self, so a shared pointer must own the row by then.
    row->awakeFromNib();
    return row;
}

void VMChatContactsExpandableView::awakeFromNib()
{
    const double h = frame().size.height;
    auto title = ui::TextField::labelWithString("");
    title->setFrame(ui::Rect(kHeaderTitleX, std::floor((h - 17) / 2), 200, 17));
    title->setFont(ui::Font::systemFontOfSize(13));
    title->setLineBreakMode(ui::LineBreakMode::ByTruncatingTail);
    title->setTextColor(ui::Color::colorWithCalibratedWhite(0.6, 1));
    m_number = ui::TextField::labelWithString("");
    m_number->setFont(ui::Font::systemFontOfSize(12));
    m_number->setTextColor(ui::Color::colorWithCalibratedWhite(0.6, 1));
    m_chatButton = chatlists::makeHeaderActionButton("Chat");
    // Chat keeps one title and can be sized once. Meet is sized in showButton, as its title
    // changes with the call status.
    m_chatButton->sizeToFit();
    m_meetButton = chatlists::makeHeaderActionButton("Meet");
    for (const ui::ViewRef& view : { ui::ViewRef(title), ui::ViewRef(m_number), ui::ViewRef(m_chatButton), ui::ViewRef(m_meetButton) })
        addSubview(view);
    setTextField(title);
    auto self = this->self<VMChatContactsExpandableView>();
    chatlists::bindRowAction(m_chatButton, self, &VMChatContactsExpandableView::chat, "chat:");
    chatlists::bindRowAction(m_meetButton, self, &VMChatContactsExpandableView::meet, "meet:");
}

std::optional<std::string> VMChatContactsExpandableView::sessionID() const
{
    return m_titleInfo ? m_titleInfo->sessionID() : std::nullopt;
}

void VMChatContactsExpandableView::updateUI()
{
    if (!m_titleInfo || !m_titleInfo->title())
        return;
    setNeedsDisplay(true);
    auto title = textField();
    title->setStringValue(*m_titleInfo->title());
    m_number->setStringValue(std::to_string(m_titleInfo->count()));
    m_number->sizeToFit();
    const ui::Size size = m_number->frame().size;
    m_number->setFrameOrigin({ frame().size.width - size.width - 5, std::floor((frame().size.height - size.height) / 2) });
    // A zero count is hidden, except for Favorites, which shows its 0.
    m_number->setHidden(m_titleInfo->count() == 0 && sessionID() != std::optional<std::string>(kHeaderFavoritesID));
    // The title ends 5 short of the count: in a row 300 wide with a count 20 wide, the count
    // starts at 275, and the title starts at 24 and is 246 wide, ending at 270.
    placeTitle(frame().size.width - 34 - countWidth());
}

double VMChatContactsExpandableView::countWidth() const
{
    // A hidden count takes no room, so the title may use it.
    return m_number->isHidden() ? 0 : m_number->frame().size.width;
}

void VMChatContactsExpandableView::placeTitle(double width)
{
    if (auto title = textField())
        title->setFrame(ui::Rect(kHeaderTitleX, title->frame().origin.y, width, title->frame().size.height));
}

void VMChatContactsExpandableView::updateUIAfterMouseMove()
{
    auto title = textField();
    auto tone = ui::Color::colorWithCalibratedWhite(entered() ? 0.33 : 0.6, 1);
    title->setTextColor(tone);
    m_number->setTextColor(tone);
    title->setFont(entered() ? ui::Font::boldSystemFontOfSize(13) : ui::Font::systemFontOfSize(13));
    // Headers of other types change just their tone and font; they get no hover buttons.
    if (!m_titleInfo || m_titleInfo->type() != kGroupChatType)
        return;
    if (entered()) {
        showButton();
        // The title starts at 24, so taking 29 off ends it 5 short of the Chat button.
        placeTitle(m_chatButton->frame().origin.x - 29);
    } else {
        m_chatButton->setHidden(true);
        m_meetButton->setHidden(true);
        placeTitle(frame().size.width - 34 - countWidth());
    }
}

void VMChatContactsExpandableView::showButton()
{
    const double w = frame().size.width;
    const double h = frame().size.height;
    // The title is chosen at each hover, because a meeting may have started or ended since the
    // last one. The width must follow it before the buttons are placed from the right: in a row
    // 300 wide, a Meet of 60 starts at 240 and a Chat of 50 at 190.
    m_meetButton->setTitle(VPBundleHelper::localizedString(chatlists::meetTitleKey()));
    m_meetButton->sizeToFit();
    const double meetWidth = m_meetButton->frame().size.width;
    m_meetButton->setFrame(ui::Rect(w - meetWidth, 0, meetWidth, h));
    const double chatWidth = m_chatButton->frame().size.width;
    m_chatButton->setFrame(ui::Rect(w - meetWidth - chatWidth, 0, chatWidth, h));
    for (const auto& button : { m_chatButton, m_meetButton }) {
        button->setButtonStyle(VMButton::kStyleRounded);
        button->setHidden(false);
    }
}

void VMChatContactsExpandableView::enteredView()
{
    // Repeated enter calls on the row entered last are ignored.
    if (isLastEnteredView())
        return;
    VMChatGroupListBaseView::enteredView();
    updateUIAfterMouseMove();
}

void VMChatContactsExpandableView::existedView()
{
    VMChatGroupListBaseView::existedView();
    updateUIAfterMouseMove();
}

// Answers by what is on screen, so it is true just while the hover buttons of a group chat's
// header are shown.
bool VMChatContactsExpandableView::chatable() { return !m_chatButton->isHidden(); }

bool VMChatContactsExpandableView::meetable() { return !m_meetButton->isHidden(); }

void VMChatContactsExpandableView::mouseUp(const ui::Event&)
{
    base::NotificationCenter::defaultCenter()->post(kHeaderGroupClicked, headerValue(sessionID()));
}

void VMChatContactsExpandableView::chat(const base::Object*)
{
    // The row itself goes as the sender and the session id under JID, the same form the contact
    // rows use.
    base::Dictionary info;
    info.set("JID", headerValue(sessionID()));
    base::NotificationCenter::defaultCenter()->post(kHeaderOpenChat, base::Value(self<VMChatContactsExpandableView>()),
                                                    std::move(info));
}

void VMChatContactsExpandableView::meet(const base::Object*)
{
    base::NotificationCenter::defaultCenter()->post(kHeaderGroupMeet, headerValue(sessionID()));
}

void VMChatContactsExpandableView::drawRect(const ui::Rect& dirtyRect)
{
    auto* context = ui::GraphicsContext::current();
    if (!m_titleInfo) {
        VMChatGroupListBaseView::drawRect(dirtyRect);
        return;
    }
    if (!context)
        return;
    context->setFillColor(ui::Color::colorWithCalibratedWhite(246.0 / 255, 1));
    context->fillRect(dirtyRect);
    const double h = frame().size.height;
    auto triangle = ui::BezierPath::bezierPath();
    // The triangle is centred on the row's middle. At a height of 28 the expanded one has its base
    // at y 17, from x 8 to 16, and its tip at x 12, y 11; the collapsed one has its base at x 9,
    // from y 10 to 18, and its tip at x 15, y 14.
    if (m_titleInfo->isExpanded()) {
        triangle->moveToPoint({ 8, std::floor(h / 2 + 3) });
        triangle->lineToPoint({ 16, std::floor(h / 2 + 3) });
        triangle->lineToPoint({ 12, std::floor(h / 2 - 3) });
    } else {
        triangle->moveToPoint({ 9, std::floor((h + 8) / 2) });
        triangle->lineToPoint({ 9, std::floor((h - 8) / 2) });
        triangle->lineToPoint({ 15, std::floor(h / 2) });
    }
    triangle->closePath();
    context->setFillColor(chatlists::calibratedRGB(118, 120, 122));
    context->fillPath(*triangle);
    auto line = ui::BezierPath::bezierPath();
    line->moveToPoint({ 0, 0 });
    line->lineToPoint({ frame().size.width, 0 });
    context->setStrokeColor(ui::Color::colorWithCalibratedWhite(220.0 / 255, 1));
    context->strokePath(*line);
}
