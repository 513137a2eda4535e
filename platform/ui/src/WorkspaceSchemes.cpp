/*
 * Finds the desktop entries that handle a URL scheme. The scheme is checked first, then an
 * installed query answers or, without one, xdg-mime is run and its output filtered down to lines
 * that look like desktop file IDs. Every failure ends in an empty list.
 */
#include "ui/Workspace.h"

#include "base/Log.h"
#include "base/ToolRun.h"

// Which applications open addresses of a scheme: the desktop's MIME
// associations, asked of xdg-mime.

namespace ui {

namespace {

// A desktop file ID is a short file name; the answer is a few lines at most.
constexpr size_t kMimeQueryOutputLimit = 4096;

bool isSchemeCharacter(char c, bool first)
{
    const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    if (first)
        return letter;
    // Digits and signs may follow but not lead: "x-app2" passes, "2x" does not.
    return letter || (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.';
}

// The lines of the answer that name a desktop entry.
std::vector<std::string> desktopEntryLines(const std::string& output)
{
    std::vector<std::string> entries;
    size_t start = 0;
    while (start < output.size()) {
        size_t end = output.find('\n', start);
        if (end == std::string::npos)
            end = output.size();
        std::string line = output.substr(start, end - start);
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t'))
            line.pop_back();
        // An ID is a bare file name, so a line with a slash is a path or a message and is dropped.
        if (line.ends_with(".desktop") && line.find('/') == std::string::npos)
            entries.push_back(std::move(line));
        // After a last line without a newline this is size + 1, which ends the loop.
        start = end + 1;
    }
    return entries;
}

} // namespace

bool Workspace::isURLScheme(std::string_view scheme)
{
    if (scheme.empty())
        return false;
    for (size_t i = 0; i < scheme.size(); ++i)
        if (!isSchemeCharacter(scheme[i], i == 0))
            return false;
    return true;
}

std::vector<std::string> Workspace::applicationsForURLScheme(std::string_view scheme)
{
    // Checked before either route, so both the query and the MIME type built from the scheme see
    // only letters, digits, '+', '-' and '.'.
    if (!isURLScheme(scheme))
        return {};
    SchemeHandlerQuery query;
    {
        std::lock_guard lock(m_mutex);
        query = m_schemeHandlerQuery;
    }
    return query ? query(scheme) : askMimeQueryProgram(scheme);
}

void Workspace::setSchemeHandlerQuery(SchemeHandlerQuery query)
{
    std::lock_guard lock(m_mutex);
    m_schemeHandlerQuery = std::move(query);
}

std::vector<std::string> Workspace::askMimeQueryProgram(std::string_view scheme)
{
    const std::string mimeType = "x-scheme-handler/" + std::string(scheme);
    const auto answer = base::runToolForOutput(kMimeQueryProgram, { "query", "default", mimeType }, kMimeQueryOutputLimit);
    if (!answer) {
        base::Log::warning("ui", std::string("workspace: cannot ask ") + kMimeQueryProgram + " about " + mimeType);
        return {};
    }
    // The program ran but reported failure; this gives no entries and, unlike a failed start, no
    // warning.
    if (answer->exitStatus != 0)
        return {};
    return desktopEntryLines(answer->output);
}

} // namespace ui
