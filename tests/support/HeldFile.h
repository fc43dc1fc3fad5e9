#pragma once

#include <cstdint>
#include <filesystem>

// A file held open for exclusive use through the system's own calls, as another program would hold it: an
// exclusive flock on POSIX, share mode 0 on Windows. Released when the object goes.
class HeldFile {
public:
    explicit HeldFile(const std::filesystem::path& file);
    ~HeldFile();
    HeldFile(const HeldFile&) = delete;
    HeldFile& operator=(const HeldFile&) = delete;

private:
    std::intptr_t m_handle;
};
