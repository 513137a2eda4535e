// libFuzzer entry: any bytes go through the archive decoder and the input
// archive. A decoded record must encode back to exactly the same bytes.
#include <algorithm>
#include <cstdlib>

#include "qorlib/ArchiveFormat.h"
#include "qorlib/CQorArchiveObjHelper.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const auto record = Qor::Archive::DecodeArchiveRecord({ data, size });
    if (record) {
        const auto bytes = Qor::Archive::EncodeArchiveRecord(*record);
        if (!bytes || bytes->size() != size || !std::equal(bytes->begin(), bytes->end(), data))
            std::abort();
    }
    Qor::CQorArchiveObjHelper archive(data, static_cast<uint32_t>(size));
    int32_t number = 0;
    Qor::CStringT<char> text;
    archive.ArchiveInt32("Result", &number);
    archive.ArchiveString("CallID", &text);
    return 0;
}
