/*
 * Splits the paths of archive entries at '/' and refuses those that could leave the unpacked
 * folder; link targets pass the same check and must also name something.
 */
#include "ArchivePaths.h"

namespace net {

namespace {

std::vector<std::string> splitComponents(std::string_view path)
{
    std::vector<std::string> components;
    size_t start = 0;
    while (start <= path.size()) {
        auto end = path.find('/', start);
        if (end == std::string_view::npos)
            end = path.size();
        components.emplace_back(path.substr(start, end - start));
        start = end + 1;
    }
    return components;
}

bool hasForbiddenCharacter(std::string_view path)
{
    return path.find('\\') != std::string_view::npos || path.find('\0') != std::string_view::npos;
}

} // namespace

std::optional<std::vector<std::string>> safeEntryComponents(std::string_view path)
{
    if (path.empty() || path.front() == '/' || hasForbiddenCharacter(path))
        return std::nullopt;
    std::vector<std::string> kept;
    for (auto& component : splitComponents(path)) {
        // Refused outright rather than resolved, so "a/../b" fails although it would stay inside.
        if (component == "..")
            return std::nullopt;
        if (!component.empty() && component != ".")
            kept.push_back(std::move(component));
    }
    // Can be an empty list: "./" is accepted but has no components left, which isSafeLinkTarget()
    // then refuses.
    return kept;
}

bool isSafeLinkTarget(std::string_view target)
{
    auto components = safeEntryComponents(target);
    return components && !components->empty();
}

} // namespace net
