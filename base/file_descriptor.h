/*
 * Moving hands the descriptor over and leaves the source at -1, so only one object ever closes it;
 * destruction closes it too.
 */
#pragma once

namespace zonero {

// Owns one POSIX file descriptor.
class FileDescriptor {
public:
    FileDescriptor() = default;
    explicit FileDescriptor(int fd) : m_fd(fd) {}
    ~FileDescriptor();
    FileDescriptor(FileDescriptor&& other) noexcept;
    FileDescriptor& operator=(FileDescriptor&& other) noexcept;
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int Get() const { return m_fd; }
    bool IsOpen() const { return m_fd >= 0; }
    // Returns true when nothing was open; the descriptor is released either way.
    bool Close();

private:
    int m_fd = -1;
};

}  // namespace zonero
