// libFuzzer entry: any bytes, cut into pieces at the sizes the first byte
// picks, go through the channel's frame reader. Every frame it gives must be
// an archive that decodes, and a broken reader must take nothing more.
#include <algorithm>
#include <cstdlib>

#include "qorlib/ArchiveFormat.h"
#include "qorlib/IPCFrameReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const size_t piece = 1 + data[0] % 64;
    ttn_ipc::IPCFrameReader reader;
    for (size_t offset = 1; offset < size; offset += piece) {
        const size_t length = std::min(piece, size - offset);
        reader.Feed({ data + offset, length });
        while (auto frame = reader.Pop()) {
            if (!Qor::Archive::DecodeArchiveRecord({ frame->GetData(), frame->GetDataLength() }))
                std::abort();
        }
        if (reader.IsBroken() && (reader.Pending() != 0 || reader.Feed({ data, 1 })))
            std::abort();
    }
    return 0;
}
