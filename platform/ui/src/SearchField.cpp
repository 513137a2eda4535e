/*
 * A text field for searching, with a search button at one end and a cancel button at the other. An
 * edit reaches editDidChange, which sends the action at once, after a delay that each new edit
 * restarts, or not at all, depending on the flags. The buttons, the delay and cancelSearch all end
 * in sendAction, which withdraws a send still waiting and tells the delegate when the field goes
 * from empty to filled or back.
 */
#include "ui/SearchField.h"

#include <algorithm>

#include "base/RunLoop.h"
#include "ui/Color.h"
#include "ui/Image.h"

namespace ui {

namespace {

// With the inset this takes 20 points from each end of the text area, see textRect.
constexpr double kButtonWidth = 18;
constexpr double kButtonInset = 2;
constexpr const char* kSearchActionKey = "incrementalSearch";
// The buttons show the desktop theme's icons, in the grey of a field's
// secondary marks, and no title.
constexpr const char* kSearchIcon = "edit-find-symbolic";
constexpr const char* kCancelIcon = "edit-clear-symbolic";
constexpr Size kIconSize { 12, 12 };

ButtonRef iconButton(const char* iconName)
{
    auto button = Button::create();
    button->setBordered(false);
    button->setImage(Image::imageWithThemeIcon(iconName, kIconSize, Color::secondaryLabelColor()));
    button->setImagePosition(ImagePosition::ImageOnly);
    return button;
}

} // namespace

SearchFieldRef SearchField::create(const Rect& frame)
{
    SearchFieldRef field(new SearchField(frame));
    // Not done in the constructor: init calls self(), which needs the field to be owned by a
    // shared pointer already.
    field->init();
    return field;
}

void SearchField::init()
{
    // Weak, because the field holds the buttons and the buttons hold these handlers; a strong
    // reference would keep the field alive for good.
    std::weak_ptr<SearchField> weakSelf = self<SearchField>();
    m_searchButton = iconButton(kSearchIcon);
    m_searchButton->setAction([weakSelf](Control&) {
        if (auto field = weakSelf.lock())
            field->sendAction();
    });
    m_cancelButton = iconButton(kCancelIcon);
    m_cancelButton->setHidden(true);
    m_cancelButton->setAction([weakSelf](Control&) {
        if (auto field = weakSelf.lock())
            field->cancelSearch();
    });
    addSubview(m_searchButton);
    addSubview(m_cancelButton);
    layoutButtons();
}

SearchField::~SearchField()
{
    // The waiting send is registered under this address, so it goes before another object can take
    // the address.
    if (auto* loop = base::RunLoop::main())
        loop->cancelPerforms(this);
}

std::shared_ptr<SearchFieldDelegate> SearchField::searchDelegate() const
{
    // Null also when the delegate is set but is no SearchFieldDelegate.
    return std::dynamic_pointer_cast<SearchFieldDelegate>(delegate());
}

// The action, telling the delegate first when a search starts or ends with it.
bool SearchField::sendAction()
{
    // The delegate or the action may drop the last other reference to the field.
    auto keepAlive = self<SearchField>();
    if (auto* loop = base::RunLoop::main())
        loop->cancelPerforms(this);
    bool searching = !stringValue().empty();
    // Going from "" to "a" starts a search, "a" to "ab" tells nothing, and "ab" to "" ends it. The
    // flag is set before the call, so a send made from inside the delegate does not announce the
    // same change again.
    if (searching != m_searching) {
        m_searching = searching;
        if (auto watcher = searchDelegate())
            searching ? watcher->searchFieldDidStartSearching(*this) : watcher->searchFieldDidEndSearching(*this);
    }
    return TextField::sendAction();
}

void SearchField::setObjectValue(base::Value value)
{
    TextField::setObjectValue(std::move(value));
    updateCancelButton();
}

void SearchField::cancelSearch()
{
    if (stringValue().empty() || !isEnabled())
        return;
    auto keepAlive = self<SearchField>();
    // Makes editDidChange leave the sending to this method, which sends once, and only if the edit
    // went through.
    m_cancelling = true;
    bool cleared = performEdit([&] { storeValue(base::Value(std::string())); });
    m_cancelling = false;
    if (cleared)
        sendAction();
}

void SearchField::editDidChange()
{
    updateCancelButton();
    if (m_cancelling || m_sendsWhole)
        return;
    if (m_sendsImmediately) {
        sendAction();
        return;
    }
    auto* loop = base::RunLoop::main();
    if (!loop)
        return;
    // Restarts the wait: "c", "a", "t" typed quickly send one action, for "cat".
    loop->cancelPerforms(this);
    std::weak_ptr<SearchField> weakSelf = self<SearchField>();
    loop->performAfterDelay(this, kSearchActionKey, base::Value(), kIncrementalSearchDelay, [weakSelf] {
        if (auto field = weakSelf.lock())
            field->sendAction();
    });
}

// Return records the search before the field ends editing and sends the
// action; Escape clears a field that holds text, as the cancel button does.
bool SearchField::runCommand(std::string_view selector)
{
    if (selector == "insertNewline:") {
        addRecentSearch(stringValue());
    } else if (selector == "cancelOperation:" && !stringValue().empty()) {
        cancelSearch();
        return true;
    }
    return TextField::runCommand(selector);
}

void SearchField::updateCancelButton()
{
    // Null until init has made the button.
    if (m_cancelButton)
        m_cancelButton->setHidden(stringValue().empty());
}

// Layout: the buttons take the ends of the field; the text lies between them.

Rect SearchField::textRect() const
{
    Rect area = TextField::textRect();
    double room = kButtonWidth + kButtonInset;
    // An area 100 wide leaves 60 for the text, starting 20 in; below 40 the width stops at 0
    // instead of turning negative.
    return Rect(area.minX() + room, area.minY(), std::max(0.0, area.width() - 2 * room), area.height());
}

void SearchField::frameDidChange(const Rect& oldFrame)
{
    TextField::frameDidChange(oldFrame);
    layoutButtons();
}

void SearchField::layoutButtons()
{
    Rect area = bounds();
    if (m_searchButton)
        m_searchButton->setFrame(Rect(kButtonInset, 0, kButtonWidth, area.height()));
    if (m_cancelButton)
        m_cancelButton->setFrame(Rect(std::max(0.0, area.width() - kButtonWidth - kButtonInset), 0, kButtonWidth, area.height()));
}

} // namespace ui
