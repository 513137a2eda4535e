/*
 * Builds the chat tip and answers the click on it. create runs initSubviews before handing the
 * view out, so the setters and getters use the three subviews without null checks. The picture and
 * texts are kept in those subviews alone, and the getters read them back from there. The sender's
 * and receiver's ids play no part in the display; mouseUp reads them to choose which chat to open.
 */
#include "chat/VPConfChatTipView.h"

#include "chat/VPChatInMeeting.h"
#include "core/MeetingManagers.h"
#include "meetingwindow/VMMainUIMgr.h"
#include "toolbar/VPConfToolbarController.h"
#include "ui/Color.h"
#include "ui/Event.h"
#include "ui/Font.h"
#include "ui/ImageView.h"
#include "ui/TextField.h"

namespace {

constexpr double kAvatarSide = 32;
// The picture ends at 10 + 32 = 42, so the text starts 8 points to its right.
constexpr double kTextLeft = 50;
constexpr double kLineHeight = 20;

std::shared_ptr<ui::TextField> tipLine(const ui::Rect& frame, long tag)
{
    auto field = ui::TextField::create(frame);
    field->setTag(tag);
    field->setBackgroundColor(ui::Color::clearColor());
    field->setDrawsBackground(false);
    field->setTextColor(ui::Color::whiteColor());
    field->setFont(ui::Font::fontWithNameOrSystemFont("Lucida Grande", 12));
    field->setLineBreakMode(ui::LineBreakMode::ByTruncatingTail);
    field->setEditable(false);
    field->setBordered(false);
    field->setBezeled(false);
    return field;
}

} // namespace

std::shared_ptr<VPConfChatTipView> VPConfChatTipView::create(const ui::Rect& frame)
{
    std::shared_ptr<VPConfChatTipView> view(new VPConfChatTipView(frame));
    view->initSubviews();
    return view;
}

// The subviews go with the view: the platform's view releases them, and
// this view no longer answers as their superview once it is being destroyed.
VPConfChatTipView::~VPConfChatTipView() = default;

void VPConfChatTipView::initSubviews()
{
    const auto size = frame().size;
    // Centres the picture vertically: in a view 60 high it sits at (60 - 32) / 2 = 14.
    const float avatarY = static_cast<float>((size.height - kAvatarSide) / 2);
    m_avatarView = ui::ImageView::create(ui::Rect(10, avatarY, kAvatarSide, kAvatarSide));
    m_avatarView->setTag(kAvatarTag);
    m_avatarView->setAutoresizingMask(ui::Autoresizing::MaxXMargin);
    addSubview(m_avatarView);
    m_titleField = tipLine(ui::Rect(kTextLeft, 32, size.width - kTextLeft, kLineHeight), kTitleTag);
    m_titleField->setAutoresizingMask(ui::Autoresizing::WidthSizable);
    addSubview(m_titleField);
    // The message spans 10 to 30 and the title 32 to 52, which leaves 2 points between the lines.
    m_messageField = tipLine(ui::Rect(kTextLeft, 10, size.width - kTextLeft, kLineHeight), kMessageTag);
    addSubview(m_messageField);
}

void VPConfChatTipView::setAvatarImage(const ui::ImageRef& image)
{
    if (image)
        m_avatarView->setImage(image);
}

void VPConfChatTipView::setName(const std::string& name)
{
    if (!name.empty())
        m_titleField->setStringValue(name);
}

void VPConfChatTipView::setMessage(const std::string& message)
{
    if (!message.empty())
        m_messageField->setStringValue(message);
}

ui::ImageRef VPConfChatTipView::avatarImage() const { return m_avatarView->image(); }
std::string VPConfChatTipView::name() const { return m_titleField->stringValue(); }
std::string VPConfChatTipView::message() const { return m_messageField->stringValue(); }

// Opens the chat addressed to everyone for a message to everyone, else to
// the sender, and dismisses the tip.
void VPConfChatTipView::mouseUp(const ui::Event& event)
{
    ui::View::mouseUp(event);
    // The event's location is in window coordinates, so it must be converted before it is compared
    // with the bounds. A release outside them opens nothing and leaves the tip up.
    const ui::Point point = convertPointFromView(event.locationInWindow(), nullptr);
    if (!ui::rectContainsPoint(bounds(), point))
        return;
    // A message from 17 to 23 opens the chat with 17.
    const int32_t chatId = m_toUserId == VPChatInMeeting::kToEveryone ? VPChatInMeeting::kToEveryone : m_fromUserId;
    if (auto main = managers::mainUIMgr())
        main->openChatWithChatId(chatId);
    // Looked up separately from the main UI manager, so the tip is dismissed even when there is no
    // main UI to open a chat in.
    if (auto toolbar = managers::toolbarController())
        toolbar->hideChatTip();
}
