// The chat search of the pane's header: the token search field in place of
// the header strip, and the results page beside the conversation.
#include "chatlists/VMChatSearchResultViewCtrl.h"
#include "chatview/VMChatViewController.h"
#include "chatwindows/VMChatTrackingAreaView.h"
#include "ui/TabView.h"
#include "ui/View.h"

namespace {

constexpr long kConversationPage = 0;
constexpr long kSearchResultsPage = 1;

} // namespace

void VMChatViewController::cancelSearchView()
{
    auto selected = m_contentTabView ? m_contentTabView->selectedTabViewItem() : nullptr;
    if (!selected || m_contentTabView->indexOfTabViewItem(selected.get()) != kSearchResultsPage)
        return;
    leaveSearch();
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
