#pragma once

// The binary interface of the media bundle dvx, as the converter binds it at
// run time: four C entry points, the recorder director with its two
// interfaces, the sink the converter implements and the status record they
// exchange. Both sides are built from this header; the record's layout is
// fixed because it crosses between separately built binaries.

#include <cstddef>
#include <cstdint>

// The status of one recording folder: handed to the sink, and filled by a
// file-information request. 48 bytes, little-endian, 64-bit pointers.
struct ttn_transcode_info {
    int32_t error_code;        // 0 when no error
    int32_t reserved0;
    const char* path;          // the recording folder, UTF-8, NUL-terminated
    int32_t path_length;       // bytes including the terminating NUL
    int32_t reserved1;
    const char* file_name;     // the converted file's name inside the folder
    int32_t reserved2;
    int32_t percentage;        // 0 to 100
    int64_t reserved3;
};

static_assert(sizeof(ttn_transcode_info) == 48);
static_assert(offsetof(ttn_transcode_info, error_code) == 0);
static_assert(offsetof(ttn_transcode_info, path) == 8);
static_assert(offsetof(ttn_transcode_info, path_length) == 16);
static_assert(offsetof(ttn_transcode_info, file_name) == 24);
static_assert(offsetof(ttn_transcode_info, percentage) == 36);
static_assert(offsetof(ttn_transcode_info, reserved3) == 40);

// Error codes of a conversion.
enum : int32_t {
    TTN_TRANSCODE_ERROR_DISK_FULL = 613,    // no space left for the converted file
    TTN_TRANSCODE_ERROR_DAMAGED = 614,      // the recording is damaged, is no recording, or gives no movie
    TTN_TRANSCODE_ERROR_WRITE = 615,        // the converted file cannot be written for another reason
    TTN_TRANSCODE_ERROR_UNSUPPORTED = 616,  // a stream the MP4 container cannot carry without re-encoding
    TTN_TRANSCODE_ERROR_MISSING = 617,      // the recording folder, or the recording in it, does not exist
    TTN_TRANSCODE_ERROR_UNREADABLE = 618,   // the recording exists but cannot be read (permissions)
};

// Implemented by the converter: told of progress, completion (100) and failure.
class ttn_transcoding_sink_it {
public:
    virtual ~ttn_transcoding_sink_it() = default;
    // `context` is the bundle's own and means nothing to the sink.
    virtual int32_t OnTranscodeStatus(void* context, ttn_transcode_info* info) = 0;
};

// The director that the bundle creates; it also implements ttn_transcode_it,
// which callers reach by converting the director pointer. Owned by the
// bundle: callers never delete it.
class ttn_recorder_director_it {
public:
    virtual int32_t GetDirectorVersion() = 0;
    virtual int32_t AttachSink(int32_t reserved, ttn_transcoding_sink_it* sink, int32_t flags) = 0;
    virtual int32_t DetachSink() = 0;

protected:
    ~ttn_recorder_director_it() = default;
};

class ttn_transcode_it {
public:
    virtual int32_t Init() = 0;
    virtual int32_t Uninit() = 0;
    // The path is a recording folder; the length counts its terminating NUL.
    virtual int32_t StartTranscoding(const char* path, int32_t length) = 0;
    virtual int32_t StopTranscoding(const char* path, int32_t length) = 0;
    // Reads info->path; fills the percentage and the converted file name. 0 on success.
    virtual int32_t GetFileInfo(int32_t reserved, ttn_transcode_info* info, int32_t size) = 0;

protected:
    ~ttn_transcode_it() = default;
};

// The four entry points, looked up by name.
extern "C" {
typedef int32_t (*TTN_INIT_DVX_PROC)();
typedef int32_t (*TTN_UNINIT_DVX_PROC)();
typedef int32_t (*TTNCreateRecoderDirector_PROC)(int32_t reserved, ttn_recorder_director_it** director);
typedef void (*TTNMediaClientHeartBeat_PROC)();
}

inline constexpr const char* kTTN_INIT_DVX = "TTN_INIT_DVX";
inline constexpr const char* kTTN_UNINIT_DVX = "TTN_UNINIT_DVX";
inline constexpr const char* kTTNCreateRecoderDirector = "TTNCreateRecoderDirector";
inline constexpr const char* kTTNMediaClientHeartBeat = "TTNMediaClientHeartBeat";
