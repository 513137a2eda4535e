#pragma once

#include <memory>
#include <string>

#include "emoji/toolbars/VMEmojiBtn.h"
#include "ui/View.h"

// What the category bar reports: the tag of the category button clicked.
class VMEmojiOneToolbarDelegate {
public:
    virtual ~VMEmojiOneToolbarDelegate() = default;
    virtual void onTagSelected(long tag) = 0;
};

// The row of ten category buttons above the system emoji panel (tags 300,
// the favourites, to 309, Custom). The selected button shows its hover
// picture; the panel moves the selection as its list scrolls.
class VMEmojiOneToolbarView : public ui::View {
public:
    static constexpr long kFirstTag = 300;
    static constexpr long kLastTag = 309;
    static constexpr double kHeight = 36;

    static std::shared_ptr<VMEmojiOneToolbarView> create(const ui::Rect& frame);

    bool isFlipped() const override { return true; }
    std::shared_ptr<VMEmojiOneToolbarDelegate> actionDelegate() const { return m_actionDelegate.lock(); }
    void setActionDelegate(const std::shared_ptr<VMEmojiOneToolbarDelegate>& delegate) { m_actionDelegate = delegate; }
    long selectedTag() const { return m_selectedTag; }

    std::shared_ptr<VMEmojiBtn> getVMButton(const ui::Rect& frame, const std::string& normalIcon, const std::string& hoverIcon,
                                            const std::string& pressedIcon, const std::string& toolTip, long tag);
    void onBtnClicked(VMButton& sender);
    void updateSelectedBtnBackgroundColor(long tag);
    // Tags of 310 and above are not categories and are ignored.
    void updateSelectedTagWhenScroll(long tag);
    void drawRect(const ui::Rect& dirtyRect) override;
    void cleanUp();

protected:
    explicit VMEmojiOneToolbarView(const ui::Rect& frame) : ui::View(frame) { }

private:
    void initWithFrame();

    std::weak_ptr<VMEmojiOneToolbarDelegate> m_actionDelegate;
    long m_selectedTag { 0 };
};
