/*
 * Paints the backgrounds of the create-group page: a white content view, a left column of stacked
 * strips, and a member list with a title. The left column and the list each hold a group type.
 * Setting it asks for a redraw, and drawRect picks the layout or title from it.
 */
#include "chatwindows/VMChatCreateGroupWindowViews.h"

#include "chatwindows/views/ChatWindowViewDrawing.h"

#include "VCommonUI/VPBundleHelper.h"

using namespace chat_view_drawing;

namespace {

// The maximum-members warning: a yellow band with its text 12 points up.
void createGroupWarningBand(double y, double width, const char* text)
{
    fill(ui::Rect(0, y, width, 36), rgb(255, 235, 150));
    textAt(VPBundleHelper::localizedString(text), { 10, y + 12 }, 12, grey(0));
}

} // namespace

std::shared_ptr<VMChatCreateGroupWindowContentView> VMChatCreateGroupWindowContentView::create(const ui::Rect& frame)
{
    return std::shared_ptr<VMChatCreateGroupWindowContentView>(new VMChatCreateGroupWindowContentView(frame));
}

void VMChatCreateGroupWindowContentView::drawRect(const ui::Rect& dirtyRect) { fill(dirtyRect, grey(255)); }

std::shared_ptr<VMChatCreateGroupWindowLeftView> VMChatCreateGroupWindowLeftView::create(const ui::Rect& frame)
{
    return std::shared_ptr<VMChatCreateGroupWindowLeftView>(new VMChatCreateGroupWindowLeftView(frame));
}

void VMChatCreateGroupWindowLeftView::setGroupType(uint64_t type)
{
    m_groupType = type;
    setNeedsDisplay(true);
}

void VMChatCreateGroupWindowLeftView::drawRect(const ui::Rect&)
{
    const double top = bounds().size.height;
    const double width = bounds().size.width;
    // Strips are stacked downwards without gaps, so a changed height must be carried into the
    // offsets below it. With type 0 and a height of 400 they cover 352 to 400, 318 to 352 and 282
    // to 318, then 0 to 40 at the bottom.
    if (m_groupType != 0) {
        fill(ui::Rect(0, top - 34, width, 34), grey(220));
        createGroupWarningBand(top - 70, width, "You have reached the Maximum number of group members.");
    } else {
        fill(ui::Rect(0, top - 48, width, 48), grey(248));
        fill(ui::Rect(0, top - 82, width, 34), grey(220));
        // This key lacks the final full stop of the one above, so the two are looked up as
        // different strings.
        createGroupWarningBand(top - 118, width, "You have reached the Maximum number of group members");
        fill(ui::Rect(0, 0, width, 40), grey(248));
    }
    horizontalRule(39.5, width, 0.5, grey(191));
}

std::shared_ptr<VMChatCreateGroupWindowGroupView> VMChatCreateGroupWindowGroupView::create(const ui::Rect& frame)
{
    return std::shared_ptr<VMChatCreateGroupWindowGroupView>(new VMChatCreateGroupWindowGroupView(frame));
}

void VMChatCreateGroupWindowGroupView::setGroupType(uint64_t type)
{
    m_groupType = type;
    setNeedsDisplay(true);
}

void VMChatCreateGroupWindowGroupView::drawRect(const ui::Rect&)
{
    const ui::Size box = bounds().size;
    fill(bounds(), grey(248));
    horizontalRule(box.height - 27.5, box.width, 0.5, grey(220));
    // Types 1 and 2 show "Invited"; other values, 0 included, show "Group Members".
    const bool invites = m_groupType == 1 || m_groupType == 2;
    textAt(VPBundleHelper::localizedString(invites ? "Invited" : "Group Members"), { 12, box.height - 20 }, 12,
           grey(128));
}
