#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "base/Value.h"
#include "chatlists/VMMouseDetectBox.h"
#include "ui/CollectionView.h"
#include "ui/TextField.h"

class VMInviteContentCollectionViewItem;
class VMInviteStatusImageView;
class VMPTRoundImageView;

// What a contact card asks of the invite view.
class VMInviteContentCollectionViewItemDelegate {
public:
    virtual ~VMInviteContentCollectionViewItemDelegate() = default;
    // The card was clicked.
    virtual void collectionViewItemSelectionDidChanged(VMInviteContentCollectionViewItem& item) = 0;
    // Whether a new card starts selected.
    virtual bool collectionViewItemIsSelectedWhenCreated(VMInviteContentCollectionViewItem& item) = 0;
};

// One contact card of the invite view's grid: avatar, name, presence image
// and a clickable, hoverable selection box (64 points high; wide cards for
// type 0, narrow ones for type 1), laid out as the "InviteCollectionViewItem"
// nib has it.
class VMInviteContentCollectionViewItem : public ui::CollectionViewItem, public VMMouseDetectBoxDelegate {
public:
    static constexpr double kStandardHeight = 64;
    static double standardHeight() { return kStandardHeight; }

    static std::shared_ptr<VMInviteContentCollectionViewItem> initWithRepresentedObject(const base::Value& object,
                                                                                        uint32_t type);
    ~VMInviteContentCollectionViewItem() override;

    uint32_t type() const { return m_type; }
    // Not retained.
    void setDelegate(const std::shared_ptr<VMInviteContentCollectionViewItemDelegate>& delegate) { m_delegate = delegate; }
    // The box's selection; before the box exists, selection is only recorded.
    bool isSelected() const;
    void setSelected(bool selected) override;
    // Shows the presence (0 offline, 1 away, 2 or 4 busy, else online on
    // the desktop or on a phone).
    void updateState(int64_t presence, bool isDesketop);
    void mouseDetectBoxSelectionDidChange(VMMouseDetectBox& box) override;
    // The entry's identifier ("" when it has none).
    std::string identifier() const;

    const ui::TextFieldRef& txtTitle() const { return m_txtTitle; }
    const ui::TextFieldRef& txtDescription() const { return m_txtDescription; }
    const std::shared_ptr<VMMouseDetectBox>& box() const { return m_box; }
    const std::shared_ptr<VMPTRoundImageView>& avatarView() const { return m_avatarView; }
    const std::shared_ptr<VMInviteStatusImageView>& imageView() const { return m_imageView; }

protected:
    VMInviteContentCollectionViewItem();

private:
    void loadView();
    void initial();
    void styleBox();
    void showStatus(uint32_t status);

    uint32_t m_type { 0 };
    bool m_needSelected { false };
    std::weak_ptr<VMInviteContentCollectionViewItemDelegate> m_delegate;
    ui::TextFieldRef m_txtTitle;
    ui::TextFieldRef m_txtDescription;
    std::shared_ptr<VMMouseDetectBox> m_box;
    std::shared_ptr<VMPTRoundImageView> m_avatarView;
    std::shared_ptr<VMInviteStatusImageView> m_imageView;
};
