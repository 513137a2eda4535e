#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "VCommonUI/VMPTTokenCells.h"
#include "chatview/VMChatViewController.h"
#include "chatwindows/VMChatInputTextView.h"
#include "chatwindows/VMChatWindowController.h"
#include "emoji/BuiltInEmojiCell.h"
#include "ui/AttributedString.h"
#include "ui/Window.h"

// The long input of the chat benches: 4,000 UTF-16 units holding 50 tokens
// (mentions and built-in emoji in turn), and the chat window supplying the
// pane's input box, shown, with the pane of one session as its tab.
namespace long_chat_input {

inline constexpr size_t kLength = 4'000;
inline constexpr int kTokens = 50;

inline ui::AttributedString token(int i)
{
    if (i % 2)
        return built_in_emoji::makeCell(i % 20, ":smile:", false)->attachmentString();
    auto cell = VMPTAtUserCell::create();
    cell->setName("@User " + std::to_string(i));
    cell->setJid("user" + std::to_string(i) + "@x");
    return cell->attachmentString();
}

// Words with a token after every 79 characters.
inline ui::AttributedString make()
{
    ui::AttributedString input;
    const std::string words = "the quick brown fox jumps over the lazy dog ";
    const size_t textPerToken = (kLength - kTokens) / kTokens;
    for (int i = 0; i < kTokens; ++i) {
        std::string text;
        while (text.size() < textPerToken)
            text += words;
        text.resize(textPerToken);
        input.append(text);
        input.append(token(i));
    }
    if (input.length() != kLength)
        throw std::logic_error("the input is not 4,000 characters long");
    return input;
}

class WindowHost final : public VMChatWindowController {
public:
    explicit WindowHost(std::string session) : m_session(std::move(session)) { }
    void loadWindow() override { setWindow(ui::Window::create(ui::Rect(0, 0, 900, 600), ui::WindowStyle::Titled)); }
    bool isViewVisable(const std::string& sessionID) override { return sessionID == m_session; }
    VMChatPaneViews paneViews() override
    {
        VMChatPaneViews views;
        views.inputTextView = [](const ui::Rect& frame) { return VMChatInputTextView::create(frame); };
        return views;
    }

    // The session's pane, hosted as the shown tab.
    std::shared_ptr<VMChatViewController> showPane()
    {
        auto pane = createViewControllerWithSessionID(m_session, false);
        addSessionWithViewController(pane);
        window()->makeKeyAndOrderFront();
        return pane;
    }

private:
    std::string m_session;
};

} // namespace long_chat_input
