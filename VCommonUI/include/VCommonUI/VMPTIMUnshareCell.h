#pragma once

#include <memory>
#include <optional>
#include <string>

#include "ui/AttributedString.h"
#include "ui/TextAttachmentCell.h"

// The small remove mark after a chat's name in a shared file's "Shared in"
// line: it knows which file it takes out of which chat (and the chat's shown
// name), draws brighter while selected (the pointer rests on it) and dimmed
// once clicked, while the removal is on its way.
class VMPTIMUnshareCell : public ui::TextAttachmentCell {
public:
    using Text = std::optional<std::string>;
    static constexpr ui::Size kSize { 12, 12 };

    static std::shared_ptr<VMPTIMUnshareCell> create();

    const Text& fileID() const { return m_fileID; }
    void setFileID(Text id) { m_fileID = std::move(id); }
    const Text& sessionID() const { return m_sessionID; }
    void setSessionID(Text id) { m_sessionID = std::move(id); }
    const Text& groupName() const { return m_groupName; }
    void setGroupName(Text name) { m_groupName = std::move(name); }
    bool isClicked() const { return m_isClicked; }
    void setIsClicked(bool flag) { m_isClicked = flag; }
    bool isSelected() const { return m_isSelected; }
    void setIsSelected(bool flag) { m_isSelected = flag; }

    ui::Size cellSize() const override { return kSize; }
    void drawWithFrame(const ui::Rect& cellFrame, ui::View* controlView) override;

    // The attachment character carrying this cell.
    ui::AttributedString attachmentString();

protected:
    VMPTIMUnshareCell() : ui::TextAttachmentCell(nullptr) { }

private:
    Text m_fileID;
    Text m_sessionID;
    Text m_groupName;
    bool m_isClicked { false };
    bool m_isSelected { false };
};
