/*
 * Keeps typed values in memory and moves them to and from a file so that a crash or a damaged file
 * loses as little as possible. load() tries the main file, then its .bak copy; save() writes a
 * .tmp file, keeps the old main file as the backup and renames the new one into place. Two flags
 * tie them together: mainDamaged_ makes save() set a bad file aside instead of making it the
 * backup, and trusted_ holds save() back after a failed load until something is changed. prefs()
 * gives the installed store, or else one in memory.
 */
#include "engine/store/preference_store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/log/log.h"
#include "engine/store/store_codec.h"

namespace veld {
namespace {

namespace fs = std::filesystem;

using store::kMaxFileBytes;

// Appends to the whole name and keeps the extension: "prefs.json" becomes "prefs.json.bak".
std::string withSuffix(const fs::path& file, std::string_view suffix) {
  std::string s = file.string();
  s.append(suffix);
  return s;
}

std::string errnoText(int err) { return std::generic_category().message(err); }

void logError(const fs::path& file, std::string_view what) {
  std::string line = "preference store: ";
  line += file.string();
  line += ": ";
  line += what;
  log::error(line);
}

enum class Read { Ok, Missing, Damaged };

// Reads one store file whole and decodes it into `out`. `why` says what is
// wrong with a damaged file.
Read readStoreFile(const fs::path& path, store::Values& out, std::string& why) {
  // Non-blocking, so that a FIFO (or a device) at the path cannot hold the
  // open up for ever; fstat below then rejects it. Regular files ignore it.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (fd < 0) {
    const int err = errno;
    // Only a file that does not exist is Missing, which load() may take for a first run. One that
    // is there but cannot be opened is Damaged, so that its contents are not treated as nothing to
    // lose.
    if (err == ENOENT) return Read::Missing;
    why = "cannot open: " + errnoText(err);
    return Read::Damaged;
  }
  // Closes the descriptor on each of the returns below.
  struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
  } closer{fd};

  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    why = "cannot stat: " + errnoText(errno);
    return Read::Damaged;
  }
  if (!S_ISREG(st.st_mode)) {
    why = "not a regular file";
    return Read::Damaged;
  }
  if (static_cast<std::uintmax_t>(st.st_size) > kMaxFileBytes) {
    why = "file too large (" + std::to_string(st.st_size) + " bytes)";
    return Read::Damaged;
  }

  std::string bytes;
  bytes.resize(static_cast<std::size_t>(st.st_size));
  std::size_t got = 0;
  for (;;) {
    if (got == bytes.size()) {
      // The file may have grown since fstat; read on, up to the limit.
      if (bytes.size() >= kMaxFileBytes) {
        // One byte more tells a file of exactly the limit, where the read gives 0, from a longer
        // one.
        char probe;
        const ssize_t n = ::read(fd, &probe, 1);
        if (n < 0 && errno == EINTR) continue;
        if (n != 0) {
          why = "file too large";
          return Read::Damaged;
        }
        break;
      }
      // A file of 100 bytes fills the buffer at once, which then grows to 4196; the next read
      // gives 0 and the buffer is cut back to 100.
      bytes.resize(std::min<std::size_t>(kMaxFileBytes, bytes.size() + 4096));
    }
    const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
    if (n < 0) {
      if (errno == EINTR) continue;
      why = "cannot read: " + errnoText(errno);
      return Read::Damaged;
    }
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  bytes.resize(got);

  if (!store::decodeText(bytes, out, why)) return Read::Damaged;
  return Read::Ok;
}

bool writeAll(int fd, const std::string& bytes) {
  // write() may take just a part of the bytes, so the loop goes on from where it stopped.
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

int fsyncRetry(int fd) {
  int r;
  do r = ::fsync(fd);
  while (r != 0 && errno == EINTR);
  return r;
}

// Syncs a folder's entries; 0, or the errno. Folders that cannot be synced
// at all (EINVAL: not supported by the file system) count as synced.
int syncFolder(const fs::path& dir) {
  // The parent of a bare relative name is an empty path, which means the current folder.
  const fs::path d = dir.empty() ? fs::path(".") : dir;
  const int fd = ::open(d.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return errno;
  const int r = fsyncRetry(fd);
  // Read before close(), which may change errno.
  const int err = r == 0 ? 0 : errno;
  ::close(fd);
  return err == EINVAL ? 0 : err;
}

// Checked before a key enters the map, so that bad text is refused at the write and not found when
// the store is saved.
bool keyWritable(const std::string& key) {
  if (store::validUtf8(key)) return true;
  log::error("preference store: write rejected: key " + store::printable(key) + " is not valid UTF-8");
  return false;
}

std::atomic<PreferenceStore*> g_installed{nullptr};

PreferenceStore& memoryStore() {
  static PreferenceStore store;
  return store;
}

}  // namespace

PreferenceStore::PreferenceStore(std::filesystem::path file, Backup backup) : file_(std::move(file)), backup_(backup) {}

bool PreferenceStore::load() {
  if (file_.empty()) return false;
  const fs::path backup = withSuffix(file_, ".bak");
  try {
    store::Values loaded;
    std::string why;
    // Stays false on the failing paths, exceptions included, so that a save straight after a
    // failed load does not put an empty store over files that may still be salvaged.
    trusted_ = false;
    const Read main = readStoreFile(file_, loaded, why);
    if (main == Read::Ok) {
      values_.swap(loaded);
      mainDamaged_ = false;
      trusted_ = true;
      return true;
    }
    // Stays set even when the backup loads well: the next save() must then move the bad main file
    // aside and leave the good backup alone.
    mainDamaged_ = (main == Read::Damaged);
    if (mainDamaged_) logError(file_, "damaged, not used (" + why + "); left as it is, trying the backup");

    // Nothing from the main file may mix with what the backup gives.
    loaded.clear();
    why.clear();
    const Read bak = readStoreFile(backup, loaded, why);
    if (bak == Read::Ok) {
      // With the backup's values in memory a save is allowed again, and it writes a new main file.
      values_.swap(loaded);
      trusted_ = true;
      if (main == Read::Missing) {
        log::warning("preference store: " + file_.string() + ": missing; using the backup " + backup.string());
      } else {
        log::info("preference store: loaded the backup " + backup.string());
      }
      return true;
    }
    values_.clear();
    if (bak == Read::Damaged) {
      logError(backup, "damaged, not used (" + why +
                           "); starting empty, the damaged files kept until a changed store is saved");
      return false;
    }
    if (main == Read::Missing) {
      trusted_ = true;  // first run: nothing saved yet, nothing to lose
      return true;
    }
    logError(file_, "no backup " + backup.string() + "; starting empty");
    return false;
  } catch (const std::exception& e) {
    values_.clear();
    logError(file_, std::string("cannot load: ") + e.what() + "; starting empty");
  } catch (...) {
    values_.clear();
    logError(file_, "cannot load; starting empty");
  }
  return false;
}

bool PreferenceStore::save() {
  if (file_.empty()) return false;
  // This counts as success: the caller has lost nothing.
  if (!trusted_) {
    // Nothing to save: what is in memory is what a load of these files gives.
    log::info("preference store: " + file_.string() +
              ": not saved: nothing was loaded whole or changed since; the files are kept as they are");
    return true;
  }
  int fd = -1;
  std::string tmp;
  try {
    const std::string bytes = store::encodeText(values_);
    if (bytes.size() > kMaxFileBytes) {
      // load() would refuse such a file.
      logError(file_, "not saved: the store is too large (" + std::to_string(bytes.size()) + " bytes)");
      return false;
    }

    const fs::path dir = file_.has_parent_path() ? file_.parent_path() : fs::path(".");
    std::error_code ec;
    // Collected before the folders are made, as afterwards nothing tells the new ones from the
    // old. For a/b/c with only a present the list is a/b/c, a/b, and the folders synced below are
    // a/b and a.
    std::vector<fs::path> missing;  // folders this save creates, deepest first
    for (fs::path p = dir; !p.empty() && !fs::exists(p, ec); p = p.parent_path()) {
      missing.push_back(p);
      // A root is its own parent, and without this the loop would not end there.
      if (p == p.parent_path()) break;
    }
    fs::create_directories(dir, ec);
    if (ec) {
      logError(file_, "cannot create the folder " + dir.string() + ": " + ec.message());
      return false;
    }
    // New folders' entries in their parents are part of the save too.
    for (const fs::path& created : missing) {
      if (const int err = syncFolder(created.parent_path())) {
        logError(file_, "cannot sync the folder " + created.parent_path().string() + ": " + errnoText(err));
        return false;
      }
    }

    // In the same folder as the main file, so the rename at the end stays within one file system
    // and replaces the file in one step.
    tmp = withSuffix(file_, ".tmp");
    fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOCTTY, 0666);
    if (fd < 0) {
      logError(file_, "cannot create " + tmp + ": " + errnoText(errno));
      return false;
    }
    auto fail = [&](const std::string& what) {
      // Taken first, because close() and unlink() may change errno before it is logged.
      const int err = errno;
      if (fd >= 0) ::close(fd);
      fd = -1;
      ::unlink(tmp.c_str());
      logError(file_, what + ": " + errnoText(err));
      return false;
    };
    if (!writeAll(fd, bytes)) return fail("cannot write " + tmp);
    // The bytes must be on disk before the rename, or a crash could leave the main name on an
    // incomplete file.
    if (fsyncRetry(fd) != 0) return fail("cannot sync " + tmp);
    const int closed = ::close(fd);
    // Cleared before the result is looked at: the descriptor must not be closed a second time, in
    // fail() or at the end.
    fd = -1;
    if (closed != 0) return fail("cannot close " + tmp);

    // Keep the previous main file: as the backup when it was good, aside as
    // <file>.damaged when load() found it damaged, whatever it is (the
    // backup is then the last good state, or a damaged one kept for salvage,
    // and stays).
    struct stat st {};
    // With no main file there is nothing to keep, and an existing backup stays as it is.
    if (::stat(file_.c_str(), &st) == 0) {
      const std::string backup = withSuffix(file_, ".bak");
      struct stat bst {};
      if (mainDamaged_) {
        const std::string aside = withSuffix(file_, ".damaged");
        if (::rename(file_.c_str(), aside.c_str()) != 0) return fail("cannot move the damaged file to " + aside);
      } else if (!S_ISREG(st.st_mode)) {
        // Set by hand, as fail() logs the text of errno: one for a folder, another for anything
        // else that is not a regular file.
        errno = EISDIR;
        if (!S_ISDIR(st.st_mode)) errno = EINVAL;
        return fail("cannot replace it: not a regular file");
      } else if (::stat(backup.c_str(), &bst) == 0 && !S_ISREG(bst.st_mode)) {
        // Something else stands at the backup's path (a folder, a FIFO): it is
        // left alone, and this save replaces the main file without a backup.
        logError(backup, "not a regular file; left as it is, no backup kept");
      } else {
        // link() does not replace an existing name, so the link is made under a spare name and
        // then renamed over the old backup. A spare left by an interrupted save is removed first.
        const std::string backupTmp = withSuffix(file_, ".bak.tmp");
        ::unlink(backupTmp.c_str());
        // When hard links are not chosen, or link() fails, control falls to the plain rename in
        // the next branch.
        if (backup_ == Backup::HardLink && ::link(file_.c_str(), backupTmp.c_str()) == 0) {
          // The main file stays in place all along.
          if (::rename(backupTmp.c_str(), backup.c_str()) != 0) {
            const int err = errno;
            ::unlink(backupTmp.c_str());
            errno = err;
            return fail("cannot keep the backup " + backup);
          }
        } else if (::rename(file_.c_str(), backup.c_str()) != 0) {
          // No hard links here: the backup takes the main file's place until
          // the rename below (load() falls back to it meanwhile).
          return fail("cannot keep the backup " + backup);
        }
      }
    }

    if (::rename(tmp.c_str(), file_.c_str()) != 0) return fail("cannot rename " + tmp + " over the file");
    // The main file is now one written here, so the next save may make it the backup.
    mainDamaged_ = false;

    // The renames are entries of the folder and last through a power loss only once it is synced.
    // A failure here returns false although the new file already stands in place.
    if (const int err = syncFolder(dir)) {
      logError(file_, "cannot sync the folder " + dir.string() + ": " + errnoText(err));
      return false;
    }
    return true;
  } catch (const std::exception& e) {
    logError(file_, std::string("cannot save: ") + e.what());
  } catch (...) {
    logError(file_, "cannot save");
  }
  // Reached after an exception: whatever was opened or created by then is cleaned up.
  if (fd >= 0) ::close(fd);
  if (!tmp.empty()) ::unlink(tmp.c_str());
  return false;
}

std::int32_t PreferenceStore::getInt(const std::string& key, std::int32_t fallback) const {
  const auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  // The stored type must match and nothing is converted: after setInt("k", 3), getFloat("k", 0.5f)
  // gives 0.5.
  const auto* v = std::get_if<std::int32_t>(&it->second);
  return v ? *v : fallback;
}

float PreferenceStore::getFloat(const std::string& key, float fallback) const {
  const auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  const auto* v = std::get_if<float>(&it->second);
  return v ? *v : fallback;
}

std::string PreferenceStore::getString(const std::string& key, const std::string& fallback) const {
  const auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  const auto* v = std::get_if<std::string>(&it->second);
  return v ? *v : fallback;
}

void PreferenceStore::setInt(const std::string& key, std::int32_t value) {
  if (!keyWritable(key)) return;
  values_.insert_or_assign(key, Value(value));
  // A deliberate change lifts the hold that a failed load put on save().
  trusted_ = true;
}

void PreferenceStore::setFloat(const std::string& key, float value) {
  if (!keyWritable(key)) return;
  // Refused before the map is touched, so an earlier value of the key stays.
  if (!std::isfinite(value)) {
    log::error("preference store: write rejected: key " + store::printable(key) + " given a non-finite float");
    return;
  }
  values_.insert_or_assign(key, Value(value));
  trusted_ = true;
}

void PreferenceStore::setString(const std::string& key, const std::string& value) {
  if (!keyWritable(key)) return;
  if (!store::validUtf8(value)) {
    log::error("preference store: write rejected: key " + store::printable(key) +
               " given text that is not valid UTF-8");
    return;
  }
  values_.insert_or_assign(key, Value(value));
  trusted_ = true;
}

bool PreferenceStore::hasKey(const std::string& key) const { return values_.find(key) != values_.end(); }

void PreferenceStore::deleteKey(const std::string& key) {
  values_.erase(key);
  // Set even when the key was not there: the call itself counts as a change.
  trusted_ = true;
}

void PreferenceStore::deleteAll() {
  values_.clear();
  // Emptying the store is a change like any other, so the next save writes an empty store.
  trusted_ = true;
}

nlohmann::json PreferenceStore::toJson() const { return store::encodeJson(values_); }

bool PreferenceStore::fromJson(const nlohmann::json& doc) {
  try {
    // Decoded apart from values_, so a document that is refused, or an exception on the way,
    // leaves the current values as they were.
    store::Values decoded;
    std::string why;
    if (!store::decodeJson(doc, decoded, why)) return false;
    values_.swap(decoded);
    trusted_ = true;
    return true;
  } catch (...) {
    return false;
  }
}

PreferenceStore& prefs() {
  // Pairs with the release in installPrefs(): a thread that sees the pointer also sees the store
  // as it was set up before.
  PreferenceStore* installed = g_installed.load(std::memory_order_acquire);
  return installed ? *installed : memoryStore();
}

// Keeps a bare pointer: the store must outlive its use through prefs(), and nullptr goes back to
// the one in memory.
void installPrefs(PreferenceStore* store) { g_installed.store(store, std::memory_order_release); }

}  // namespace veld
