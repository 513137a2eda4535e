#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "ui/TextAttachmentCell.h"

// A picture inside an app card's text, set on the text's line: its image at
// its own size with 7 points before it.
class VMPTCommonAppImageCell : public ui::TextAttachmentCell {
public:
    using Text = std::optional<std::string>;

    static std::shared_ptr<VMPTCommonAppImageCell> create(ui::ImageRef image = {});

    double fontSize() const { return m_fontSize; }
    void setFontSize(double size) { m_fontSize = size; }
    const Text& event() const { return m_event; }
    void setEvent(Text event) { m_event = std::move(event); }
    const Text& eventID() const { return m_eventID; }
    void setEventID(Text eventID) { m_eventID = std::move(eventID); }
    int64_t length() const { return m_length; }
    void setLength(int64_t length) { m_length = length; }

    // The image's size and 14 by 2 points more; 1 by 1 without an image.
    ui::Size cellSize() const override;
    void drawWithFrame(const ui::Rect& cellFrame, ui::View* controlView) override;

protected:
    explicit VMPTCommonAppImageCell(ui::ImageRef image) : ui::TextAttachmentCell(std::move(image)) { }

private:
    double m_fontSize { 0 };
    Text m_event;
    Text m_eventID;
    int64_t m_length { 0 };
};

// The triangle after an app card's attachment summary that folds the
// attachment rows away and shows them again.
class VMPTCommonAppExpandCell : public VMPTCommonAppImageCell {
public:
    static std::shared_ptr<VMPTCommonAppExpandCell> create();

    bool isExpanded() const { return m_isExpanded; }
    // Shows "cell_expanded" while expanded, else "cell_collapsed".
    void setIsExpanded(bool expanded);

    void drawWithFrame(const ui::Rect& cellFrame, ui::View* controlView) override;

private:
    VMPTCommonAppExpandCell() : VMPTCommonAppImageCell(nullptr) { }

    bool m_isExpanded { false };
};
