#include "chatlists/VMChatAlertWindowController.h"

#include "VCommonUI/VPBundleHelper.h"
#include "base/Singleton.h"
#include "ui/Window.h"

namespace {

base::Singleton<VMChatAlertWindowController>& sharedChatAlert()
{
    // Nothing makes the alert yet: the factory answers nil.
    static auto* shared = new base::Singleton<VMChatAlertWindowController>([] {
        return std::shared_ptr<VMChatAlertWindowController>();
    });
    return *shared;
}

} // namespace

VMChatAlertWindowController* VMChatAlertWindowController::sharedAlert()
{
    return sharedChatAlert().get();
}

void VMChatAlertWindowController::setSharedAlert(std::shared_ptr<VMChatAlertWindowController> alert)
{
    sharedChatAlert().setForTesting(std::move(alert));
}

void VMChatAlertWindowController::closeAlertWindow()
{
    VMChatAlertWindowController* alert = sharedAlert();
    ui::WindowRef window = alert ? alert->window() : nullptr;
    if (!window || !window->isVisible())
        return;
    alert->setDelegate(nullptr);
    if (ui::WindowRef parent = window->sheetParent())
        parent->endSheet(window.get());
    window->close();
}

namespace {

// The texts of the sheet by type: title, text, buttons (confirm first).
struct ChatAlertTexts {
    int64_t type;
    const char* title;
    const char* content;
    std::vector<const char*> buttons;
};

const std::vector<ChatAlertTexts>& chatAlertTexts()
{
    static const char* const kGroupMeeting = "Group Meeting";
    static const char* const kStartAndInvite
        = "You are about to start a meeting and invite all members of this group to join. Are you sure?";
    static const std::vector<ChatAlertTexts> texts {
        { VMChatAlertWindowController::kClearHistory, "Clear chat history on this computer?", "", { "Clear", "Cancel" } },
        { VMChatAlertWindowController::kRemovedFromGroup, "You have been removed from this group.", "", { "OK" } },
        { VMChatAlertWindowController::kGroupVideo, kGroupMeeting, kStartAndInvite, { "Yes", "No" } },
        { VMChatAlertWindowController::kGroupScreenShare, kGroupMeeting, kStartAndInvite, { "Yes", "Cancel" } },
        { VMChatAlertWindowController::kInviteGroup, kGroupMeeting,
          "You are about to invite all members of this group to join. Are you sure?", { "Yes", "Cancel" } },
        { VMChatAlertWindowController::kDeleteContact, "Delete this contact?",
          "This will also clear your chat history with this user.", { "Remove", "Cancel" } },
        { VMChatAlertWindowController::kBlockContact, "", "", { "Block", "Cancel" } },
    };
    return texts;
}

std::string localizedOrEmpty(const char* key) { return *key ? VPBundleHelper::localizedString(key) : std::string(); }

} // namespace

void VMChatAlertWindowController::setAlertType(int64_t type)
{
    m_alertType = type;
    m_title.clear();
    m_content.clear();
    m_buttonTitles.clear();
    for (const ChatAlertTexts& texts : chatAlertTexts()) {
        if (texts.type != type)
            continue;
        m_title = localizedOrEmpty(texts.title);
        m_content = localizedOrEmpty(texts.content);
        for (const char* button : texts.buttons)
            m_buttonTitles.push_back(VPBundleHelper::localizedString(button));
    }
}

void VMChatAlertWindowController::confirm()
{
    if (VMChatAlertWindowControllerDelegate* target = delegate())
        target->onAlertConfirmed(this);
}
