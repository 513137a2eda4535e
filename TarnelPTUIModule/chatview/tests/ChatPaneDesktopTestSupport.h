#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "VCommonUI/VMPTBaseTextAttachmentCell.h"
#include "chatview/VMChatMessagesTextView.h"
#include "chatview/VMChatViewController.h"
#include "chatview/tests/ChatPaneReceiveTestSupport.h"
#include "ui/AttributedString.h"
#include "ui/Event.h"
#include "ui/TextStorage.h"
#include "ui/Window.h"
#include "ui/Workspace.h"

namespace ptui::test {

// The chat with Bob, its pane in the chat window, the messenger connected.
// Files and addresses the desktop is asked to open or show are recorded, not
// opened.
class ChatPaneDesktopTest : public ChatPaneMessagesTest {
protected:
    void SetUp() override
    {
        ChatPaneMessagesTest::SetUp();
        host->window()->contentView()->addSubview(pane->view());
        messenger().setConnected(true);
        ui::Workspace::sharedWorkspace()->setOpener([this](const ui::OpenRequest& request) {
            opened.push_back(request);
            return true;
        });
    }
    void TearDown() override
    {
        ui::Workspace::sharedWorkspace()->setOpener({});
        ChatPaneMessagesTest::TearDown();
    }

    // What the desktop was asked to open or show, in order.
    std::vector<std::string> openedTargets() const
    {
        std::vector<std::string> targets;
        for (const auto& request : opened)
            targets.push_back(request.target);
        return targets;
    }

    std::vector<ui::OpenRequest> opened;
};

// Cells are put into either list as runs of their own; presses reach a list
// as the window would send them.
class ChatPaneClicksTest : public ChatPaneDesktopTest {
protected:
    VMChatMessagesTextView& history() { return *pane->historyTextView(); }
    VMChatMessagesTextView& in(bool inHistory) { return inHistory ? history() : list(); }

    // A run of one cell at the end of a list; the index of its cell.
    static uint64_t append(VMChatMessagesTextView& to, const ui::TextAttachment& attachment, const std::string& id)
    {
        const uint64_t at = to.textStorage()->length();
        ui::AttributedString run = ui::AttributedString::withAttachment(attachment);
        run.append("\u2029", to.textAttribute());
        run.addAttribute("messageID", id, { 0, run.length() });
        to.textStorage()->appendAttributedString(run);
        return at;
    }
    static uint64_t append(VMChatMessagesTextView& to, const std::shared_ptr<VMPTBaseTextAttachmentCell>& cell)
    {
        return append(to, cell->attachment(), cell->messageID().value_or(""));
    }
    // A press and release at a point of the list, as the window sends them.
    void press(VMChatMessagesTextView& on, ui::Point inList)
    {
        const ui::Point inWindow = on.convertPointToView(inList, nullptr);
        const int window = host->window()->windowNumber();
        on.mouseDown(*ui::Event::mouseEvent(ui::EventType::LeftMouseDown, inWindow, window));
        on.mouseUp(*ui::Event::mouseEvent(ui::EventType::LeftMouseUp, inWindow, window));
    }
    // A press at a point of a cell (its own coordinates; the middle by default).
    void pressCell(VMChatMessagesTextView& on, uint64_t index, std::optional<ui::Point> inCell = std::nullopt)
    {
        const ui::Rect frame = on.frameOfAttachmentAtIndex(index);
        const ui::Point at = inCell.value_or(ui::Point { frame.size.width / 2, frame.size.height / 2 });
        press(on, { frame.origin.x + at.x, frame.origin.y + at.y });
    }
    std::filesystem::path writeFile(const std::string& name)
    {
        std::filesystem::create_directories(tempDir() / "files");
        std::ofstream(tempDir() / "files" / name) << "bytes";
        return tempDir() / "files" / name;
    }
    std::vector<std::string> openedPaths() const
    {
        std::vector<std::string> paths;
        for (const auto& request : opened)
            paths.push_back(request.target);
        return paths;
    }
};

} // namespace ptui::test
