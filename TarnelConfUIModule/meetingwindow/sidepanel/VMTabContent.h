#pragma once

#include <memory>
#include <vector>

#include "base/Subscriptions.h"
#include "ui/View.h"

class VMTabContent;
using VMTabContentRef = std::shared_ptr<VMTabContent>;

// Names the view a tab content area shows.
class VMTabContentDelegate {
public:
    virtual ~VMTabContentDelegate() = default;
    // The view to show (the selected tab's), or null.
    virtual ui::ViewRef getContentView() = 0;
};

// The content area under a tab strip: it holds one view per tab, stacks them
// all at its own size and shows only the one its delegate (not retained)
// names. A view added is laid out at the next update or resize.
class VMTabContent : public ui::View {
public:
    static VMTabContentRef create(const ui::Rect& frame = {});
    ~VMTabContent() override;

    bool isFlipped() const override { return true; }
    std::shared_ptr<VMTabContentDelegate> delegate() const { return m_delegate.lock(); }
    void setDelegate(const std::shared_ptr<VMTabContentDelegate>& delegate) { m_delegate = delegate; }
    const std::vector<ui::ViewRef>& contentViews() const { return m_contentViews; }

    void addContentView(const ui::ViewRef& view);
    void removeContentView(const ui::ViewRef& view);
    void removeAllContentViews();
    void update();
    void adjustLayout();

protected:
    explicit VMTabContent(const ui::Rect& frame);
    void init();

private:
    void viewResized();

    std::vector<ui::ViewRef> m_contentViews;
    std::weak_ptr<VMTabContentDelegate> m_delegate;
    base::Subscriptions m_subscriptions;
};
