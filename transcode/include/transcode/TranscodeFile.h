#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "base/Object.h"

// One recording folder waiting in the conversion queue.
class TranscodeFile : public base::Object {
public:
    static std::shared_ptr<TranscodeFile> create(std::string fileName, bool shouldPlay)
    {
        auto file = std::shared_ptr<TranscodeFile>(new TranscodeFile());
        file->m_fileName = std::move(fileName);
        file->m_shouldPlay = shouldPlay;
        return file;
    }

    // The recording folder, always ending in "/"; the queue's key.
    const std::string& fileName() const { return m_fileName; }
    void setFileName(std::string fileName) { m_fileName = std::move(fileName); }
    // Consulted when the recording is started.
    bool shouldPlay() const { return m_shouldPlay; }
    void setShouldPlay(bool shouldPlay) { m_shouldPlay = shouldPlay; }
    // The one ".vela" file of the folder to convert, when a file was opened
    // by name; empty: the folder's recording.
    const std::string& recording() const { return m_recording; }
    void setRecording(std::string recording) { m_recording = std::move(recording); }
    // What the media bundle is asked about: the recording opened, else the folder.
    const std::string& bundlePath() const { return m_recording.empty() ? m_fileName : m_recording; }

    // Declared by the record but never set or read by the converter.
    uint64_t totalSize() const { return m_totalSize; }
    uint64_t curSize() const { return m_curSize; }
    uint64_t time() const { return m_time; }
    uint32_t percentage() const { return m_percentage; }

private:
    TranscodeFile() = default;

    std::string m_fileName;
    std::string m_recording;
    uint64_t m_totalSize { 0 };
    uint64_t m_curSize { 0 };
    uint64_t m_time { 0 };
    uint32_t m_percentage { 0 };
    bool m_shouldPlay { false };
};
