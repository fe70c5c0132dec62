#pragma once
// ddshell's command line: the command with its item and options, the help
// asked for, or what was wrong with the line and what is allowed.
#include <string>
#include <vector>

namespace refshell {

struct CommandLine {
    bool asJson = false;  // --json, wherever it stands
    std::string help;     // --help: the help text; nothing else is done
    std::string error;    // a wrong line: what was wrong and what is allowed
    std::string command;  // catalog, attributes, validity, run, info, register, unregister or registry
    bool moduleGiven = false;
    std::string modulePath;
    std::string item;
    std::vector<std::string> values;
    std::vector<std::string> deviceValues;
    std::vector<std::string> failing;
    int startArgument = 0;
    bool continueOnFailure = false;
};

// The line read: `arguments` as the program got them, the program's name
// first.
CommandLine readCommandLine(std::vector<std::string> arguments);

}  // namespace refshell
