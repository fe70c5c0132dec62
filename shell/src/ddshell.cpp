// ddshell: the reference shell's command-line program. It loads a
// device-type module, builds its item catalogue on the reference shell, and
// does one command.
#include <CLI/CLI.hpp>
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

#include "Report.h"
#include "platform/registry.h"
#include "refshell/ReferenceShell.h"

using namespace refshell;

namespace {

struct Options {
    bool asJson = false;
    std::string modulePath;
    std::vector<std::string> values;
    std::vector<std::string> deviceValues;
    std::vector<std::string> failing;
    std::string item;
    int startArgument = 0;
    bool continueOnFailure = false;
};

class UsageError : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

// An integer, a double or a string, as the text parses.
CDDCommonVariant parseValue(const std::string& text) {
    if (text.empty()) return CDDCommonVariant("");
    long long integer = 0;
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, integer);
    if (ec == std::errc() && p == end) {
        if (integer >= INT32_MIN && integer <= INT32_MAX) return CDDCommonVariant(static_cast<int>(integer));
        if (integer > INT32_MAX && integer <= UINT32_MAX) return CDDCommonVariant(static_cast<unsigned>(integer));
        return CDDCommonVariant(static_cast<double>(integer));
    }
    double number = 0;
    auto [q, ec2] = std::from_chars(text.data(), end, number);
    if (ec2 == std::errc() && q == end) return CDDCommonVariant(number);
    return CDDCommonVariant(text.c_str());
}

// NAME=VALUE given with `option`. The value is typed as UTF-8 and becomes
// the module's Windows-1252; text that cannot is refused.
std::pair<std::string, CDDCommonVariant> parseAssignment(const std::string& text, const ReferenceShell& shell,
                                                         const char* option) {
    const auto eq = text.find('=');
    if (eq == std::string::npos || eq == 0) throw UsageError("malformed value '" + text + "': expected NAME=VALUE");
    const std::string name = text.substr(0, eq);
    const CDDObject* item = shell.object(name);
    if (!item) throw UsageError("unknown item '" + name + "' in '" + text + "'");
    if (item->getcDefinition()->getKind() != eDDVariable) throw UsageError("'" + name + "' is not a variable");
    std::string value;
    try {
        value = windows1252(text.substr(eq + 1));
    } catch (const std::invalid_argument& e) {
        throw UsageError(std::string(option) + " '" + text + "': " + e.what());
    }
    return {name, parseValue(value)};
}

// The module file: the one --module names, relative to the current folder
// (ModuleLibrary never searches the loader's path for it), which must be
// there; without --module the one beside ddshell.
std::string moduleFile(const std::string& given, bool isGiven) {
    if (!isGiven) return defaultModulePath();
    if (given.empty()) throw UsageError("--module '': the file name is empty");
    struct stat status {};
    if (::stat(given.c_str(), &status) != 0) throw UsageError("--module '" + given + "': " + std::strerror(errno));
    if (!S_ISREG(status.st_mode)) throw UsageError("--module '" + given + "': not a file");
    return given;
}

void applyValues(const Options& o, ReferenceShell& shell) {
    for (const std::string& v : o.values) {
        auto [name, value] = parseAssignment(v, shell, "--value");
        shell.setValue(name, value);
        shell.setDeviceValue(name, value);
    }
    for (const std::string& v : o.deviceValues) {
        auto [name, value] = parseAssignment(v, shell, "--device-value");
        shell.setDeviceValue(name, value);
    }
}

const CDDObject& findItem(const ReferenceShell& shell, const std::string& text) {
    const CDDObject* item = nullptr;
    int id = 0;
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), id);
    if (!text.empty() && ec == std::errc() && p == text.data() + text.size())
        item = shell.object(id);
    else
        item = shell.object(text);
    if (!item) throw UsageError("unknown item '" + text + "'");
    return *item;
}

json lookupsJson(const ReferenceShell& shell) {
    json names = json::array();
    for (const std::string& n : shell.lookups()) names.push_back(utf8(n));
    return names;
}

// Every call the module made on the shell during the request, in order: the
// operation followed by its arguments.
json callsJson(const ReferenceShell& shell) {
    json calls = json::array();
    for (const Call& call : shell.calls()) {
        json entry = json::array({call.operation});
        for (const std::string& a : call.arguments) entry.push_back(utf8(a));
        calls.push_back(entry);
    }
    return calls;
}

json messagesJson(const ReferenceShell& shell) {
    json messages = json::array();
    for (const std::string& m : shell.messages()) messages.push_back(utf8(m));
    return messages;
}

// A copy of the request's item, with the given values set and nothing recorded yet.
std::unique_ptr<CDDObject> prepare(ReferenceShell& shell, const Options& o) {
    const CDDObject& item = findItem(shell, o.item);
    applyValues(o, shell);
    for (const std::string& command : o.failing) {
        const CDDObject* c = shell.object(command);
        if (!c || c->getcDefinition()->getKind() != eDDCommand) throw UsageError("unknown command '" + command + "'");
        shell.failCommand(command);
    }
    std::unique_ptr<CDDObject> copy(item.clone());
    shell.clearCalls();
    return copy;
}

json catalogCommand(Session& session) {
    ReferenceShell& shell = session.shell();
    json items = json::array();
    for (const auto& object : shell.objects()) {
        const CDDDefinition& d = *object->getcDefinition();
        json item{{"id", d.getID()}, {"name", utf8(d.getName().str())}, {"kind", kindName(d.getKind())}};
        if (const auto* variable = dynamic_cast<const CDDVariable*>(object.get())) {
            if (variable->getTypeInfo()) item["type"] = static_cast<int>(variable->getTypeInfo()->getType());
            item["classBits"] = classBits(variable->variableClass().getMask());
        }
        items.push_back(item);
    }
    json sets = json::array();
    for (const TransactionSets& t : shell.transactionSets()) {
        auto names = [](const std::optional<std::vector<CDDDefinition>>& list) {
            json a = json::array();
            if (list)
                for (const CDDDefinition& d : *list) a.push_back(utf8(d.getName().str()));
            return a;
        };
        sets.push_back({{"command", utf8(t.command.getName().str())},
                        {"transaction", t.number},
                        {"request", names(t.request)},
                        {"reply", names(t.reply)}});
    }
    json variableSets = json::array();
    for (const CDDDefinition& d : shell.variableSets()) variableSets.push_back(utf8(d.getName().str()));
    return {{"items", items}, {"transactionSets", sets}, {"variableSets", variableSets}};
}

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
        if (item.contains("type")) out += "  type " + std::to_string(item["type"].get<int>());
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

json attributesCommand(Session& session, const Options& o) {
    ReferenceShell& shell = session.shell();
    std::unique_ptr<CDDObject> copy = prepare(shell, o);
    CDDObject* filled = session.calculation().calculateAttributes01(0, copy.get());
    return {{"item", objectJson(filled ? *filled : *copy)}, {"lookups", lookupsJson(shell)},
            {"calls", callsJson(shell)}, {"messages", messagesJson(shell)}};
}

json validityCommand(Session& session, const Options& o) {
    ReferenceShell& shell = session.shell();
    std::unique_ptr<CDDObject> copy = prepare(shell, o);
    CAttributeCalculationBase& calc = session.calculation();
    bool valid = false;
    switch (copy->getcDefinition()->getKind()) {
        case eDDMenu: valid = calc.calculateMenuValidity(0, copy.get()); break;
        case eDDMethod: valid = calc.calculateMethodValidity(0, copy.get()); break;
        default: valid = calc.calculateVariableValidity(0, copy.get()); break;
    }
    return {{"valid", valid}, {"lookups", lookupsJson(shell)}, {"calls", callsJson(shell)},
            {"messages", messagesJson(shell)}};
}

json runCommand(Session& session, const Options& o) {
    ReferenceShell& shell = session.shell();
    std::unique_ptr<CDDObject> copy = prepare(shell, o);
    const int result = session.calculation().executeMethod(0, copy.get(), o.startArgument, o.continueOnFailure);
    json values = json::object();
    for (const auto& [name, value] : shell.changedValues()) values[utf8(name)] = valueJson(value);
    return {{"result", result}, {"calls", callsJson(shell)}, {"values", values}, {"messages", messagesJson(shell)}};
}

json text(CStrPP* s) {
    std::unique_ptr<CStrPP> owned(s);
    return owned ? json(utf8(owned->str())) : json(nullptr);
}

// A path is bytes, kept as they are (the output shows them exactly).
json pathText(CStrPP* s) {
    std::unique_ptr<CStrPP> owned(s);
    return owned ? json(owned->str()) : json(nullptr);
}

json infoCommand(ModuleLibrary& module) {
    std::unique_ptr<CModuleInformationBase> info(module.getInformation());
    if (!info) throw std::runtime_error("the module gave no information object");
    json j;
    j["getInfoCode1"] = info->getInfoCode1();
    j["getManufacturerId"] = info->getManufacturerId();
    j["getInfoCode3"] = info->getInfoCode3();
    j["getInfoCode4"] = info->getInfoCode4();
    j["getManufacturerName"] = text(info->getManufacturerName());
    j["getDeviceId"] = info->getDeviceId();
    j["getInfoCode7"] = info->getInfoCode7();
    j["getInfoCode8"] = info->getInfoCode8();
    j["getDeviceTypeName"] = text(info->getDeviceTypeName());
    j["getDescription"] = text(info->getDescription());
    j["getInfoCode11"] = info->getInfoCode11();
    j["getHtmlFileName"] = text(info->getHtmlFileName());
    json menus = json::object();
    for (int role : {-1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 10001, 10002, 10003, 10004,
                     10005, 10006, 10007, 10008})
        menus[std::to_string(role)] = text(info->getMenuName(role));
    j["getMenuName"] = menus;
    j["getKeyList"] = text(info->getKeyList());
    j["getKeyValue"] = json::object({{"", text(info->getKeyValue(CStrPP("")))}});
    json special = json::object();
    for (int index = 0; index <= 3; ++index) special[std::to_string(index)] = text(info->getSpecialItemName(index));
    j["getSpecialItemName"] = special;
    j["getModuleBasePath"] = pathText(info->getModuleBasePath());
    j["getModulePath"] = pathText(info->getModulePath());
    j["getVersionLabel"] = text(info->getVersionLabel());
    j["getFileVersion"] = text(info->getFileVersion());
    j["getSecondaryVersion"] = text(info->getSecondaryVersion());
    j["getTechnicalDescription"] = text(info->getTechnicalDescription());
    j["getGenerationTime"] = text(info->getGenerationTime());
    return j;
}

const char* typeName(platform::DWORD type) {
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
            const char* type = typeName(v.type);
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

// Says why a registration or unregistration failed: on stderr, and with
// --json also as the result on stdout. Exit code 1.
int registrationFailed(bool registering, int32_t result, bool asJson) {
    char code[16];
    std::snprintf(code, sizeof code, "0x%08X", static_cast<unsigned>(result));
    std::string message = std::string(registering ? "registration" : "unregistration") +
                          " failed: the module returned " + code +
                          (result == platform::SELFREG_E_CLASS  ? " (SELFREG_E_CLASS)"
                           : result == platform::E_OUTOFMEMORY ? " (E_OUTOFMEMORY)"
                                                               : "") +
                          "; ";
    const std::string file = platform::registryFilePath();
    std::string problem;
    try {
        problem = platform::registryFileProblem();
    } catch (const std::exception& e) {
        problem = e.what();
    }
    if (problem.empty())
        message += std::string("its key could not be ") + (registering ? "written to" : "deleted from") +
                   " the registry file " + file;
    else if (problem.find(file) == std::string::npos)
        message += "the registry file " + file + ": " + problem;  // why it cannot be used
    else
        message += problem;  // names the file itself
    std::cerr << "ddshell: " << escapeText(message) << "\n";
    if (asJson) emit(json{{"file", file}, {"result", result}, {"error", message}}, true);
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"ddshell: loads the device-type module on the reference shell and does one command"};
    app.require_subcommand(1);
    app.fallthrough();
    // CLI11's messages may echo arguments: shown escaped, like everything else.
    app.failure_message([](const CLI::App* failed, const CLI::Error& e) {
        std::string message = CLI::FailureMessage::simple(failed, e);
        const std::string what = e.what();
        if (message.compare(0, what.size(), what) == 0) return message.replace(0, what.size(), escapeText(what));
        return escapeText(message);
    });
    Options o;
    app.add_flag("--json", o.asJson, "print JSON");
    CLI::Option* moduleOption =
        app.add_option("--module", o.modulePath, "the module library (default: the one beside ddshell)");

    auto addValues = [&](CLI::App* sub) {
        sub->add_option("--value", o.values, "NAME=VALUE: the item's current value, in the shell and the device");
        sub->add_option("--device-value", o.deviceValues, "NAME=VALUE: the device's value alone");
    };
    CLI::App* catalog = app.add_subcommand("catalog", "build the item catalogue and show it");
    CLI::App* attributes = app.add_subcommand("attributes", "an item's attributes and the lookups they made");
    attributes->add_option("item", o.item, "item name or id")->required();
    addValues(attributes);
    CLI::App* validity = app.add_subcommand("validity", "an item's validity and the lookups it made");
    validity->add_option("item", o.item, "item name or id")->required();
    addValues(validity);
    CLI::App* run = app.add_subcommand("run", "run a method against the simulated device");
    run->add_option("method", o.item, "method name or id")->required();
    addValues(run);
    run->add_option("--fail", o.failing, "a command that fails when sent");
    run->add_option("--start-argument", o.startArgument, "the start argument");
    run->add_flag("--continue-on-failure", o.continueOnFailure, "continue on command failure");
    CLI::App* info = app.add_subcommand("info", "every answer of the information object");
    CLI::App* reg = app.add_subcommand("register", "register the module, then show the registry");
    CLI::App* unreg = app.add_subcommand("unregister", "unregister the module, then show the registry");
    CLI::App* registry = app.add_subcommand("registry", "show the registry");

    try {
        // The program's name appears in the help and the usage line.
        std::vector<std::string> arguments(argv, argv + argc);
        if (arguments.empty()) arguments.emplace_back("ddshell");
        arguments[0] = escapeText(arguments[0]);
        std::vector<const char*> pointers;
        for (const std::string& a : arguments) pointers.push_back(a.c_str());
        app.parse(static_cast<int>(pointers.size()), pointers.data());
    } catch (const CLI::ParseError& e) {
        return app.exit(e);
    }

    try {
        if (registry->parsed()) {
            emit(registryJson(o.asJson), o.asJson);
            return 0;
        }
        const std::string path = moduleFile(o.modulePath, moduleOption->count() > 0);
        if (info->parsed() || reg->parsed() || unreg->parsed()) {
            ModuleLibrary module(path);
            if (info->parsed()) {
                emit(infoCommand(module), o.asJson);
            } else {
                auto fn = reg->parsed() ? module.dllRegisterServer : module.dllUnregisterServer;
                if (!fn) throw std::runtime_error("the module does not register itself");
                const int32_t result = fn();
                if (result != 0) return registrationFailed(reg->parsed(), result, o.asJson);
                json out = registryJson(o.asJson);
                out["result"] = result;
                emit(out, o.asJson);
            }
            return 0;
        }
        Session session(path);
        if (catalog->parsed()) {
            const json result = catalogCommand(session);
            emit(result, o.asJson, o.asJson ? std::string() : catalogSummary(result));
        } else if (attributes->parsed()) {
            emit(attributesCommand(session, o), o.asJson);
        } else if (validity->parsed()) {
            emit(validityCommand(session, o), o.asJson);
        } else if (run->parsed()) {
            emit(runCommand(session, o), o.asJson);
        }
        return 0;
    } catch (const UsageError& e) {
        std::cerr << "ddshell: " << escapeText(e.what()) << "\n";
        return 2;
    } catch (const std::exception& e) {
        std::cerr << "ddshell: " << escapeText(e.what()) << "\n";
        return 1;
    }
}
