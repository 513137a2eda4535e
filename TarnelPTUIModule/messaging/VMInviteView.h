#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Subscriptions.h"
#include "base/Value.h"
#include "chatlists/VMTokenScrollView.h"
#include "chatlists/VMTokenView.h"
#include "messaging/invite/VMInviteContentCollectionViewItem.h"
#include "ui/ProgressIndicator.h"
#include "ui/ScrollView.h"
#include "ui/View.h"

class VMInviteContentCollectionView;
class VMInviteView;
class VMMouseDetectBox;

// What the invite view asks of its owner (the invite window). Every
// operation is optional: the defaults are what an owner that does not
// answer it gives.
class VMInviteViewDelegate {
public:
    using Entries = std::vector<base::Value>;
    // The search's results and the key it was for.
    using CompleteHandler = std::function<void(const std::optional<Entries>& results, const std::string& key)>;

    virtual ~VMInviteViewDelegate() = default;
    // The set of tokens changed.
    virtual void iniviteViewSelectionDidChanged(VMInviteView& /*view*/) { }
    // Whether the key is also searched for asynchronously.
    virtual bool inviteViewShouldAdvanceFilterWithKey(VMInviteView& /*view*/, const std::string& /*key*/) { return false; }
    // The local result for the key.
    virtual std::optional<Entries> inviteViewFilteredResultWithKey(VMInviteView& /*view*/, const std::string& /*key*/)
    {
        return std::nullopt;
    }
    // Starts the asynchronous search; the handler gets its results.
    virtual void inviteViewAdvanceFilterWithKey(VMInviteView& /*view*/, const std::string& /*key*/,
                                                CompleteHandler /*completeHandler*/) { }
    // Drops a running search.
    virtual void inviteViewCanclePreviousAdvanceFiltering(VMInviteView& /*view*/) { }
};

// The contact picker of the invite window: a token field of the chosen
// contacts above a scrolling grid of selectable contact cards (avatar, name,
// presence). Typing filters the grid, locally and, when the owner wants it,
// through an asynchronous search whose results are merged in. Clicking a
// card adds or removes its token; removing a token deselects its card. The
// presence of the visible cards is subscribed to.
//
// Entries are objects that answer identifier, title, image and status (the
// invite window hands in the messenger's buddies, VMBuddyAdapter).
class VMInviteView : public ui::View,
                     public VMTokenViewDelegate,
                     public VMInviteContentCollectionViewItemDelegate {
public:
    using Entries = std::vector<base::Value>;
    static constexpr double kWideCardWidth = 340;
    static constexpr double kNarrowCardWidth = 170;
    static constexpr double kScrollDelay = 0.5;
    static constexpr int32_t kPresenceSubscriptionType = 1;

    static std::shared_ptr<VMInviteView> initWithFrame(const ui::Rect& frame, uint32_t type);
    ~VMInviteView() override;

    uint32_t type() const;
    const std::optional<Entries>& content() const { return m_content; }
    // Shows the new list (nil: an empty grid) and clears the tokens and the typed text.
    void setContent(std::optional<Entries> content);
    Entries selectedObjects() const;
    double contentItemWidth() const { return m_contentItemWidth; }
    void setContentItemWidth(double width);
    bool processing() const { return m_processing; }
    void setProcessing(bool processing);
    bool inFilterMode() const { return m_inFilterMode; }
    bool inAdvanceFilterMode() const { return m_inAdvanceFilterMode; }

    // Not retained.
    std::shared_ptr<VMInviteViewDelegate> delegate() const { return m_delegate.lock(); }
    void setDelegate(const std::shared_ptr<VMInviteViewDelegate>& delegate) { m_delegate = delegate; }

    // Subscribes to the presence of the visible cards.
    void updateState();
    // Refreshes the visible card of that buddy.
    void updateTheItem(const std::string& jid);
    // The grid scrolled: updateState 0.5 s after the last scroll.
    void boundsDidChange();
    void drawRect(const ui::Rect& dirtyRect) override;

    const std::shared_ptr<VMInviteContentCollectionView>& collectionView() const { return m_collectionView; }
    const std::shared_ptr<VMTokenView>& tokenView() const { return m_tokenView; }
    const std::shared_ptr<VMTokenScrollView>& tokenScrollview() const { return m_tokenScrollview; }
    const std::shared_ptr<ui::ScrollView>& collectionScrollview() const { return m_collectionScrollview; }
    const ui::ProgressIndicatorRef& indicator() const { return m_indicator; }

    // ---- The token field's delegate ----
    void tokenViewRemoveItemWithRepresentedObject(VMTokenView& tokenView, const base::Value& entry) override;
    void tokenViewRowsDidChanged(VMTokenView& tokenView) override;
    void tokenViewFilterWithString(VMTokenView& tokenView, const std::string& text) override;

    // ---- The cards' delegate ----
    void collectionViewItemSelectionDidChanged(VMInviteContentCollectionViewItem& item) override;
    bool collectionViewItemIsSelectedWhenCreated(VMInviteContentCollectionViewItem& item) override;

protected:
    explicit VMInviteView(const ui::Rect& frame)
        : ui::View(frame)
    {
    }

private:
    void build(uint32_t type);
    void buildTokenArea();
    void buildGrid(uint32_t type);
    void adjustCollectionViewItemWidth(double width);
    void showEntries(const Entries& entries);
    void updateStateNow();
    void searchCompleted(const std::optional<Entries>& results, const std::string& key);
    void tellSelectionChanged();

    std::shared_ptr<VMInviteContentCollectionView> m_collectionView;
    std::shared_ptr<VMTokenView> m_tokenView;
    std::shared_ptr<VMTokenScrollView> m_tokenScrollview;
    std::shared_ptr<ui::ScrollView> m_collectionScrollview;
    ui::ProgressIndicatorRef m_indicator;
    std::weak_ptr<VMInviteViewDelegate> m_delegate;
    std::optional<Entries> m_content;
    double m_contentItemWidth { 0 };
    bool m_inFilterMode { false };
    bool m_inAdvanceFilterMode { false };
    bool m_processing { false };
    // The text the running search was started for.
    std::optional<std::string> m_searchKey;
    base::Subscriptions m_subscriptions;
};
