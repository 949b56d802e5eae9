#include "platform/registry_store.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <ctime>
#include <unordered_map>
#include <utility>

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
    Descriptor(Descriptor&& other) noexcept : fd_(other.release()) {}
    Descriptor& operator=(Descriptor&& other) noexcept {
        Descriptor old(std::exchange(fd_, other.release()));
        return *this;
    }
    int get() const { return fd_; }
    int release() {
        const int fd = fd_;
        fd_ = -1;
        return fd;
    }

private:
    int fd_;
};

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
        // The bytes up to the next quote or backslash, at once.
        std::size_t plain = at;
        while (plain < line.size() && line[plain] != '"' && line[plain] != '\\') ++plain;
        text.append(line.substr(at, plain - at));
        at = plain;
        if (at == line.size()) break;
        const char c = line[at++];
        if (c == '"') return true;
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
    // Where each name read so far stands among its key's values, so that a name read again
    // replaces its value in place without a search (a key may hold many values).
    using Positions = std::unordered_map<std::string, std::size_t>;
    std::unordered_map<const std::vector<RegistryValue>*, Positions> positionsByKey;
    std::vector<RegistryValue>* current = nullptr;
    Positions* positions = nullptr;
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
            positions = &positionsByKey[current];
            continue;
        }
        RegistryValue value;
        if (!current || !ParseValue(line, value)) return false;
        const auto [position, added] = positions->try_emplace(value.name, current->size());
        if (added) {
            current->push_back(std::move(value));
        } else {
            RegistryValue& existing = (*current)[position->second];
            existing.type = value.type;
            existing.data = std::move(value.data);
        }
    }
    return true;
}

// Fills `bytes` for a temporary name. The name need only be hard to guess: O_EXCL is what
// makes the file this process's own, so where getrandom cannot serve (a sandbox without it,
// no entropy yet, interrupted again and again) the clock, the process and the attempt mixed
// together stand in, and the change goes ahead.
template <std::size_t N>
void NameBytes(unsigned char (&bytes)[N], int attempt) {
    static_assert(N <= sizeof(std::uint64_t));
    constexpr int kInterruptedTries = 8;
    for (int tries = 0; tries < kInterruptedTries; ++tries) {
        const ssize_t count = getrandom(bytes, N, GRND_NONBLOCK);
        if (count == static_cast<ssize_t>(N)) return;
        if (count >= 0 || errno != EINTR) break;
    }
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    // splitmix64's finaliser spreads the inputs over every byte.
    std::uint64_t x = static_cast<std::uint64_t>(now.tv_sec) * 1000000000u + static_cast<std::uint64_t>(now.tv_nsec);
    x ^= (static_cast<std::uint64_t>(getpid()) << 32) + static_cast<std::uint64_t>(attempt) * 0x9e3779b97f4a7c15u;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9u;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebu;
    x ^= x >> 31;
    for (std::size_t i = 0; i < N; ++i) bytes[i] = static_cast<unsigned char>(x >> (8 * i));
}

// Creates a file of its own beside the store, under a random name, for this process alone.
int CreateTemporary(int folder, const std::string& name, std::string& temporary) {
    constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    for (int attempt = 0; attempt < 100; ++attempt) {
        unsigned char random[6];
        NameBytes(random, attempt);
        temporary = name + '.';
        for (const unsigned char r : random) temporary += kLetters[r % (sizeof kLetters - 1)];
        const int fd = openat(folder, temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    errno = EEXIST;
    return -1;
}

// A new file in the store's folder, written and synced, then renamed over the store. It
// takes the store's owner and group (as far as the process may give them) and then its
// permission bits, both before the contents go in, so it is at no time more readable than
// the store: a group other than the store's gets no rights. `old` is the store as it was
// read under the lock; null for a new store. Nothing is left behind when a step fails.
std::int32_t WriteAtomically(int folder, const std::string& name, const std::string& text, const struct stat* old) {
    std::string temporary;
    Descriptor fd(CreateTemporary(folder, name, temporary));
    if (fd.get() < 0) return FromErrno(errno);
    const auto fail = [&](int error) {
        unlinkat(folder, temporary.c_str(), 0);
        return FromErrno(error);
    };
    mode_t mode = kNewStoreMode;
    if (old) {
        mode = old->st_mode & 0777;
        if (fchown(fd.get(), old->st_uid, old->st_gid) != 0) {
            // Without the right to give the file away, the group may still be the store's.
            if (errno != EPERM) return fail(errno);
            if (fchown(fd.get(), static_cast<uid_t>(-1), old->st_gid) != 0) {
                if (errno != EPERM) return fail(errno);
                mode &= ~mode_t{070};
            }
        }
    }
    if (fchmod(fd.get(), mode) != 0) return fail(errno);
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
    if (renameat(folder, temporary.c_str(), folder, name.c_str()) != 0) return fail(errno);
    // Makes the rename durable; the new contents are in place either way.
    fsync(folder);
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
std::int32_t MayFollow(int folder, const struct stat& link) {
    struct stat info {};
    if (fstat(folder, &info) != 0) return FromErrno(errno);
    const bool shared = (info.st_mode & (S_ISVTX | S_IWOTH)) == (S_ISVTX | S_IWOTH);
    if (!shared || link.st_uid == geteuid() || link.st_uid == info.st_uid) return ERROR_SUCCESS;
    return ERROR_ACCESS_DENIED;
}

// The text of the link open at `link`. Links under /proc report no size, and one may
// change meanwhile, so the buffer grows until the text fits.
std::int32_t ReadLink(int link, const struct stat& info, std::string& text) {
    std::size_t size = info.st_size > 0 ? static_cast<std::size_t>(info.st_size) + 1 : 256;
    for (;;) {
        size = std::min<std::size_t>(size, PATH_MAX);
        text.resize(size);
        const ssize_t length = readlinkat(link, "", text.data(), size);
        if (length < 0) return FromErrno(errno);
        if (static_cast<std::size_t>(length) < size) {
            text.resize(static_cast<std::size_t>(length));
            return ERROR_SUCCESS;
        }
        if (size == PATH_MAX) return FromErrno(ENAMETOOLONG);
        size *= 2;
    }
}

// Where the store is: the deepest folder of its location that exists, held open, the
// folders the location names below it that do not exist yet, and the store's name in the
// last of them.
struct Place {
    Descriptor folder{-1};
    std::vector<std::string> missing;
    std::string name;
};

// Walks `file` name by name from the root or the working folder, holding each folder open
// and never following a link implicitly: each link is read and followed (a relative one
// against its own folder) under MayFollow, at most kMaxLinks of them. The store need not
// exist (it is then new); folders missing on the way are accepted only where the location
// as written names them, for they will be created, never where a link's text does.
// Anything that is neither a regular file nor missing is not a store: a device, a FIFO, a
// socket, a folder or a name of one, a loop of links.
std::int32_t Locate(const std::string& file, Place& place) {
    if (file.empty() || NamesFolder(file)) return ERROR_BADDB;
    Descriptor folder(open(file.front() == '/' ? "/" : ".", O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (folder.get() < 0) return FromErrno(errno);
    std::vector<Step> steps;
    PushNames(steps, file, true);
    for (int links = 0; !steps.empty();) {
        Step step = std::move(steps.back());
        steps.pop_back();
        // ".." is opened like any name: the folder above the one held, the root's own root.
        Descriptor next(openat(folder.get(), step.name.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
        if (next.get() < 0) {
            if (errno != ENOENT) return FromErrno(errno);
            // A missing folder: every name after it is the location's own (a link's names
            // come first) and names one more folder or the store.
            if (!steps.empty() && !step.written) return ERROR_BADDB;
            steps.push_back(std::move(step));
            for (auto name = steps.rbegin(); name + 1 != steps.rend(); ++name) {
                if (name->name == "..") return ERROR_BADDB;
                place.missing.push_back(std::move(name->name));
            }
            place.name = std::move(steps.front().name);
            place.folder = std::move(folder);
            return ERROR_SUCCESS;
        }
        struct stat info {};
        if (fstat(next.get(), &info) != 0) return FromErrno(errno);
        if (S_ISLNK(info.st_mode)) {
            if (++links > kMaxLinks) return ERROR_BADDB;
            std::int32_t result = MayFollow(folder.get(), info);
            std::string link;
            if (result == ERROR_SUCCESS) result = ReadLink(next.get(), info, link);
            if (result != ERROR_SUCCESS) return result;
            if (link.empty() || (steps.empty() && NamesFolder(link))) return ERROR_BADDB;
            if (link.front() == '/') {
                folder = Descriptor(open("/", O_PATH | O_DIRECTORY | O_CLOEXEC));
                if (folder.get() < 0) return FromErrno(errno);
            }
            PushNames(steps, link, false);
            continue;
        }
        if (steps.empty()) {
            if (!S_ISREG(info.st_mode)) return ERROR_BADDB;
            place.name = std::move(step.name);
            place.folder = std::move(folder);
            return ERROR_SUCCESS;
        }
        if (!S_ISDIR(info.st_mode)) return FromErrno(ENOTDIR);
        folder = std::move(next);
    }
    return ERROR_BADDB;  // ends in a folder
}

void MakeEmpty(Store& store) {
    store.keys.clear();
    store.keys.try_emplace(std::string());
}

// Reads the store `name` in `folder` into `store`: opened without blocking and without
// following a link, and read only while it is a regular file within the size bound. A
// missing store is empty; `found` then stays false, otherwise `info` describes the file.
std::int32_t ReadStore(int folder, const std::string& name, Store& store, bool& found, struct stat& info) {
    MakeEmpty(store);
    found = false;
    Descriptor fd(openat(folder, name.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC));
    if (fd.get() < 0) {
        if (errno == ENOENT) return ERROR_SUCCESS;
        return errno == ENXIO ? ERROR_BADDB : FromErrno(errno);  // ENXIO: a socket or a device without a driver
    }
    if (fstat(fd.get(), &info) != 0) return FromErrno(errno);
    if (!S_ISREG(info.st_mode) || static_cast<std::uint64_t>(info.st_size) > kMaxStoreSize) return ERROR_BADDB;
    found = true;
    std::string text;
    text.reserve(static_cast<std::size_t>(info.st_size));
    char buffer[65536];
    for (;;) {
        const ssize_t count = read(fd.get(), buffer, sizeof buffer);
        if (count < 0) {
            if (errno == EINTR) continue;
            return FromErrno(errno);
        }
        if (count == 0) break;
        if (text.size() + static_cast<std::size_t>(count) > kMaxStoreSize) return ERROR_BADDB;  // grew meanwhile
        text.append(buffer, static_cast<std::size_t>(count));
    }
    return Parse(text, store) ? ERROR_SUCCESS : ERROR_BADDB;
}

// Reads the store at a place found by Locate; where folders are still missing, it is new.
std::int32_t ReadPlace(const Place& place, Store& store) {
    if (!place.missing.empty()) {
        MakeEmpty(store);
        return ERROR_SUCCESS;
    }
    bool found = false;
    struct stat info {};
    return ReadStore(place.folder.get(), place.name, store, found, info);
}

// Creates the folders still missing at `place`, each in the one held before it, and holds
// the last one.
std::int32_t MakeFolders(Place& place) {
    for (const std::string& name : place.missing) {
        if (mkdirat(place.folder.get(), name.c_str(), 0755) != 0 && errno != EEXIST) return FromErrno(errno);
        Descriptor next(openat(place.folder.get(), name.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
        if (next.get() < 0) return FromErrno(errno);
        struct stat info {};
        if (fstat(next.get(), &info) != 0) return FromErrno(errno);
        if (!S_ISDIR(info.st_mode)) return FromErrno(ENOTDIR);  // something else came meanwhile
        place.folder = std::move(next);
    }
    place.missing.clear();
    return ERROR_SUCCESS;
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
    Place place;
    const std::int32_t result = Locate(file, place);
    return result == ERROR_SUCCESS ? ReadPlace(place, store) : result;
}

std::int32_t CheckWritable(const std::string& file) {
    Place place;
    const std::int32_t result = Locate(file, place);
    if (result != ERROR_SUCCESS) return result;
    // The store's folder, or the deepest one there is of those it will be created in.
    if (faccessat(place.folder.get(), ".", W_OK | X_OK, AT_EACCESS) != 0) return FromErrno(errno);
    return ERROR_SUCCESS;
}

std::int32_t Modify(const std::string& file, const Change& change) {
    // Works on the file the name leads to, so a link stays a link and its target is replaced
    // in its own folder; that folder is held open from the walk on, so whatever becomes of
    // the names on the way, the store is read and written where the walk found it.
    Place place;
    std::int32_t result = Locate(file, place);
    if (result != ERROR_SUCCESS) return result;
    Store store;
    bool changed = false;
    result = ReadPlace(place, store);
    if (result == ERROR_SUCCESS) result = change(store, changed);
    if (result != ERROR_SUCCESS || !changed) return result;

    result = MakeFolders(place);
    if (result != ERROR_SUCCESS) return result;
    const Descriptor folder(openat(place.folder.get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.get() < 0) return FromErrno(errno);
    while (flock(folder.get(), LOCK_EX) != 0) {
        if (errno != EINTR) return FromErrno(errno);
    }
    bool found = false;
    struct stat old {};
    changed = false;
    result = ReadStore(folder.get(), place.name, store, found, old);
    if (result == ERROR_SUCCESS) result = change(store, changed);
    if (result != ERROR_SUCCESS || !changed) return result;
    const std::string text = Format(store);
    // A store beyond the bound could not be read again.
    if (text.size() > kMaxStoreSize) return ERROR_REGISTRY_QUOTA_LIMIT;
    return WriteAtomically(folder.get(), place.name, text, found ? &old : nullptr);
}

}  // namespace platform::registry_store
