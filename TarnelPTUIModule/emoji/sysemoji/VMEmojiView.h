/*
 * Declares the view side of the system emoji page, whose data and decisions lie with
 * VMSysEmojiMgr. The manager creates the view, becomes data source and delegate of both outlines,
 * and calls back here to switch pages, empty the search field or reset the bar. The view refers to
 * the manager weakly, so the manager has to be set with setEmojiMgr after creation and may be gone
 * later.
 */
#pragma once

#include <memory>

#include "base/Subscriptions.h"
#include "emoji/sysemoji/VMOutlineView.h"
#include "emoji/toolbars/VMEmojiOneToolbarView.h"
#include "ui/SearchField.h"
#include "ui/TabView.h"
#include "ui/View.h"

class VMSysEmojiMgr;

// The emoji picker's page of system emoji: the category bar, the search
// field, and two pages (the category list and the search results), each an
// outline in an overlay-scrolling view. The bar follows the category list's
// scrolling 0.2 s after it stops.
class VMEmojiView : public ui::View, public VMEmojiOneToolbarDelegate {
public:
    static constexpr double kToolbarTagDelay = 0.2;

    static std::shared_ptr<VMEmojiView> create(const ui::Rect& frame);
    ~VMEmojiView() override;

    // The origin is the top left corner and y grows downwards, which frames of the subviews have
    // to follow.
    bool isFlipped() const override { return true; }
    // Index 0 is the category list and index 1 the search results; the manager passes these two
    // numbers when it leaves or enters search mode.
    void switchToTabViewByIndex(long index);
    void resetSearchField();
    void resetEmojiToolbar();
    void makeSearchFiledFirstResponder();
    void onSearch(ui::Control& sender);
    void onTagSelected(long tag) override;
    void emojiScrollViewBoundsDidChange();
    void updateToolbarTag();

    std::shared_ptr<VMOutlineView> emojiOutlineView() const { return m_emojiOutlineView; }
    std::shared_ptr<VMOutlineView> searchOutlineView() const { return m_searchOutlineView; }
    std::shared_ptr<VMEmojiOneToolbarView> toolbar() const { return m_toolbar; }
    ui::SearchFieldRef searchField() const { return m_searchField; }
    ui::TabViewRef tabView() const { return m_tabView; }
    std::shared_ptr<VMScrollView> emojiScrollView() const { return m_emojiScrollView; }
    // Null before setEmojiMgr and after the manager is destroyed, so callers test the result.
    std::shared_ptr<VMSysEmojiMgr> emojiMgr() const { return m_emojiMgr.lock(); }
    void setEmojiMgr(const std::shared_ptr<VMSysEmojiMgr>& manager) { m_emojiMgr = manager; }
    void cleanUp();

protected:
    explicit VMEmojiView(const ui::Rect& frame) : ui::View(frame) { }

private:
    void initWithFrame();
    void createScrollView(const ui::Rect& frame, std::shared_ptr<VMScrollView>& scrollView);
    void createOutlineView(const std::shared_ptr<VMScrollView>& scrollView, std::shared_ptr<VMOutlineView>& outlineView);

    std::shared_ptr<VMEmojiOneToolbarView> m_toolbar;
    ui::SearchFieldRef m_searchField;
    std::shared_ptr<VMScrollView> m_emojiScrollView;
    std::shared_ptr<VMScrollView> m_searchScrollView;
    ui::TabViewRef m_tabView;
    std::shared_ptr<VMOutlineView> m_emojiOutlineView;
    std::shared_ptr<VMOutlineView> m_searchOutlineView;
    // Weak because the manager keeps this view in a shared pointer; a strong pointer back would
    // keep both alive.
    std::weak_ptr<VMSysEmojiMgr> m_emojiMgr;
    base::Subscriptions m_subscriptions;
};
