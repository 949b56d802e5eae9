#include "platform/registry_store.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

namespace platform::registry_store {

namespace {

// File layout: the header line, then each key as "[path]" followed by its values, one a
// line: "name"="text" (REG_SZ ending in its only zero byte), "name"=dword:0000abcd (REG_DWORD
// of 4 bytes), otherwise "name"=hex(type):aa,bb,... ; @ is the unnamed value. Quoted texts
// escape "\" and the quote with "\" and control bytes as \xHH; other bytes stand as they are.
constexpr std::string_view kHeader = "REGISTRY HKEY_LOCAL_MACHINE 1";
constexpr char kHexDigits[] = "0123456789abcdef";
// A store is small: a file beyond this is not one.
constexpr std::size_t kMaxStoreSize = std::size_t{16} << 20;
// Symbolic links followed from the store's name to its file, at most.
constexpr int kMaxLinks = 40;
// A store written for the first time.
constexpr mode_t kNewStoreMode = 0644;

std::int32_t FromErrno(int error) {
    switch (error) {
    case EACCES:
    case EPERM:
    case EROFS:
        return ERROR_ACCESS_DENIED;
    case ELOOP:  // a loop of links anywhere on the way
        return ERROR_BADDB;
    case ENOMEM:
        return ERROR_NOT_ENOUGH_MEMORY;
    default:
        return ERROR_REGISTRY_IO_FAILED;
    }
}

class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    int release() {
        const int fd = fd_;
        fd_ = -1;
        return fd;
    }

private:
    int fd_;
};

std::string DirectoryOf(const std::string& file) {
    const auto slash = file.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return file.substr(0, slash);
}

bool IsControl(unsigned char c) { return c < 0x20 || c == 0x7F; }

void AppendHexByte(std::string& out, unsigned char c) {
    out += kHexDigits[c >> 4];
    out += kHexDigits[c & 0xF];
}

void AppendQuoted(std::string& out, std::string_view text) {
    out += '"';
    for (const unsigned char c : text) {
        if (c == '\\' || c == '"') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (IsControl(c)) {
            out += "\\x";
            AppendHexByte(out, c);
        } else {
            out += static_cast<char>(c);
        }
    }
    out += '"';
}

void AppendValue(std::string& out, const RegistryValue& value) {
    if (value.name.empty()) {
        out += '@';
    } else {
        AppendQuoted(out, value.name);
    }
    out += '=';
    const std::string& data = value.data;
    if (value.type == REG_SZ && !data.empty() && data.find('\0') == data.size() - 1) {
        AppendQuoted(out, std::string_view(data).substr(0, data.size() - 1));
    } else if (value.type == REG_DWORD && data.size() == 4) {
        out += "dword:";
        for (int i = 3; i >= 0; --i) AppendHexByte(out, static_cast<unsigned char>(data[i]));
    } else {
        out += "hex(";
        bool leading = true;
        for (int shift = 28; shift >= 0; shift -= 4) {
            const unsigned digit = (value.type >> shift) & 0xF;
            if (leading && digit == 0 && shift > 0) continue;
            leading = false;
            out += kHexDigits[digit];
        }
        out += "):";
        for (std::size_t i = 0; i < data.size(); ++i) {
            if (i) out += ',';
            AppendHexByte(out, static_cast<unsigned char>(data[i]));
        }
    }
    out += '\n';
}

std::string Format(const Store& store) {
    std::string out(kHeader);
    out += '\n';
    for (const auto& [path, values] : store.keys) {
        if (path.empty() && values.empty()) continue;
        out += "\n[";
        out += path;
        out += "]\n";
        for (const auto& value : values) AppendValue(out, value);
    }
    return out;
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool ReadHexByte(std::string_view text, std::size_t at, char& byte) {
    if (at + 2 > text.size()) return false;
    const int high = HexValue(text[at]);
    const int low = HexValue(text[at + 1]);
    if (high < 0 || low < 0) return false;
    byte = static_cast<char>(high * 16 + low);
    return true;
}

bool ReadHexNumber(std::string_view digits, std::uint32_t& number) {
    if (digits.empty() || digits.size() > 8) return false;
    number = 0;
    for (const char c : digits) {
        const int digit = HexValue(c);
        if (digit < 0) return false;
        number = number * 16 + static_cast<std::uint32_t>(digit);
    }
    return true;
}

// Reads the quoted text that starts at `at`; leaves `at` after its closing quote.
bool ReadQuoted(std::string_view line, std::size_t& at, std::string& text) {
    if (at >= line.size() || line[at] != '"') return false;
    ++at;
    text.clear();
    while (at < line.size()) {
        const char c = line[at++];
        if (c == '"') return true;
        if (c != '\\') {
            text += c;
            continue;
        }
        if (at >= line.size()) return false;
        const char escaped = line[at++];
        if (escaped == '\\' || escaped == '"') {
            text += escaped;
        } else if (escaped == 'x') {
            char byte = 0;
            if (!ReadHexByte(line, at, byte)) return false;
            text += byte;
            at += 2;
        } else {
            return false;
        }
    }
    return false;
}

bool ParseValue(std::string_view line, RegistryValue& value) {
    std::size_t at = 0;
    if (line.front() == '@') {
        value.name.clear();
        at = 1;
    } else if (!ReadQuoted(line, at, value.name)) {
        return false;
    }
    if (at >= line.size() || line[at] != '=') return false;
    const std::string_view data = line.substr(at + 1);

    if (data.starts_with('"')) {
        std::size_t end = 0;
        if (!ReadQuoted(data, end, value.data) || end != data.size()) return false;
        value.type = REG_SZ;
        value.data += '\0';
        return true;
    }
    if (data.starts_with("dword:")) {
        std::uint32_t number = 0;
        if (data.size() != 14 || !ReadHexNumber(data.substr(6), number)) return false;
        value.type = REG_DWORD;
        value.data.clear();
        for (int i = 0; i < 4; ++i) value.data += static_cast<char>((number >> (8 * i)) & 0xFF);
        return true;
    }
    if (data.starts_with("hex(")) {
        const auto close = data.find("):");
        if (close == std::string_view::npos || !ReadHexNumber(data.substr(4, close - 4), value.type)) return false;
        const std::string_view bytes = data.substr(close + 2);
        value.data.clear();
        for (std::size_t i = 0; i < bytes.size(); i += 3) {
            char byte = 0;
            if (!ReadHexByte(bytes, i, byte)) return false;
            value.data += byte;
            if (i + 2 < bytes.size() && bytes[i + 2] != ',') return false;
            if (i + 3 == bytes.size()) return false;  // a comma with no byte after it
        }
        return true;
    }
    return false;
}

bool Parse(std::string_view text, Store& store) {
    if (text.empty()) return true;
    std::vector<RegistryValue>* current = nullptr;
    bool header = true;
    while (!text.empty()) {
        const auto end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (header) {
            if (line != kHeader) return false;
            header = false;
            continue;
        }
        if (line.empty()) continue;
        if (line.front() == '[') {
            if (line.size() < 2 || line.back() != ']') return false;
            const std::string path(line.substr(1, line.size() - 2));
            if (!path.empty() && !IsValidKeyPath(path)) return false;
            AddKeyWithParents(store, path);
            current = &store.keys[path];
            continue;
        }
        RegistryValue value;
        if (!current || !ParseValue(line, value)) return false;
        PutValue(*current, value);
    }
    return true;
}

// Creates the missing directories of a resolved path; whatever stands on the way must be a
// directory itself, not a link to one.
std::int32_t MakeDirectories(const std::string& directory) {
    struct stat info {};
    if (lstat(directory.c_str(), &info) != 0) {
        if (errno != ENOENT) return FromErrno(errno);
        const std::string parent = DirectoryOf(directory);
        if (parent != directory) {
            const std::int32_t result = MakeDirectories(parent);
            if (result != ERROR_SUCCESS) return result;
        }
        if (mkdir(directory.c_str(), 0755) == 0) return ERROR_SUCCESS;
        if (errno != EEXIST || lstat(directory.c_str(), &info) != 0) return FromErrno(errno);
    }
    return S_ISDIR(info.st_mode) ? ERROR_SUCCESS : ERROR_REGISTRY_IO_FAILED;
}

// A new file beside the store, written and synced, then renamed over the store. It takes
// the store's owner and group (as far as the process may give them) and then its permission
// bits, both before the contents go in, so it is at no time more readable than the store.
std::int32_t WriteAtomically(const std::string& file, int directory, const std::string& text) {
    struct stat old {};
    const bool exists = lstat(file.c_str(), &old) == 0;
    if (!exists && errno != ENOENT) return FromErrno(errno);
    std::string temporary = file + ".XXXXXX";
    Descriptor fd(mkostemp(temporary.data(), O_CLOEXEC));
    if (fd.get() < 0) return FromErrno(errno);
    const auto fail = [&temporary](int error) {
        unlink(temporary.c_str());
        return FromErrno(error);
    };
    if (exists && fchown(fd.get(), old.st_uid, old.st_gid) != 0) {
        // Without the right to give the file away, the group may still be the store's.
        if (errno != EPERM) return fail(errno);
        if (fchown(fd.get(), static_cast<uid_t>(-1), old.st_gid) != 0 && errno != EPERM) return fail(errno);
    }
    if (fchmod(fd.get(), exists ? old.st_mode & 0777 : kNewStoreMode) != 0) return fail(errno);
    for (std::size_t written = 0; written < text.size();) {
        const ssize_t count = write(fd.get(), text.data() + written, text.size() - written);
        if (count < 0) {
            if (errno == EINTR) continue;
            return fail(errno);
        }
        written += static_cast<std::size_t>(count);
    }
    if (fsync(fd.get()) != 0) return fail(errno);
    if (close(fd.release()) != 0) return fail(errno);
    if (rename(temporary.c_str(), file.c_str()) != 0) return fail(errno);
    // Makes the rename durable; the new contents are in place either way.
    fsync(directory);
    return ERROR_SUCCESS;
}

// Whether the last name of `path` is one of a folder: none (a trailing "/"), "." or "..".
bool NamesFolder(std::string_view path) {
    const auto slash = path.rfind('/');
    const std::string_view last = slash == std::string_view::npos ? path : path.substr(slash + 1);
    return last.empty() || last == "." || last == "..";
}

// One name on the way to the store, and whether the location as written holds it (or the
// text of a link followed).
struct Step {
    std::string name;
    bool written;
};

// Puts the names of `path` on `steps` so that its first name is taken next.
void PushNames(std::vector<Step>& steps, std::string_view path, bool written) {
    for (std::size_t end = path.size(); end > 0;) {
        const auto slash = path.rfind('/', end - 1);
        const std::size_t begin = slash == std::string_view::npos ? 0 : slash + 1;
        const std::string_view name = path.substr(begin, end - begin);
        if (!name.empty() && name != ".") steps.push_back({std::string(name), written});
        if (slash == std::string_view::npos) break;
        end = slash;
    }
}

// The kernel's rule for links in shared folders (fs.protected_symlinks), kept whatever the
// machine's setting: a link in a sticky, world-writable folder is followed only when the
// effective user or the folder's owner owns it, so a link another user planted in /tmp
// cannot steer a privileged writer.
std::int32_t MayFollow(const std::string& folder, const struct stat& link) {
    struct stat info {};
    if (stat(folder.c_str(), &info) != 0) return FromErrno(errno);
    const bool shared = (info.st_mode & (S_ISVTX | S_IWOTH)) == (S_ISVTX | S_IWOTH);
    if (!shared || link.st_uid == geteuid() || link.st_uid == info.st_uid) return ERROR_SUCCESS;
    return ERROR_ACCESS_DENIED;
}

// The file that `file` names, as a path without links: resolved name by name, each link
// followed (a relative one against its own folder) under MayFollow, at most kMaxLinks of
// them. The file need not exist (the store is then new); folders missing on the way are
// accepted only where the location as written names them, for they will be created, never
// where a link's text does. Anything that is neither a regular file nor missing is not a
// store: a device, a FIFO, a socket, a folder or a name of one, a loop of links.
std::int32_t ResolveStoreFile(const std::string& file, std::string& target) {
    if (NamesFolder(file)) return ERROR_BADDB;
    std::string folder = "/";  // resolved so far, ending in "/"
    if (file.front() != '/') {
        std::error_code error;
        folder = std::filesystem::current_path(error).string();
        if (error) return FromErrno(error.value());
        if (!folder.ends_with('/')) folder += '/';
    }
    std::vector<Step> steps;
    PushNames(steps, file, true);
    for (int links = 0; !steps.empty();) {
        const Step step = std::move(steps.back());
        steps.pop_back();
        if (step.name == "..") {
            if (folder != "/") folder.erase(folder.rfind('/', folder.size() - 2) + 1);
            continue;
        }
        target = folder + step.name;
        struct stat info {};
        if (lstat(target.c_str(), &info) != 0) {
            if (errno != ENOENT) return FromErrno(errno);
            if (steps.empty()) return ERROR_SUCCESS;
            // A missing folder; every name after it is the location's own (a link's names
            // come first), and names one more folder or the file.
            if (!step.written) return ERROR_BADDB;
            for (auto next = steps.rbegin(); next != steps.rend(); ++next) {
                if (next->name == "..") return ERROR_BADDB;
                target += '/';
                target += next->name;
            }
            return ERROR_SUCCESS;
        }
        if (S_ISLNK(info.st_mode)) {
            if (++links > kMaxLinks) return ERROR_BADDB;
            const std::int32_t allowed = MayFollow(folder, info);
            if (allowed != ERROR_SUCCESS) return allowed;
            std::string link(static_cast<std::size_t>(info.st_size > 0 ? info.st_size : 255) + 1, '\0');
            const ssize_t length = readlink(target.c_str(), link.data(), link.size());
            if (length < 0) return FromErrno(errno);
            if (static_cast<std::size_t>(length) == link.size()) return ERROR_REGISTRY_IO_FAILED;  // changed meanwhile
            link.resize(static_cast<std::size_t>(length));
            if (link.empty() || (steps.empty() && NamesFolder(link))) return ERROR_BADDB;
            if (link.front() == '/') folder.erase(1);  // from the root
            PushNames(steps, link, false);
            continue;
        }
        if (steps.empty()) return S_ISREG(info.st_mode) ? ERROR_SUCCESS : ERROR_BADDB;
        if (!S_ISDIR(info.st_mode)) return FromErrno(ENOTDIR);
        folder = target + '/';
    }
    return ERROR_BADDB;  // ends in a folder
}

// Reads a resolved store file: opened without blocking and without following a link, and
// read only while it is a regular file within the size bound.
std::int32_t ReadStoreFile(const std::string& target, std::string& text) {
    Descriptor fd(open(target.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC));
    if (fd.get() < 0) return errno == ENOENT ? ERROR_SUCCESS : FromErrno(errno);
    struct stat info {};
    if (fstat(fd.get(), &info) != 0) return FromErrno(errno);
    if (!S_ISREG(info.st_mode) || static_cast<std::uint64_t>(info.st_size) > kMaxStoreSize) return ERROR_BADDB;
    char buffer[8192];
    for (;;) {
        const ssize_t count = read(fd.get(), buffer, sizeof buffer);
        if (count < 0) {
            if (errno == EINTR) continue;
            return FromErrno(errno);
        }
        if (count == 0) return ERROR_SUCCESS;
        if (text.size() + static_cast<std::size_t>(count) > kMaxStoreSize) return ERROR_BADDB;  // grew meanwhile
        text.append(buffer, static_cast<std::size_t>(count));
    }
}

}  // namespace

bool IsValidKeyPath(std::string_view path) {
    std::size_t nameLength = 0;
    for (const unsigned char c : path) {
        if (c == '\\') {
            if (nameLength == 0) return false;
            nameLength = 0;
        } else if (IsControl(c)) {
            return false;
        } else {
            ++nameLength;
        }
    }
    return nameLength != 0;
}

void AddKeyWithParents(Store& store, const std::string& path) {
    store.keys.try_emplace(path);
    for (auto slash = path.rfind('\\'); slash != std::string::npos && slash > 0; slash = path.rfind('\\', slash - 1)) {
        store.keys.try_emplace(path.substr(0, slash));
    }
    store.keys.try_emplace(std::string());
}

bool HasSubKeys(const Store& store, const std::string& path) {
    if (path.empty()) return store.keys.size() > 1;
    const std::string prefix = path + '\\';
    const auto next = store.keys.lower_bound(prefix);
    return next != store.keys.end() && next->first.starts_with(prefix);
}

void PutValue(std::vector<RegistryValue>& values, const RegistryValue& value) {
    for (auto& existing : values) {
        if (existing.name == value.name) {
            existing.type = value.type;
            existing.data = value.data;
            return;
        }
    }
    values.push_back(value);
}

std::int32_t Load(const std::string& file, Store& store) {
    store.keys.clear();
    store.keys.try_emplace(std::string());
    std::string target;
    std::string text;
    std::int32_t result = ResolveStoreFile(file, target);
    if (result == ERROR_SUCCESS) result = ReadStoreFile(target, text);
    if (result != ERROR_SUCCESS) return result;
    return Parse(text, store) ? ERROR_SUCCESS : ERROR_BADDB;
}

std::int32_t CheckWritable(const std::string& file) {
    std::string target;
    const std::int32_t resolved = ResolveStoreFile(file, target);
    if (resolved != ERROR_SUCCESS) return resolved;
    std::string directory = DirectoryOf(target);
    for (;;) {
        struct stat info {};
        if (stat(directory.c_str(), &info) == 0) break;
        if (errno != ENOENT) return FromErrno(errno);
        const std::string parent = DirectoryOf(directory);
        if (parent == directory) return ERROR_REGISTRY_IO_FAILED;
        directory = parent;
    }
    if (faccessat(AT_FDCWD, directory.c_str(), W_OK | X_OK, AT_EACCESS) != 0) return FromErrno(errno);
    return ERROR_SUCCESS;
}

std::int32_t Modify(const std::string& file, const Change& change) {
    // Works on the file the name leads to, so a link stays a link and its target is replaced
    // in its own directory.
    std::string target;
    std::int32_t result = ResolveStoreFile(file, target);
    if (result != ERROR_SUCCESS) return result;
    Store store;
    bool changed = false;
    result = Load(target, store);
    if (result == ERROR_SUCCESS) result = change(store, changed);
    if (result != ERROR_SUCCESS || !changed) return result;

    const std::string directory = DirectoryOf(target);
    result = MakeDirectories(directory);
    if (result != ERROR_SUCCESS) return result;
    Descriptor lock(open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (lock.get() < 0) return FromErrno(errno);
    while (flock(lock.get(), LOCK_EX) != 0) {
        if (errno != EINTR) return FromErrno(errno);
    }
    changed = false;
    result = Load(target, store);
    if (result == ERROR_SUCCESS) result = change(store, changed);
    if (result != ERROR_SUCCESS || !changed) return result;
    return WriteAtomically(target, lock.get(), Format(store));
}

}  // namespace platform::registry_store
