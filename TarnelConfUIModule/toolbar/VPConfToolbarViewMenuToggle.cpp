// Opening and closing the toolbar's popup menus from their buttons: a menu
// is built afresh each time it opens and hangs 5 points above its button.
#include "toolbar/VPConfToolbarView.h"

#include "VCommonUI/VMButton.h"
#include "meetingwindow/VMMenu.h"
#include "ui/Color.h"
#include "ui/Window.h"

namespace {
// The gap between a menu's bottom edge and the top edge of its button.
constexpr double kMenuGap = 5.0;
} // namespace

// One row per menu, tying its button tag, its member and its build, anchor and close methods
// together. `opsOf` indexes by the enum's value, so the rows must keep the enum's order.
const std::array<VPConfToolbarView::ToolbarMenuOps, 6>& VPConfToolbarView::menuTable()
{
    using namespace toolbar_tag;
    using V = VPConfToolbarView;
    static const std::array<ToolbarMenuOps, 6> table { {
        { ToolbarMenu::More, kMore, &V::m_moreMenu, &V::getMoreMenu, &V::moreButtonFrame, &V::closeMoreMenu },
        { ToolbarMenu::Video, kVideoArrow, &V::m_videoOptionMenu, &V::getVideoOptionMenu, &V::videoOptionMenuButtonFrame, &V::closeVideoOptionMenu },
        { ToolbarMenu::Audio, kAudioArrow, &V::m_audioOptionMenu, &V::getAudioOptionMenu, &V::audioOptionMenuButtonFrame, &V::closeAudioOptionMenu },
        { ToolbarMenu::Record, kRecord, &V::m_recordMenu, &V::getRecordMenu, &V::recordButtonFrame, &V::closeRecordMenu },
        { ToolbarMenu::Support, kSupport, &V::m_supportMenu, &V::getSupportMenu, &V::supportButtonFrame, &V::closeSupportMenu },
        { ToolbarMenu::Share, kShareArrow, &V::m_shareMenu, &V::getShareMenu, &V::shareMenuButtonFrame, &V::closeShareMenu },
    } };
    return table;
}

const VPConfToolbarView::ToolbarMenuOps& VPConfToolbarView::opsOf(ToolbarMenu menu)
{
    return menuTable()[static_cast<size_t>(menu)];
}

// A menu may be held without being on screen, so a non-null member alone does not count as
// showing.
bool VPConfToolbarView::isShowing(ToolbarMenu menu) const
{
    const auto& shown = this->*opsOf(menu).reference;
    return shown && shown->isShowing();
}

VPConfToolbarView::MenuToggle VPConfToolbarView::toggleMenu(ToolbarMenu menu)
{
    const auto& ops = opsOf(menu);
    if (isShowing(menu)) {
        (this->*ops.close)();
        return MenuToggle::Closed;
    }
    // A held menu that is no longer showing is replaced here. If the builder returns null, the
    // member is left null and nothing is popped up.
    this->*ops.reference = (this->*ops.build)();
    if (!(this->*ops.reference))
        return MenuToggle::NoMenu;
    popUpMenu(menu);
    return MenuToggle::Opened;
}

void VPConfToolbarView::popUpMenu(ToolbarMenu menu)
{
    const auto& ops = opsOf(menu);
    auto shown = this->*ops.reference;
    auto anchorButton = std::dynamic_pointer_cast<VMButton>(button(ops.tag));
    ui::Rect anchor = (this->*ops.anchor)();
    auto menuWindow = shown->window();
    // Screen y grows upwards, so the origin is raised past the button, the gap and the whole menu.
    // With the anchor at y 100, a 40-high button and a 200-high menu, it becomes 345, and the menu
    // spans 145 to 345, 5 above the button's top at 140.
    anchor.origin.y += (anchorButton ? anchorButton->frame().size.height : anchor.size.height) + kMenuGap
        + (menuWindow ? menuWindow->frame().size.height : 0);
    auto ownWindow = window();
    shown->popUpMenuWithFrame(anchor, ownWindow ? ownWindow->screen() : nullptr);
    // More has its own background method. The other buttons get a faint white highlight, which
    // `restoreButtonLook` clears when the menu closes.
    if (menu == ToolbarMenu::More)
        updateMoreButtonBackground();
    else if (anchorButton)
        anchorButton->setBackgroundColor(ui::Color::colorWithCalibratedWhite(1.0, 0.15));
}
