#pragma once

#include <optional>
#include <string>

namespace base::test {

// A peer of a local connection in a child process of its own: it connects to
// the connection registered under `name`, switches to the user "nobody"
// first when asked (after connecting, so that the folder let it in), writes
// `bytes`, closes its sending side and reads the answer. The main run loop
// serves the connection meanwhile. The byte it was answered, if any.
std::optional<char> sendFromChildProcess(const std::string& name, const std::string& bytes, bool switchToNobody = false);

} // namespace base::test
