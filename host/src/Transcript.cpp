#include "host/Transcript.h"

#include <algorithm>
#include <cstdio>

#include "base/RunLoop.h"

namespace host {

Transcript::Transcript(std::ostream* out)
    : m_out(out)
    , m_start(base::RunLoop::main()->now())
{
}

void Transcript::add(std::string_view source, std::string_view text)
{
    Line line { base::secondsFromTicks(base::RunLoop::main()->now() - m_start), std::string(source), std::string(text) };
    std::lock_guard lock(m_mutex);
    if (m_out)
        *m_out << format(line) << std::endl;
    m_lines.push_back(std::move(line));
}

std::vector<Transcript::Line> Transcript::lines() const
{
    std::lock_guard lock(m_mutex);
    return m_lines;
}

std::vector<std::string> Transcript::formattedLines() const
{
    std::vector<std::string> result;
    for (const auto& line : lines())
        result.push_back(format(line));
    return result;
}

int Transcript::find(std::string_view text, int from) const
{
    const auto all = formattedLines();
    for (int i = std::max(from, 0); i < static_cast<int>(all.size()); ++i)
        if (all[i].find(text) != std::string::npos)
            return i;
    return -1;
}

std::string Transcript::format(const Line& line)
{
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "[%8.3f] ", line.seconds);
    return stamp + line.source + ": " + line.text;
}

} // namespace host
