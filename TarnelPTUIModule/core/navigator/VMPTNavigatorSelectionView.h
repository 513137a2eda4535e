#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "ui/View.h"

class VMPTNavigatorItemView;

// Holds the navigator's page buttons in their fixed order, lays the visible
// ones out across the window, keeps exactly one selected, shows the buttons
// each edition and sign-in kind wants, and brings the user's last page back.
class VMPTNavigatorSelectionView : public ui::View {
public:
    using ItemRef = std::shared_ptr<VMPTNavigatorItemView>;

    static std::shared_ptr<VMPTNavigatorSelectionView> create(const ui::Rect& frame = {});

    void addItemView(const ItemRef& item);
    const std::vector<ItemRef>& viewsArray() const { return m_viewsArray; }
    // Hidden buttons keep their flag.
    void setItemSelected(const ItemRef& item);
    bool isFirstItemView(const VMPTNavigatorItemView* item) const;
    ItemRef getViewByType(int32_t type) const;
    ItemRef SIPCallNavigatorItem() const { return getViewByType(7); }
    void checkSIPCallsItemVisible();
    void setSIPCallsViewMissedCall(int64_t count);
    bool isSIPCallsItemVisible() const;
    void setChatsViewUnreadMessage(int64_t count, bool isVela);
    void adjustSIPCallItem(const ItemRef& item);
    void relayoutItemViews();
    void initSelectingFirstItem();

    void adjustToVelausStyle();
    void adjustToContactsOnlyStyle();
    // `google`: the IM button is captioned "Google IM", else "Facebook IM".
    void adjustToIMStyle(bool google);
    void adjustToLarkspanStyle();
    void adjustToKWMStyle();

    void setFrame(const ui::Rect& frame) override;
    bool isFlipped() const override { return true; }
    void cleanup();

protected:
    explicit VMPTNavigatorSelectionView(const ui::Rect& frame)
        : ui::View(frame)
    {
    }

private:
    enum class Shown { Yes, No, BySIP };
    // Puts back the buttons that `shown` wants, in list order.
    void applyStyle(const std::function<Shown(int32_t type)>& shown, bool relayout);
    void showItem(const ItemRef& item, bool shown);
    ItemRef restoredChoice() const;

    std::vector<ItemRef> m_viewsArray;
};
