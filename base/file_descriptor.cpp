#include "base/file_descriptor.h"

#include <unistd.h>

#include <utility>

namespace zonero {

FileDescriptor::~FileDescriptor() {
    Close();
}

FileDescriptor::FileDescriptor(FileDescriptor&& other) noexcept
    : m_fd(std::exchange(other.m_fd, -1)) {}

FileDescriptor& FileDescriptor::operator=(FileDescriptor&& other) noexcept {
    if (this != &other) {
        Close();
        m_fd = std::exchange(other.m_fd, -1);
    }
    return *this;
}

bool FileDescriptor::Close() {
    if (m_fd < 0) {
        return true;
    }
    // Linux releases the descriptor even when close reports EINTR; never retry.
    return ::close(std::exchange(m_fd, -1)) == 0;
}

}  // namespace zonero
