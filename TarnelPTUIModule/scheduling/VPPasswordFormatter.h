#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "base/Value.h"
#include "ui/SelectionFormatter.h"

class VPPasswordFormatter;
using VPPasswordFormatterRef = std::shared_ptr<VPPasswordFormatter>;

// The formatter of a meeting-password field: an edit that would make the text
// longer than `maxLength` is refused whole (a paste is not cut to fit), and
// what is kept holds only letters, marks and digits of any script and
// "_-@*"; the caret goes after the last kept character of what was typed.
class VPPasswordFormatter : public ui::SelectionFormatter {
public:
    static constexpr int kDefaultMaxLength = 50;

    static VPPasswordFormatterRef create();

    int maxLength() const { return m_maxLength; }
    void setMaxLength(int maxLength) { m_maxLength = maxLength; }

    // Whether a character may stand in a password.
    static bool isAvailableCharacter(char32_t codePoint);
    // The text without the characters a password may not hold (letters stay,
    // despite the name).
    static std::string stripNonDigits(const std::string& text);
    static std::string parseString(const std::string& text) { return text; }
    // The filtered text of a non-empty string; nil for anything else.
    std::optional<std::string> stringForObjectValue(const base::Value& object) const;
    // The value a field commits: the filtered text. Always succeeds.
    bool getObjectValue(base::Value& object, const std::string& text) const;
    // The caret in the filtered new text after an edit that added `lengthAdded`
    // characters (negative when it removed some) at `oldLocation` of the old text.
    static uint64_t formattedNewLocationFromOldFormatted(const std::string& oldFormatted,
                                                         const std::string& newFormatted, uint64_t oldLocation,
                                                         int64_t lengthAdded);

    bool isPartialStringValidProposedSelectedRange(std::string& partial, base::Range& selection,
                                                  const std::string& original,
                                                  base::Range originalSelection) const override;

protected:
    VPPasswordFormatter() = default;

private:
    int m_maxLength { kDefaultMaxLength };
};
