#pragma once

#include <memory>
#include <optional>
#include <string>

#include "ui/AttributedString.h"
#include "ui/TextAttachmentCell.h"

// One attachment row of an app card: the file type's icon in a small frame,
// the title and the description beside it, a download mark at the right.
// A click opens its resource address.
class VMPTCommonAppFileCell : public ui::TextAttachmentCell {
public:
    using Text = std::optional<std::string>;
    static constexpr double kWidth = 240;
    static constexpr double kHeight = 62;

    static std::shared_ptr<VMPTCommonAppFileCell> create();

    const std::optional<ui::AttributedString>& fileName() const { return m_fileName; }
    void setFileName(std::optional<ui::AttributedString> name) { m_fileName = std::move(name); }
    const std::optional<ui::AttributedString>& fileDescription() const { return m_fileDescription; }
    void setFileDescription(std::optional<ui::AttributedString> text) { m_fileDescription = std::move(text); }
    const Text& resourceURL() const { return m_resourceURL; }
    void setResourceURL(Text url) { m_resourceURL = std::move(url); }
    const Text& extension() const { return m_extension; }
    // The cell's image becomes the desktop's icon of that file type (none for an empty extension).
    void setExtension(Text extension);

    ui::Size cellSize() const override { return { kWidth, kHeight }; }
    // As wide as kWidth, or the card's container less 4 when that is narrower.
    ui::Rect cellFrameForTextContainer(const ui::TextContainer* container, const ui::Rect& proposedLineFragment,
                                       ui::Point glyphPosition, uint64_t charIndex) override;
    void drawWithFrame(const ui::Rect& cellFrame, ui::View* controlView) override;

private:
    VMPTCommonAppFileCell() : ui::TextAttachmentCell(nullptr) { }
    void drawIcon(const ui::Rect& box);

    std::optional<ui::AttributedString> m_fileName;
    std::optional<ui::AttributedString> m_fileDescription;
    Text m_resourceURL;
    Text m_extension;
};
