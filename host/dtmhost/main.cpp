// dtmhost: loads the module as a host does and shows what it answers: its information,
// its items, the attributes its builders compute, validity, method runs against a
// simulated device, and what it registers.
#include <CLI/CLI.hpp>

#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#if defined(_WIN32)
#include <fcntl.h>
#include <io.h>

#include "host/dtmhost/text.h"
#endif

#include "host/dtmhost/commands.h"
#include "host/dtmhost/errors.h"
#include "host/dtmhost/module_library.h"

namespace {

// These match errors.h: a UsageError or a parse error gives 2, and every other failure gives 1.
constexpr int kExitError = 1;
constexpr int kExitUsage = 2;
#if defined(_WIN32)
// On Windows an empty --module means the default name beside this program; it is resolved before
// loading.
constexpr const char* kModuleHelp = "The module to load (by default the one in this program's folder)";
#else
constexpr const char* kModuleHelp = "The module to load";
#endif

// Takes one VAR=VALUE per occurrence, so that positional items may follow.
CLI::Option* AddAssignments(CLI::App* app, const char* name, std::vector<std::string>& into, const char* what) {
    // With no extra arguments, each --set takes exactly one value: "show --set A=1 B" puts A=1 in
    // the list and B as ITEM.
    return app->add_option(name, into, what)->allow_extra_args(false)->type_name("VAR=VALUE");
}

int Main(int argc, char** argv) {
    CLI::App app{"Loads the device module and shows what it answers, as a host sees it."};
    app.footer(
        "ITEM is an identifier or an id. VALUE is an integer (52918), a number with a point or an exponent\n"
        "(1.5, 2e3) or a text in double quotes (\"tag\"); --set and --device type it by the variable's type.\n"
        "Exit status: 0 done; 1 the module or the request cannot be served; 2 a malformed command line.");
    // Zero subcommands pass the parser, so the check after parsing can print its own message and
    // the help text.
    app.require_subcommand(0, 1);
    // Lets options of the main app, such as --module, also follow the subcommand's name.
    app.fallthrough();
    std::string module = DTMHOST_DEFAULT_MODULE;
    [[maybe_unused]] auto* moduleOption =
        app.add_option("--module", module, kModuleHelp)->capture_default_str()->type_name("PATH");

    auto* info = app.add_subcommand("info", "Every answer of the information object and the data-category table");

    auto* items = app.add_subcommand("items", "One line per item: id, identifier, kind");
    std::string kind;
    // A kind outside KindNames is a parse error, so the command exits with 2.
    items->add_option("--kind", kind, "Only items of this kind")->check(CLI::IsMember(dtmhost::KindNames()));

    // show, validity and dump share these vectors, since at most one subcommand is parsed.
    std::vector<std::string> itemArgs, sets;
    bool trace = false;
    auto* show = app.add_subcommand("show", "The attributes of items as their builders compute them (JSON)");
    show->add_option("ITEM", itemArgs, "Identifier or id")->required();
    AddAssignments(show, "--set", sets, "Current value of a variable before the builder runs");
    show->add_flag("--trace", trace, "Add the object's operation log and the builder's host calls");

    auto* validity = app.add_subcommand("validity", "The answer of the validity switch for items (JSON)");
    validity->add_option("ITEM", itemArgs, "Identifier or id of a variable, menu or method")->required();
    AddAssignments(validity, "--set", sets, "Current value of a variable");

    dtmhost::RunOptions run;
    auto* runCommand = app.add_subcommand("run", "Runs a method against a simulated device (JSON)");
    runCommand->add_option("METHOD", run.method, "Identifier or id of a method")->required();
    AddAssignments(runCommand, "--set", run.sets, "Current value of a variable before the run");
    AddAssignments(runCommand, "--device", run.devices, "Value the simulated device holds for a variable");
    auto* abortAt = runCommand->add_option("--abort-at", run.abortAt, "Answer the K-th abort question with true")
                        ->type_name("K")
                        ->check(CLI::PositiveNumber);
    auto* abortAlways = runCommand->add_flag("--abort-always", run.abortAlways, "Answer every abort question with true");
    // Giving both --abort-at and --abort-always is a parse error with exit 2.
    abortAt->excludes(abortAlways);
    runCommand->add_flag("--ignore-abort", run.ignoreAbort, "Run on where a pending abort would end the method");
    runCommand->add_option("--prompt", run.prompts, "Answer to the next prompt (repeatable)")
        ->allow_extra_args(false)
        ->type_name("VALUE");
    // Kept apart from run so that run.string is set only when --string was given; an empty text
    // can then be told from no --string at all.
    std::string stringValue;
    auto* stringOption = runCommand->add_option("--string", stringValue, "Text that GetStringValue delivers");
    runCommand->add_option("--argument", run.argument, "The method argument handed to BeginMethod")->type_name("N");

    auto* dump = app.add_subcommand("dump", "All items with their attributes, one JSON array in id order");
    AddAssignments(dump, "--set", sets, "Current value of a variable");

    auto* definitions =
        app.add_subcommand("definitions", "What CreateDefinitions hands the repository, one JSON object per line");
    auto* registerCommand = app.add_subcommand("register", "Calls DllRegisterServer and prints its HRESULT");
    auto* unregisterCommand = app.add_subcommand("unregister", "Calls DllUnregisterServer and prints its HRESULT");

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // app.exit prints the help or the error. Help and version give 0, and any real parse
        // failure is mapped to 2.
        const int code = app.exit(e);
        return code == 0 ? 0 : kExitUsage;
    }

    if (app.get_subcommands().empty()) {
        std::cerr << "dtmhost: a command is required\n" << app.help();
        return kExitUsage;
    }

    // The answer is written only when the whole command succeeded.
    std::ostringstream out;
    // Becomes false only through the answer of register or unregister; every other failure throws.
    bool succeeded = true;
    try {
#if defined(_WIN32)
        // By its full path, never a file of that name from the working folder or PATH.
        if (moduleOption->count() == 0) module = dtmhost::BesideProgram(module);
#endif
        if (info->parsed()) {
            dtmhost::Info(module, out);
        } else if (items->parsed()) {
            dtmhost::Items(module, kind.empty() ? std::nullopt : std::optional(kind), out);
        } else if (show->parsed()) {
            dtmhost::Show(module, itemArgs, sets, trace, out);
        } else if (validity->parsed()) {
            dtmhost::Validity(module, itemArgs, sets, out);
        } else if (runCommand->parsed()) {
            if (stringOption->count() > 0) run.string = stringValue;
            dtmhost::Run(module, run, out);
        } else if (dump->parsed()) {
            dtmhost::Dump(module, sets, out);
        } else if (definitions->parsed()) {
            dtmhost::Definitions(module, out);
        } else if (registerCommand->parsed()) {
            succeeded = dtmhost::Register(module, false, out);
        } else if (unregisterCommand->parsed()) {
            succeeded = dtmhost::Register(module, true, out);
        }
    } catch (const dtmhost::UsageError& e) {
        std::cerr << "dtmhost: " << e.what() << '\n';
        return kExitUsage;
    } catch (const std::exception& e) {
        std::cerr << "dtmhost: " << e.what() << '\n';
        return kExitError;
    }
    // Output is buffered until here, so a command that throws part way writes nothing to stdout.
    std::cout << out.str();
    // A failed write to stdout also turns success into 1.
    return std::cout.good() && succeeded ? 0 : kExitError;
}

}  // namespace

#if defined(_WIN32)
// Windows hands the arguments over in UTF-16; dtmhost takes them in UTF-8 and writes its
// output byte for byte, with no line ends translated.
int wmain(int argc, wchar_t** wideArgv) {
    // The UTF-8 strings are kept in arguments because argv points into them; argv ends with a null
    // entry, like the argv C gives main.
    std::vector<std::string> arguments;
    for (int i = 0; i < argc; ++i) arguments.push_back(dtmhost::Utf8(wideArgv[i]));
    std::vector<char*> argv;
    for (auto& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    // Binary mode stops "\n" from becoming "\r\n" on stdout and stderr.
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    return Main(argc, argv.data());
}
#else
int main(int argc, char** argv) { return Main(argc, argv); }
#endif
