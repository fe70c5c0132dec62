#pragma once
// The requests of the golden answers: every item's attributes, the validity
// of every variable, menu and method, and every method's run, each made on a
// reference shell under one value set, and the catalogue. Each answer is the
// JSON view ddshell prints for the same request.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "refshell/ReferenceShell.h"

namespace golden {

// Sorted keys: the golden files' lines read the same whatever order the
// views build their fields in.
using Json = nlohmann::json;

// The values the shell holds for a round of requests: the defaults (the
// base set, empty `values`) with `values` (variable name to number) set in
// the shell and in the simulated device, then `shellValues` in the shell
// alone and `deviceValues` in the device alone (a method reads those with a
// read command). A set with `noValues` answers every lookup with no value at
// all and leaves the method runtime nothing to read; `failCommands` makes
// every command fail in method runs. A set `runsOnly` is made for method runs
// alone.
struct ValueSet {
    int number = 0;
    std::string name;
    Json values = Json::object();
    Json shellValues = Json::object();
    Json deviceValues = Json::object();
    bool noValues = false;
    bool failCommands = false;
    bool continueOnFailure = false;
    bool runsOnly = false;
};

// The context of every golden request: no small number, and the top bit
// set, so that a module that drops, narrows or alters the context it was
// given answers otherwise (its calls on the shell name the context).
inline constexpr int32_t kContext = static_cast<int32_t>(0xA52A7E11u);

// A reference shell that can answer every lookup with null.
class GoldenShell : public refshell::ReferenceShell {
public:
    CDDCommonVariant* getItemValue(int32_t context, const CDDDefinition& item) override;
    bool answerNull = false;
};

// One answer: the family file it belongs to ("attributes-variable",
// "validity", "runs", ...), the item, the answer's view.
using AnswerSink = std::function<void(const std::string& file, const CDDObject& item, Json answer)>;

// One send of a method run: the command, and which of the run's sends of it
// (1 for the first; the sends of abort methods the run starts count too).
struct Send {
    std::string command;
    int nth = 1;
    friend auto operator<=>(const Send&, const Send&) = default;
};

// A method run with one command failing: under the first value set in which
// the method's run makes the send, the command fails from that send on
// (so also when an abort method sends it again), with or without
// continuing on a failure.
struct FailingRun {
    int32_t method = 0;
    int set = 0;
    Send send;
    bool continueOnFailure = false;
};
using FailingRunSink = std::function<void(const FailingRun& run, const CDDObject& method, Json answer)>;
// The golden file of those runs (GoldenFiles.h).
inline constexpr const char* kFailingRuns = "runs-failing";

// Whether the run's answer shows the failing send checked: the send made,
// then lastCommandFailed asked, then the failure reported (0) unless the run
// continues on a failure. Empty when it does, else what it shows instead.
std::string checkedSend(const Json& answer, const FailingRun& run);

// Requests on a calculation object whose catalogue is built on `shell` and
// whose defaults the shell has loaded, each with kContext. The answers show
// each value with its type (refshell::ValueStyle::Typed), unlike ddshell.
class GoldenRequests {
public:
    GoldenRequests(CAttributeCalculationBase& calculation, GoldenShell& shell);

    // A number as the shell holds it for `variable`: of the type of the
    // variable's default value when it has one, else as ddshell types a
    // value given for it; null is no value (an empty value). Throws
    // std::invalid_argument for a value the variable cannot take.
    CDDCommonVariant typed(const std::string& variable, const Json& number);

    // Sets the shell to the value set: defaults, then the set's values.
    void apply(const ValueSet& set);

    // Every answer under the value set, in catalogue order: attributes (the
    // attribute operation chosen by item id and set number, so that the items
    // of every set meet all 18), validity, method runs. An attribute or
    // validity request whose base answer looked up none of the variables the
    // set gives a value is not made: the module's answer is a function of the
    // values it looks up, so it is the base answer (a module that now looks
    // up others answers the base set differently). The base set comes first.
    void answer(const ValueSet& set, const AnswerSink& sink);
    // Each of the three kinds of request alone.
    void attributes(const ValueSet& set, const AnswerSink& sink);
    void validity(const ValueSet& set, const AnswerSink& sink);
    // Method runs: notes each method's sends under every set that fails no
    // command, and the first set that makes each.
    void runs(const ValueSet& set, const AnswerSink& sink);
    // One method's run under the set, as `runs` makes it; its result. The
    // shell keeps its calls and values until the next request.
    int run(const ValueSet& set, const CDDObject& method);
    // After the runs of every set, every method's run with each send it made
    // failing alone (FailingRun), without and with continuing on a failure,
    // in catalogue order, each send in order of command and place.
    void failingRuns(const std::vector<ValueSet>& sets, const FailingRunSink& sink);
    // The sends each method's runs made (by id), each with the first set that
    // made it.
    const std::map<int32_t, std::map<Send, int>>& sends() const { return m_sends; }

    GoldenShell& shell() { return m_shell; }
    // Without views the sink gets each request's item with a null answer:
    // for a caller that wants the requests made, not their answers.
    void setViews(bool on) { m_views = on; }

private:
    const CDDType* typeOf(const CDDObject& variable);
    void startRequest();
    // Whether the request of this kind for the item can answer otherwise
    // than under the base set; notes the base set's lookups.
    bool mayDiffer(const std::string& request, int32_t id, const ValueSet& set);
    void noteLookups(const std::string& request, int32_t id, const ValueSet& set);

    void noteSends(int32_t method, const ValueSet& set);

    std::map<std::string, std::map<int32_t, std::vector<std::string>>> m_baseLookups;
    std::map<int32_t, std::map<Send, int>> m_sends;
    bool m_views = true;
    CAttributeCalculationBase& m_calculation;
    GoldenShell& m_shell;
    std::map<std::string, std::unique_ptr<CDDObject>> m_typed;  // variables as answered with the defaults
};

// The catalogue, one entry a line: each item, transaction set and variable
// set with its place ("items", "transactionSets", "variableSets") and index.
std::vector<Json> catalogLines(const refshell::ReferenceShell& shell);

// The file of an item's attributes: "attributes-" and its kind's name.
std::string attributesFile(const CDDObject& item);

}  // namespace golden

namespace golden {

// Starts a calculation object on the shell as a shell does: init, the
// catalogue build, the defaults loaded; nothing recorded.
void start(CAttributeCalculationBase& calculation, GoldenShell& shell);

// The answer files of the golden folder: every .jsonl but the catalogue's,
// the value sets' and the failing runs', by name without the extension.
std::vector<std::string> answerFiles(const std::string& folder);

}  // namespace golden
