/*
 * Opens, writes and closes one descriptor, passing the reason for a failure back through the
 * caller's string.
 */
#include "engine/platform/file_output.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace veld {

bool writeWholeFile(const std::filesystem::path& file, std::string_view content, std::string& error) {
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    error = std::strerror(errno);
    return false;
  }
  std::size_t done = 0;
  while (done < content.size()) {
    const ssize_t n = ::write(fd, content.data() + done, content.size() - done);
    // Interrupted before any byte moved, so the same range is tried again.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      error = n < 0 ? std::strerror(errno) : "nothing more could be written";
      ::close(fd);
      return false;
    }
    // A write may take fewer bytes than asked: with 4 of 10 taken, the next asks for 6 from offset
    // 4.
    done += static_cast<std::size_t>(n);
  }
  // Some file systems report a failed write only at the close.
  if (::close(fd) != 0) {
    error = std::strerror(errno);
    return false;
  }
  return true;
}

}  // namespace veld
