/*
 * Saves a snippet's two files along one path: the editor's text and the JSON line both end in
 * replaceFileContents, which fills a temporary file, syncs it and renames it over the target. The
 * bytes go out through writeBytes, which uses the function set by the tests or else
 * base::writeAll, so a failure made by a test meets the same cleanup as a real one.
 */
#include "core/CodeSnippetFiles.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fcntl.h>
#include <json/json.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "QorString.h"
#include "base/WriteAll.h"
#include "emoji/ISourceEditController.h"
#include "qorlib/QorStringConvert.h"

namespace {

CodeSnippetFiles::WriteBytes& writeBytesFunction()
{
    static CodeSnippetFiles::WriteBytes function;
    return function;
}

int writeBytes(int fd, std::string_view bytes)
{
    const auto& function = writeBytesFunction();
    return function ? function(fd, bytes) : base::writeAll(fd, bytes);
}

// The text as the utility library converts it from UTF-8 (invalid bytes
// become U+FFFD, so the JSON is always valid).
std::string converted(const Qor::CStringT<char>& text)
{
    return Qor::A2Qor<kQorCodePageLocal, kQorCodePageUTF8>(text).str();
}

} // namespace

void CodeSnippetFiles::setWriteBytesForTesting(WriteBytes function) { writeBytesFunction() = std::move(function); }

bool CodeSnippetFiles::replaceFileContents(const std::string& path, std::string_view bytes)
{
    if (path.empty())
        return false;
    // mkstemp turns the six X's into a unique ending, and staying in the target's folder keeps
    // both names on one file system, which rename needs.
    std::string temporary = path + ".XXXXXX";
    const int fd = mkstemp(temporary.data());
    if (fd < 0)
        return false;
    // mkstemp makes the file readable by its owner only, and the rename would carry that mode over
    // to the target.
    fchmod(fd, 0644);
    bool written = writeBytes(fd, bytes) == 0 && fsync(fd) == 0;
    // close stands first so that the descriptor is closed even after a failed write.
    written = (close(fd) == 0) && written;
    if (written && std::rename(temporary.c_str(), path.c_str()) == 0)
        return true;
    unlink(temporary.c_str());
    return false;
}

bool CodeSnippetFiles::save_code_editor_text_to_file(ISourceEditController* editor, const std::string& path)
{
    if (!editor)
        return false;
    const intptr_t length = editor->LengthDocument();
    if (length < 0)
        return false;
    // One byte more than the text, for the ending null: a 5-byte text gets a 6-byte buffer, and 5
    // bytes reach the file.
    std::vector<char> buffer(static_cast<size_t>(length) + 1, '\0');
    editor->CallString(kGetTextMessage, static_cast<uintptr_t>(length) + 1, buffer.data());
    return replaceFileContents(path, std::string_view(buffer.data(), static_cast<size_t>(length)));
}

std::string CodeSnippetFiles::propertyJson(const CodeSnippetProperty& property)
{
    Json::Value root(Json::objectValue);
    root["description"] = converted(property.description);
    root["type"] = converted(property.type);
    // A negative count is written as 0, since the cast to unsigned would make -1 a huge number.
    root["total_lines"] = Json::UInt64(static_cast<uint64_t>(std::max<int64_t>(property.totalLines, 0)));
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "";
    // The compact form ends with a line break, as jsoncpp's fast writer's does.
    return Json::writeString(builder, root) + "\n";
}

bool CodeSnippetFiles::write_code_snippet_property_file(const std::string& path, const CodeSnippetProperty& property)
{
    return replaceFileContents(path, propertyJson(property));
}
