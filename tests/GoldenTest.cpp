// Every answer of the module as verified: the catalogue, every item's
// attributes, the validity of every variable, menu and method and every
// method's run, each under every value set of tests/golden/value-sets.jsonl,
// compared with the golden files beside it, through the built module on the
// reference shell. With DTM_GOLDEN_UPDATE=1 the test writes the golden files
// from what came instead (tools/golden.sh); see tests/golden/README.md.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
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

TEST_F(GoldenTest, EveryItemAnswersAsVerifiedUnderEveryValueSet) {
    const std::vector<golden::ValueSet> sets = golden::readValueSets(kFolder / "value-sets.jsonl");
    ASSERT_FALSE(sets.empty());
    ASSERT_EQ(sets.front().number, 0) << "the base set comes first";
    golden::GoldenRequests requests(*m_calculation, m_shell);
    if (updating()) {
        golden::AnswerWriter writer;
        for (const golden::ValueSet& set : sets)
            requests.answer(set, [&](const std::string& file, const CDDObject& item, Json answer) {
                writer.add(file, item.getcDefinition()->getID(), item.getcDefinition()->getName().str(), set.number,
                           answer);
            });
        for (const fs::path& file : writer.write(kFolder)) std::printf("wrote %s\n", file.c_str());
        return;
    }
    golden::AnswerChecker checker(kFolder, golden::answerFiles(kFolder));
    for (const golden::ValueSet& set : sets)
        requests.answer(set, [&](const std::string& file, const CDDObject& item, Json answer) {
            checker.check(file, item.getcDefinition()->getID(), item.getcDefinition()->getName().str(), set, answer);
        });
    checker.finish();
    EXPECT_EQ(checker.failures(), 0u) << "answers that differ from the golden files (" << kFolder.string()
                                      << "; tools/golden.sh rewrites them after a deliberate change):\n"
                                      << checker.report();
}

}  // namespace
