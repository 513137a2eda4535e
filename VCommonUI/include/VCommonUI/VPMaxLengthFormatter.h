#pragma once

#include <cstdint>
#include <memory>

#include "ui/Formatter.h"

class VPMaxLengthFormatter;
using VPMaxLengthFormatterRef = std::shared_ptr<VPMaxLengthFormatter>;

// Keeps a field's text at most `maxLength` characters long (counted as the
// platform counts text length, in UTF-16 units): an edit that would make the
// text longer is refused and the text stays as it was. 0 means no limit.
class VPMaxLengthFormatter : public ui::Formatter {
public:
    static VPMaxLengthFormatterRef create(uint64_t maxLength = 0);

    uint64_t maxLength() const { return m_maxLength; }
    void setMaxLength(uint64_t maxLength) { m_maxLength = maxLength; }

    bool isPartialStringValid(const std::string& partial, std::string& proposed) const override;

private:
    VPMaxLengthFormatter() = default;

    uint64_t m_maxLength { 0 };
};
