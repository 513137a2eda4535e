#include "chatlists/VMChatTabItemView.h"

#include "VCommonUI/VMIMImageButton.h"
#include "VCommonUI/VPBundleHelper.h"
#include "base/NotificationCenter.h"
#include "chatlists/ChatListNotifications.h"
#include "chatlists/rows/ChatListToolTips.h"
#include "chatlists/rows/PresenceTexts.h"
#include "core/PTManagers.h"
#include "messaging/VMChatMgr.h"
#include "messaging/VMChatTabItemInfo.h"
#include "messaging/VMMessengerAdapter.h"
#include "messaging/VMSessionGroupAdapter.h"
#include "messaging/VPFriend.h"
#include "core/VMMessageSessionAdapter.h"
#include "ui/BindAction.h"
#include "ui/ImageView.h"
#include "ui/Pasteboard.h"
#include "ui/TextField.h"

namespace {

constexpr double kButtonX = 9;
constexpr double kIconX = 25;
constexpr double kHeaderButtonRightMargin = 12;

// What a conversation row takes when dropped on it: files and the usual
// contents of a drag.
const std::vector<std::string>& dropTypes()
{
    static const std::vector<std::string> types {
        "NSFilenamesPboardType",  ui::kPasteboardTypeString, "com.adobe.pdf",       ui::kPasteboardTypeTIFF,
        ui::kPasteboardTypePNG,   ui::kPasteboardTypeRTF,    ui::kPasteboardTypeRTFD, "public.html",
        "public.utf8-tab-separated-values-text", "com.apple.cocoa.pasteboard.character-formatting",
        "com.apple.cocoa.pasteboard.paragraph-formatting", "com.apple.cocoa.pasteboard.color",
        "com.apple.cocoa.pasteboard.multiple-text-selection",
    };
    return types;
}

ui::ImageRef namedImage(const char* name)
{
    return VPBundleHelper::getImageByName(name);
}

void moveX(const ui::ViewRef& view, double x)
{
    if (view)
        view->setFrameOrigin(ui::Point { x, view->frame().origin.y });
}

} // namespace

std::shared_ptr<VMChatTabItemView> VMChatTabItemView::create(const ui::Rect& frame)
{
    std::shared_ptr<VMChatTabItemView> row(new VMChatTabItemView(frame));
    row->buildSubviews();
    return row;
}

void VMChatTabItemView::buildSubviews()
{
    const double h = frame().size.height;
    auto title = ui::TextField::labelWithString("");
    title->setFrame(ui::Rect(45, (h - 17) / 2, frame().size.width - 60, 17));
    auto icon = ui::ImageView::create(ui::Rect(kIconX, (h - 16) / 2, 16, 16));
    m_button = VMIMImageButton::create(ui::Rect(kButtonX, (h - 16) / 2, 16, 16));
    m_button->setHidden(true);
    addSubview(title);
    addSubview(icon);
    addSubview(m_button);
    setTextField(title);
    setImageView(icon);
    ui::bindAction(m_button, self<VMChatTabItemView>(), &VMChatTabItemView::buttonClicked, "buttonClicked:");
}

VMChatTabItemView::~VMChatTabItemView()
{
    unregisterDraggedTypes();
}

uint64_t VMChatTabItemView::tabType() const
{
    return m_tabItemInfo ? m_tabItemInfo->tabType() : kOneToOne;
}

bool VMChatTabItemView::isHeader() const
{
    const auto type = tabType();
    return type == kRecentChatsHeader || type == kGroupsHeader || type == kFloatingGroupsHeader
        || type == kFloatingContents;
}

bool VMChatTabItemView::isShowButtonWhenEntered() const
{
    const auto type = tabType();
    return type == kOneToOne || type == kNewChat || type == kNewGroup;
}

std::optional<std::string> VMChatTabItemView::tabTitle() const
{
    switch (tabType()) {
    case kGroupsHeader:
    case kFloatingGroupsHeader:
        return VPBundleHelper::localizedString("GROUPS");
    case kRecentChatsHeader:
        return VPBundleHelper::localizedString("RECENT CHATS");
    case kContents:
    case kFloatingContents:
        return VPBundleHelper::localizedString("CONTENTS");
    case kNewChat:
        return VPBundleHelper::localizedString("New Chat");
    case kNewGroup:
        return VPBundleHelper::localizedString("New Group");
    default:
        break;
    }
    const auto& person = m_tabItemInfo ? m_tabItemInfo->friendInfo() : nullptr;
    if (!person || !person->friendName())
        return std::nullopt;
    return !person->friendName()->empty() ? person->friendName() : person->email();
}

void VMChatTabItemView::updateUI()
{
    if (auto title = textField())
        title->setHidden(true);
    m_button->setHidden(true);
    unregisterDraggedTypes();
    const auto& person = m_tabItemInfo ? m_tabItemInfo->friendInfo() : nullptr;
    m_isBlocked = false;
    if (tabType() == kOneToOne && person)
        if (auto facade = ptmanagers::messengerAdapter())
            m_isBlocked = facade->isUserBlocked(person->JID());
    layOutForTabType();
    registerDropTypesIfAllowed();
    if (m_tabItemInfo && m_tabItemInfo->isSelected())
        selectView();
    else
        unselectView();
    updateToolTip();
}

void VMChatTabItemView::layOutForTabType()
{
    auto icon = imageView();
    if (!icon)
        return;
    icon->setToolTip({});
    const auto& person = m_tabItemInfo ? m_tabItemInfo->friendInfo() : nullptr;
    switch (tabType()) {
    case kOneToOne:
    case kSearchHit:
        icon->setHidden(false);
        moveX(icon, kIconX);
        [[fallthrough]];
    case kNewChat:
    case kNewGroup:
        moveX(m_button, kButtonX);
        m_button->setToolTip({});
        m_button->setAutoresizingMask(ui::Autoresizing::MaxXMargin | ui::Autoresizing::MinYMargin);
        if (tabType() == kOneToOne || tabType() == kSearchHit) {
            if (person)
                icon->setToolTip(m_isBlocked ? VPBundleHelper::localizedString("Blocked")
                                             : chatlists::presenceText(person->presence(), person->customPresence()));
        } else {
            icon->setHidden(true);
        }
        break;
    case kGroup:
        icon->setHidden(true);
        break;
    case kContents:
    case kFloatingContents:
        moveX(icon, kButtonX);
        icon->setImage(namedImage("content"));
        icon->setHidden(false);
        m_button->setHidden(true);
        break;
    default: {
        const std::string tip = VPBundleHelper::localizedString(tabType() == kRecentChatsHeader ? "New chat"
                                                                                                : "Create or join a group");
        m_button->setToolTip(tip);
        m_button->setAutoresizingMask(ui::Autoresizing::MinXMargin | ui::Autoresizing::MaxYMargin);
        moveX(m_button, frame().size.width - m_button->frame().size.width - kHeaderButtonRightMargin);
        m_button->setImages(namedImage("add"), namedImage("add_hoverpress"), namedImage("add_hoverpress"));
        if (!tip.empty())
            m_button->setAccessibilityDescription(tip);
        m_button->setHidden(false);
        icon->setHidden(true);
        break;
    }
    }
}

void VMChatTabItemView::registerDropTypesIfAllowed()
{
    if (!m_tabItemInfo)
        return;
    const auto& person = m_tabItemInfo->friendInfo();
    const bool robot = person && person->isRobot();
    const auto type = tabType();
    if (!robot && !m_isBlocked && !m_tabItemInfo->isDisableFileTransfer() && (type == kOneToOne || type == kGroup))
        registerForDraggedTypes(dropTypes());
}

void VMChatTabItemView::mouseDown(const ui::Event& event)
{
    if (isHeader())
        return;
    VMChatGroupListBaseView::mouseDown(event);
}

void VMChatTabItemView::mouseUp(const ui::Event& event)
{
    if (!isHeader()) {
        VMChatGroupListBaseView::mouseUp(event);
        return;
    }
    const auto sessionID = m_tabItemInfo ? m_tabItemInfo->sessionID() : std::nullopt;
    base::NotificationCenter::defaultCenter()->post(kIM_tabFloatGroupClicked,
                                                    sessionID ? base::Value(*sessionID) : base::Value());
}

void VMChatTabItemView::buttonClicked()
{
    const auto type = tabType();
    if (type != kRecentChatsHeader && type != kGroupsHeader && type != kFloatingGroupsHeader)
        m_button->setHidden(true);
    const auto sessionID = m_tabItemInfo ? m_tabItemInfo->sessionID() : std::nullopt;
    if (sessionID)
        base::NotificationCenter::defaultCenter()->post(kIM_tabButtonClicked, base::Value(std::string(*sessionID)));
}

void VMChatTabItemView::enteredView()
{
    VMChatGroupListBaseView::enteredView();
    if (isShowButtonWhenEntered() && m_button->isHidden()) {
        m_button->setHovered(false);
        m_button->setHidden(false);
    }
    setNeedsDisplay(true);
    updateToolTip();
    checkToolTip();
}

void VMChatTabItemView::existedView()
{
    checkToolTip();
    VMChatGroupListBaseView::existedView();
    setNeedsDisplay(true);
    if (isShowButtonWhenEntered())
        m_button->setHidden(true);
}

void VMChatTabItemView::selectView()
{
    VMChatGroupListBaseView::selectView();
    if (m_tabItemInfo)
        m_tabItemInfo->setIsSelected(true);
    setNeedsDisplay(true);
    updateViewAfterSelectedChange();
}

void VMChatTabItemView::unselectView()
{
    VMChatGroupListBaseView::unselectView();
    if (m_tabItemInfo)
        m_tabItemInfo->setIsSelected(false);
    setNeedsDisplay(true);
    updateViewAfterSelectedChange();
}

void VMChatTabItemView::updateViewAfterSelectedChange()
{
    const auto type = tabType();
    if (!m_tabItemInfo || (type != kOneToOne && type != kSearchHit))
        return;
    const bool selected = m_tabItemInfo->isSelected();
    if (auto icon = imageView()) {
        const char* name = chatlists::tabIconName(m_tabItemInfo->groupType(), m_isBlocked,
                                                  m_tabItemInfo->friendInfo().get(), selected);
        if (name)
            icon->setImage(namedImage(name));
    }
    if (!isShowButtonWhenEntered())
        return;
    m_button->setImages(namedImage(selected ? "tab_removeChatOnDarkNormal" : "tab_removeChatOnLightNormal"),
                        namedImage(selected ? "tab_removeChatOnDarkHover" : "tab_removeChatOnLightHover"),
                        namedImage(selected ? "tab_removeChatOnDarkPress" : "tab_removeChatOnLightPress"));
}

void VMChatTabItemView::updateToolTip()
{
    m_customToolTip.reset();
    if (!m_tabItemInfo)
        return;
    const auto& person = m_tabItemInfo->friendInfo();
    bool listsMembers = m_tabItemInfo->groupType() == 2;
    if (m_tabItemInfo->groupType() == 3 && person) {
        auto facade = ptmanagers::messengerAdapter();
        auto session = facade ? facade->getSessionByID(person->JID()) : nullptr;
        auto group = session ? session->getSessionGroup() : nullptr;
        listsMembers = group && !group->isRoom();
    }
    if (!listsMembers && !m_isShowTip)
        return;
    std::string name;
    if (person)
        name = person->friendName() && !person->friendName()->empty() ? *person->friendName()
                                                                     : person->email().value_or("");
    auto tip = chatlists::memberListToolTip(name, m_tabItemInfo->sessionID().value_or(""), listsMembers);
    if (!tip.empty())
        m_customToolTip = std::move(tip);
}

bool VMChatTabItemView::isMouseOnTextField() const
{
    return chatlists::isMouseOnTextField(*this, textField().get());
}

void VMChatTabItemView::checkToolTip()
{
    chatlists::checkFloatingToolTip(*this, textField().get(), m_customToolTip.value_or(""), isMouseOnTextField());
}

ui::DragOperationMask VMChatTabItemView::draggingEntered(const ui::DraggingInfo& /*info*/)
{
    enteredView();
    return ui::DragOperation::Copy;
}

ui::DragOperationMask VMChatTabItemView::draggingUpdated(const ui::DraggingInfo& /*info*/)
{
    return ui::DragOperation::Copy;
}

void VMChatTabItemView::draggingExited(const ui::DraggingInfo& /*info*/)
{
    existedView();
}

bool VMChatTabItemView::prepareForDragOperation(const ui::DraggingInfo& /*info*/)
{
    return true;
}

bool VMChatTabItemView::performDragOperation(const ui::DraggingInfo& info)
{
    auto chat = ptmanagers::chatMgr();
    if (!chat)
        return false;
    int32_t type = 0;
    if (tabType() == kGroup)
        type = 1;
    else if (tabType() == kContents)
        type = 2;
    else if (tabType() == kFloatingContents)
        type = 3;
    base::Dictionary additional;
    additional.set("type", base::Value(type));
    additional.set("info", m_tabItemInfo ? base::Value(m_tabItemInfo) : base::Value());
    return chat->performDragOperation(base::Value::pointer(const_cast<ui::DraggingInfo*>(&info)),
                                      base::Value(std::move(additional)));
}
