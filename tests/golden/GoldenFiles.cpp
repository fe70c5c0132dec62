/*
 * Writes the golden JSON-lines files, reads them back and checks fresh answers against them.
 * Answers under set 0 are kept whole. For every other set, changesFrom reduces an answer to
 * removed keys, replaced values and list splices against the base, and withChanges rebuilds the
 * answer from those, so writer and checker depend on that pair agreeing. AnswerWriter must get an
 * item's set-0 answer before any other set's, and it keys its lines by id and set so files come
 * out sorted. AnswerChecker loads the files once and marks each golden line as check and
 * checkFailingRun meet it; finish then fails every line left unmarked.
 */
#include "golden/GoldenFiles.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

namespace golden {

namespace {

// Escapes a key for use as one JSON pointer segment, character by character: '~' becomes "~0" and
// '/' becomes "~1". So "a/b~" yields "a~1b~0", which the pointer parser in withChanges reads back
// as the same key.
std::string escapeKey(const std::string& key) {
    std::string out;
    for (const char c : key) {
        if (c == '~')
            out += "~0";
        else if (c == '/')
            out += "~1";
        else
            out += c;
    }
    return out;
}

// A value for a message: its JSON text, cut short when long.
std::string shown(const Json& value) {
    std::string text = value.dump();
    // Counts characters of the dumped text, so a 301-character dump shows its first 300 followed
    // by "...".
    if (text.size() > 300) text = text.substr(0, 300) + "...";
    return text;
}

// Walks base and answer in step and records in `changes` how to turn base into answer below
// `pointer`, which is "" at the root. Objects recurse key by key, and lists become at most one
// splice. Anything else that differs is replaced whole under "changed", including a change of kind
// such as an object becoming a list.
void collectChanges(const Json& base, const Json& answer, const std::string& pointer, Changes& changes) {
    if (base.is_object() && answer.is_object()) {
        // Removed keys are recorded by pointer only. A key new in the answer takes its whole
        // value, and shared keys recurse, so only the deepest differing parts are kept.
        for (const auto& [key, value] : base.items())
            if (!answer.contains(key)) changes.removed.push_back(pointer + "/" + escapeKey(key));
        for (const auto& [key, value] : answer.items()) {
            const std::string at = pointer + "/" + escapeKey(key);
            if (!base.contains(key))
                changes.changed[at] = value;
            else
                collectChanges(base[key], value, at, changes);
        }
    } else if (base.is_array() && answer.is_array()) {
        // Equal lists need no splice, so past this point the shared start cannot cover both lists
        // entirely.
        if (base == answer) return;
        std::size_t start = 0;
        while (start < base.size() && start < answer.size() && base[start] == answer[start]) ++start;
        // Example: base [1,2,3,4] and answer [1,5,4] give start 1 and end 1, the final 4. The
        // bounds keep the end run from overlapping the start run when one list begins with the
        // other.
        std::size_t end = 0;  // shared at the end, after `start`
        while (end < base.size() - start && end < answer.size() - start &&
               base[base.size() - 1 - end] == answer[answer.size() - 1 - end])
            ++end;
        Json entries = Json::array();
        for (std::size_t i = start; i < answer.size() - end; ++i) entries.push_back(answer[i]);
        // The splice is [position, entries taken from base, entries put in]. For the example it is
        // [1, 2, [5]]: remove 2 and 3 at position 1 and insert 5, giving [1,5,4].
        changes.spliced[pointer] = Json::array({start, base.size() - start - end, entries});
    } else if (base != answer) {
        changes.changed[pointer] = answer;
    }
}

// Builds readable differences depth first and stops once `out` holds `limit` lines. The check at
// the top stops recursion, and the checks before each push keep the loops over keys from passing
// the limit.
void collectDifferences(const Json& expected, const Json& actual, const std::string& pointer, std::size_t limit,
                        std::vector<std::string>& out) {
    if (out.size() >= limit) return;
    // The root pointer is "", so messages about the node itself print "/" in its place.
    const std::string at = pointer.empty() ? "/" : pointer;
    if (expected.is_object() && actual.is_object()) {
        for (const auto& [key, value] : expected.items()) {
            if (!actual.contains(key) && out.size() < limit)
                out.push_back(pointer + "/" + escapeKey(key) + ": expected " + shown(value) + ", came nothing");
            else if (actual.contains(key))
                collectDifferences(value, actual[key], pointer + "/" + escapeKey(key), limit, out);
        }
        for (const auto& [key, value] : actual.items())
            if (!expected.contains(key) && out.size() < limit)
                out.push_back(pointer + "/" + escapeKey(key) + ": expected nothing, came " + shown(value));
    } else if (expected.is_array() && actual.is_array()) {
        // Lists are compared index by index over the shorter length, and a length mismatch then
        // adds one line with the whole actual list. For example, [1,2] against [1,3,4] at the root
        // gives "/1: expected 2, came 3" and "/: expected 2 entries, came 3 (...)".
        const std::size_t common = std::min(expected.size(), actual.size());
        for (std::size_t i = 0; i < common; ++i)
            collectDifferences(expected[i], actual[i], pointer + "/" + std::to_string(i), limit, out);
        if (expected.size() != actual.size() && out.size() < limit)
            out.push_back(at + ": expected " + std::to_string(expected.size()) + " entries, came " +
                          std::to_string(actual.size()) + " (" + shown(actual) + ")");
    } else if (expected != actual) {
        // Reached for scalars and for mismatched kinds, such as an object expected where a list
        // came.
        out.push_back(at + ": expected " + shown(expected) + ", came " + shown(actual));
    }
}

// A line's key with the fields of its changes that are not empty.
Json withFields(Json line, const Changes& changes) {
    // Empty fields are left out, so a line names only the kinds of change it holds; withChanges
    // treats a missing field as nothing to apply.
    if (!changes.changed.empty()) line["changed"] = changes.changed;
    if (!changes.removed.empty()) line["removed"] = changes.removed;
    if (!changes.spliced.empty()) line["spliced"] = changes.spliced;
    return line;
}

}  // namespace

// Throws std::runtime_error when the file cannot be opened. Blank lines are dropped, so trailing
// newlines and empty lines never reach the JSON parser.
std::vector<std::string> readLines(const fs::path& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(in, line))
        if (!line.empty()) lines.push_back(line);
    return lines;
}

void writeLines(const fs::path& file, const std::vector<std::string>& lines) {
    std::ofstream out(file, std::ios::trunc);
    for (const std::string& line : lines) out << line << "\n";
    // The stream state is checked once, after all writes, so a failed open and a failed write
    // raise the same error.
    if (!out) throw std::runtime_error("cannot write " + file.string());
}

// "set", "name" and "values" are required, and at() throws when one is missing. Every other field
// falls back to an empty object or false, matching what writeValueSets leaves out.
std::vector<ValueSet> readValueSets(const fs::path& file) {
    std::vector<ValueSet> sets;
    for (const std::string& line : readLines(file)) {
        const Json j = Json::parse(line);
        ValueSet set;
        set.number = j.at("set").get<int>();
        set.name = j.at("name").get<std::string>();
        set.values = j.at("values");
        set.shellValues = j.value("shellValues", Json::object());
        set.deviceValues = j.value("deviceValues", Json::object());
        set.noValues = j.value("noValues", false);
        set.failCommands = j.value("failCommands", false);
        set.continueOnFailure = j.value("continueOnFailure", false);
        set.runsOnly = j.value("runsOnly", false);
        sets.push_back(std::move(set));
    }
    return sets;
}

void writeValueSets(const fs::path& file, const std::vector<ValueSet>& sets) {
    std::vector<std::string> lines;
    for (const ValueSet& set : sets) {
        // Value maps and flags are written only when they differ from the defaults readValueSets
        // assumes, so writing and reading back yields the same sets.
        Json j{{"set", set.number}, {"name", set.name}, {"values", set.values}};
        if (!set.shellValues.empty()) j["shellValues"] = set.shellValues;
        if (!set.deviceValues.empty()) j["deviceValues"] = set.deviceValues;
        if (set.noValues) j["noValues"] = true;
        if (set.failCommands) j["failCommands"] = true;
        if (set.continueOnFailure) j["continueOnFailure"] = true;
        if (set.runsOnly) j["runsOnly"] = true;
        lines.push_back(j.dump());
    }
    writeLines(file, lines);
}

// Builds "set N (NAME: a=1, shell b=2, device c=3)" from the plain, then shell, then device
// values, with each key prefixed by its group's label.
std::string describe(const ValueSet& set) {
    std::string text = "set " + std::to_string(set.number) + " (" + set.name;
    std::string values;
    for (const auto& [where, given] : {std::pair<const char*, const Json*>{"", &set.values},
                                      {"shell ", &set.shellValues},
                                      {"device ", &set.deviceValues}})
        for (const auto& [name, value] : given->items()) {
            // The length is checked before each addition, so one entry may run past 160 characters
            // before the rest of the current group is cut to ", ...".
            if (values.size() > 160) {
                values += ", ...";
                break;
            }
            values += (values.empty() ? "" : ", ") + (where + name) + "=" + value.dump();
        }
    return text + (values.empty() ? "" : ": " + values) + ")";
}

std::string describe(const FailingRun& run) {
    // Sends are counted from 1, so only a later send adds the "from its send N" part.
    return "set " + std::to_string(run.set) + ", " + run.send.command +
           (run.send.nth == 1 ? "" : " from its send " + std::to_string(run.send.nth)) + " failing" +
           (run.continueOnFailure ? ", continued" : "");
}

// Starts at the root pointer "", so a whole answer of another kind lands in "changed" under "".
Changes changesFrom(const Json& base, const Json& answer) {
    Changes changes;
    collectChanges(base, answer, "", changes);
    return changes;
}

Json withChanges(Json base, const Json& line) {
    // Applies removals, then replacements, then splices. Removed pointers name object keys, each
    // erased from its parent object. changesFrom never puts one field's pointer inside another's,
    // so a splice position still counts within the list as base holds it.
    if (line.contains("removed"))
        for (const auto& pointer : line["removed"]) {
            const Json::json_pointer at(pointer.get<std::string>());
            base[at.parent_pointer()].erase(at.back());
        }
    // Assigning through a pointer replaces the node there, or creates it along with any missing
    // parents. The pointer "" replaces the whole base.
    if (line.contains("changed"))
        for (const auto& [pointer, value] : line["changed"].items()) base[Json::json_pointer(pointer)] = value;
    if (line.contains("spliced"))
        for (const auto& [pointer, splice] : line["spliced"].items()) {
            Json& list = base[Json::json_pointer(pointer)];
            const auto at = splice.at(0).get<std::ptrdiff_t>();
            const auto count = splice.at(1).get<std::ptrdiff_t>();
            // The splice is checked against the list before erasing. A line written for another
            // base therefore throws std::runtime_error naming the pointer, which checkFailingRun
            // turns into a failure.
            if (!list.is_array() || at < 0 || count < 0 || at + count > static_cast<std::ptrdiff_t>(list.size()))
                throw std::runtime_error("a splice that does not fit its list at " + pointer);
            list.erase(list.begin() + at, list.begin() + at + count);
            list.insert(list.begin() + at, splice.at(2).begin(), splice.at(2).end());
        }
    return base;
}

std::vector<std::string> differences(const Json& expected, const Json& actual, std::size_t limit) {
    std::vector<std::string> out;
    collectDifferences(expected, actual, "", limit, out);
    return out;
}

// Set 0 stores the answer whole, both as the base for this item's later sets and as its line. Any
// other set needs that base already stored for this file and id, or it throws std::logic_error. It
// adds a line only when changesFrom finds a difference, so an answer equal to the base writes
// nothing.
void AnswerWriter::add(const std::string& file, int32_t id, const std::string& item, int set, const Json& answer) {
    if (set == 0) {
        m_base[file][id] = answer;
        // Lines are keyed by id and set. A repeated add for the same pair replaces the earlier
        // line, and the map order sorts the file by id, then set.
        m_lines[file][{id, 0}] = Json{{"id", id}, {"item", item}, {"set", 0}, {"answer", answer}};
        return;
    }
    const auto& base = m_base[file];
    const auto found = base.find(id);
    if (found == base.end()) throw std::logic_error("an answer of set " + std::to_string(set) + " before the base set's");
    const Changes changes = changesFrom(found->second, answer);
    if (changes.empty()) return;
    m_lines[file][{id, set}] = withFields(Json{{"id", id}, {"item", item}, {"set", set}}, changes);
}

void AnswerWriter::addFailingRun(const FailingRun& run, const std::string& item, const Json& plain, const Json& answer) {
    // The line is kept even when the run matches `plain`, holding only its key fields, because the
    // checker fails a failing run that has no line.
    m_failing[failingRunOrder(run)] = withFields(failingRunKey(run, item), changesFrom(plain, answer));
}

std::vector<fs::path> AnswerWriter::write(const fs::path& folder) const {
    std::vector<fs::path> written;
    // Files come out in name order, one per file name that got an answer. The failing-runs file
    // comes last and only when a failing run was added.
    for (const auto& [file, lines] : m_lines) {
        std::vector<std::string> texts;
        for (const auto& [key, line] : lines) texts.push_back(line.dump());
        written.push_back(folder / (file + ".jsonl"));
        writeLines(written.back(), texts);
    }
    if (!m_failing.empty()) {
        std::vector<std::string> texts;
        for (const auto& [key, line] : m_failing) texts.push_back(line.dump());
        written.push_back(folder / (std::string(kFailingRuns) + ".jsonl"));
        writeLines(written.back(), texts);
    }
    return written;
}

Json failingRunKey(const FailingRun& run, const std::string& item) {
    // "from" and "continue" appear only when they differ from their defaults. The checker's
    // constructor restores those defaults as 1 and false.
    Json key{{"id", run.method}, {"item", item}, {"set", run.set}, {"fail", run.send.command}};
    if (run.send.nth != 1) key["from"] = run.send.nth;
    if (run.continueOnFailure) key["continue"] = true;
    return key;
}

FailingRunOrder failingRunOrder(const FailingRun& run) {
    // The tuple order is the sort order of the failing-runs file, and the key that writer and
    // checker both use to match a run to its line.
    return {run.method, run.set, run.send.command, run.send.nth, run.continueOnFailure};
}

// Each named file must exist in `folder`, or readLines throws. Failing-run lines are keyed by the
// order rebuilt from their fields. Every other line registers its (id, set) as not yet seen: set-0
// lines keep their answer as the base, and other lines are kept whole for withChanges.
AnswerChecker::AnswerChecker(const fs::path& folder, const std::vector<std::string>& files) {
    for (const std::string& file : files) {
        if (file == kFailingRuns) {
            for (const std::string& text : readLines(folder / (file + ".jsonl"))) {
                const Json line = Json::parse(text);
                const FailingRun run{line.at("id").get<int32_t>(), line.at("set").get<int>(),
                                     {line.at("fail").get<std::string>(), line.value("from", 1)},
                                     line.value("continue", false)};
                m_failing[failingRunOrder(run)] = {line, false};
            }
            continue;
        }
        Expected& expected = m_files[file];
        for (const std::string& text : readLines(folder / (file + ".jsonl"))) {
            Json line = Json::parse(text);
            const int32_t id = line.at("id").get<int32_t>();
            const int set = line.at("set").get<int>();
            expected.seen[{id, set}] = false;
            if (set == 0)
                expected.base[id] = std::move(line["answer"]);
            else
                expected.changes[{id, set}] = std::move(line);
        }
    }
}

void AnswerChecker::fail(const std::string& text) {
    // Every failure is counted, but only the first kShown texts are kept for the report.
    if (m_shown.size() < kShown) m_shown.push_back(text);
    ++m_failures;
}

void AnswerChecker::check(const std::string& file, int32_t id, const std::string& item, const ValueSet& set,
                          const Json& answer) {
    const std::string where = file + ": item " + item + " (" + std::to_string(id) + "), " + describe(set);
    const auto known = m_files.find(file);
    if (known == m_files.end()) return fail(where + ": no golden file " + file + ".jsonl");
    Expected& expected = known->second;
    const auto base = expected.base.find(id);
    if (base == expected.base.end()) return fail(where + ": no golden line for the item");
    const std::pair<int32_t, int> key{id, set.number};
    // Meeting a set-0 answer marks its line. Another set is marked only when it has a changes
    // line, because a set without one must answer exactly as the base.
    if (set.number == 0) expected.seen[key] = true;
    Json wanted;
    const auto changes = expected.changes.find(key);
    if (changes != expected.changes.end()) {
        expected.seen[key] = true;
        wanted = withChanges(base->second, changes->second);
    }
    // Without a changes line, the answer is compared with the base answer itself.
    const Json& compared = changes != expected.changes.end() ? wanted : base->second;
    failIfDiffers(where, compared, answer);
}

void AnswerChecker::failIfDiffers(const std::string& where, const Json& expected, const Json& answer) {
    if (expected == answer) return;
    std::string text = where + ":";
    // Shows at most 4 differences per answer, each on its own line indented under the location.
    for (const std::string& difference : differences(expected, answer, 4)) text += "\n    " + difference;
    fail(text);
}

Json AnswerChecker::expected(const std::string& file, int32_t id, int set) const {
    const auto known = m_files.find(file);
    if (known == m_files.end()) throw std::runtime_error("no golden file " + file + ".jsonl");
    const auto base = known->second.base.find(id);
    if (base == known->second.base.end())
        throw std::runtime_error(file + ": no golden line for item " + std::to_string(id));
    const auto changes = known->second.changes.find({id, set});
    // As in check, a set without a changes line yields the base answer.
    return changes == known->second.changes.end() ? base->second : withChanges(base->second, changes->second);
}

void AnswerChecker::checkFailingRun(const FailingRun& run, const std::string& item, const Json& plain,
                                    const Json& answer) {
    const std::string where = std::string(kFailingRuns) + ": item " + item + " (" + std::to_string(run.method) +
                              "), " + describe(run);
    const auto line = m_failing.find(failingRunOrder(run));
    if (line == m_failing.end()) return fail(where + ": no golden line (a send the golden runs do not make there)");
    // The line is marked before it is applied, so a splice that does not fit fails once here and
    // not again in finish.
    line->second.second = true;
    Json wanted;
    try {
        // The key fields (id, item, set, fail, from, continue) are not change fields, so
        // withChanges applies only changed, removed and spliced.
        wanted = withChanges(plain, line->second.first);
    } catch (const std::exception& e) {
        return fail(where + ": " + e.what());
    }
    failIfDiffers(where, wanted, answer);
}

void AnswerChecker::finish() {
    // Each registered line still unmarked fails with its file, id and set. Failing-run lines print
    // their whole JSON, since their key has more parts.
    for (const auto& [file, expected] : m_files)
        for (const auto& [key, seen] : expected.seen)
            if (!seen)
                fail(file + ": item " + std::to_string(key.first) + ", set " + std::to_string(key.second) +
                     ": a golden line that no answer came for");
    for (const auto& [key, line] : m_failing)
        if (!line.second) fail(std::string(kFailingRuns) + ": " + line.first.dump() + ": a golden line that no run came for");
}

std::string AnswerChecker::report() const {
    std::string text;
    for (const std::string& shown : m_shown) text += shown + "\n";
    // m_failures counts every failure, including those past kShown, so this line tells how many
    // texts were dropped.
    if (m_failures > m_shown.size())
        text += "... and " + std::to_string(m_failures - m_shown.size()) + " more answers that differ\n";
    return text;
}

}  // namespace golden
