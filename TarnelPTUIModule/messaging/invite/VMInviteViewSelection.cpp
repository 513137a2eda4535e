/*
 * Keeps the chosen tokens and the grid of cards in step, filters the grid as the user types, and
 * asks for presence of the cards on screen. The token list is the record of what is chosen: a card
 * reads its selected state from it when created, so a choice outlives a filter that takes the card
 * away. Typed text first shows the delegate's immediate results; a longer search may follow, and
 * its results join the grid only while its key is still the current one.
 */
#include "messaging/VMInviteView.h"

#include <algorithm>
#include <set>

#include "base/RunLoop.h"
#include "core/PTManagers.h"
#include "core/VMBuddyAdapter.h"
#include "messaging/VMMessengerAdapter.h"
#include "messaging/invite/InviteEntry.h"
#include "messaging/invite/VMInviteContentCollectionView.h"

namespace {

constexpr const char* kUpdateStateKey = "updateState";

} // namespace

// ---- Tokens and cards ----

void VMInviteView::collectionViewItemSelectionDidChanged(VMInviteContentCollectionViewItem& item)
{
    if (!m_tokenView)
        return;
    auto& tokens = m_tokenView->arrangedObjects();
    const std::string wanted = item.identifier();
    auto token = std::find_if(tokens.begin(), tokens.end(), [&](const base::Value& entry) {
        return invite_entry::identifierOf(entry) == wanted;
    });
    // A token goes whatever the card shows; a new one only for a selected card.
    if (token != tokens.end())
        tokens.erase(token);
    else if (item.isSelected())
        tokens.push_back(item.representedObject());
    // The tokens were edited in place through the reference, so the token view is told only after
    // the change is complete.
    m_tokenView->reflect();
    m_tokenView->endEditing();
    tellSelectionChanged();
}

// Lets cards rebuilt after a filter change come up selected when their identifier is still among
// the tokens.
bool VMInviteView::collectionViewItemIsSelectedWhenCreated(VMInviteContentCollectionViewItem& item)
{
    if (!m_tokenView)
        return false;
    const std::string wanted = item.identifier();
    const auto& tokens = m_tokenView->arrangedObjects();
    return std::any_of(tokens.begin(), tokens.end(),
                       [&](const base::Value& entry) { return invite_entry::identifierOf(entry) == wanted; });
}

void VMInviteView::tokenViewRemoveItemWithRepresentedObject(VMTokenView& /*tokenView*/, const base::Value& entry)
{
    // Only the card is deselected here; the token array is not touched.
    m_collectionView->deselectObject(entry);
    tellSelectionChanged();
}

void VMInviteView::tokenViewRowsDidChanged(VMTokenView& tokenView)
{
    // The token area follows its content up to three rows. With more rows both frames stay as they
    // are.
    if (tokenView.rows() > 3)
        return;
    ui::Rect tokenFrame = m_tokenScrollview->frame();
    const double top = tokenFrame.maxY();
    // The top edge stays put and the grid gives up what the tokens gain. With tokens 50 high in a
    // 30-high frame whose top is at 400, grown is 50 + 4 - 30 = 24: the frame becomes 54 high at y
    // 346 and the grid loses 24. When rows go away, grown is negative and the grid gets the space
    // back.
    const double grown = tokenView.frame().height() + 4 - tokenFrame.height();
    tokenFrame.size.height += grown;
    tokenFrame.origin.y = top - tokenFrame.size.height;
    m_tokenScrollview->setFrame(tokenFrame);
    ui::Rect gridFrame = m_collectionScrollview->frame();
    gridFrame.size.height -= grown;
    m_collectionScrollview->setFrame(gridFrame);
}

// ---- Filtering ----

void VMInviteView::tokenViewFilterWithString(VMTokenView& /*tokenView*/, const std::string& text)
{
    auto owner = delegate();
    m_inFilterMode = !text.empty();
    m_inAdvanceFilterMode = owner && owner->inviteViewShouldAdvanceFilterWithKey(*this, text);
    if (m_inFilterMode) {
        // Without a delegate, or when it has no result, the grid is emptied rather than left with
        // the previous entries.
        showEntries(owner ? owner->inviteViewFilteredResultWithKey(*this, text).value_or(Entries {}) : Entries {});
        if (m_inAdvanceFilterMode && owner) {
            // The key is stored before the search starts, so that even a callback run at once
            // finds it. The weak pointer keeps a running search from holding the view alive.
            m_searchKey = text;
            std::weak_ptr<VMInviteView> weak = weakSelf<VMInviteView>();
            owner->inviteViewAdvanceFilterWithKey(*this, text, [weak](const std::optional<Entries>& results, const std::string& key) {
                if (auto view = weak.lock())
                    view->searchCompleted(results, key);
            });
            return;
        }
        if (owner)
            owner->inviteViewCanclePreviousAdvanceFiltering(*this);
    } else {
        showEntries(m_content.value_or(Entries {}));
    }
    // No search runs for this text: a late result of an earlier one is dropped.
    m_searchKey.reset();
    updateStateNow();
}

// Adds late search results below the entries already shown. A key that differs from the current
// one, or a current key that was reset, drops the results.
void VMInviteView::searchCompleted(const std::optional<Entries>& results, const std::string& key)
{
    setProcessing(false);
    if (!results || results->empty() || key != m_searchKey)
        return;
    Entries merged = m_collectionView->content();
    std::set<std::string> shown;
    for (const base::Value& entry : merged)
        shown.insert(invite_entry::identifierOf(entry));
    for (const base::Value& entry : *results) {
        // insert() reports false for an identifier already seen, which also removes repeats within
        // the results: shown a, b and results b, c, c give a, b, c.
        if (shown.insert(invite_entry::identifierOf(entry)).second)
            merged.push_back(entry);
    }
    showEntries(merged);
    updateStateNow();
}

// ---- Presence of the visible cards ----

void VMInviteView::updateStateNow()
{
    // The key and the null value must be the same as in boundsDidChange, or the delayed call would
    // not be found and would run as well.
    if (base::RunLoop* loop = base::RunLoop::main())
        loop->cancelPerforms(this, kUpdateStateKey, base::Value());
    updateState();
}

void VMInviteView::updateState()
{
    const ui::Rect visible = m_collectionView->visibleRect();
    std::vector<std::string> identifiers;
    for (long i = 0; i < m_collectionView->numberOfItems(); ++i) {
        auto card = m_collectionView->cardAtIndex(i);
        // An index may have no card, and only cards that touch the visible rectangle are
        // subscribed, so the request stays as small as the screen.
        if (card && ui::rectIntersects(m_collectionView->frameForItemAtIndex(i), visible))
            identifiers.push_back(card->identifier());
    }
    auto adapter = ptmanagers::messengerAdapter();
    if (!identifiers.empty() && adapter)
        adapter->subscribeContactsPresence_v2(identifiers, kPresenceSubscriptionType);
}

void VMInviteView::boundsDidChange()
{
    base::RunLoop* loop = base::RunLoop::main();
    if (!loop)
        return;
    // Each change of bounds drops the waiting call and starts the delay afresh, so a continuous
    // scroll leads to one subscription, kScrollDelay after its last movement.
    loop->cancelPerforms(this, kUpdateStateKey, base::Value());
    std::weak_ptr<VMInviteView> weak = weakSelf<VMInviteView>();
    loop->performAfterDelay(std::weak_ptr<const void>(weak), kUpdateStateKey, base::Value(), kScrollDelay, [weak] {
        if (auto view = weak.lock())
            view->updateState();
    });
}

void VMInviteView::updateTheItem(const std::string& jid)
{
    auto adapter = ptmanagers::messengerAdapter();
    auto buddy = adapter && !jid.empty() ? adapter->getBuddyByJID(jid) : nullptr;
    if (!buddy || m_collectionView->numberOfItems() == 0)
        return;
    const ui::Rect visible = m_collectionView->visibleRect();
    for (long i = 0; i < m_collectionView->numberOfItems(); ++i) {
        auto card = m_collectionView->cardAtIndex(i);
        // Cards outside the visible rectangle are skipped even when the JID matches, and the loop
        // stops at the first visible match.
        if (card && ui::rectIntersects(m_collectionView->frameForItemAtIndex(i), visible) && card->identifier() == jid) {
            card->updateState(buddy->imPresence, buddy->isDesktopOnline);
            return;
        }
    }
}
