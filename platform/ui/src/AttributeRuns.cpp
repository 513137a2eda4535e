/*
 * Finds, cuts and joins the attribute runs of a text, working on a plain vector that the caller
 * owns. Lookups start from indexAt, a binary search that counts on the runs being in order and
 * without gaps. An edit calls splitAt at both edges of its range, changes the runs between them,
 * then calls joinAround to merge equal neighbours again.
 */
#include "AttributeRuns.h"

#include <algorithm>
#include <string>

#include "base/Log.h"

namespace ui::attributeRuns {

size_t indexAt(const std::vector<Run>& runs, uint64_t index)
{
    // Looks for the first run that ends after index. With runs {0, 3} and {3, 2}, index 3 gives
    // run 1, and index 5 gives 2, the number of runs.
    auto it = std::upper_bound(runs.begin(), runs.end(), index,
                               [](uint64_t i, const Run& run) { return i < run.range.max(); });
    return size_t(it - runs.begin());
}

TextAttributes attributesAt(const std::vector<Run>& runs, uint64_t index, base::Range* effectiveRange)
{
    size_t at = indexAt(runs, index);
    if (effectiveRange)
        *effectiveRange = at < runs.size() ? runs[at].range : base::Range { index, 0 };
    return at < runs.size() ? runs[at].attributes : TextAttributes {};
}

base::Range clamped(base::Range range, uint64_t length, const char* owner, const char* operation)
{
    if (range.location <= length && range.max() <= length)
        return range;
    base::Log::warning("ui", std::string(owner) + " " + operation + ": range {" + std::to_string(range.location) + ", "
                           + std::to_string(range.length) + "} beyond length " + std::to_string(length) + ", cut at the end");
    // For length 10, {8, 5} becomes {8, 2} and {12, 3} becomes {10, 0}.
    uint64_t location = std::min(range.location, length);
    return { location, std::min(range.max(), length) - location };
}

TextAttributes attributeAt(const std::vector<Run>& runs, const TextAttributeKey& key, uint64_t index,
                           base::Range* longestEffectiveRange, base::Range limit)
{
    size_t at = indexAt(runs, index);
    if (at == runs.size()) {
        if (longestEffectiveRange)
            *longestEffectiveRange = { index, 0 };
        return {};
    }
    if (longestEffectiveRange) {
        // Neighbours are compared by this one attribute alone, so the stretch may span runs that
        // differ in others. The returned attributes are still those of the whole run at index.
        TextAttributes value = runs[at].attributes.only(key);
        size_t first = at, last = at;
        while (first > 0 && runs[first - 1].range.max() > limit.location && runs[first - 1].attributes.only(key) == value)
            --first;
        while (last + 1 < runs.size() && runs[last + 1].range.location < limit.max()
               && runs[last + 1].attributes.only(key) == value)
            ++last;
        base::Range whole { runs[first].range.location, runs[last].range.max() - runs[first].range.location };
        *longestEffectiveRange = base::intersectionRange(whole, limit);
    }
    return runs[at].attributes;
}

base::Value customValueAt(const std::vector<Run>& runs, const std::string& key, uint64_t index)
{
    size_t at = indexAt(runs, index);
    return at == runs.size() ? base::Value() : runs[at].attributes.customValue(key);
}

void enumerate(const std::vector<Run>& runs, const TextAttributeKey& key, base::Range range,
               AttributedString::Direction direction, const AttributedString::RunVisitor& visitor)
{
    if (range.length == 0)
        return;
    bool forwards = direction == AttributedString::Direction::Forwards;
    uint64_t position = forwards ? range.location : range.max() - 1;
    while (true) {
        base::Range effective;
        TextAttributes value = attributeAt(runs, key, position, &effective, range).only(key);
        if (!visitor(value, effective))
            return;
        // Testing before the step keeps a backwards walk that has reached location 0 from wrapping
        // below zero.
        if (forwards ? effective.max() >= range.max() : effective.location <= range.location)
            return;
        position = forwards ? effective.max() : effective.location - 1;
    }
}

void splitAt(std::vector<Run>& runs, uint64_t position)
{
    size_t i = indexAt(runs, position);
    if (i == runs.size() || runs[i].range.location == position)
        return;
    Run& run = runs[i];
    // The tail is built first because it needs the run's old end; the insert comes last because it
    // may invalidate the reference. Cutting {0, 10} at 4 leaves {0, 4} and {4, 6}.
    Run tail { { position, run.range.max() - position }, run.attributes };
    run.range.length = position - run.range.location;
    runs.insert(runs.begin() + std::ptrdiff_t(i) + 1, std::move(tail));
}

void joinAround(std::vector<Run>& runs, size_t first, size_t last)
{
    size_t begin = first > 0 ? first - 1 : 0;
    size_t end = std::min(last + 2, runs.size());
    for (size_t i = begin; i + 1 < end;) {
        // After a join i stays put, so the grown run is compared with its next neighbour too.
        if (runs[i].attributes == runs[i + 1].attributes) {
            runs[i].range.length += runs[i + 1].range.length;
            runs.erase(runs.begin() + std::ptrdiff_t(i) + 1);
            --end;
        } else {
            ++i;
        }
    }
}

} // namespace ui::attributeRuns
