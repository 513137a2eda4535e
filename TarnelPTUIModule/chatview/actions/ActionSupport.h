#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <system_error>

#include "base/Value.h"
#include "chatview/VMChatMessagesTextView.h"
#include "core/PTManagers.h"
#include "core/VPPTAppInterfaceAdapter.h"
#include "messaging/VMMessengerAdapter.h"
#include "ui/AttributedString.h"
#include "ui/MenuItem.h"
#include "ui/TextStorage.h"

// Small readers shared by the pane's message actions and its message menu.
namespace chat_actions {

// The messenger adapter while its connection is good; null otherwise.
inline VMMessengerAdapter* connectedMessenger()
{
    auto adapter = ptmanagers::messengerAdapter();
    return adapter && adapter->isConnectionGood() ? adapter.get() : nullptr;
}

// Whether something is on disk at a non-empty path.
inline bool isExistingFile(const std::string& path)
{
    std::error_code error;
    return !path.empty() && std::filesystem::exists(path, error);
}

// The list a message-menu item was built for: YES the live list, NO the
// history list; none for an item that does not say.
inline VMChatMessagesTextView* listOfMenuItem(const ui::MenuItem& item,
                                              const std::shared_ptr<VMChatMessagesTextView>& live,
                                              const std::shared_ptr<VMChatMessagesTextView>& history)
{
    const base::Value& chosen = item.representedObject();
    if (chosen.isNull())
        return nullptr;
    return chosen.boolValue() ? live.get() : history.get();
}

// The attachment under a list's first selected range when that range holds
// at most one character, inside the text, and that character is an attachment.
inline std::optional<ui::TextAttachment> selectedAttachment(const VMChatMessagesTextView* list)
{
    if (!list || list->selectedRanges().empty())
        return std::nullopt;
    const base::Range first = list->selectedRanges().front();
    const auto& storage = list->textStorage();
    if (first.length > 1 || first.location >= storage->length()
        || storage->characters()[first.location] != char16_t(ui::kAttachmentCharacter))
        return std::nullopt;
    return storage->attributesAtIndex(first.location).attachment;
}

} // namespace chat_actions
