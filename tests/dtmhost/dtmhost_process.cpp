/*
 * Starts the built dtmhost, or on Windows any given program, as a child process with standard
 * input from the null device, waits for it and returns its exit status with everything it wrote to
 * standard output and standard error. On Windows the UTF-8 arguments are widened and quoted into
 * one command line, and the child writes into two inherited temporary files that are read back
 * after it exits. Elsewhere posix_spawn ties output to two pipes, which are drained together with
 * poll before the child is reaped. A failed start adds a test failure and leaves the status at -1.
 */
#include "tests/dtmhost/dtmhost_process.h"

#if defined(_WIN32)
#include <windows.h>
#else
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

// posix_spawn is given this process's own environment for the child.
extern char** environ;
#endif

#include "tests/support/shared_library.h"

namespace dtmhost_test {

std::string DtmhostModule() { return test_support::BuiltFile(DTMHOST_MODULE); }

#if defined(_WIN32)

namespace {

std::wstring Wide(const std::string& utf8) {
    if (utf8.empty()) return {};
    // The first call only measures the wide length. The second call fills a buffer of exactly that
    // size.
    const int length = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(), length);
    return wide;
}

// One argument written so that the started program's runtime splits it out unchanged:
// in quotes, with every quote and the backslashes before a quote escaped.
std::wstring Quoted(const std::wstring& argument) {
    // An argument with no blank, tab, newline, vertical tab or quote passes as it is. An empty one
    // still gets quotes so that it stays a separate argument.
    if (!argument.empty() && argument.find_first_of(L" \t\n\v\"") == std::wstring::npos) return argument;
    std::wstring quoted = L"\"";
    for (auto it = argument.begin();; ++it) {
        std::size_t backslashes = 0;
        while (it != argument.end() && *it == L'\\') {
            ++it;
            ++backslashes;
        }
        if (it == argument.end()) {
            quoted.append(backslashes * 2, L'\\');
            break;
        }
        if (*it == L'"') {
            quoted.append(backslashes * 2 + 1, L'\\');
        } else {
            quoted.append(backslashes, L'\\');
        }
        quoted += *it;
    }
    return quoted + L'"';
}

// A temporary file that the started program may write; removed when closed.
HANDLE TemporaryFile() {
    wchar_t directory[MAX_PATH + 1];
    wchar_t name[MAX_PATH + 1];
    if (!GetTempPathW(MAX_PATH + 1, directory) || !GetTempFileNameW(directory, L"dtm", 0, name))
        return INVALID_HANDLE_VALUE;
    // The handle is inheritable so that CreateProcessW, called with inheritance on, can give it to
    // the child as a standard handle.
    SECURITY_ATTRIBUTES inherited{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    return CreateFileW(name, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                       &inherited, CREATE_ALWAYS, FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
}

std::string Contents(HANDLE file) {
    std::string contents;
    // The child's writes through the inherited handle moved the shared file position to the end,
    // so reading restarts at offset 0.
    SetFilePointer(file, 0, nullptr, FILE_BEGIN);
    char buffer[65536];
    DWORD read = 0;
    while (ReadFile(file, buffer, sizeof buffer, &read, nullptr) && read > 0) contents.append(buffer, read);
    return contents;
}

}  // namespace

ProcessResult RunDtmhost(const std::vector<std::string>& args) {
    // An empty working folder means the child keeps the current one.
    return RunProgram(test_support::BuiltFile(DTMHOST_PROGRAM), args, {});
}

ProcessResult RunProgram(const std::string& programFile, const std::vector<std::string>& args,
                         const std::string& workingDirectory) {
    const std::wstring program = Wide(programFile);
    const std::wstring directory = Wide(workingDirectory);
    // The program path is also the first word of the command line, so the child sees it as its
    // argv[0].
    std::wstring commandLine = Quoted(program);
    for (const auto& argument : args) commandLine += L' ' + Quoted(Wide(argument));

    ProcessResult result;
    SECURITY_ATTRIBUTES inherited{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    const HANDLE input = CreateFileW(L"NUL", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherited,
                                     OPEN_EXISTING, 0, nullptr);
    const HANDLE output = TemporaryFile();
    const HANDLE error = TemporaryFile();
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = input;
    startup.hStdOutput = output;
    startup.hStdError = error;
    PROCESS_INFORMATION process{};
    // If a handle or the start failed, nothing is waited for. Any handles that did open are still
    // closed below.
    if (input == INVALID_HANDLE_VALUE || output == INVALID_HANDLE_VALUE || error == INVALID_HANDLE_VALUE ||
        !CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr,
                        directory.empty() ? nullptr : directory.c_str(), &startup, &process)) {
        ADD_FAILURE() << "cannot start dtmhost: error " << GetLastError();
    } else {
        // The output goes to files rather than pipes, so waiting without a time limit cannot stall
        // on a full buffer.
        WaitForSingleObject(process.hProcess, INFINITE);
        DWORD code = 0;
        // If the exit code cannot be read, the status stays -1.
        if (GetExitCodeProcess(process.hProcess, &code)) result.status = static_cast<int>(code);
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
        result.out = Contents(output);
        result.err = Contents(error);
    }
    for (HANDLE handle : {input, output, error}) {
        if (handle != INVALID_HANDLE_VALUE) CloseHandle(handle);
    }
    return result;
}

#else

ProcessResult RunDtmhost(const std::vector<std::string>& args) {
    std::vector<std::string> argv{DTMHOST_PROGRAM};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<char*> cargv;
    // cargv points into the strings of argv, so argv must outlive the spawn. The final nullptr
    // ends the list.
    for (auto& a : argv) cargv.push_back(a.data());
    cargv.push_back(nullptr);

    int outPipe[2], errPipe[2];
    // O_CLOEXEC keeps the pipe ends out of the child. Only the copies made on descriptors 1 and 2
    // reach it, because dup2 clears that flag.
    if (pipe2(outPipe, O_CLOEXEC) != 0 || pipe2(errPipe, O_CLOEXEC) != 0) ADD_FAILURE() << "pipe failed";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, outPipe[1], 1);
    posix_spawn_file_actions_adddup2(&actions, errPipe[1], 2);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, cargv[0], &actions, nullptr, cargv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent closes its write ends so that the reads see end of file once the child exits.
    // Otherwise poll would wait forever.
    close(outPipe[1]);
    close(errPipe[1]);

    ProcessResult result;
    // Both pipes are drained together so that the child never blocks on one full pipe while the
    // other is being read.
    pollfd fds[2] = {{outPipe[0], POLLIN, 0}, {errPipe[0], POLLIN, 0}};
    std::string* into[2] = {&result.out, &result.err};
    int open = 2;
    while (open > 0 && poll(fds, 2, -1) > 0) {
        for (int i = 0; i < 2; ++i) {
            // POLLHUP and POLLERR are included so that a closed pipe is noticed even with no data.
            if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
            char buffer[65536];
            const ssize_t n = read(fds[i].fd, buffer, sizeof buffer);
            if (n > 0) {
                into[i]->append(buffer, static_cast<std::size_t>(n));
            } else {
                close(fds[i].fd);
                fds[i].fd = -1;
                --open;
            }
        }
    }
    if (spawned != 0) {
        ADD_FAILURE() << "cannot start " << cargv[0];
        return result;
    }
    int wstatus = 0;
    waitpid(pid, &wstatus, 0);
    // A child that was ended by a signal gives -1.
    result.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : -1;
    return result;
}

#endif

}  // namespace dtmhost_test
