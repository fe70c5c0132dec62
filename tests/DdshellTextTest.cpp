// ddshell's typed text: values given on the command line are UTF-8 and reach
// the module as its Windows-1252; what cannot is refused. ddshell prints the
// module's texts as UTF-8 again, so a value copied by a method comes back as
// it was typed only when it reached the module as Windows-1252.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "DdshellRun.h"

namespace {

using ddshelltest::ddshell;

// The tag typed, copied by the post-edit method into phys_tag_desc, and
// printed.
std::string copiedTag(const std::string& typed) {
    const ddshelltest::Run run = ddshell({"run", "post_edit_PaPbTagDesc", "--value", "PaPbTagDesc=" + typed, "--json"});
    EXPECT_EQ(run.status, 0) << typed << ": " << run.err;
    if (run.status != 0) return {};
    const auto j = nlohmann::json::parse(run.out);
    EXPECT_EQ(j["calls"][2], nlohmann::json::parse(R"(["assignVariable", "phys_tag_desc", "PaPbTagDesc"])"));
    return ddshelltest::changedValue(j, "phys_tag_desc");
}

TEST(DdshellText, TypedTextReachesTheModuleAsWindows1252) {
    EXPECT_EQ(copiedTag("F\xC3\xBCllstand"), "F\xC3\xBCllstand");  // Füllstand, not FÃ¼llstand
    EXPECT_EQ(copiedTag("5 \xE2\x82\xAC"), "5 \xE2\x82\xAC");        // 5 €
    EXPECT_EQ(copiedTag("TANK 7 LEVEL"), "TANK 7 LEVEL");

    // A device value: the table read brings the device's tank description.
    const ddshelltest::Run run = ddshell({"run", "ReadTableFromDevice_00", "--value", "OperatingMode=1", "--value",
                             "ConfigurationType=0", "--value", "LevelType=1", "--device-value",
                             "LevelTankDescription=Beh\xC3\xA4lter \xE2\x80\x9E" "A\xE2\x80\x9C", "--json"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(ddshelltest::changedValue(nlohmann::json::parse(run.out), "LevelTankDescription"),
              "Beh\xC3\xA4lter \xE2\x80\x9E" "A\xE2\x80\x9C");  // Behälter „A“
}

// Every character of Windows-1252's upper half: the 27 of 0x80 to 0x9F, the
// no-break space and the rest of 0xA0 to 0xFF.
TEST(DdshellText, EveryUpperHalfCharacterRoundTrips) {
    std::vector<std::string> characters;
    const std::string high =
        "\xE2\x82\xAC \xE2\x80\x9A \xC6\x92 \xE2\x80\x9E \xE2\x80\xA6 \xE2\x80\xA0 \xE2\x80\xA1 \xCB\x86 "
        "\xE2\x80\xB0 \xC5\xA0 \xE2\x80\xB9 \xC5\x92 \xC5\xBD \xE2\x80\x98 \xE2\x80\x99 \xE2\x80\x9C "
        "\xE2\x80\x9D \xE2\x80\xA2 \xE2\x80\x93 \xE2\x80\x94 \xCB\x9C \xE2\x84\xA2 \xC5\xA1 \xE2\x80\xBA "
        "\xC5\x93 \xC5\xBE \xC5\xB8";  // € ‚ ƒ „ … † ‡ ˆ ‰ Š ‹ Œ Ž ‘ ’ “ ” • – — ˜ ™ š › œ ž Ÿ
    for (std::size_t start = 0; start < high.size();) {
        const std::size_t space = high.find(' ', start);
        characters.push_back(high.substr(start, space - start));
        start = space == std::string::npos ? high.size() : space + 1;
    }
    ASSERT_EQ(characters.size(), 27u);
    for (unsigned cp = 0xA0; cp <= 0xFF; ++cp)
        characters.push_back({static_cast<char>(0xC0 | (cp >> 6)), static_cast<char>(0x80 | (cp & 0x3F))});
    // In tags of at most 32 characters.
    for (std::size_t first = 0; first < characters.size(); first += 32) {
        std::string tag;
        for (std::size_t i = first; i < std::min(first + 32, characters.size()); ++i) tag += characters[i];
        EXPECT_EQ(copiedTag(tag), tag);
    }
}

// Text Windows-1252 cannot hold, and bytes that are no UTF-8, are refused
// with the option and the value named, exit status 2, and nothing run.
TEST(DdshellText, TextWindows1252CannotHoldIsRefused) {
    const struct {
        const char* option;
        const char* value;
        const char* shown;  // the value as the message shows it
        const char* why;
    } cases[] = {
        {"--value", "\xCE\xA9", "\xCE\xA9", "(U+03A9) has no Windows-1252 character"},                // Ω
        {"--value", "ok \xF0\x9F\x98\x80", "ok \xF0\x9F\x98\x80", "(U+1F600) has no Windows-1252"},  // emoji
        // C1 controls, shown escaped: the code point, not €; undefined bytes
        {"--value", "\xC2\x80", "\\xC2\\x80", "\"\\xC2\\x80\" (U+0080) has no Windows-1252"},
        {"--device-value", "\xC2\x81", "\\xC2\\x81", "(U+0081) has no Windows-1252"},
        {"--device-value", "\xC2\x9D", "\\xC2\\x9D", "(U+009D) has no Windows-1252"},
        {"--value", "F\xFCllstand", "F\\xFCllstand", "not valid UTF-8 (byte 0xFC at offset 1)"},  // Latin-1
        {"--value", "ab\xE2\x82", "ab\\xE2\\x82", "not valid UTF-8 (byte 0xE2 at offset 2)"},     // cut short
        {"--device-value", "\xC0\xAE", "\\xC0\\xAE", "not valid UTF-8 (byte 0xC0 at offset 0)"},  // overlong
        {"--value", "\xED\xA0\x80", "\\xED\\xA0\\x80", "not valid UTF-8 (byte 0xED at offset 0)"},  // surrogate
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.option) + " " + c.shown);
        const std::vector<std::string> arguments = {"run", "post_edit_PaPbTagDesc", c.option,
                                                    std::string("PaPbTagDesc=") + c.value};
        std::vector<std::string> asJson = arguments;
        asJson.push_back("--json");
        const ddshelltest::Run run = ddshell(asJson);
        EXPECT_EQ(run.status, 2);
        EXPECT_NE(run.err.find(std::string("ddshell: ") + c.option + " 'PaPbTagDesc=" + c.shown + "': "),
                  std::string::npos)
            << run.err;
        EXPECT_NE(run.err.find(c.why), std::string::npos) << run.err;
        EXPECT_EQ(ddshell(arguments).out, "");
    }
}

}  // namespace
