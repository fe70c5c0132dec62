#include "refshell/CommandLine.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <charconv>

#include "refshell/EscapeText.h"

namespace refshell {

namespace {

// Said under every command's help as under the program's.
constexpr const char* kFooter =
    "Every command takes --json and --module PATH, anywhere on the line.\n"
    "Exit status: 0 done; 1 the module or the registry failed; 2 the command line\n"
    "was wrong; 3 a registration or unregistration made, but not confirmed by the\n"
    "disk.\n"
    "The registry (register, unregister, registry) is the file DTM_REGISTRY_FILE\n"
    "names, else $XDG_DATA_HOME/sondrel-dtm/registry, else\n"
    "~/.local/share/sondrel-dtm/registry.";

constexpr const char* kWholeNumber = "a whole number from -2147483648 to 2147483647";

// "a, b and c".
std::string listed(const std::vector<std::string>& names, const char* last = " and ") {
    std::string text;
    for (std::size_t i = 0; i < names.size(); ++i)
        text += (i == 0 ? "" : i + 1 == names.size() ? last : ", ") + names[i];
    return text;
}

std::vector<const CLI::App*> commandsOf(const CLI::App& app) {
    return app.get_subcommands([](const CLI::App*) { return true; });
}

std::vector<std::string> commandNames(const CLI::App& app) {
    std::vector<std::string> names;
    for (const CLI::App* command : commandsOf(app)) names.push_back(command->get_name());
    return names;
}

// The options `where` takes, in the order its help lists them, without the
// help flag.
std::string optionsOf(const CLI::App& where) {
    std::vector<std::string> names;
    for (const CLI::Option* option : where.get_options())
        if (option->nonpositional() && option != where.get_help_ptr()) names.push_back(option->get_name());
    return listed(names, ", ");
}

// "catalog takes --json, --module"; before the command, what ddshell takes.
std::string whatItTakes(const CLI::App& app, const CLI::App& where) {
    return (&where == &app ? std::string("before the command ddshell") : where.get_name()) + " takes " +
           optionsOf(where);
}

// Whether `argument` stands only after "--" on the line, where every argument
// is a positional one.
bool afterSeparator(const std::vector<std::string>& line, const std::string& argument) {
    const auto separator = std::find(line.begin() + 1, line.end(), "--");
    return separator != line.end() && std::find(line.begin() + 1, separator, argument) == separator;
}

// An argument that neither ddshell nor the command took: an unknown command
// or option, an option of another command, or an argument too many.
std::string notTaken(const CLI::App& app, const CLI::App& where, const std::string& argument, bool positional) {
    const bool beforeCommand = &where == &app;
    if (positional || argument.size() < 2 || argument[0] != '-') {
        if (beforeCommand)
            return "unknown command '" + argument + "'; the commands are " + listed(commandNames(app), ", ");
        const CLI::Option* item = nullptr;
        for (const CLI::Option* option : where.get_options())
            if (option->get_positional()) item = option;
        return "unexpected argument '" + argument + "'; " + where.get_name() +
               (item ? " takes one " + item->get_name() + ", " + item->get_description()
                     : std::string(" takes no argument"));
    }
    const std::string name = argument.substr(0, argument.find('='));
    std::vector<std::string> takers;
    for (const CLI::App* command : commandsOf(app))
        if (command->get_option_no_throw(name)) takers.push_back(command->get_name());
    if (takers.empty()) return "unknown option '" + name + "'; " + whatItTakes(app, where);
    const std::string options = "an option of " + listed(takers);
    if (beforeCommand) return name + " is " + options + ", given before the command; " + whatItTakes(app, where);
    return where.get_name() + " does not take " + name + ", " + options + "; " + whatItTakes(app, where);
}

// The option an error of the argument parser names (the first word of its
// message that names one of `where`'s), or null.
const CLI::Option* optionNamedIn(const CLI::App& where, const std::string& message) {
    std::size_t start = 0;
    while (start < message.size()) {
        std::size_t end = message.find_first_of(" :=", start);
        if (end == std::string::npos) end = message.size();
        const std::string word = message.substr(start, end - start);
        if (word.size() > 1 && word[0] == '-')
            if (const CLI::Option* option = where.get_option_no_throw(word)) return option;
        start = end + 1;
    }
    return nullptr;
}

// An option given wrong: without its value, more than once, or a flag given
// a value.
std::string givenWrong(const CLI::Option& option, const CLI::ParseError& error) {
    const std::string name = option.get_name();
    if (dynamic_cast<const CLI::ConversionError*>(&error)) {
        const std::string message = error.what();
        const std::size_t value = message.find(" = ");
        return name + " takes no value" +
               (value == std::string::npos ? std::string() : ", not '" + message.substr(value + 3) + "'") +
               "; give it alone";
    }
    if (option.count() > 1 && option.get_items_expected_max() == 1)
        return name + " is given more than once; give it once";
    return name + " needs a value: " + option.get_type_name() + ", " + option.get_description();
}

std::string errorMessage(const CLI::App& app, const CLI::ParseError& error, const std::vector<std::string>& line) {
    const std::vector<CLI::App*> parsed = app.get_subcommands();
    const CLI::App* command = parsed.empty() ? nullptr : parsed.front();
    // The first argument on the line that was not taken; the parser leaves
    // those after "--" to ddshell, though they follow the command.
    for (const std::string& argument : app.remaining()) {
        if (argument == "--") continue;
        const bool positional = afterSeparator(line, argument);
        return notTaken(app, positional && command ? *command : app, argument, positional);
    }
    if (command)
        for (const std::string& argument : command->remaining())
            return notTaken(app, *command, argument, afterSeparator(line, argument));
    if (dynamic_cast<const CLI::ArgumentMismatch*>(&error) || dynamic_cast<const CLI::ConversionError*>(&error)) {
        const CLI::Option* option = command ? optionNamedIn(*command, error.what()) : nullptr;
        if (!option) option = optionNamedIn(app, error.what());
        if (option) return givenWrong(*option, error);
    }
    if (!command) return "no command given; the commands are " + listed(commandNames(app), ", ");
    if (dynamic_cast<const CLI::RequiredError*>(&error))
        for (const CLI::Option* option : command->get_options())
            if (option->get_positional() && option->count() == 0)
                return command->get_name() + " needs " + option->get_name() + ", " + option->get_description();
    return error.what();
}

}  // namespace

CommandLine readCommandLine(std::vector<std::string> arguments) {
    CommandLine line;
    CLI::App app{"ddshell: loads the device-type module on the reference shell and does one command"};
    app.require_subcommand(1);
    app.footer(kFooter);  // each command's help inherits it

    std::string startArgument;
    std::vector<CLI::Option*> moduleOptions;
    // --json is taken out of the line before it is parsed (below): named here
    // for the help alone.
    const auto addCommonOptions = [&](CLI::App* where) {
        where->add_flag("--json")->description("print JSON, on a failure too");
        moduleOptions.push_back(
            where->add_option("--module", line.modulePath,
                              "the module library (default: the one built or installed with ddshell)")
                ->type_name("PATH"));
    };
    const auto addItem = [&](CLI::App* command, const char* name, const char* what) {
        command->add_option(name, line.item, what)->required()->type_name("");
        command->add_option("--value", line.values,
                            "a variable's value in the shell and the device; NAME is its name or id")
            ->type_name("NAME=VALUE");
        command->add_option("--device-value", line.deviceValues,
                            "a variable's value in the device alone; NAME is its name or id")
            ->type_name("NAME=VALUE");
    };
    app.add_subcommand("catalog", "build the item catalogue and show it");
    addItem(app.add_subcommand("attributes", "an item's attributes and the lookups they made"), "ITEM",
            "an item's name or id");
    addItem(app.add_subcommand("validity", "an item's validity and the lookups it made"), "ITEM",
            "an item's name or id");
    CLI::App* run = app.add_subcommand("run", "run a method against the simulated device");
    addItem(run, "METHOD", "a method's name or id");
    run->add_option("--fail", line.failing, "a command (its name or id) that fails when the method sends it")
        ->type_name("COMMAND");
    run->add_option("--start-argument", startArgument,
                    std::string("the method's start argument, ") + kWholeNumber + " (default 0)")
        ->type_name("N");
    run->add_flag("--continue-on-failure", line.continueOnFailure, "go on after a command fails");
    app.add_subcommand("info", "every answer of the information object");
    app.add_subcommand("register", "register the module, then show the registry");
    app.add_subcommand("unregister", "unregister the module, then show the registry");
    app.add_subcommand("registry", "show the registry");
    addCommonOptions(&app);
    for (CLI::App* command : app.get_subcommands([](CLI::App*) { return true; })) addCommonOptions(command);

    // The program's name appears in the help and the usage line.
    if (arguments.empty()) arguments.emplace_back("ddshell");
    arguments[0] = escapeText(arguments[0]);
    // --json is the flag wherever it stands, on a line that does not parse
    // too, and never an option's value: it is taken out before the line is
    // parsed, so that `--fail --json` is an option without its value.
    const auto jsonFlags = std::remove(arguments.begin() + 1, arguments.end(), "--json");
    line.asJson = jsonFlags != arguments.end();
    arguments.erase(jsonFlags, arguments.end());
    try {
        std::vector<const char*> pointers;
        for (const std::string& a : arguments) pointers.push_back(a.c_str());
        app.parse(static_cast<int>(pointers.size()), pointers.data());
    } catch (const CLI::CallForHelp&) {
        line.help = app.help();
        return line;
    } catch (const CLI::ParseError& e) {
        line.error = errorMessage(app, e, arguments);
        return line;
    }

    const CLI::App* command = app.get_subcommands().front();
    line.command = command->get_name();
    std::size_t moduleCount = 0;
    for (const CLI::Option* option : moduleOptions) moduleCount += option->count();
    line.moduleGiven = moduleCount > 0;
    if (moduleCount > 1) {
        line.error = "--module is given more than once; give it once";
        return line;
    }
    if (run->count("--start-argument") > 0) {
        const char* end = startArgument.data() + startArgument.size();
        const auto [p, ec] = std::from_chars(startArgument.data(), end, line.startArgument);
        if (startArgument.empty() || ec != std::errc() || p != end)
            line.error = "--start-argument '" + startArgument + "' is not " + kWholeNumber;
    }
    return line;
}

}  // namespace refshell
