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

// In the narrow layout the box starts 135 points from the page's right edge and is 125 wide, which
// leaves a 10-point gap on its right.
constexpr double kPageNarrowBoxWidth = 125;
constexpr double kPageNarrowBoxRightRoom = 135;
constexpr double kPageWideBoxMargin = 20;

bool pageMenuShown(VMChatSearchMenuWindowController* menu) { return menu && menu->isVisible(); }

// Gives an empty array when the box has no field or its value is not an array, so callers need
// only test for emptiness.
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
    // Typed text overrides a request to narrow the box. Ending an edit with text left in it
    // therefore keeps the wide layout and the list buttons hidden.
    if (!box->typedText().empty())
        focus = true;
    m_allFilesButton->setHidden(focus);
    m_myFilesButton->setHidden(focus);
    const ui::Size page = view()->frame().size;
    const double height = box->frame().size.height;
    // Centres the box in the strip along the page's top: half of the strip height not used by the
    // box is left above it and half below.
    const double y = page.height - (height + VMChatContentTopBackView::kStripHeight) / 2;
    if (focus) {
        // The wide box stretches with the page between two 20-point margins, so a 600-point page
        // gives a 560-point box. The narrow one below keeps its width and stays by the right edge.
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
    if (field.typedText().empty())
        leaveSearch();
}

void VMChatContentViewController::tokenFieldDidCleanText(VMChatTokenSearchField& /*field*/)
{
    setFocus(false);
    leaveSearch();
}

void VMChatContentViewController::leaveSearch()
{
    // The results are hidden before the switch back to the tab remembered in m_lastIndex.
    if (m_searchResultViewCtrl)
        m_searchResultViewCtrl->setIsHide(true);
    showTab(m_lastIndex);
}

bool VMChatContentViewController::searchResultsShown() const { return selectedTab() == kSearchTab; }

// ---- Typing: the drop-down ----

void VMChatContentViewController::tokenFieldTextDidChange(VMChatTokenSearchField& field)
{
    VMChatSearchMenuWindowController* menu = VMChatSearchMenuWindowController::sharedController();
    const bool empty = field.typedText().empty();
    // Emptying the box while results show also returns to the earlier tab. On other tabs it only
    // closes the drop-down.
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
    // Only the text entries count here, and the first one becomes the search key. With none there
    // is nothing to look up, so the drop-down closes.
    const base::Array texts = token_search::textEntries(field.field()->objectValue());
    if (texts.empty()) {
        menu->cancelMenu();
        return;
    }
    menu->setSearchKey(texts.front().stringValue());
    if (menu->isVisible()) {
        // Each keystroke replaces the pending relayout, so a quick burst causes one, after the
        // last key. The callback asks for the shared controller again instead of keeping a pointer
        // across the delay.
        m_menuRelayout.cancelAll();
        m_menuRelayout.afterDelay(kMenuRelayoutDelay, [] {
            if (VMChatSearchMenuWindowController* shown = VMChatSearchMenuWindowController::sharedController())
                shown->relayoutWindow();
        });
        return;
    }
    // The controller is shared, so this page makes itself the delegate before opening the
    // drop-down; picked entries then arrive in selectSearchInfo.
    menu->setDelegate(self<VMChatContentViewController>());
    menu->initMenuWithTextFiled(field.field());
}

// ---- Keys and the drop-down's entries ----

bool VMChatContentViewController::tokenField(VMChatTokenSearchField& field, std::string_view selector)
{
    return field.takeDropDownKey(selector, [this] { startSearch(); });
}

void VMChatContentViewController::selectSearchInfo(const base::Dictionary& entry)
{
    if (auto box = tokenSearchField())
        box->takeDropDownEntry(entry, [this] { startSearch(); });
}

// ---- Searching ----

void VMChatContentViewController::startSearch()
{
    auto box = tokenSearchField();
    if (!m_searchResultViewCtrl || !box)
        return;
    // An empty box starts no search and leaves the current tab as it is.
    base::Array entries = pageBoxEntries(*box);
    if (entries.empty())
        return;
    m_searchResultViewCtrl->startSearchWithSearchInfo(base::Dictionary { { "info", base::Value(std::move(entries)) } });
    m_searchResultViewCtrl->setIsHide(false);
    showTab(kSearchTab);
}
