// ddshell: the reference shell's command-line program. It loads a
// device-type module, builds its item catalogue on the reference shell, and
// does one command.
#include <sys/stat.h>

#include <algorithm>
#include <charconv>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/registry.h"
#include "refshell/CodeNames.h"
#include "refshell/CommandLine.h"
#include "refshell/EscapeText.h"
#include "refshell/InformationView.h"
#include "refshell/LosslessJson.h"
#include "refshell/ReferenceShell.h"
#include "refshell/RequestViews.h"
#include "refshell/TextPrinter.h"
#include "refshell/TypedValue.h"
#include "refshell/Windows1252.h"

using namespace refshell;

namespace {

// A failure: its exit status (2 for a wrong command line, 1 for a module or
// registry that failed), its message, and what else --json shows of it.
class Failure : public std::runtime_error {
public:
    Failure(int status, const std::string& message, json details = json::object())
        : std::runtime_error(message), m_status(status), m_details(std::move(details)) {}
    int status() const { return m_status; }
    const json& details() const { return m_details; }

private:
    int m_status;
    json m_details;
};

class UsageError : public Failure {
public:
    explicit UsageError(const std::string& message) : Failure(2, message) {}
};

// Says why ddshell failed: "ddshell: MESSAGE" on stderr, and with --json the
// object {"error": {"status": ..., "message": ..., ...}} on stdout, its
// message the same escaped text. Returns the exit status.
int fail(int status, const std::string& message, bool asJson, const json& details = json::object()) {
    const std::string shown = escapeText(message);
    std::cerr << "ddshell: " << shown << "\n";
    if (asJson) {
        json error{{"status", status}, {"message", shown}};
        for (const auto& [key, value] : details.items()) error[key] = value;
        std::cout << jsonText(json{{"error", error}}) << "\n";
    }
    return status;
}

// An HRESULT as text and JSON show it: 0x followed by eight hex digits.
std::string hresultText(int32_t result) {
    char code[16];
    std::snprintf(code, sizeof code, "0x%08X", static_cast<unsigned>(result));
    return code;
}

// The item `text` names: by id when it is a whole number, else by name.
const CDDObject* itemNamed(const ReferenceShell& shell, const std::string& text) {
    int id = 0;
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), id);
    if (!text.empty() && ec == std::errc() && p == text.data() + text.size()) return shell.object(id);
    return shell.object(text);
}

std::string nameOf(const CDDObject& item) { return item.getcDefinition()->getName().str(); }

// "NAME (ID) is a KIND": what an item is, for messages.
std::string whatItemIs(const CDDObject& item) {
    const CDDDefinition& d = *item.getcDefinition();
    const char* kind = kindName(d.getKind());
    return utf8(d.getName().str()) + " (" + std::to_string(d.getID()) + ") is a" +
           (kind && std::strchr("aeiou", kind[0]) ? "n " : " ") + (kind ? kind : "item of an unknown kind");
}

// The variable's type as the shell sees it: from an attribute request, made
// with the shell's current values and not recorded.
std::unique_ptr<CDDType> variableType(Session& session, const CDDObject& variable) {
    ReferenceShell& shell = session.shell();
    std::unique_ptr<CDDObject> copy(variable.clone());
    shell.setRecording(false);
    const CDDObject* filled = session.calculation().calculateAttributes01(0, copy.get());
    shell.setRecording(true);
    const auto* v = dynamic_cast<const CDDVariable*>(filled ? filled : copy.get());
    if (!v || !v->getTypeInfo()) return nullptr;
    return std::make_unique<CDDType>(*v->getTypeInfo());
}

// NAME=VALUE given with `option`: the variable (by name or id) and the value
// typed, held in the variable's type; anything else is refused, saying what
// the variable takes.
std::pair<std::string, CDDCommonVariant> parseAssignment(const std::string& text, Session& session,
                                                         const char* option) {
    const std::string given = std::string(option) + " '" + text + "': ";
    const auto eq = text.find('=');
    if (eq == std::string::npos || eq == 0) throw UsageError(given + "expected NAME=VALUE");
    const std::string name = text.substr(0, eq);
    const CDDObject* item = itemNamed(session.shell(), name);
    if (!item) throw UsageError(given + "unknown item '" + name + "'");
    if (item->getcDefinition()->getKind() != eDDVariable)
        throw UsageError(given + whatItemIs(*item) + ", not a variable");
    const std::unique_ptr<CDDType> type = variableType(session, *item);
    if (!type) throw UsageError(given + whatItemIs(*item) + " without a type");
    try {
        return {nameOf(*item), typedValue(text.substr(eq + 1), *type)};
    } catch (const ValueRefused& e) {
        throw UsageError(given + e.what() + "; " + whatItemIs(*item) + " of type " + whatItTakes(*type));
    }
}

// The module file: the one --module names, relative to the current folder
// (ModuleLibrary never searches the loader's path for it), which must be
// there; without --module the one beside the shell library, which ddshell
// finds beside itself as built and in the library folder as installed.
std::string moduleFile(const std::string& given, bool isGiven) {
    if (!isGiven) return defaultModulePath();
    if (given.empty()) throw UsageError("--module '': the file name is empty");
    struct stat status {};
    if (::stat(given.c_str(), &status) != 0) throw UsageError("--module '" + given + "': " + std::strerror(errno));
    if (!S_ISREG(status.st_mode)) throw UsageError("--module '" + given + "': not a file");
    return given;
}

// The values given, each in its variable's type (typed before any is set:
// every type comes from the same state), then set.
void applyValues(const CommandLine& o, Session& session) {
    std::vector<std::pair<std::string, CDDCommonVariant>> values;
    std::vector<std::pair<std::string, CDDCommonVariant>> deviceValues;
    for (const std::string& v : o.values) values.push_back(parseAssignment(v, session, "--value"));
    for (const std::string& v : o.deviceValues) deviceValues.push_back(parseAssignment(v, session, "--device-value"));
    ReferenceShell& shell = session.shell();
    shell.reset();  // nothing of the type requests stays
    for (const auto& [name, value] : values) {
        shell.setValue(name, value);
        shell.setDeviceValue(name, value);
    }
    for (const auto& [name, value] : deviceValues) shell.setDeviceValue(name, value);
}

const CDDObject& findItem(const ReferenceShell& shell, const std::string& text) {
    const CDDObject* item = itemNamed(shell, text);
    if (!item) throw UsageError("unknown item '" + text + "'");
    return *item;
}

// A copy of the request's item, with the given values set, the given
// commands failing and nothing recorded yet.
std::unique_ptr<CDDObject> prepare(Session& session, const CommandLine& o) {
    ReferenceShell& shell = session.shell();
    const CDDObject& item = findItem(shell, o.item);
    applyValues(o, session);
    for (const std::string& text : o.failing) {
        const CDDObject* command = itemNamed(shell, text);
        if (!command) throw UsageError("--fail '" + text + "': unknown item");
        if (command->getcDefinition()->getKind() != eDDCommand)
            throw UsageError("--fail '" + text + "': " + whatItemIs(*command) + ", not a command");
        shell.failCommand(nameOf(*command));
    }
    std::unique_ptr<CDDObject> copy(item.clone());
    shell.clearCalls();
    return copy;
}

json catalogCommand(Session& session) { return catalogJson(session.shell()); }

std::string catalogSummary(const json& catalog) {
    std::map<std::string, int> counts;
    for (const auto& item : catalog["items"]) counts[item["kind"].get<std::string>()]++;
    std::string out = "Item catalogue: " + std::to_string(catalog["items"].size()) + " items\n";
    for (const auto& [kind, n] : counts) out += "  " + kind + ": " + std::to_string(n) + "\n";
    out += "Transaction sets: " + std::to_string(catalog["transactionSets"].size()) + " commands\n";
    out += "Variable sets: " + std::to_string(catalog["variableSets"].size()) + "\n";
    out += "First items received:\n";
    const auto& items = catalog["items"];
    for (std::size_t i = 0; i < std::min<std::size_t>(10, items.size()); ++i) {
        const auto& item = items[i];
        out += "  " + std::to_string(item["id"].get<int>()) + "  " + item["kind"].get<std::string>() + "  " +
               escapeText(item["name"].get<std::string>());
        if (item.contains("type"))
            out += "  type " + item["type"]["code"].dump() + " (" + item["type"]["name"].get<std::string>() + ")";
        if (item.contains("classBits")) out += "  classes " + item["classBits"].dump();
        out += "\n";
    }
    if (!items.empty()) {
        const auto& last = items.back();
        out += "Last item received: " + std::to_string(last["id"].get<int>()) + "  " +
               last["kind"].get<std::string>() + "  " + escapeText(last["name"].get<std::string>()) + "\n";
    }
    return out;
}

json attributesCommand(Session& session, const CommandLine& o) {
    std::unique_ptr<CDDObject> copy = prepare(session, o);
    CDDObject* filled = session.calculation().calculateAttributes01(0, copy.get());
    return attributesJson(session.shell(), filled ? *filled : *copy);
}

json validityCommand(Session& session, const CommandLine& o) {
    std::unique_ptr<CDDObject> copy = prepare(session, o);
    CAttributeCalculationBase& calc = session.calculation();
    bool valid = false;
    switch (copy->getcDefinition()->getKind()) {
        case eDDMenu: valid = calc.calculateMenuValidity(0, copy.get()); break;
        case eDDMethod: valid = calc.calculateMethodValidity(0, copy.get()); break;
        default: valid = calc.calculateVariableValidity(0, copy.get()); break;
    }
    return validityJson(session.shell(), *copy, valid);
}

json runCommand(Session& session, const CommandLine& o) {
    std::unique_ptr<CDDObject> copy = prepare(session, o);
    const int result = session.calculation().executeMethod(0, copy.get(), o.startArgument, o.continueOnFailure);
    return runJson(session.shell(), *copy, result);
}

json infoCommand(Session& session) {
    std::unique_ptr<CModuleInformationBase> info(session.module().getInformation());
    if (!info) throw std::runtime_error("the module gave no information object");
    return informationJson(session.shell(), *info);
}

const char* registryTypeName(platform::DWORD type) {
    switch (type) {
        case platform::REG_NONE: return "REG_NONE";
        case platform::REG_SZ: return "REG_SZ";
        case platform::REG_EXPAND_SZ: return "REG_EXPAND_SZ";
        case platform::REG_BINARY: return "REG_BINARY";
        case platform::REG_DWORD: return "REG_DWORD";
    }
    return nullptr;
}

// The registry's names and texts are bytes (the module path among them). With
// --json each value is exact: its name, its type (by name, or its number when
// it has none) and its data: a text type's bytes without the terminating zero
// and whether it had one, a REG_DWORD of four bytes as its number, anything
// else as bytes. The text shows each value as NAME: DATA.
json registryJson(bool asJson) {
    json keys = json::array();
    for (const platform::RegistryKey& key : platform::registrySnapshot()) {
        json values = asJson ? json::array() : json::object();
        for (const platform::RegistryValue& v : key.values) {
            std::string bytes(v.data.begin(), v.data.end());
            json entry{{"name", v.name}};
            const char* type = registryTypeName(v.type);
            entry["type"] = type ? json(type) : json(v.type);
            if (v.type == platform::REG_SZ || v.type == platform::REG_EXPAND_SZ) {
                const bool terminated = !bytes.empty() && bytes.back() == '\0';
                if (terminated) bytes.pop_back();
                entry["data"] = bytes;
                entry["terminated"] = terminated;
            } else if (v.type == platform::REG_DWORD && v.data.size() == 4) {
                entry["data"] = static_cast<uint32_t>(v.data[0]) | (static_cast<uint32_t>(v.data[1]) << 8) |
                                (static_cast<uint32_t>(v.data[2]) << 16) | (static_cast<uint32_t>(v.data[3]) << 24);
            } else {
                entry["data"] = bytesJson(bytes);
            }
            if (asJson)
                values.push_back(std::move(entry));
            else
                values[v.name] = std::move(entry["data"]);  // names are unique in a key
        }
        keys.push_back({{"key", "HKEY_LOCAL_MACHINE\\" + key.path}, {"values", values}});
    }
    return {{"file", platform::registryFilePath()}, {"keys", keys}};
}

void emit(const json& result, bool asJson, const std::string& human = {}) {
    if (asJson) {
        std::cout << jsonText(result) << "\n";
        return;
    }
    if (!human.empty()) {
        std::cout << human;
        return;
    }
    std::string out;
    printHuman(result, out);
    std::cout << out;
}

// The name of a registration export's answer, as " (NAME)", if it has one.
std::string hresultName(int32_t result) {
    if (result == platform::SELFREG_E_CLASS) return " (SELFREG_E_CLASS)";
    if (result == platform::E_OUTOFMEMORY) return " (E_OUTOFMEMORY)";
    if (result == platform::SELFREG_S_NOT_CONFIRMED) return " (SELFREG_S_NOT_CONFIRMED)";
    return "";
}

// The registry's last failure, as it kept it during the module's call (the
// module and this program share the registry library), naming the registry
// file; empty when it kept none.
std::string registryProblem(const std::string& file) {
    const std::string problem = platform::registryLastFailure();
    if (!problem.empty() && problem.find(file) == std::string::npos)
        return problem + " (the registry file " + file + ")";
    return problem;
}

// Why a registration or unregistration failed, the module's answer and the
// registry file named: exit status 1.
Failure registrationFailed(bool registering, int32_t result) {
    std::string message = std::string(registering ? "registration" : "unregistration") +
                          " failed: the module returned " + hresultText(result) + hresultName(result) + "; ";
    const std::string file = platform::registryFilePath();
    if (const std::string problem = registryProblem(file); !problem.empty())
        message += problem;
    else if (result == platform::E_OUTOFMEMORY)
        message += "memory ran out";
    else
        message += std::string("its key could not be ") + (registering ? "written to" : "deleted from") +
                   " the registry file " + file;
    return Failure(1, message, {{"file", file}, {"hresult", hresultText(result)}});
}

// A registration or unregistration that is made, but that the disk did not
// confirm: what holds and what to do.
std::string notConfirmed(bool registering, int32_t result) {
    std::string message = std::string(registering ? "registration" : "unregistration") +
                          " not confirmed by the disk: the module returned " + hresultText(result) +
                          hresultName(result) + "; ";
    const std::string file = platform::registryFilePath();
    if (const std::string problem = registryProblem(file); !problem.empty())
        return message + problem;
    return message + "the change is in the registry file " + file +
           ", but a power loss may still undo it; once the disk works, " + (registering ? "register" : "unregister") +
           " again";
}

}  // namespace

int main(int argc, char** argv) {
    const CommandLine o = readCommandLine(std::vector<std::string>(argv, argv + argc));
    if (!o.help.empty()) {
        std::cout << o.help;
        return 0;
    }
    if (!o.error.empty()) return fail(2, o.error, o.asJson);

    try {
        if (o.command == "registry") {
            json out;
            try {
                out = registryJson(o.asJson);
            } catch (const std::exception& e) {
                throw Failure(1, e.what(), {{"file", platform::registryFilePath()}});
            }
            emit(out, o.asJson);
            return 0;
        }
        const std::string path = moduleFile(o.modulePath, o.moduleGiven);
        if (o.command == "register" || o.command == "unregister") {
            const bool registering = o.command == "register";
            ModuleLibrary module(path);
            auto fn = registering ? module.dllRegisterServer : module.dllUnregisterServer;
            if (!fn) throw std::runtime_error("the module does not register itself");
            platform::clearRegistryLastFailure();
            const int32_t result = fn();
            if (result != 0 && result != platform::SELFREG_S_NOT_CONFIRMED)
                throw registrationFailed(registering, result);
            json out = registryJson(o.asJson);
            out["hresult"] = hresultText(result);
            if (result == 0) {
                emit(out, o.asJson);
                return 0;
            }
            // Made, as the registry shows, but the disk did not confirm it.
            const std::string warning = escapeText(notConfirmed(registering, result));
            if (o.asJson) out["warning"] = {{"status", 3}, {"message", warning}};
            emit(out, o.asJson);
            std::cerr << "ddshell: " << warning << "\n";
            return 3;
        }
        Session session(path);
        if (o.command == "info") {
            emit(infoCommand(session), o.asJson);
        } else if (o.command == "catalog") {
            const json result = catalogCommand(session);
            emit(result, o.asJson, o.asJson ? std::string() : catalogSummary(result));
        } else if (o.command == "attributes") {
            emit(attributesCommand(session, o), o.asJson);
        } else if (o.command == "validity") {
            emit(validityCommand(session, o), o.asJson);
        } else if (o.command == "run") {
            emit(runCommand(session, o), o.asJson);
        }
        return 0;
    } catch (const Failure& e) {
        return fail(e.status(), e.what(), o.asJson, e.details());
    } catch (const std::exception& e) {
        return fail(1, e.what(), o.asJson);
    }
}
