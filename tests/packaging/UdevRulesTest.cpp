// The udev rule that gives the logged-in user the mouse and its bootloader.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <string>
#include <vector>

namespace tira {
namespace {

namespace fs = std::filesystem;

// One rule line as assignments and matches: key (with its {attribute}) → operator and value.
struct Token {
    std::string op;
    std::string value;
};
using Rule = std::map<std::string, Token>;

std::vector<fs::path> ruleFiles() {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(TIRA_PACKAGING_DIR)) {
        if (entry.path().extension() == ".rules") files.push_back(entry.path());
    }
    return files;
}

// Every line that is not blank or a comment must be a comma-separated list of
// KEY OP "VALUE" tokens, each key once.
std::vector<Rule> parseRules(const fs::path& file) {
    static const std::regex token(R"re(\s*([A-Za-z_]+(?:\{[^}]+\})?)\s*(==|!=|\+=|-=|:=|=)\s*"([^"]*)"\s*(,|$))re");
    std::vector<Rule> rules;
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        const auto first = line.find_first_not_of(" \t");
        if (first == std::string::npos || line[first] == '#') continue;
        Rule rule;
        auto it = line.cbegin();
        std::smatch match;
        while (it != line.cend() &&
               std::regex_search(it, line.cend(), match, token, std::regex_constants::match_continuous)) {
            EXPECT_TRUE(rule.emplace(match[1], Token{match[2], match[3]}).second) << "key twice in: " << line;
            it = match[0].second;
            if (match[4].length() == 0) break;
        }
        EXPECT_TRUE(it == line.cend()) << "not a rule: " << line;
        rules.push_back(rule);
    }
    return rules;
}

TEST(UdevRulesTest, FileNameSortsBeforeTheSeatRules) {
    const std::vector<fs::path> files = ruleFiles();
    ASSERT_FALSE(files.empty());
    for (const fs::path& file : files) {
        // udev orders rule files by name, byte by byte; uaccess is applied in 73-seat-late.
        EXPECT_LT(file.filename().string(), std::string("73-seat-late.rules")) << file;
    }
}

TEST(UdevRulesTest, BothProductsGetUaccessOnHidrawAndUsb) {
    std::vector<Rule> rules;
    for (const fs::path& file : ruleFiles()) {
        for (Rule& rule : parseRules(file)) rules.push_back(std::move(rule));
    }
    struct Want {
        std::string subsystem;
        std::string attributeKey; // hidraw nodes find the ids on a USB parent
        std::string product;
    };
    const std::vector<Want> wanted = {
        {"hidraw", "ATTRS", "130c"}, {"hidraw", "ATTRS", "130b"}, {"usb", "ATTR", "130c"}, {"usb", "ATTR", "130b"}};
    for (const Want& want : wanted) {
        SCOPED_TRACE(want.subsystem + " " + want.product);
        const auto matches = std::count_if(rules.begin(), rules.end(), [&](const Rule& rule) {
            const auto has = [&](const std::string& key, const std::string& op, const std::string& value) {
                const auto found = rule.find(key);
                return found != rule.end() && found->second.op == op && found->second.value == value;
            };
            return has("SUBSYSTEM", "==", want.subsystem) && has(want.attributeKey + "{idVendor}", "==", "22d4") &&
                   has(want.attributeKey + "{idProduct}", "==", want.product) && has("TAG", "+=", "uaccess");
        });
        EXPECT_EQ(matches, 1);
    }
}

TEST(UdevRulesTest, IdsAreLowerCaseHex) {
    // udev compares attribute text as the kernel prints it: lower-case hex.
    static const std::regex lowerHex("[0-9a-f]{4}");
    std::size_t ids = 0;
    for (const fs::path& file : ruleFiles()) {
        for (const Rule& rule : parseRules(file)) {
            for (const auto& [key, token] : rule) {
                if (key.find("{idVendor}") == std::string::npos && key.find("{idProduct}") == std::string::npos)
                    continue;
                ++ids;
                EXPECT_TRUE(std::regex_match(token.value, lowerHex)) << key << "==" << token.value;
            }
        }
    }
    EXPECT_EQ(ids, 8u);
}

} // namespace
} // namespace tira
