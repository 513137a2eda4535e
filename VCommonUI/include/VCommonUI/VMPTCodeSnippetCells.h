#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "VCommonUI/VMPTBaseTextAttachmentCell.h"
#include "VCommonUI/VMPTDownloadProgress.h"
#include "ui/AttributedString.h"

// A code snippet: the first lines of its rich text, its file and language,
// how many lines are hidden below them, and whether the editor add-on's
// download tip shows.
class VMPTCodeSnippetCell : public VMPTBaseTextAttachmentCell {
public:
    static constexpr double kWidth = 420;
    static constexpr double kLineHeight = 16;
    static constexpr double kFrameHeight = 60;
    static constexpr uint64_t kShownLines = 5;

    static std::shared_ptr<VMPTCodeSnippetCell> create();

    const Text& fileName() const { return m_fileName; }
    void setFileName(Text name) { m_fileName = std::move(name); }
    const Text& languageName() const { return m_languageName; }
    void setLanguageName(Text name) { m_languageName = std::move(name); }
    const Text& filePath() const { return m_filePath; }
    void setFilePath(Text path) { m_filePath = std::move(path); }
    const Text& codeFilePath() const { return m_codeFilePath; }
    void setCodeFilePath(Text path) { m_codeFilePath = std::move(path); }
    bool needShowDownloadUI() const { return m_needShowDownloadUI; }
    void setNeedShowDownloadUI(bool flag) { m_needShowDownloadUI = flag; }
    // The lines below the shown ones ("N more lines").
    uint64_t linesNumber() const { return m_linesNumber; }
    void setLinesNumber(uint64_t lines) { m_linesNumber = lines; }
    const ui::AttributedString& content() const { return m_content; }
    // Shows the snippet's rich text; the cell grows with its lines, up to kShownLines.
    void initContent(const ui::AttributedString& content);

    // The cell's regions, for a point in the cell's own coordinates (y down
    // from its top): the title bar across the top; at the bottom the "N more
    // lines" bar while lines are hidden, and above it the editor add-on's
    // download tip while that shows.
    static constexpr double kTitleHeight = 24;
    static constexpr double kBarHeight = 20;
    bool isPointOnTitle(ui::Point point) const;
    bool isPointOnDownload(ui::Point point) const;
    bool isPointOnViewMore(ui::Point point) const;

protected:
    VMPTCodeSnippetCell();

private:
    Text m_fileName;
    Text m_languageName;
    Text m_filePath;
    Text m_codeFilePath;
    bool m_needShowDownloadUI { false };
    uint64_t m_linesNumber { 0 };
    ui::AttributedString m_content;
};

// A code snippet whose files are not here yet: a placeholder picture and
// the state of their download (fileStatus 6: the download could not start).
class VMPTCodeSnippetPlaceholderCell : public VMPTBaseTextAttachmentCell, public VMPTFileDownloadProgress {
public:
    static constexpr ui::Size kSize { 240, 120 };

    static std::shared_ptr<VMPTCodeSnippetPlaceholderCell> initImageCell(ui::ImageRef image);

    bool isMySend() const { return m_isMySend; }
    void setIsMySend(bool flag) { m_isMySend = flag; }

protected:
    explicit VMPTCodeSnippetPlaceholderCell(ui::ImageRef image)
        : VMPTBaseTextAttachmentCell(kSize, std::move(image))
    {
    }

private:
    bool m_isMySend { false };
};
