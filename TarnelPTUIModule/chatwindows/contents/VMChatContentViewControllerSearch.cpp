// The all-files page's search: the search box in its top bar (narrow beside
// the list buttons, wide while used), the drop-down of contacts and groups,
// and the results on the third tab.
#include "chatwindows/VMChatContentViewController.h"

#include "VCommonUI/VMChatOnOffButton.h"
#include "chatwindows/VMChatSearchResultViewCtrl.h"
#include "chatwindows/search/TokenSearchEntries.h"
#include "ui/TabView.h"
#include "ui/Window.h"

namespace {

constexpr double kPageNarrowBoxWidth = 125;
constexpr double kPageNarrowBoxRightRoom = 135;
constexpr double kPageWideBoxMargin = 20;

bool pageMenuShown(VMChatSearchMenuWindowController* menu) { return menu && menu->isVisible(); }

std::string pageBoxText(VMChatTokenSearchField& box)
{
    ui::TokenFieldRef field = box.field();
    return field ? field->stringValue() : std::string();
}

base::Array pageBoxEntries(VMChatTokenSearchField& box)
{
    ui::TokenFieldRef field = box.field();
    const base::Value value = field ? field->objectValue() : base::Value();
    return value.array() ? *value.array() : base::Array {};
}

} // namespace

// ---- The box's place ----

void VMChatContentViewController::setFocus(bool focus)
{
    auto box = tokenSearchField();
    if (!box)
        return;
    if (!pageBoxText(*box).empty())
        focus = true;
    m_allFilesButton->setHidden(focus);
    m_myFilesButton->setHidden(focus);
    const ui::Size page = view()->frame().size;
    const double height = box->frame().size.height;
    const double y = page.height - (height + VMChatContentTopBackView::kStripHeight) / 2;
    if (focus) {
        box->setAutoresizingMask(ui::Autoresizing::MinXMargin | ui::Autoresizing::WidthSizable
                                 | ui::Autoresizing::MaxXMargin | ui::Autoresizing::MinYMargin);
        box->setFrame(ui::Rect(kPageWideBoxMargin, y, page.width - 2 * kPageWideBoxMargin, height));
    } else {
        box->setAutoresizingMask(ui::Autoresizing::MinXMargin | ui::Autoresizing::MinYMargin);
        box->setFrame(ui::Rect(page.width - kPageNarrowBoxRightRoom, y, kPageNarrowBoxWidth, height));
    }
    m_topBackView->setIsSearching(focus);
    m_topBackView->setNeedsDisplay(true);
}

void VMChatContentViewController::tokenFieldBecomeFirstResponder(VMChatTokenSearchField& /*field*/) { setFocus(true); }

void VMChatContentViewController::tokenFieldTextDidEndEditing(VMChatTokenSearchField& field)
{
    setFocus(false);
    if (pageBoxText(field).empty())
        leaveSearch();
}

void VMChatContentViewController::tokenFieldDidCleanText(VMChatTokenSearchField& /*field*/)
{
    setFocus(false);
    leaveSearch();
}

void VMChatContentViewController::leaveSearch()
{
    if (m_searchResultViewCtrl)
        m_searchResultViewCtrl->setIsHide(true);
    showTab(m_lastIndex);
}

bool VMChatContentViewController::searchResultsShown() const { return selectedTab() == kSearchTab; }

// ---- Typing: the drop-down ----

void VMChatContentViewController::tokenFieldTextDidChange(VMChatTokenSearchField& field)
{
    VMChatSearchMenuWindowController* menu = VMChatSearchMenuWindowController::sharedController();
    const bool empty = pageBoxText(field).empty();
    if (searchResultsShown() && empty) {
        if (menu)
            menu->cancelMenu();
        showTab(m_lastIndex);
        return;
    }
    if (empty) {
        if (pageMenuShown(menu))
            menu->cancelMenu();
        return;
    }
    offerSearchMenu(field);
}

void VMChatContentViewController::offerSearchMenu(VMChatTokenSearchField& field)
{
    VMChatSearchMenuWindowController* menu = VMChatSearchMenuWindowController::sharedController();
    if (!menu)
        return;
    const base::Array texts = token_search::textEntries(field.field()->objectValue());
    if (texts.empty()) {
        menu->cancelMenu();
        return;
    }
    menu->setSearchKey(texts.front().stringValue());
    if (menu->isVisible()) {
        m_menuRelayout.cancelAll();
        m_menuRelayout.afterDelay(kMenuRelayoutDelay, [] {
            if (VMChatSearchMenuWindowController* shown = VMChatSearchMenuWindowController::sharedController())
                shown->relayoutWindow();
        });
        return;
    }
    menu->setDelegate(self<VMChatContentViewController>());
    menu->initMenuWithTextFiled(field.field());
}

// ---- Keys and the drop-down's entries ----

bool VMChatContentViewController::tokenField(VMChatTokenSearchField& field, std::string_view selector)
{
    VMChatSearchMenuWindowController* menu = VMChatSearchMenuWindowController::sharedController();
    const bool shown = pageMenuShown(menu);
    if (selector == "cancelOperation:") {
        if (shown) {
            menu->cancelMenu();
        } else {
            field.field()->setObjectValue(base::Value(base::Array {}));
            if (ui::WindowRef window = view()->window())
                window->makeFirstResponder(nullptr);
        }
        return true;
    }
    if (selector == "insertNewline:")
        return takeEnter(field);
    if (selector == "moveUp:" || selector == "moveDown:") {
        if (!shown)
            return false;
        selector == "moveUp:" ? menu->moveUp() : menu->moveDown();
        return true;
    }
    return false;
}

bool VMChatContentViewController::takeEnter(VMChatTokenSearchField& field)
{
    VMChatSearchMenuWindowController* menu = VMChatSearchMenuWindowController::sharedController();
    if (pageMenuShown(menu)) {
        menu->cancelMenu();
        const auto entry = menu->selectedInfo();
        if (entry && (entry->contains("jid") || pageBoxText(field).empty())) {
            field.addToken(*entry);
            return true;
        }
    }
    startSearch();
    return true;
}

void VMChatContentViewController::selectSearchInfo(const base::Dictionary& entry)
{
    auto box = tokenSearchField();
    if (!box)
        return;
    if (!entry.contains("jid") && !pageBoxText(*box).empty())
        startSearch();
    else
        box->addToken(entry);
}

// ---- Searching ----

void VMChatContentViewController::startSearch()
{
    auto box = tokenSearchField();
    if (!m_searchResultViewCtrl || !box)
        return;
    base::Array entries = pageBoxEntries(*box);
    if (entries.empty())
        return;
    m_searchResultViewCtrl->startSearchWithSearchInfo(base::Dictionary { { "info", base::Value(std::move(entries)) } });
    m_searchResultViewCtrl->setIsHide(false);
    showTab(kSearchTab);
}
