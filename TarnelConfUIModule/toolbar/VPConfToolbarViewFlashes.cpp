// The orange flash of the Chat and Participants buttons (unread chat, people
// waiting), which the More button takes over while unread chat hides behind it.
#include "toolbar/VPConfToolbarView.h"

#include "VCommonUI/VMButton.h"
#include "chat/VPConfChatMgr.h"
#include "core/MeetingManagers.h"
#include "meetingwindow/VMMenu.h"
#include "toolbar/ToolbarFlashLook.h"
#include "ui/Color.h"
#include "video/VPConfImageHelper.h"

namespace {

using namespace toolbar_tag;

ui::ColorRef toolbarHighlight() { return ui::Color::colorWithCalibratedWhite(1.0, 0.15); }

// Odd tickets light the button and even ones clear it: 1 on, 2 off, 3 on. Comparing with 0 rather
// than 1 also covers negative tickets, as -1 % 2 is -1.
bool isFlashTick(int32_t ticket) { return ticket % 2 != 0; }

} // namespace

void VPConfToolbarView::setFlashLook(long tag, bool flash)
{
    if (auto found = std::dynamic_pointer_cast<VMButton>(button(tag))) {
        applyToolbarFlashColours(*found, flash);
        found->setNeedsDisplay(true);
    }
}

void VPConfToolbarView::setChatImages(bool flash)
{
    auto chat = std::dynamic_pointer_cast<VMButton>(button(kChat));
    if (!chat)
        return;
    chat->setNormalImage(VPConfImageHelper::getConfImage(flash ? "toolbar_chat_flash_normal" : "toolbar_chat_normal"));
    chat->setPressImage(VPConfImageHelper::getConfImage(flash ? "toolbar_chat_flash_press" : "toolbar_chat_press"));
}

void VPConfToolbarView::flashChatButtonWithTimerTicket(int32_t ticket)
{
    const bool flash = isFlashTick(ticket);
    auto chat = button(kChat);
    if (chat) {
        setChatImages(flash);
        setFlashLook(kChat, flash);
    }
    if (!button(kMore) || !(m_buttonState & bitOf(kChat)))
        return;
    // Once past the check above, an even ticket always clears More, while an odd one lights it
    // only if chat is hidden or has no button. If ticket 3 lit More and chat is then shown again,
    // ticket 4 still removes the orange.
    if (!flash || (chat && chat->isHidden()))
        setFlashLook(kMore, flash);
}

void VPConfToolbarView::flashParticipantButtonWithTimerTicket(int32_t ticket) { setFlashLook(kParticipants, isFlashTick(ticket)); }

void VPConfToolbarView::updateMoreButtonBackground()
{
    auto more = std::dynamic_pointer_cast<VMButton>(button(kMore));
    auto chatButton = button(kChat);
    if (!more || !chatButton)
        return;
    auto chat = managers::chatMgr();
    // Needs unread chat, chat's bit in m_buttonState and a hidden chat button together; if one
    // fails, the flash colours are switched off.
    const bool unreadHidden = chat && chat->unread() > 0 && (m_buttonState & bitOf(kChat)) && chatButton->isHidden();
    applyToolbarFlashColours(*more, unreadHidden);
    // Without hidden unread chat the background shows whether the More menu is open, and null
    // stands for no highlight.
    if (unreadHidden)
        more->setPressTitleColor(ui::Color::colorWithCalibratedRed(102 / 255.0, 48 / 255.0, 0, 1));
    else
        more->setBackgroundColor(isShowing(ToolbarMenu::More) ? toolbarHighlight() : nullptr);
    more->setNeedsDisplay(true);
}
