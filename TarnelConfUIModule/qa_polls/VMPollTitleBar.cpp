/*
 * A strip that names the selected poll, pops up a menu to switch polls, and gives the original
 * host an edit button. The list of pages and the selected page are its state; each change to them
 * ends in update, which rebuilds the menu and the selector button from both. A pick in the menu
 * changes the selection first and then tells the delegate, while a call to the select methods
 * changes the bar alone.
 */
#include "qa_polls/VMPollTitleBar.h"

#include <algorithm>

#include "VCommonUI/VPBundleHelper.h"
#include "core/VPConfHelper.h"
#include "qa_polls/polls/PollingUtility.h"
#include "ui/BezierPath.h"
#include "ui/BindAction.h"
#include "ui/Font.h"
#include "ui/GraphicsContext.h"
#include "ui/MenuItem.h"
#include "ui/ParagraphStyle.h"
#include "ui/TextDrawingAttributes.h"
#include "ui/TextMeasurer.h"
#include "ui/Window.h"

namespace {

// The least room kept for the edit button; a longer translated label widens it.
constexpr double kEditSlotWidth = 60;
constexpr double kEntryWidth = 300;
constexpr double kEntryLineHeight = 26;
constexpr double kMenuOffset = 9;

ui::ColorRef barColor() { return ui::Color::colorWithCalibratedRed(0.169, 0.165, 0.239, 1); }

// Used both to measure an entry and to draw it. Different attributes for the two would make the
// padding and cutting in creatDisplayTitle miss the width.
const ui::TextAttributes& entryAttributes()
{
    static const ui::TextAttributes attributes = [] {
        ui::TextAttributes made;
        made.font = ui::Font::systemFontOfSize(14);
        made.foregroundColor = ui::Color::blackColor();
        ui::ParagraphStyle paragraph;
        paragraph.setMinimumLineHeight(kEntryLineHeight);
        paragraph.setLineSpacing(8);
        made.paragraphStyle = paragraph;
        return made;
    }();
    return attributes;
}

double entryWidth(const std::string& text)
{
    return PollingUtility::calculateStringWidthWithHeight(text, kEntryLineHeight, entryAttributes()).width;
}

// Drops the last character, with all of its UTF-8 bytes.
void dropLastCharacter(std::string& text)
{
    // Bytes of the form 10xxxxxx continue a UTF-8 character. For a final "é", stored as C3 A9, the
    // loop removes A9 and the step after it the lead byte C3; a plain ASCII letter skips the loop.
    while (!text.empty() && (static_cast<unsigned char>(text.back()) & 0xC0) == 0x80)
        text.pop_back();
    if (!text.empty())
        text.pop_back();
}

// The selector's name: white system font of 16 points on one line; a name
// wider than the room ends in an ellipsis.
std::string pollSelectorNameFitting(std::string name, const ui::FontRef& font, double width)
{
    auto* measurer = ui::TextMeasurer::shared();
    if (measurer->sizeOfString(name, font).width <= width)
        return name;
    // The dots are passed along with the width so that the prefix is chosen with them in mind; the
    // result is used as a length in bytes.
    name.resize(measurer->lengthOfPrefixFitting(name, font, width, "..."));
    return name + "...";
}

void styleRounded(VMButton& button)
{
    button.setButtonStyle(VMButton::kStyleRounded);
    button.setCornerRadius(3);
    button.setButtonType(ui::ButtonType::MomentaryPushIn);
}

} // namespace

std::shared_ptr<VMPollSelectorButton> VMPollSelectorButton::create(const ui::Rect& frame)
{
    return std::shared_ptr<VMPollSelectorButton>(new VMPollSelectorButton(frame));
}

VMPollSelectorButton::VMPollSelectorButton(const ui::Rect& frame)
    : VMButton(frame)
{
    setTitle("");
    // The normal and disabled colours match the bar, so the selector does not stand out when
    // update disables it for a single poll.
    setBackgroundColor(barColor());
    setNormalBackgroundColor(barColor());
    setDisableBackgroundColor(barColor());
    styleRounded(*this);
}

// Accessibility gets the full name even when the drawn one is shortened. No redraw is asked for
// here; update does that after setting the arrow and the enabled state.
void VMPollSelectorButton::setSelectedItenName(const std::string& name)
{
    m_selectedItemName = name;
    setAccessibilityDescription(name);
}

void VMPollSelectorButton::drawRect(const ui::Rect& dirtyRect)
{
    VMButton::drawRect(dirtyRect);
    auto* context = ui::GraphicsContext::current();
    if (!context)
        return;
    const ui::Size size = bounds().size;
    if (m_showArrow) {
        // Places the arrow by the button's height: at 45, c is 20 and the three points lie at y
        // 23, 18 and 23.
        const double c = (size.height - 5) / 2;
        auto chevron = ui::BezierPath::bezierPath();
        chevron->moveToPoint(ui::Point(size.width - 25, c + 3));
        chevron->lineToPoint(ui::Point(size.width - 20.5, c - 2));
        chevron->lineToPoint(ui::Point(size.width - 16, c + 3));
        chevron->setLineWidth(2);
        chevron->setLineCapStyle(ui::BezierPath::LineCapStyle::Round);
        context->setStrokeColor(ui::Color::whiteColor());
        chevron->stroke();
    }
    if (!m_selectedItemName.empty()) {
        ui::TextDrawingAttributes drawing;
        drawing.font = ui::Font::systemFontOfSize(16);
        drawing.wraps = false;
        // Leaves 16 points on each side and 19 more for the arrow. A button 300 wide gives the
        // name 249, so it ends at 265, clear of the arrow that starts at 275; without the arrow
        // the name gets 268.
        const double width = size.width - 32 - (m_showArrow ? 19 : 0);
        const std::string shown = pollSelectorNameFitting(m_selectedItemName, drawing.font, width);
        const double height = ui::TextMeasurer::shared()->sizeOfString(shown, drawing.font).height;
        context->setFillColor(ui::Color::whiteColor());
        context->drawText(shown, ui::Rect(16, (size.height - height) / 2 - 2, width, height), drawing.toDictionary());
    }
}

VMPollTitleBar::VMPollTitleBar(const ui::Rect& frame)
    : ui::View(frame)
{
}

VMPollTitleBarRef VMPollTitleBar::create(const ui::Rect& frame)
{
    VMPollTitleBarRef bar(new VMPollTitleBar(frame));
    // Kept out of the constructor because init binds actions through a shared pointer to the bar,
    // which needs the owner made above.
    bar->init();
    return bar;
}

void VMPollTitleBar::init()
{
    m_menu = ui::Menu::create("Polling_Menu");
    const ui::Rect& b = bounds();
    // Made first, because the selector takes the width that the edit button's slot leaves: the
    // whole bar when the slot is 0.
    const double slot = makeEditButton();
    m_selectorButton = VMPollSelectorButton::create({ 0, 0, b.size.width - slot, b.size.height });
    m_selectorButton->setAutoresizingMask(ui::Autoresizing::WidthSizable | ui::Autoresizing::HeightSizable);
    ui::bindAction(m_selectorButton, self<VMPollTitleBar>(), &VMPollTitleBar::popUpPollsMenu, "popUpPollsMenu:");
    addSubview(m_selectorButton);
}

double VMPollTitleBar::makeEditButton()
{
    auto* conf = VPConfHelper::sharedConfHelper();
    if (!conf || !conf->isSelfOriginalHost())
        return 0;
    m_editButton = VMButton::create();
    m_editButton->setNormalTitleColor(ui::Color::whiteColor());
    m_editButton->setNormalBackgroundColor(barColor());
    m_editButton->setHoverBackgroundColor(ui::Color::colorWithCalibratedWhite(1, 0.2));
    m_editButton->setPressBackgoundColor(ui::Color::colorWithCalibratedWhite(1, 0.2));
    styleRounded(*m_editButton);
    m_editButton->setFont(ui::Font::systemFontOfSize(14));
    m_editButton->setTitle(VPBundleHelper::localizedString("Edit"));
    m_editButton->sizeToFit();
    const ui::Size fitted = m_editButton->frame().size;
    const double width = fitted.width + 4;
    // The button is centred in its slot at the right end. In a bar 400 wide, a fitted width of 36
    // gives a button of 40 in a slot of 60, so x is 350 with 10 free on each side; a fitted width
    // of 76 gives 80 for both and x 320.
    const double slot = std::max(kEditSlotWidth, width);
    const ui::Size bar = bounds().size;
    m_editButton->setFrame({ bar.width - (slot + width) / 2, (bar.height - fitted.height) / 2 - 2, width, fitted.height });
    m_editButton->setAutoresizingMask(ui::Autoresizing::MinXMargin);
    ui::bindAction(m_editButton, self<VMPollTitleBar>(), &VMPollTitleBar::onEditButtonClicked, "onEditButtonClicked:");
    addSubview(m_editButton);
    return slot;
}

// Brings a menu entry to about 300 points: a shorter title is padded with spaces, a longer one cut
// by whole characters before the dots are added, and one of exactly 300 is left alone. The padding
// loop ends only because the measured width grows with trailing spaces, so entryWidth must keep
// counting them.
std::string VMPollTitleBar::creatDisplayTitle(const std::string& text)
{
    std::string shown = text;
    const double width = entryWidth(shown);
    if (width < kEntryWidth) {
        do
            shown += ' ';
        while (entryWidth(shown) < kEntryWidth);
    } else if (width > kEntryWidth) {
        while (!shown.empty() && entryWidth(shown) > kEntryWidth)
            dropLastCharacter(shown);
        shown += "...";
    }
    return shown;
}

// A page with index 2 and title "Lunch" reads "Poll 2: Lunch", and without a title "Poll 2". The
// number is the page's own, not its position in this bar.
std::string VMPollTitleBar::titleForPage(const VMTabViewItem& page)
{
    std::string poll = VPBundleHelper::localizedString("Poll");
    std::string text = poll + " " + std::to_string(page.index());
    return page.title().empty() ? text : text + ": " + page.title();
}

void VMPollTitleBar::addPollItem(const VMTabViewItemRef& page) { insertPollItem(page, -1); }

void VMPollTitleBar::insertPollItem(const VMTabViewItemRef& page, int index)
{
    if (!page)
        return;
    // A negative index, or one at or past the end, appends.
    if (index < 0 || static_cast<size_t>(index) >= m_pages.size())
        m_pages.push_back(page);
    else
        m_pages.insert(m_pages.begin() + index, page);
    // With nothing selected the first page is taken, which need not be the new one: if the
    // selected page was removed and A and B remain, appending C selects A.
    if (!m_selected)
        m_selected = m_pages.front();
    update();
}

void VMPollTitleBar::removePollItem(const VMTabViewItemRef& page)
{
    auto at = std::find(m_pages.begin(), m_pages.end(), page);
    if (at == m_pages.end())
        return;
    m_pages.erase(at);
    if (m_selected == page)
        m_selected.reset();
    update();
}

VMTabViewItemRef VMPollTitleBar::getPollItemByID(const std::string& identify) const
{
    for (const auto& page : m_pages)
        if (page->identify() == identify)
            return page;
    return nullptr;
}

// A null page or one not in the bar clears the selection, whereas the variants by index and by id
// ignore what they cannot find.
void VMPollTitleBar::selectPollItem(const VMTabViewItemRef& page)
{
    bool held = page && std::find(m_pages.begin(), m_pages.end(), page) != m_pages.end();
    m_selected = held ? page : nullptr;
    update();
}

void VMPollTitleBar::selectPollItemAtIndex(int index)
{
    if (index < 0 || static_cast<size_t>(index) >= m_pages.size())
        return;
    selectPollItem(m_pages[static_cast<size_t>(index)]);
}

void VMPollTitleBar::selectPollItemByID(const std::string& identify)
{
    if (auto page = getPollItemByID(identify))
        selectPollItem(page);
}

void VMPollTitleBar::setPollEditButtonVisibility(bool) { }

void VMPollTitleBar::update()
{
    m_menu->removeAllItems();
    std::weak_ptr<VMPollTitleBar> weak = self<VMPollTitleBar>();
    for (size_t i = 0; i < m_pages.size(); ++i) {
        int index = static_cast<int>(i);
        const std::string title = titleForPage(*m_pages[i]);
        // The position caught here stays right because each change to the pages rebuilds the menu.
        // The reference to the bar is weak, since the bar holds the menu and a strong one would
        // keep both alive.
        auto item = m_menu->addItemWithTitle(title, [weak, index](ui::MenuItem&) {
            if (auto bar = weak.lock())
                bar->pickPollItemAtIndex(index);
        }, "pollItemClicked:");
        item->setAttributedTitle(ui::AttributedString(creatDisplayTitle(title), entryAttributes()));
        item->setState(m_pages[i] == m_selected ? ui::ControlState::On : ui::ControlState::Off);
    }
    // With no selection the selector button is left as it was.
    if (m_selected) {
        const bool several = m_pages.size() >= 2;
        m_selectorButton->setSelectedItenName(titleForPage(*m_selected));
        m_selectorButton->setShowArrow(several);
        m_selectorButton->setEnabled(several);
        m_selectorButton->setNeedsDisplay(true);
    }
    setNeedsDisplay(true);
}

void VMPollTitleBar::popUpPollsMenu()
{
    auto shown = window();
    if (m_pages.size() < 2 || !shown || !shown->contentView())
        return;
    // The frame's origin is in the superview's coordinates, so the superview converts it; a null
    // target stands for the window.
    const ui::Point origin = superview() ? superview()->convertPointToView(frame().origin, nullptr) : frame().origin;
    m_menu->popUpMenuPositioningItem(nullptr, ui::Point(origin.x + kMenuOffset, origin.y + kMenuOffset), shown->contentView().get());
}

void VMPollTitleBar::drawRect(const ui::Rect&)
{
    if (auto* context = ui::GraphicsContext::current()) {
        context->setFillColor(barColor());
        context->fillRect(bounds());
    }
}

void VMPollTitleBar::pickPollItemAtIndex(int index)
{
    // Keeps the bar alive to the end of the method, even if the delegate lets go of it. The
    // selection is changed before the call, so the delegate finds the new page selected.
    auto keep = self<VMPollTitleBar>();
    selectPollItemAtIndex(index);
    if (auto owner = delegate())
        owner->pollItemDidSelect();
}

void VMPollTitleBar::onEditButtonClicked()
{
    if (auto owner = delegate())
        owner->editButtonDidClick();
}
