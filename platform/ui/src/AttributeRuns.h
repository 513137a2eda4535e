#pragma once

#include <vector>

#include "ui/AttributedString.h"

namespace ui {

// The lookups that attributed strings and text storages share over their runs
// (in order, covering the text without gaps).
namespace attributeRuns {

using Run = AttributedString::Run;

// The run holding index; runs.size() when none does.
size_t indexAt(const std::vector<Run>& runs, uint64_t index);

// The attributes at index and the range of its run; none (and {index, 0}) past the end.
TextAttributes attributesAt(const std::vector<Run>& runs, uint64_t index, base::Range* effectiveRange);

// The range cut at the end of a text of `length` units; a range that reached
// past it is logged under the owner's name and the operation.
base::Range clamped(base::Range range, uint64_t length, const char* owner, const char* operation);

// The attributes at index with the longest range inside limit over which the
// named attribute keeps its value there.
TextAttributes attributeAt(const std::vector<Run>& runs, const TextAttributeKey& key, uint64_t index,
                           base::Range* longestEffectiveRange, base::Range limit);

// The value of a custom attribute at index, read in place: a lookup by key
// need not copy every attribute of the run (a text of many runs is searched
// paragraph by paragraph this way). Null past the end.
base::Value customValueAt(const std::vector<Run>& runs, const std::string& key, uint64_t index);

// Visits the stretches of range (already inside the text) over which the
// attribute keeps one value, in the given direction, until the visitor stops.
void enumerate(const std::vector<Run>& runs, const TextAttributeKey& key, base::Range range,
               AttributedString::Direction direction, const AttributedString::RunVisitor& visitor);

// Cuts the run holding position in two there (nothing when a run starts there).
void splitAt(std::vector<Run>& runs, uint64_t position);

// Joins equal neighbours among runs first-1 .. last+1: after a change of runs
// first .. last of runs that were joined before, the whole vector is joined
// again without walking it.
void joinAround(std::vector<Run>& runs, size_t first, size_t last);

} // namespace attributeRuns

} // namespace ui
