#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace sim::test {

// The project's list of what is still declared but not built: classes,
// windows and managers that nothing makes yet, and makers that answer null on
// purpose. It lives in DECLARED.txt at the root of the tree, one entry a line:
//
//     name | issue | what a user cannot do yet
//
// (`#` starts a comment line). The modules' wiring tests and the managers'
// doorways read it: a null maker or lookup is a fault unless the list names
// it, and a name the list holds that now answers a live object is a fault
// too, so the list can only shrink.
struct DeclaredEntry {
    std::string name;
    int issue { 0 };
    std::string missing;
};

class DeclaredList {
public:
    // The list as the tree holds it, read once.
    static const DeclaredList& project();
    // The root of the source tree: the folder that holds the list.
    static std::filesystem::path treeRoot();
    // A list read from `text` (a test's own); a malformed line throws
    // std::runtime_error naming the line.
    static DeclaredList parse(std::string_view text);

    bool names(std::string_view name) const;
    const std::vector<DeclaredEntry>& entries() const { return m_entries; }

private:
    std::vector<DeclaredEntry> m_entries;
};

} // namespace sim::test
