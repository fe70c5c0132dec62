// Every answer of the module as verified: the catalogue, every item's
// attributes, the validity of every variable, menu and method and every
// method's run, each under every value set of tests/golden/value-sets.jsonl,
// and every method's run with each of its sends failing alone, compared with
// the golden files beside it, through the built module on the
// reference shell. With DTM_GOLDEN_UPDATE=1 the test writes the golden files
// from what came instead (tools/golden.sh); see tests/golden/README.md.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "golden/GoldenFiles.h"
#include "golden/GoldenRequests.h"

namespace {

namespace fs = std::filesystem;
using golden::Json;

const fs::path kFolder = DTM_GOLDEN_DIR;

bool updating() {
    const char* update = std::getenv("DTM_GOLDEN_UPDATE");
    return update && std::string(update) == "1";
}

// The module loaded on a shell of its own, started as a shell starts it.
class GoldenTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_calculation.reset(m_module.getAttributeCalculation());
        ASSERT_TRUE(m_calculation);
        golden::start(*m_calculation, m_shell);
    }
    void TearDown() override {
        if (m_calculation) m_calculation->exit();
    }

    refshell::ModuleLibrary m_module{DTM_MODULE_PATH};
    golden::GoldenShell m_shell;
    std::unique_ptr<CAttributeCalculationBase> m_calculation;
};

TEST_F(GoldenTest, TheCatalogueIsAsVerified) {
    std::vector<std::string> lines;
    for (const Json& line : golden::catalogLines(m_shell)) lines.push_back(line.dump());
    const fs::path file = kFolder / "catalog.jsonl";
    if (updating()) {
        golden::writeLines(file, lines);
        std::printf("wrote %s\n", file.c_str());
        return;
    }
    const std::vector<std::string> expected = golden::readLines(file);
    std::size_t failures = 0;
    for (std::size_t i = 0; i < std::max(lines.size(), expected.size()) && failures < 25; ++i) {
        if (i < lines.size() && i < expected.size() && lines[i] == expected[i]) continue;
        ++failures;
        if (i >= lines.size()) {
            ADD_FAILURE() << "catalog line " << i + 1 << ": expected " << expected[i] << ", came nothing";
            continue;
        }
        if (i >= expected.size()) {
            ADD_FAILURE() << "catalog line " << i + 1 << ": expected nothing, came " << lines[i];
            continue;
        }
        const Json want = Json::parse(expected[i]);
        const Json came = Json::parse(lines[i]);
        std::string text = "catalog line " + std::to_string(i + 1) + " (" + want.value("part", "") + " " +
                           std::to_string(want.value("index", -1)) + "):";
        for (const std::string& d : golden::differences(want, came, 4)) text += "\n    " + d;
        ADD_FAILURE() << text;
    }
}

// What a run with one send failing must show, whatever the golden data
// says, counted for the figure printed.
class SendCheck {
public:
    void operator()(const golden::FailingRun& run, const CDDObject& item, const Json& answer) {
        ++m_runs;
        const std::string shown = golden::checkedSend(answer, run);
        if (!shown.empty() && m_unchecked.size() < 4000)
            m_unchecked += "  " + item.getcDefinition()->getName().str() + ", " + golden::describe(run) + ": " + shown + "\n";
        if (!run.continueOnFailure) (answer.at("result") == -2 ? m_aborted : m_wentOn) += 1;
    }
    void report(const golden::GoldenRequests& requests) const {
        std::size_t sends = 0;
        for (const auto& [method, made] : requests.sends()) sends += made.size();
        std::printf("method runs: %zu sends in %zu methods, each seen failing alone (%zu runs); without continuing, "
                    "%zu abort the method and %zu go on\n",
                    sends, requests.sends().size(), m_runs, m_aborted, m_wentOn);
        EXPECT_TRUE(m_unchecked.empty()) << "failed sends not checked as every send is:\n" << m_unchecked;
    }

private:
    std::size_t m_runs = 0, m_aborted = 0, m_wentOn = 0;
    std::string m_unchecked;
};

// Every answer under every set, then every send of every method run made
// failing alone (GoldenRequests::failingRuns): each such run must show the
// send checked (lastCommandFailed asked at once, the failure reported unless
// the run continues), and is kept as it differs from the set's plain run
// (runs-failing.jsonl).
TEST_F(GoldenTest, EveryItemAnswersAsVerifiedUnderEveryValueSet) {
    const std::vector<golden::ValueSet> sets = golden::readValueSets(kFolder / "value-sets.jsonl");
    ASSERT_FALSE(sets.empty());
    ASSERT_EQ(sets.front().number, 0) << "the base set comes first";
    golden::GoldenRequests requests(*m_calculation, m_shell);
    SendCheck checkSend;
    if (updating()) {
        golden::AnswerWriter writer;
        std::map<std::pair<int32_t, int>, Json> plain;  // each method's run under each set
        for (const golden::ValueSet& set : sets)
            requests.answer(set, [&](const std::string& file, const CDDObject& item, Json answer) {
                const int32_t id = item.getcDefinition()->getID();
                writer.add(file, id, item.getcDefinition()->getName().str(), set.number, answer);
                if (file == "runs") plain[{id, set.number}] = std::move(answer);
            });
        requests.failingRuns(sets, [&](const golden::FailingRun& run, const CDDObject& item, Json answer) {
            checkSend(run, item, answer);
            writer.addFailingRun(run, item.getcDefinition()->getName().str(), plain.at({run.method, run.set}), answer);
        });
        for (const fs::path& file : writer.write(kFolder)) std::printf("wrote %s\n", file.c_str());
        checkSend.report(requests);
        return;
    }
    std::vector<std::string> files = golden::answerFiles(kFolder);
    files.push_back(golden::kFailingRuns);
    golden::AnswerChecker checker(kFolder, files);
    for (const golden::ValueSet& set : sets)
        requests.answer(set, [&](const std::string& file, const CDDObject& item, Json answer) {
            checker.check(file, item.getcDefinition()->getID(), item.getcDefinition()->getName().str(), set, answer);
        });
    requests.failingRuns(sets, [&](const golden::FailingRun& run, const CDDObject& item, Json answer) {
        checkSend(run, item, answer);
        const std::string name = item.getcDefinition()->getName().str();
        Json plain;
        try {
            plain = checker.expected("runs", run.method, run.set);
        } catch (const std::runtime_error& e) {
            return checker.fail(std::string(golden::kFailingRuns) + ": item " + name + ": " + e.what());
        }
        checker.checkFailingRun(run, name, plain, answer);
    });
    checker.finish();
    EXPECT_EQ(checker.failures(), 0u) << "answers that differ from the golden files (" << kFolder.string()
                                      << "; tools/golden.sh rewrites them after a deliberate change):\n"
                                      << checker.report();
    checkSend.report(requests);
}

}  // namespace
