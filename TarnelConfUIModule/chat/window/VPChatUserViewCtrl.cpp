/*
 * Builds a small tile with a round avatar and a name, and fills it for the whole group or for one
 * participant. The factory loads the view before handing the controller out, because updateView()
 * writes into the avatar and the name field without testing them. The selected state is held by
 * the background view, not by the controller.
 */
#include "chat/window/VPChatUserViewCtrl.h"

#include "VCommonUI/VMPTRoundImageView.h"
#include "VCommonUI/VPBundleHelper.h"
#include "chat/window/VPChatBackViews.h"
#include "core/VMUserHelper.h"
#include "ui/Image.h"
#include "ui/TextField.h"

namespace {

constexpr double kTileAvatarSize = 32;
constexpr double kTileMargin = 8;

} // namespace

std::shared_ptr<VPChatUserViewCtrl> VPChatUserViewCtrl::create()
{
    std::shared_ptr<VPChatUserViewCtrl> controller(new VPChatUserViewCtrl());
    controller->view();
    return controller;
}

VPChatUserViewCtrl::~VPChatUserViewCtrl()
{
    setName(std::nullopt);
}

// The tile as its interface lays it out: the avatar on the left, the name
// beside it.
void VPChatUserViewCtrl::loadView()
{
    auto back = VPChatUserBackView::create(ui::Rect(0, 0, kWidth, kHeight));
    back->setIdentifier(kInterfaceName);
    // The avatar is centred in height: (48 - 32) / 2 puts its top at 8, the same as the left
    // margin.
    m_avatar = VMPTRoundImageView::create(ui::Rect(kTileMargin, (kHeight - kTileAvatarSize) / 2, kTileAvatarSize, kTileAvatarSize));
    // A margin on each side of the avatar gives 8 * 2 + 32 = 48, which leaves the name 200 - 48 -
    // 8 = 144 points.
    const double nameLeft = kTileMargin * 2 + kTileAvatarSize;
    m_nameField = ui::TextField::labelWithString("");
    m_nameField->setFrame(ui::Rect(nameLeft, (kHeight - 18) / 2, kWidth - nameLeft - kTileMargin, 18));
    back->addSubview(m_avatar);
    back->addSubview(m_nameField);
    setView(back);
}

VPChatUserBackView* VPChatUserViewCtrl::backView() const
{
    // The cast lets const getters reach view(); a view of another type gives null, which the
    // callers test for.
    return dynamic_cast<VPChatUserBackView*>(const_cast<VPChatUserViewCtrl*>(this)->view().get());
}

bool VPChatUserViewCtrl::selected() const
{
    auto* back = backView();
    return back && back->selected();
}

void VPChatUserViewCtrl::setSelected(bool selected)
{
    if (auto* back = backView()) {
        back->setSelected(selected);
        back->setNeedsDisplay(true);
    }
}

ui::ImageRef VPChatUserViewCtrl::getImage() const
{
    return m_avatar ? m_avatar->image() : nullptr;
}

void VPChatUserViewCtrl::show(const std::string& name, const ui::ImageRef& avatar)
{
    m_name = name;
    m_nameField->setStringValue(name);
    m_avatar->setImage(avatar);
}

void VPChatUserViewCtrl::updateView()
{
    if (m_isGroup) {
        const std::string all = VPBundleHelper::localizedString("All");
        show(all, VPBundleHelper::resBundleImageForResource("GroupIcon", "png"));
        m_avatar->generateBackColorWithJID(all);
        return;
    }
    VMUserHelper* users = VMUserHelper::sharedHelper();
    IQorUser* user = users ? users->getQorUserById(static_cast<uint32_t>(m_userID)) : nullptr;
    if (!user)
        return;
    // A missing name becomes an empty string, and a missing avatar the default picture.
    ui::ImageRef avatar = users->getAvatarByQorUser(user);
    show(users->getUserNameByQorUser(user).value_or(""),
         avatar ? avatar : VPBundleHelper::resBundleImageForResource("Avatar_Default", "png"));
}
