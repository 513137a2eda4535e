/*
 * Builds the two attachment views whose content comes from files on disk: a wrapper around a
 * picture file and a cell showing a code snippet's rich text. Each builder first checks that its
 * file is usable and answers null otherwise, so callers must test the result before making a run
 * of it. For a snippet, the path goes from the dictionary through a size-limited read and the RTF
 * reader, and only text that parsed leads to a cell. No state is kept between calls.
 */
#include "chatview/list/AttachmentCells.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "VCommonUI/VMPTCodeSnippetCells.h"
#include "VCommonUI/VMPTIMMediaCells.h"
#include "core/VMMessageAdapter.h"
#include "ui/AttributedString.h"
#include "ui/RTF.h"

namespace chat_runs {
namespace {

// A snippet's rich text is a small file; anything larger than this is not read.
constexpr uintmax_t kMaxSnippetFileSize = 16 * 1024 * 1024;

std::optional<std::string> readSnippetFile(const std::string& path)
{
    // With an error code passed, these calls report failure instead of throwing. A failed
    // file_size returns the largest uintmax_t, which is over the limit, so an unreadable size is
    // refused too.
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error) || std::filesystem::file_size(path, error) > kMaxSnippetFileSize)
        return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    // An empty file gives an empty string, not nullopt; whether that counts as rich text is left
    // to the RTF reader.
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace

std::shared_ptr<VMPTFileWrapper> pictureFileWrapper(const VMMessageAdapter& message, bool isMySend, int buttonType)
{
    const std::string path = message.m_localFilePath.value_or("");
    auto wrapper = path.empty() ? nullptr : VMPTFileWrapper::initWithPath(path);
    if (!wrapper)
        return nullptr;
    wrapper->setFilename(path);
    wrapper->setFilePath(path);
    wrapper->setMessageID(message.m_msgID);
    wrapper->setIsMySend(isMySend);
    wrapper->setButtonType(buttonType);
    // The preferred name is the last path component alone, while the filename set above is the
    // whole path: "/tmp/a/cat.gif" gives "cat.gif" here.
    wrapper->setPreferredFilename(std::filesystem::path(path).filename().string());
    return wrapper;
}

std::shared_ptr<VMPTCodeSnippetCell> codeSnippetCell(const std::optional<base::Dictionary>& files,
                                                     const std::optional<std::string>& messageID,
                                                     bool needShowDownloadUI)
{
    if (!files)
        return nullptr;
    const base::Dictionary& info = *files;
    const std::string rtfPath = info["RTFFilePath"].stringValue();
    const auto rtf = rtfPath.empty() ? std::nullopt : readSnippetFile(rtfPath);
    const auto rich = rtf ? ui::RtfReader::read(*rtf) : std::nullopt;
    if (!rich)
        return nullptr;
    auto cell = VMPTCodeSnippetCell::create();
    cell->setFileName(info["CodeFileName"].stringValue());
    cell->setLanguageName(info["CodeType"].stringValue());
    cell->setFilePath(rtfPath);
    cell->setMessageID(messageID);
    cell->setCodeFilePath(info["CodeFilePath"].stringValue());
    cell->setNeedShowDownloadUI(needShowDownloadUI);
    // The lines below the five shown; a shorter snippet hides none (the
    // count is taken signed so that it cannot wrap).
    const int64_t hidden = info["TotalLine"].longLongValue() - int64_t(VMPTCodeSnippetCell::kShownLines);
    // With five lines shown, a TotalLine of 12 gives 7 and a TotalLine of 3 gives -2, stored as 0.
    cell->setLinesNumber(hidden > 0 ? uint64_t(hidden) : 0);
    cell->initContent(*rich);
    return cell;
}

} // namespace chat_runs
