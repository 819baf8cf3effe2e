#include "macros/MacroFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "io/TextCodec.h"

namespace tira {
namespace {

namespace fs = std::filesystem;

using Bytes = std::vector<std::uint8_t>;

Bytes readBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void writeBytes(const fs::path& path, const Bytes& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

std::set<std::string> entryNames(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.insert(io::pathToUtf8(entry.path().filename()));
    return names;
}

Bytes fixture(const char* name) { return readBytes(fs::path(TIRA_FIXTURES) / "macros" / name); }

// The macro the 64-byte fixture holds: "ab", id 16, one press of A after 120 ms.
macros::Macro abMacro() {
    macros::Macro macro(nullptr, {0, 0, 200, 199}, 16, u"ab");
    macro.addEvent(profiles::EVENT_KEY, 0x41, 0, 120, macros::kInsertAppend);
    return macro;
}

std::vector<macros::MacroRect> rowsOf(const macros::Macro& macro) {
    std::vector<macros::MacroRect> rows;
    for (std::size_t i = 0; i < macro.events().size(); ++i) rows.push_back(macro.rowAt(i));
    return rows;
}

void expectSameContent(const macros::Macro& actual, const macros::Macro& expected) {
    EXPECT_EQ(actual.name, expected.name);
    EXPECT_EQ(actual.id, expected.id);
    EXPECT_EQ(actual.view, expected.view);
    EXPECT_EQ(actual.events(), expected.events());
    EXPECT_EQ(rowsOf(actual), rowsOf(expected));
}

TEST(MacroFileTest, FixtureIsWhatAMacroSerializesTo) {
    const Bytes bytes = fixture("ab.macro");
    ASSERT_EQ(bytes.size(), 64u);
    EXPECT_EQ(macros::serializeMacro(abMacro()).bytes(), bytes);

    macros::Macro parsed;
    std::string error;
    ASSERT_TRUE(macros::parseMacro(bytes, parsed, &error)) << error;
    EXPECT_EQ(parsed.name, u"ab");
    EXPECT_EQ(parsed.id, 16);
    EXPECT_EQ(parsed.view, (macros::MacroRect{0, 0, 200, 199}));
    ASSERT_EQ(parsed.events().size(), 1u);
    EXPECT_EQ(parsed.events()[0], (macros::EventItem{1, 1, profiles::EVENT_KEY, 0x41, 0, 120}));
    EXPECT_EQ(parsed.rowAt(0), (macros::MacroRect{4, 5, 198, 23}));
}

TEST(MacroFileTest, DamagedFileIsRejectedAndLeavesTheMacroAlone) {
    const Bytes whole = fixture("ab.macro");
    std::vector<std::pair<std::string, Bytes>> damaged;
    for (std::size_t length = 0; length < whole.size(); ++length) {
        damaged.emplace_back("cut at " + std::to_string(length),
                             Bytes(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(length)));
    }
    Bytes twoEvents = whole;
    twoEvents[28] = 2;
    damaged.emplace_back("event count past the end", twoEvents);
    Bytes hugeCount = whole;
    hugeCount[28] = 0xFF;
    hugeCount[29] = 0xFF;
    hugeCount[30] = 0xFF;
    hugeCount[31] = 0x7F;
    damaged.emplace_back("event count 2^31-1", hugeCount);
    Bytes longName = whole;
    longName[0] = 0x40;
    damaged.emplace_back("name count past the end", longName);

    for (const auto& [label, bytes] : damaged) {
        SCOPED_TRACE(label);
        macros::Macro macro(nullptr, {1, 2, 3, 4}, 40, u"kept");
        macro.addEvent(profiles::EVENT_KEY, 0x42, 1, 3, macros::kInsertAppend);
        const macros::Macro before = macro;
        std::string error;
        EXPECT_FALSE(macros::parseMacro(bytes, macro, &error));
        EXPECT_FALSE(error.empty());
        expectSameContent(macro, before);
    }
}

TEST(MacroFileTest, NegativeEventCountReadsAsNoEventsAndTrailingBytesAreIgnored) {
    Bytes header = fixture("ab.macro");
    header.resize(32);
    header[28] = 0xFE; // -2 as i32
    header[29] = header[30] = header[31] = 0xFF;
    macros::Macro macro = abMacro();
    ASSERT_TRUE(macros::parseMacro(header, macro));
    EXPECT_TRUE(macro.events().empty());

    Bytes padded = fixture("ab.macro");
    padded.push_back(0x55);
    ASSERT_TRUE(macros::parseMacro(padded, macro));
    EXPECT_EQ(macro.events(), abMacro().events());
    EXPECT_EQ(rowsOf(macro), rowsOf(abMacro()));
}

TEST(MacroIndexTest, IndexRoundTripsAndStopsAtTheLastWholeEntry) {
    const std::vector<std::u16string> paths{u"/home/u/Macros/a.macro", u"", u"C:\\M\\\u00e9.macro"};
    const Bytes bytes = macros::serializeMacroIndex(paths).bytes();
    std::string error;
    EXPECT_EQ(macros::parseMacroIndex(bytes, &error), paths);
    EXPECT_TRUE(error.empty());

    // Cut inside the third entry: the first two are whole.
    const Bytes cut(bytes.begin(), bytes.end() - 1);
    EXPECT_EQ(macros::parseMacroIndex(cut, &error), std::vector<std::u16string>(paths.begin(), paths.begin() + 2));
    EXPECT_NE(error.find("2 of its 3"), std::string::npos) << error;

    struct Case {
        Bytes bytes;
        bool error;
    };
    const Case empty[] = {
        {{0, 0, 0, 0}, false},
        {{0xFF, 0xFF, 0xFF, 0xFF}, false}, // negative count
        {{}, true},
        {{1, 0, 0}, true},
        {{0xFF, 0xFF, 0xFF, 0x7F}, true}, // a count no data backs
    };
    for (const Case& c : empty) {
        error.clear();
        EXPECT_TRUE(macros::parseMacroIndex(c.bytes, &error).empty());
        EXPECT_EQ(!error.empty(), c.error);
    }
}

// A fresh <temporary>/<unique>/Macros folder, removed with its parent afterwards.
class MacroFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device device;
        root_ = fs::temp_directory_path() / ("tira-macros-test-" + std::to_string(device()) + std::to_string(device()));
        ASSERT_TRUE(fs::create_directories(root_));
        folder_ = root_ / "Macros";
    }
    void TearDown() override {
        std::error_code ignored;
        fs::remove_all(root_, ignored);
    }

    macros::MacroLibrary libraryIn(const fs::path& folder, macros::MacroListOwner* owner = nullptr) {
        macros::MacroLibrary library(owner);
        library.setMacroFolder(folder);
        return library;
    }

    static void addMacro(macros::MacroLibrary& library, const std::u16string& name, std::int32_t id, int events) {
        library.selectMacro(name, id);
        macros::Macro& macro = *library.currentMacro();
        macro.view = {0, 0, 200, 199};
        for (int i = 0; i < events; ++i) {
            macro.addEvent(profiles::EVENT_KEY, static_cast<std::int16_t>(0x41 + i), static_cast<std::uint8_t>(i % 2),
                           10 * i, macros::kInsertAppend);
        }
    }

    void writeIndex(const std::vector<std::u16string>& paths) {
        writeBytes(folder_ / macros::kMacroIndexFileName, macros::serializeMacroIndex(paths).bytes());
    }

    std::u16string fullPath(const std::string& fileName) const {
        return io::utf8ToUtf16(io::pathToUtf8(folder_ / io::pathFromUtf8(fileName)));
    }

    fs::path root_;
    fs::path folder_;
};

class CountingOwner : public macros::MacroListOwner {
public:
    void onMacroNotification(macros::MacroNotification, int) override {}
    macros::MacroRect clientRect() const override { return {0, 0, 200, 199}; }
    int scrollMinimum() const override { return 0; }
    void setScrollRange(int, int) override {}
    void setScrollPosition(int) override {}
    void repaint() override { ++repaints; }
    int repaints = 0;
};

TEST_F(MacroFolderTest, SavedLibraryLoadsBackWithStoredRows) {
    macros::MacroLibrary saved = libraryIn(folder_);
    addMacro(saved, u"alpha", 16, 3);
    addMacro(saved, u"\u00fcber", 17, 14);
    saved.currentMacro()->scrollToRow(13); // stored rows need not be laid out
    addMacro(saved, u"empty", 18, 0);

    const io::FileResult result = saved.saveMacroLibrary();
    ASSERT_TRUE(result.ok) << result.message;
    EXPECT_TRUE(result.message.empty()) << result.message;
    EXPECT_EQ(entryNames(folder_),
              (std::set<std::string>{"macroList.dat", "alpha.macro", "\u00fcber.macro", "empty.macro"}));
    EXPECT_EQ(
        readBytes(folder_ / macros::kMacroIndexFileName),
        macros::serializeMacroIndex({fullPath("alpha.macro"), fullPath("\u00fcber.macro"), fullPath("empty.macro")})
            .bytes());

    CountingOwner owner;
    macros::MacroLibrary loaded = libraryIn(folder_, &owner);
    addMacro(loaded, u"being edited", 30, 2);
    owner.repaints = 0;

    const macros::MacroLoadReport report = loaded.loadMacroLibrary();

    EXPECT_EQ(report.loaded, 3u);
    EXPECT_TRUE(report.problems.empty());
    EXPECT_EQ(owner.repaints, 1);
    ASSERT_EQ(loaded.macros().size(), 4u);
    EXPECT_TRUE(loaded.macros()[0]->events().empty()); // the current macro's events go
    EXPECT_EQ(loaded.currentMacro(), loaded.macros()[0].get());
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        expectSameContent(*loaded.macros()[i + 1], *saved.macros()[i]);
        EXPECT_EQ(loaded.macros()[i + 1]->owner, &owner);
    }
}

TEST_F(MacroFolderTest, NoIndexOrAnEmptyIndexLoadsNothing) {
    macros::MacroLibrary library = libraryIn(folder_);
    macros::MacroLoadReport report = library.loadMacroLibrary();
    EXPECT_EQ(report.loaded, 0u);
    EXPECT_TRUE(report.problems.empty());

    writeBytes(folder_ / "a.macro", macros::serializeMacro(abMacro()).bytes());
    writeBytes(folder_ / macros::kMacroIndexFileName, {0, 0, 0, 0});
    report = library.loadMacroLibrary();
    EXPECT_EQ(report.loaded, 0u);
    EXPECT_TRUE(report.problems.empty());
    EXPECT_TRUE(library.macros().empty());
}

TEST_F(MacroFolderTest, EmptyLibrarySavesAZeroIndexAndNoMacroFiles) {
    writeBytes(folder_ / "old.macro", macros::serializeMacro(abMacro()).bytes());
    macros::MacroLibrary library = libraryIn(folder_);
    ASSERT_TRUE(library.saveMacroLibrary().ok);
    EXPECT_EQ(entryNames(folder_), std::set<std::string>{"macroList.dat"});
    EXPECT_EQ(readBytes(folder_ / macros::kMacroIndexFileName), (Bytes{0, 0, 0, 0}));
}

TEST_F(MacroFolderTest, NamesDifferingOnlyInCaseGetAOneAppendedThatPersists) {
    macros::MacroLibrary library = libraryIn(folder_);
    addMacro(library, u"x", 16, 1);
    addMacro(library, u"X", 17, 1);
    addMacro(library, u"x", 18, 1);
    ASSERT_TRUE(library.saveMacroLibrary().ok);

    EXPECT_EQ(entryNames(folder_), (std::set<std::string>{"macroList.dat", "x.macro", "X1.macro", "x11.macro"}));
    EXPECT_EQ(library.findMacro(17)->name, u"X1");
    EXPECT_EQ(library.findMacro(18)->name, u"x11");

    macros::MacroLibrary reloaded = libraryIn(folder_);
    ASSERT_EQ(reloaded.loadMacroLibrary().loaded, 3u);
    EXPECT_EQ(reloaded.findMacro(16)->name, u"x");
    EXPECT_EQ(reloaded.findMacro(17)->name, u"X1");
    EXPECT_EQ(reloaded.findMacro(18)->name, u"x11");
}

TEST_F(MacroFolderTest, UnsafeNamesStayInsideTheFolderAndKeepTheirName) {
    const std::u16string names[] = {u"../evil",         u"a/b", u"con",  std::u16string(300, u'n'),
                                    u"tab\tbell\u0007", u"..",  u"C:\\x"};
    macros::MacroLibrary library = libraryIn(folder_);
    std::int32_t id = 16;
    for (const std::u16string& name : names) addMacro(library, name, id++, 1);

    const io::FileResult result = library.saveMacroLibrary();
    ASSERT_TRUE(result.ok) << result.message;

    EXPECT_EQ(entryNames(root_), std::set<std::string>{"Macros"}); // nothing escaped
    const std::set<std::string> files = entryNames(folder_);
    EXPECT_EQ(files.size(), std::size(names) + 1);
    for (const std::string& file : files) {
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(folder_ / file))) << file;
    }
    macros::MacroLibrary reloaded = libraryIn(folder_);
    const macros::MacroLoadReport report = reloaded.loadMacroLibrary();
    ASSERT_EQ(report.loaded, std::size(names));
    id = 16;
    for (const std::u16string& name : names) EXPECT_EQ(reloaded.findMacro(id++)->name, name);
}

#if !defined(_WIN32) // the C++ library makes no links on Windows
TEST_F(MacroFolderTest, SaveRemovesStaleEntriesWithoutFollowingLinks) {
    const fs::path outside = root_ / "outside";
    writeBytes(outside / "keep.txt", {1, 2, 3});
    writeBytes(folder_ / "stale.macro", {9});
    writeBytes(folder_ / "notes.txt", {9});
    writeBytes(folder_ / "old" / "inner.macro", {9});
    fs::create_directory_symlink(outside, folder_ / "linked-folder");
    fs::create_symlink(outside / "keep.txt", folder_ / "linked-file");

    macros::MacroLibrary library = libraryIn(folder_);
    addMacro(library, u"kept", 16, 2);
    const io::FileResult result = library.saveMacroLibrary();
    ASSERT_TRUE(result.ok) << result.message;

    EXPECT_EQ(entryNames(folder_), (std::set<std::string>{"macroList.dat", "kept.macro"}));
    EXPECT_EQ(readBytes(outside / "keep.txt"), (Bytes{1, 2, 3}));
}
#endif

TEST_F(MacroFolderTest, FailedMacroWriteKeepsTheOldLibraryOnDisk) {
    const Bytes oldIndex = macros::serializeMacroIndex({fullPath("stale.macro")}).bytes();
    writeBytes(folder_ / macros::kMacroIndexFileName, oldIndex);
    writeBytes(folder_ / "stale.macro", macros::serializeMacro(abMacro()).bytes());
    fs::create_directories(folder_ / "blocked.macro"); // a folder where the file must go

    macros::MacroLibrary library = libraryIn(folder_);
    addMacro(library, u"first", 16, 1);
    addMacro(library, u"blocked", 17, 1);
    const io::FileResult result = library.saveMacroLibrary();

    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.message.find("blocked.macro"), std::string::npos) << result.message;
    EXPECT_EQ(readBytes(folder_ / macros::kMacroIndexFileName), oldIndex);
    EXPECT_TRUE(fs::exists(folder_ / "stale.macro"));
    EXPECT_TRUE(fs::exists(folder_ / "blocked.macro"));
}

TEST_F(MacroFolderTest, SaveRefusesAFolderThatIsNotAMacroFolder) {
    const fs::path other = root_ / "Other";
    writeBytes(other / "keep.macro", {1});
    const fs::path refused[] = {"", "Mac", "relative/Macros", other, root_ / "macros", root_ / "Macros" / "."};
    for (const fs::path& folder : refused) {
        SCOPED_TRACE(folder.string());
        macros::MacroLibrary library = libraryIn(folder);
        addMacro(library, u"m", 16, 1);
        const io::FileResult result = library.saveMacroLibrary();
        EXPECT_FALSE(result.ok);
        EXPECT_FALSE(result.message.empty());
    }
    EXPECT_EQ(entryNames(root_), (std::set<std::string>{"Other"}));
    EXPECT_EQ(entryNames(other), std::set<std::string>{"keep.macro"});

    // A trailing separator still names the Macros folder.
    macros::MacroLibrary library = libraryIn(folder_.string() + "/");
    ASSERT_TRUE(library.saveMacroLibrary().ok);
    EXPECT_TRUE(fs::exists(folder_ / macros::kMacroIndexFileName));
}

TEST_F(MacroFolderTest, DamagedEntriesAreSkippedAndReportedAndTheRestLoads) {
    macros::Macro good = abMacro();
    writeBytes(folder_ / "good.macro", macros::serializeMacro(good).bytes());
    macros::Macro second = abMacro();
    second.id = 17;
    second.name = u"second";
    writeBytes(folder_ / "second.macro", macros::serializeMacro(second).bytes());
    const Bytes whole = macros::serializeMacro(abMacro()).bytes();
    Bytes truncated(whole.begin(), whole.end() - 5);
    writeBytes(folder_ / "truncated.macro", truncated);
    Bytes countPastEnd = whole;
    countPastEnd[28] = 3;
    writeBytes(folder_ / "count.macro", countPastEnd);
    macros::Macro duplicate = abMacro();
    duplicate.name = u"duplicate";
    writeBytes(folder_ / "duplicate.macro", macros::serializeMacro(duplicate).bytes());
    fs::create_directories(folder_ / "folder.macro");

    // The count promises one entry more than the index holds.
    io::DataStream index;
    const std::u16string entries[] = {fullPath("good.macro"),
                                      fullPath("truncated.macro"),
                                      fullPath("count.macro"),
                                      fullPath("missing.macro"),
                                      fullPath("duplicate.macro"),
                                      fullPath("folder.macro"),
                                      u"",
                                      u"/somewhere/",
                                      u"C:\\Macros\\..",
                                      u"D:\\Old\\Macros\\second.macro"};
    index.writeI32(static_cast<std::int32_t>(std::size(entries) + 1));
    for (const std::u16string& entry : entries) index.writeString(entry);
    writeBytes(folder_ / macros::kMacroIndexFileName, index.bytes());

    macros::MacroLibrary library = libraryIn(folder_);
    const macros::MacroLoadReport report = library.loadMacroLibrary();

    EXPECT_EQ(report.loaded, 2u);
    ASSERT_EQ(library.macros().size(), 2u);
    expectSameContent(*library.macros()[0], good);
    expectSameContent(*library.macros()[1], second);
    ASSERT_EQ(report.problems.size(), 9u);
    const char* named[] = {"macroList.dat", "truncated.macro", "count.macro",
                           "missing.macro", "duplicate.macro", "folder.macro",
                           "\"\"",          "/somewhere/",     "C:\\Macros\\.."};
    for (const char* name : named) {
        EXPECT_TRUE(std::any_of(report.problems.begin(), report.problems.end(),
                                [&](const std::string& line) { return line.find(name) != std::string::npos; }))
            << "no problem names " << name;
    }
}

TEST_F(MacroFolderTest, LibraryCopiedFromWindowsLoadsByFileName) {
    writeBytes(folder_ / "ab.macro", fixture("ab.macro"));
    writeIndex({u"C:\\Users\\someone\\AppData\\Roaming\\Ulvaro\\TIRA\\Macros\\ab.macro"});
    macros::MacroLibrary library = libraryIn(folder_);
    const macros::MacroLoadReport report = library.loadMacroLibrary();
    EXPECT_EQ(report.loaded, 1u);
    EXPECT_TRUE(report.problems.empty());
    ASSERT_EQ(library.macros().size(), 1u);
    expectSameContent(*library.macros()[0], abMacro());
}

} // namespace
} // namespace tira
