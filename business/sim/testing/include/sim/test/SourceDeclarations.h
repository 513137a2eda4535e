#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace sim::test {

// What the headers of the tree declare, read at test time, so that a test can
// tell whether a name the declared list holds still exists in the code:
//
//     Name           a class or struct defined (not only forward-declared)
//     Scope.member   a member declared in the body of class, struct or
//                    namespace Scope: `member(` appears in it, or a field
//                    (`member;`, `member {`, `member =`)
//     Scope.Inner.member   the same within class or struct Inner of Scope
//
// Comments and the contents of string and character literals are left out
// before looking, so neither a comment nor a text can stand in for code.
class SourceDeclarations {
public:
    // The headers of the modules and the maker's libraries under `root`,
    // leaving out tests and their stand-ins (tests/ and testing/ folders).
    static SourceDeclarations ofTree(const std::filesystem::path& root);
    // The given header texts.
    static SourceDeclarations ofHeaders(const std::vector<std::string>& texts);

    bool declares(std::string_view name) const;
    size_t headerCount() const { return m_headers.size(); }

private:
    bool definesClass(std::string_view name) const;
    bool declaresMember(std::string_view scope, std::string_view member) const;

    std::vector<std::string> m_headers;
};

} // namespace sim::test
