#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/Object.h"

// The process-wide helper of the alternative-host fields: the addresses typed
// in earlier meetings (the user default "InputAlternateHostHistory", oldest
// first, only ever appended), the contact names behind addresses, and the text
// that names the hosts the service refused. It keeps no state of its own.
class VMAlternateHostHelper : public base::Object {
public:
    static constexpr const char* kInputAlternateHostHistoryKey = "InputAlternateHostHistory";

    static VMAlternateHostHelper* sharedInstance();

    std::optional<std::vector<std::string>> getInputAlternateHostHistory() const;
    bool hasExistedInInputAlternateHostHistory(const std::string& email) const;
    // Appends the non-empty addresses the stored history does not hold (case
    // ignored), in order, and saves the defaults at once.
    void addToInputAlternateHostHistory(const std::vector<std::string>& emails) const;
    // Whether a buddy stands behind the first messenger id found for the address.
    bool isExistedInBuddies(const std::string& email) const;
    // That buddy's screen name; "" when there is none.
    std::string getAlternateHostDisplayNameByEmail(const std::string& email) const;
    // The refused-hosts description, a blank, and the hosts of the error string.
    std::string getAlternateHostDisplayError(const std::string& error) const;

private:
    friend class VMAlternateHostHelperMaker;
    VMAlternateHostHelper() = default;

    // The screen name of the buddy behind the address; nullopt without one.
    std::optional<std::string> buddyNameOfEmail(const std::string& email) const;
};
