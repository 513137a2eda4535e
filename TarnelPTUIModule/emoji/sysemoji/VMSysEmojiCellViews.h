#pragma once

#include <memory>
#include <string>

#include "emoji/unicode/VMEmojiUnicodeData.h"
#include "ui/TableCellView.h"

class VMSysEmojCollectionView;

// A section's header row in the system emoji panel: its title in grey on
// white, centred vertically at the left edge.
class VMSysEmojiHeaderCellView : public ui::TableCellView {
public:
    static constexpr const char* kIdentifier = "id_emoji_header_cellView";

    static std::shared_ptr<VMSysEmojiHeaderCellView> create(const ui::Rect& frame);

    const std::string& cellHeaderString() const { return m_cellHeaderString; }
    void setCellHeaderString(std::string title) { m_cellHeaderString = std::move(title); }
    void updateUI() { setNeedsDisplay(true); }
    void drawRect(const ui::Rect& dirtyRect) override;

protected:
    explicit VMSysEmojiHeaderCellView(const ui::Rect& frame) : ui::TableCellView(frame) { }

private:
    std::string m_cellHeaderString;
};

// A section's grid row in the system emoji panel: one grid of all the
// section's emoji, made on the first update and rebuilt on every update so
// that each cell shows the current skin tone.
class VMSysEmojiCellView : public ui::TableCellView {
public:
    static constexpr const char* kIdentifier = "id_emoji_content_cellView";
    static constexpr double kCellSize = 34;
    static constexpr long kColumns = 8;

    static std::shared_ptr<VMSysEmojiCellView> create(const ui::Rect& frame);
    ~VMSysEmojiCellView() override;

    // Null shows no cells.
    void updateUI(const VMEmojiUnicodeData::EntryArrayRef& entries);
    std::shared_ptr<VMSysEmojCollectionView> cellView() const { return m_cellView; }

protected:
    explicit VMSysEmojiCellView(const ui::Rect& frame) : ui::TableCellView(frame) { }

private:
    void makeGrid();

    std::shared_ptr<VMSysEmojCollectionView> m_cellView;
};
