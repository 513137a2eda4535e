#pragma once

#include <cstdint>
#include <string>

// The texts of storage sizes on the recording pane.
namespace record_storage_texts {

// A byte count as "1.5 GB", "500 MB", "0.5 KB"; "0 GB" for nothing (a
// negative count counts as nothing).
std::string sizeText(int64_t bytes);
// A number with no decimals when it has no fraction, one when a tenth
// makes it whole, else two.
std::string numberText(double value);

} // namespace record_storage_texts
