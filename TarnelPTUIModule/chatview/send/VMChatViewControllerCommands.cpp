// Command tokens at the start of the input: a robot command typed, pasted or
// completed becomes one token, a moment later, so that the text change that
// found it finishes first.
#include <algorithm>
#include <memory>

#include "VCommonUI/VMPTTokenCells.h"
#include "base/RunLoop.h"
#include "base/Strings.h"
#include "chatview/VMChatViewController.h"
#include "chatwindows/VMChatInputTextView.h"
#include "ui/TextStorage.h"

namespace {

constexpr double kCommandCellDelay = 0.1;

} // namespace

bool VMChatViewController::parseFirstWordAsCommand()
{
    if (!m_inputTextView)
        return false;
    const std::string text = m_inputTextView->string();
    // An empty input has no command to make a token of.
    if (text.empty() || text.front() == ' ')
        return false;
    scheduleCommandCell(text.substr(0, text.find(' ')));
    return true;
}

bool VMChatViewController::parseCommandForPaste()
{
    if (!m_inputTextView || !m_inputTextView->shouldParseCommand())
        return false;
    const std::string text = m_inputTextView->string();
    for (const std::string& command : commandsArray().value_or(IDs())) {
        if (!command.empty() && base::hasPrefix(text, command)) {
            scheduleCommandCell(command);
            return true;
        }
    }
    return false;
}

// The command that is exactly the text before the cursor.
bool VMChatViewController::parseCommandCell()
{
    if (!m_inputTextView || !m_inputTextView->shouldParseCommand() || m_inputTextView->selectedRanges().empty())
        return false;
    const uint64_t cursor = m_inputTextView->selectedRanges().front().location;
    const std::string before = base::substringWithRange(m_inputTextView->string(), { 0, cursor });
    for (const std::string& command : commandsArray().value_or(IDs())) {
        if (base::utf16Length(command) == cursor && command == before) {
            scheduleCommandCell(command);
            return true;
        }
    }
    return false;
}

// The input box drops the request when it goes.
void VMChatViewController::scheduleCommandCell(const std::string& command)
{
    auto cell = VMPTCommandCell::create();
    cell->setCommand(command);
    const ui::AttributedString content = cell->attachmentString();
    const base::Range range { 0, base::utf16Length(command) };
    std::weak_ptr<VMChatInputTextView> box = m_inputTextView;
    base::RunLoop::main()->performAfterDelay(std::static_pointer_cast<const void>(m_inputTextView),
                                             "replaceInputTextViewWithContents:", base::Value(), kCommandCellDelay,
                                             [box, range, content] {
                                                 if (auto input = box.lock())
                                                     input->replaceInputTextViewWithContents(range, content);
                                             });
}
