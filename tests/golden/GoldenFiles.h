#pragma once
// The golden files: JSON lines with sorted keys, one line per item and value
// set. Each file holds, for every item, the answer under the base value set
// in full ({"id", "item", "set": 0, "answer"}), and for every other value
// set a line only where the answer differs from the base one: {"id", "item",
// "set", and what differs: "changed": {JSON pointer: new value}, "removed":
// [JSON pointer of a field that went], "spliced": {JSON pointer of a list:
// [position, entries taken out, [entries put in]]}}, each only when not
// empty. Lines are sorted by item id, then set.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "golden/GoldenRequests.h"

namespace golden {

namespace fs = std::filesystem;

// The value sets, one line each: {"set", "name", "values"}, and the flags of
// a set that has them ("noValues", "failCommands", "continueOnFailure",
// "runsOnly").
std::vector<ValueSet> readValueSets(const fs::path& file);
void writeValueSets(const fs::path& file, const std::vector<ValueSet>& sets);
// "set 3 (OperatingMode=2, LevelType=1, ...)": a set for messages.
std::string describe(const ValueSet& set);
// "set 3, write_SWLock from its send 2 failing, continued".
std::string describe(const FailingRun& run);

// The runs with one command failing (GoldenRequests::failingRuns), in a
// file of their own, one line per method, set, failing send and way of going
// on: {"id", "item", "set", "fail": the command, "from": the send it fails
// from when not the first, "continue": true when the run continues on a
// failure}, and how the run differs from the set's plain run (in runs.jsonl)
// as above, nothing when it does not. Sorted by id, set, command, send, way.
Json failingRunKey(const FailingRun& run, const std::string& item);
using FailingRunOrder = std::tuple<int32_t, int, std::string, int, bool>;
FailingRunOrder failingRunOrder(const FailingRun& run);

// Reads and writes whole files of lines (text, each a JSON value).
std::vector<std::string> readLines(const fs::path& file);
void writeLines(const fs::path& file, const std::vector<std::string>& lines);

// The fields in which `answer` differs from `base`: objects field by field,
// a list as the one run of entries between the entries both share at its
// start and at its end, anything else replaced whole.
struct Changes {
    Json changed = Json::object();
    Json removed = Json::array();
    Json spliced = Json::object();
    bool empty() const { return changed.empty() && removed.empty() && spliced.empty(); }
};
Changes changesFrom(const Json& base, const Json& answer);
Json withChanges(Json base, const Json& line);

// Where two answers differ: "POINTER: expected X, came Y", at most `limit`.
std::vector<std::string> differences(const Json& expected, const Json& actual, std::size_t limit);

// Collects the answers of all value sets (the base set first) into the lines
// of each file, and writes them.
class AnswerWriter {
public:
    void add(const std::string& file, int32_t id, const std::string& item, int set, const Json& answer);
    // A run with one command failing, as it differs from `plain`, the run
    // under the same set without a failure.
    void addFailingRun(const FailingRun& run, const std::string& item, const Json& plain, const Json& answer);
    // Writes FILE.jsonl into `folder` for every file; returns the files.
    std::vector<fs::path> write(const fs::path& folder) const;

private:
    std::map<std::string, std::map<int32_t, Json>> m_base;
    std::map<std::string, std::map<std::pair<int32_t, int>, Json>> m_lines;
    std::map<FailingRunOrder, Json> m_failing;
};

// Compares answers with the golden files of a folder as they come, and
// keeps what differed: the first `kShown` failures in full, and a count.
class AnswerChecker {
public:
    static constexpr std::size_t kShown = 25;

    // Reads the golden files named (kFailingRuns among them, or not).
    AnswerChecker(const fs::path& folder, const std::vector<std::string>& files);
    void check(const std::string& file, int32_t id, const std::string& item, const ValueSet& set, const Json& answer);
    // A run with one command failing, against `plain`, the set's golden
    // plain run, with the changes its line gives.
    void checkFailingRun(const FailingRun& run, const std::string& item, const Json& plain, const Json& answer);
    // The golden answer of an item under a set. Throws std::runtime_error
    // when the file or the item has none.
    Json expected(const std::string& file, int32_t id, int set) const;
    // Golden lines no answer came for (an item or set that went).
    void finish();
    void fail(const std::string& text);

    std::size_t failures() const { return m_failures; }
    // The failures shown, one a line, and how many more there were.
    std::string report() const;

private:
    // Fails with where the two differ, when they do.
    void failIfDiffers(const std::string& where, const Json& expected, const Json& answer);

    struct Expected {
        std::map<int32_t, Json> base;
        std::map<std::pair<int32_t, int>, Json> changes;
        std::map<std::pair<int32_t, int>, bool> seen;
    };
    std::map<std::string, Expected> m_files;
    std::map<FailingRunOrder, std::pair<Json, bool>> m_failing;  // the line, and whether a run came for it
    std::vector<std::string> m_shown;
    std::size_t m_failures = 0;
};

}  // namespace golden
