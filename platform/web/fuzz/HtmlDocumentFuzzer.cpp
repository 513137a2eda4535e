// Pages from servers through HtmlDocument: no input makes parsing fail or
// throw, and every link it reads is resolved against the page.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "web/HtmlDocument.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const auto page = web::HtmlDocument::parse(std::string_view(reinterpret_cast<const char*>(data), size),
                                               "https://www.example.com/dir/page.html");
    for (const auto& link : page.links())
        if (link.url.empty() && !link.href.empty())
            std::abort();
    return 0;
}
