// The chat search of the pane's header: the token search field in place of
// the header strip, its drop-down of contacts and groups, and the results
// page beside the conversation.
#include "chatview/VMChatViewController.h"

#include "VCommonUI/VMIMImageButton.h"
#include "VCommonUI/VPBundleHelper.h"
#include "base/RunLoop.h"
#include "base/Strings.h"
#include "chatlists/VMChatSearchMenuWindowController.h"
#include "chatwindows/VMChatSearchResultViewCtrl.h"
#include "chatview/search/PaneSearchDelegate.h"
#include "chatwindows/VMChatTokenSearchField.h"
#include "chatwindows/VMChatTrackingAreaView.h"
#include "core/PTManagers.h"
#include "core/VPPTAppInterfaceAdapter.h"
#include "messaging/VMMessengerAdapter.h"
#include "ui/TabView.h"
#include "ui/TokenField.h"
#include "ui/View.h"
#include "ui/Window.h"

namespace {

constexpr long kConversationPage = 0;
constexpr long kSearchResultsPage = 1;
constexpr double kSearchFieldMargin = 20;
constexpr double kMenuRelayoutDelay = 0.2;

bool menuShown(VMChatSearchMenuWindowController* menu) { return menu && menu->isVisible(); }

} // namespace

// ---- Opening the search ----

void VMChatViewController::onSearch()
{
    if (m_searchButton)
        m_searchButton->setHovered(false);
    if (!m_tokenSearchViewController)
        addTokenSearchField();
    auto field = tokenSearchField();
    // Without a search field there is nothing to search with: the header stays.
    if (!field)
        return;
    if (m_trackingView)
        m_trackingView->setHidden(true);
    if (m_searchContentView)
        m_searchContentView->setHidden(false);
    ui::WindowRef window = view() ? view()->window() : nullptr;
    if (window && field->field())
        window->makeFirstResponder(field->field());
}

void VMChatViewController::addTokenSearchField()
{
    auto field = VMChatTokenSearchField::loadFromNib();
    if (!field || !m_searchContentView)
        return;
    m_tokenSearchViewController = ui::ViewController::create();
    m_tokenSearchViewController->setView(field);
    m_searchContentView->addSubview(field);
    field->setDelegate(searchDelegate());
    field->setSessionID(sessionId());
    field->setSearchStyle(isRoom() ? VMChatTokenSearchField::kGroupScope : VMChatTokenSearchField::kChatScope);
    field->setButtonImage(VPBundleHelper::getImageByName("search_clear_press"));
    field->setButtonAlternateImage(VPBundleHelper::getImageByName("search_clear_hover"));
    field->setImage(VPBundleHelper::getImageByName("search"));
    field->setAutoresizingMask(ui::Autoresizing::MinXMargin | ui::Autoresizing::WidthSizable
                               | ui::Autoresizing::MaxXMargin | ui::Autoresizing::MinYMargin);
    const ui::Size strip = m_searchContentView->frame().size;
    const double height = field->frame().size.height;
    field->setFrame(ui::Rect(kSearchFieldMargin, (strip.height - height) / 2, strip.width - 2 * kSearchFieldMargin, height));
}

std::shared_ptr<VMChatTokenSearchField> VMChatViewController::tokenSearchField() const
{
    return m_tokenSearchViewController ? std::dynamic_pointer_cast<VMChatTokenSearchField>(m_tokenSearchViewController->view())
                                       : nullptr;
}

const std::shared_ptr<PaneSearchDelegate>& VMChatViewController::searchDelegate()
{
    if (!m_searchDelegate)
        m_searchDelegate = std::make_shared<PaneSearchDelegate>(self<VMChatViewController>());
    return m_searchDelegate;
}

// ---- Typing: the drop-down of contacts and groups ----

void VMChatViewController::tokenFieldTextDidChange(VMChatTokenSearchField& field)
{
    VMChatSearchMenuWindowController* menu = VMChatSearchMenuWindowController::sharedController();
    const bool empty = field.typedText().empty();
    if (empty && searchResultsShown()) {
        m_contentTabView->selectTabViewItemAtIndex(kConversationPage);
        if (menuShown(menu))
            menu->cancelMenu();
        return;
    }
    if (!field.shouldShowList() || !menu)
        return;
    if (empty) {
        if (menu->isVisible())
            menu->cancelMenu();
        return;
    }
    offerSearchMenu(field);
}

void VMChatViewController::offerSearchMenu(VMChatTokenSearchField& field)
{
    VMChatSearchMenuWindowController* menu = VMChatSearchMenuWindowController::sharedController();
    const auto key = searchKeyUnderCaret(field);
    if (!key) {
        menu->cancelMenu();
        return;
    }
    menu->setSearchKey(*key);
    if (menu->isVisible()) {
        base::RunLoop::main()->cancelPerforms(this, "relayoutWindow", base::Value());
        afterDelay("relayoutWindow", kMenuRelayoutDelay, [] {
            if (VMChatSearchMenuWindowController* shown = VMChatSearchMenuWindowController::sharedController())
                shown->relayoutWindow();
        });
        return;
    }
    menu->setDelegate(searchDelegate());
    menu->initMenuWithTextFiled(field.field());
}

// The field's editor counts a finished token as one character and typed
// text as its own length; the text piece the caret stands in (or at either
// end of) is the key.
std::optional<std::string> VMChatViewController::searchKeyUnderCaret(VMChatTokenSearchField& field)
{
    ui::TokenFieldRef tokens = field.field();
    if (!tokens)
        return std::nullopt;
    const base::Range caret = tokens->selectedRange();
    const base::Value value = tokens->objectValue();
    const base::Array* items = value.array();
    if (!items)
        return std::nullopt;
    uint64_t position = 0;
    for (const base::Value& token : *items) {
        const std::string* text = token.string();
        if (!text) {
            ++position;
            continue;
        }
        const base::Range piece { position, base::utf16Length(*text) };
        if (piece.contains(caret))
            return *text;
        position = piece.max();
    }
    return std::nullopt;
}

// ---- Keys of the field and clicks in the drop-down ----

bool VMChatViewController::tokenField(VMChatTokenSearchField& field, std::string_view selector)
{
    return field.takeDropDownKey(selector, [this] { startSearch(); });
}

void VMChatViewController::selectSearchInfo(const base::Dictionary& entry)
{
    if (auto field = tokenSearchField())
        field->takeDropDownEntry(entry, [this] { startSearch(); });
}

// ---- Searching ----

void VMChatViewController::startSearch()
{
    auto adapter = ptmanagers::messengerAdapter();
    if (!adapter)
        return;
    adapter->searchBuddyByKey(m_inviteSearchKey);
    auto field = tokenSearchField();
    ui::TokenFieldRef tokens = field ? field->field() : nullptr;
    if (!makeSearchResultPage() || !tokens)
        return;
    const base::Value value = tokens->objectValue();
    const base::Array* items = value.array();
    if (!items || items->empty())
        return;
    m_searchResultViewCtrl->startSearchWithSearchInfo(searchInfoWithTokens(*field, *items));
    m_searchResultViewCtrl->setIsHide(false);
    m_contentTabView->selectTabViewItemAtIndex(kSearchResultsPage);
}

bool VMChatViewController::makeSearchResultPage()
{
    if (m_searchResultViewCtrl)
        return true;
    auto item = m_contentTabView ? m_contentTabView->tabViewItemAtIndex(kSearchResultsPage) : nullptr;
    ui::ViewRef page = item ? item->view() : nullptr;
    if (!page)
        return false;
    m_searchResultViewCtrl = VMChatSearchResultViewCtrl::create();
    if (!m_searchResultViewCtrl)
        return false;
    ui::ViewRef results = m_searchResultViewCtrl->view();
    results->setFrame(ui::Rect(ui::Point(0, 0), page->frame().size));
    page->addSubview(results);
    return true;
}

base::Dictionary VMChatViewController::searchInfoWithTokens(VMChatTokenSearchField& field, base::Array tokens)
{
    if (field.shouldShowList())
        return base::Dictionary { { "info", base::Value(std::move(tokens)) } };
    return base::Dictionary { { "isP2P", base::Value(!isGroupChat()) },
                              { "info", base::Value(std::move(tokens)) },
                              { "sessionID", base::Value(sessionId()) } };
}

// ---- Leaving the search ----

void VMChatViewController::tokenFieldTextDidEndEditing(VMChatTokenSearchField& field)
{
    if (field.typedText().empty())
        leaveSearch();
}

void VMChatViewController::tokenFieldDidCleanText(VMChatTokenSearchField& /*field*/) { leaveSearch(); }

void VMChatViewController::cancelSearchView()
{
    if (searchResultsShown())
        leaveSearch();
}

bool VMChatViewController::searchResultsShown() const
{
    auto selected = m_contentTabView ? m_contentTabView->selectedTabViewItem() : nullptr;
    return selected && m_contentTabView->indexOfTabViewItem(selected.get()) == kSearchResultsPage;
}

void VMChatViewController::leaveSearch()
{
    if (m_searchContentView)
        m_searchContentView->setHidden(true);
    if (m_trackingView)
        m_trackingView->setHidden(false);
    if (m_searchResultViewCtrl) {
        m_searchResultViewCtrl->setIsHide(true);
        m_searchResultViewCtrl->cleanData();
    }
    if (m_contentTabView)
        m_contentTabView->selectTabViewItemAtIndex(kConversationPage);
}
