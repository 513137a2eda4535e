#include "base/test/Files.h"

#include <fstream>
#include <sstream>

namespace base::test {

// The file is copied through its buffer in blocks: tests read back files of
// megabytes, and a character at a time is slow under the sanitizers.
std::string readFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream contents;
    if (in)
        contents << in.rdbuf();
    return std::move(contents).str();
}

void writeFile(const std::filesystem::path& path, std::string_view text)
{
    std::ofstream(path, std::ios::binary) << text;
}

}
