#pragma once

#include <cstdint>

// What a cell draws while its file downloads: the percentage done (`persent`)
// and the step of its spinner (`animatedCounter`), which the clock of the
// list's pane advances. A cell that shows a download carries it beside its
// cell base.
class VMPTDownloadProgress {
public:
    virtual ~VMPTDownloadProgress() = default;

    int64_t persent() const { return m_persent; }
    void setPersent(int64_t percent) { m_persent = percent; }
    uint64_t animatedCounter() const { return m_animatedCounter; }
    void setAnimatedCounter(uint64_t counter) { m_animatedCounter = counter; }

private:
    int64_t m_persent { 0 };
    uint64_t m_animatedCounter { 0 };
};

// The download of a picture-like cell's file: besides the progress, the
// file's status (4 while it downloads, 6 when it could not be had, 8 when it
// arrived), whether the file is downloaded, and the wait count the cell's
// drawing restarts from when the percentage moves.
class VMPTFileDownloadProgress : public VMPTDownloadProgress {
public:
    int fileStatus() const { return m_fileStatus; }
    void setFileStatus(int status) { m_fileStatus = status; }
    bool isDownloaded() const { return m_isDownloaded; }
    void setIsDownloaded(bool flag) { m_isDownloaded = flag; }
    uint64_t waitNumbers() const { return m_waitNumbers; }
    void setWaitNumbers(uint64_t count) { m_waitNumbers = count; }

private:
    int m_fileStatus { 0 };
    bool m_isDownloaded { false };
    uint64_t m_waitNumbers { 0 };
};
