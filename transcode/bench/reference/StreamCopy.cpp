// The reference the converter is measured against: a program that copies the
// audio and video packets of a recording into an MP4 with libavformat, as a
// command-line stream copy does, loading the same media libraries.
//     stream-copy INPUT OUTPUT

#include <cstdio>
#include <string>

#include "transcode/testing/SampleRecording.h"

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: stream-copy INPUT OUTPUT\n");
        return 2;
    }
    std::string error;
    if (!transcode::testing::copyStreamsToMp4(argv[1], argv[2], &error)) {
        std::fprintf(stderr, "stream-copy: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
