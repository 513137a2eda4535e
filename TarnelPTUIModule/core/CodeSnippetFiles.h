#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "qorlib/QorString.h"

class ISourceEditController;

// The description of a code snippet that travels beside its text.
struct CodeSnippetProperty {
    Qor::CStringT<char> description;
    Qor::CStringT<char> type;
    int64_t totalLines { 0 };
};

// The files of a code snippet: the editor's text and the JSON description.
//
// Each writer puts the bytes into a temporary file beside the target and
// renames it into place only once every byte is written and synced, so a
// failed write returns false and leaves the earlier file whole (never a
// truncated one).
class CodeSnippetFiles {
public:
    // The editor message that copies the text into a buffer.
    static constexpr uint32_t kGetTextMessage = 2182;

    // False without an editor or when the file cannot be written.
    static bool save_code_editor_text_to_file(ISourceEditController* editor, const std::string& path);
    // One compact JSON line: "description", "type" and "total_lines".
    static bool write_code_snippet_property_file(const std::string& path, const CodeSnippetProperty& property);

    // The JSON text the property file holds.
    static std::string propertyJson(const CodeSnippetProperty& property);
    // Replaces `path` with `bytes` as described above.
    static bool replaceFileContents(const std::string& path, std::string_view bytes);

    // Tests make writes fail: the function writes all bytes to the
    // descriptor and answers 0 or an errno. Null restores the real one.
    using WriteBytes = std::function<int(int fd, std::string_view bytes)>;
    static void setWriteBytesForTesting(WriteBytes writeBytes);
};
