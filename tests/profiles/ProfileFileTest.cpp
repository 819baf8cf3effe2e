/*
 * Tests the profile file format in both directions. serializeProfile and parseProfile work on byte
 * streams, loadProfile and saveProfile on paths, and a 310-byte fixture pins the exact layout.
 * Each failed parse or load must leave the target profile untouched. Fields the format does not
 * carry, such as index, filePath and accelerationLevel, survive a load. The export and import
 * helpers are tested only as path strings.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "TempDir.h"
#include "io/FileIo.h"
#include "profiles/ProfileFile.h"

namespace tira {
namespace {

// Moves many fields away from their defaults so that a round trip which drops or narrows a field
// shows up. This includes colours with the high bit set, a DPI stage of 65000, a negative
// fileOnlyWord and a macro delay of 70000.
profiles::Profile busyProfile() {
    profiles::Profile p;
    p.name = u"Fast \u00e9";
    p.enabled = 0;
    p.fileOnlyWord = -5;
    p.pollingInterval = 8;
    p.doubleClickSetting = 300;
    p.scrollLines = 7;
    p.scrollByLines = 0;
    p.scrollByPage = 1;
    p.accelerationEnabled = 1;
    p.xySeparate = 1;
    p.definedMode = 1;
    p.dpiHeaderByte = 9;
    p.dpiStages = {profiles::DpiStage{800, 900}, profiles::DpiStage{3200, 3100}, profiles::DpiStage{65000, 12000}};
    p.pointerSpeed = 10;
    p.definedModeValue = -7;
    p.angleSnap = 2;
    p.liftOffDistance = 25;
    p.surfaceQualityLevel = 8;
    p.colors = {0x0000FF, 0xFFFFFFFF, 0x80000000, 0x00ABCDEF};
    p.lightingZoneMask = 0x13;
    p.lightingEffect = 0x14;
    p.buttons[2].function = 13;
    p.buttons[2].parameter = 65;
    p.buttons[5].function = 14;
    p.buttons[5].parameter = 30;
    // The macro id 30 matches button 5's parameter, the same pairing giveMacro sets up in the
    // image tests.
    p.macros[5] = profiles::ProfileMacro(u"burst", 30);
    p.macros[5].appendEvent({1, 65, 0, 10});
    p.macros[5].appendEvent({1, 65, 1, -1});
    p.macros[5].appendEvent({17, 151, 0, 70000});
    return p;
}

// The profile the 310-byte fixture holds: "Sniper", far from the defaults, with a
// key on button 2 and a three-event macro copy on button 5.
profiles::Profile sniperProfile() {
    profiles::Profile p;
    p.name = u"Sniper";
    p.pollingInterval = 2;
    p.doubleClickSetting = 650;
    p.scrollLines = 5;
    p.accelerationEnabled = 1;
    p.xySeparate = 1;
    p.dpiStages = {profiles::DpiStage{400, 400}, profiles::DpiStage{800, 600}, profiles::DpiStage{3200, 3200}};
    p.pointerSpeed = 7;
    p.definedModeValue = -2;
    p.angleSnap = 1;
    p.liftOffDistance = 18;
    p.surfaceQualityLevel = 6;
    p.colors = {0x0000FF, 0x00FF00, 0xFF0000, 0xFFFFFFFF};
    p.lightingZoneMask = 0x05;
    p.lightingEffect = 2;
    p.buttons[2].function = 13;
    p.buttons[2].parameter = 0x41;
    p.buttons[5].function = 14;
    p.buttons[5].parameter = 17;
    p.macros[5] = profiles::ProfileMacro(u"burst", 17);
    p.macros[5].appendEvent({1, 0x41, 0, 0});
    p.macros[5].appendEvent({1, 0x41, 1, 35});
    p.macros[5].appendEvent({17, 152, 0, 120});
    return p;
}

// TIRA_FIXTURES is a macro the build has to define; the fixture is read from a path under it.
const std::filesystem::path kSniperFixture = std::filesystem::path(TIRA_FIXTURES) / "profiles" / "sniper.profile";

// A missing or unreadable fixture gives an empty vector, so the size assertion below fails cleanly
// instead of the test dereferencing nothing.
std::vector<std::uint8_t> sniperBytes() {
    return io::readWholeFile(kSniperFixture).value_or(std::vector<std::uint8_t>{});
}

TEST(ProfileFile, FixtureIsWhatTheProfileSerializesTo) {
    const std::vector<std::uint8_t> bytes = sniperBytes();
    // Both directions are checked. The hand-built profile must serialize to exactly these bytes,
    // and the bytes must parse back to that profile.
    ASSERT_EQ(bytes.size(), 310u);
    EXPECT_EQ(profiles::serializeProfile(sniperProfile()).bytes(), bytes);

    profiles::Profile parsed;
    ASSERT_TRUE(profiles::parseProfile(bytes, parsed));
    EXPECT_EQ(parsed, sniperProfile());
}

TEST(ProfileFile, TheFixtureLoadsAndIsSavedAgainByteForByte) {
    profiles::Profile loaded;
    // The index is set before the load to show that loading leaves untouched the fields the file
    // does not carry.
    loaded.index = 2;
    ASSERT_TRUE(profiles::loadProfile(loaded, kSniperFixture));
    EXPECT_EQ(loaded.macros[5].events.size(), 3u);
    EXPECT_EQ(loaded.index, 2); // not in the file

    test::TempDir temp;
    // The Profiles folder does not exist yet, so the save has to create it on the way.
    const auto copy = temp.path() / "Profiles" / "Default3.profile";
    ASSERT_TRUE(profiles::saveProfile(loaded, copy));
    EXPECT_EQ(io::readWholeFile(copy), sniperBytes());
}

TEST(ProfileFile, RoundTripKeepsEverySettingAndWhatIsNotInTheFile) {
    const profiles::Profile saved = busyProfile();
    const io::DataStream stream = profiles::serializeProfile(saved);

    profiles::Profile loaded;
    // These three fields are preset on the target. Because expected equals saved apart from them,
    // the parse must overwrite every other field from the stream and keep these three.
    loaded.accelerationLevel = 3;
    loaded.index = 4;
    loaded.filePath = "/somewhere/Default5.profile";
    ASSERT_TRUE(profiles::parseProfile(stream.bytes(), loaded));

    profiles::Profile expected = saved;
    expected.accelerationLevel = 3; // not in the file: kept from before the load
    expected.index = 4;
    expected.filePath = "/somewhere/Default5.profile";
    EXPECT_EQ(loaded, expected);
}

TEST(ProfileFile, DefaultProfileBytesStartAsTheFormatSays) {
    const io::DataStream stream = profiles::serializeProfile(profiles::Profile{});
    // The first 30 bytes are a 4-byte signature, then the name. The name is a 32-bit count (7)
    // followed by that many little-endian UTF-16 units (14 bytes). After it come enabled as 32
    // bits, then fileOnlyWord and pollingInterval as 16 bits each.
    const std::vector<std::uint8_t> head(stream.bytes().begin(), stream.bytes().begin() + 30);
    const std::vector<std::uint8_t> expected{0x12, 0x06, 0x33, 0x01, // signature
                                             0x07, 0x00, 0x00, 0x00, 'p', 0,   'r', 0,   'o',
                                             0,    'f',  0,    'i',  0,   'l', 0,   'e', 0, // "profile"
                                             0x01, 0x00, 0x00, 0x00,                        // enabled
                                             0xB3, 0x00,                                    // fileOnlyWord 179
                                             0x01, 0x00};                                   // polling interval
    EXPECT_EQ(head, expected);
    // The nine macro records of an empty profile: id 0, empty name, no events.
    const std::vector<std::uint8_t> tail(stream.bytes().end() - 12, stream.bytes().end());
    EXPECT_EQ(tail, std::vector<std::uint8_t>(12, 0));
}

TEST(ProfileFile, ColourIsStoredAsSignedDecimalText) {
    // Colours are written as their signed 32-bit value in decimal, so 0xFFFFFFFF becomes -1 rather
    // than 4294967295.
    EXPECT_EQ(profiles::colorToText(0xFF0000), u"16711680");
    EXPECT_EQ(profiles::colorToText(0xFFFFFFFF), u"-1");
    // Parsing skips leading spaces, accepts a plus sign and stops at the first non-digit. Empty or
    // non-numeric text gives 0, and 99999999999 is clamped to 0x7FFFFFFF.
    const struct {
        std::u16string_view text;
        std::uint32_t color;
    } cases[] = {
        {u"16711680", 0xFF0000},      {u"-1", 0xFFFFFFFF},         {u"  42xyz", 42}, {u"", 0}, {u"abc", 0}, {u"+7", 7},
        {u"99999999999", 0x7FFFFFFF}, {u"-2147483648", 0x80000000}};
    for (const auto& c : cases) {
        EXPECT_EQ(profiles::colorFromText(c.text), c.color) << std::string(c.text.begin(), c.text.end());
    }
    // The file holds the text with its count: 8 code units for blue.
    const io::DataStream stream = profiles::serializeProfile(profiles::Profile{});
    const std::vector<std::uint8_t> blue{8, 0, 0, 0, '1', 0, '6', 0, '7', 0, '1', 0, '1', 0, '6', 0, '8', 0, '0', 0};
    // The search fixes no offset; it only checks that the counted text appears somewhere in the
    // stream.
    EXPECT_NE(std::search(stream.bytes().begin(), stream.bytes().end(), blue.begin(), blue.end()),
              stream.bytes().end());
}

TEST(ProfileFile, EveryTruncationIsRejectedAndChangesNothing) {
    const io::DataStream stream = profiles::serializeProfile(busyProfile());
    const std::vector<std::uint8_t>& bytes = stream.bytes();
    // Every prefix shorter than the full stream is tried, from 0 bytes up. Below 4 bytes even the
    // signature is incomplete, which gives NotAProfile; every longer prefix must give Damaged.
    for (std::size_t length = 0; length < bytes.size(); ++length) {
        profiles::Profile target;
        // A non-default name makes any partial write visible in the equality check below.
        target.name = u"kept";
        const profiles::Profile before = target;
        const profiles::ProfileLoadResult result = profiles::parseProfile({bytes.data(), length}, target);
        ASSERT_FALSE(result) << "length " << length;
        EXPECT_EQ(result.status,
                  length < 4 ? profiles::ProfileLoadStatus::NotAProfile : profiles::ProfileLoadStatus::Damaged);
        ASSERT_EQ(target, before) << "partly loaded at length " << length;
    }
}

TEST(ProfileFile, CountsRunningPastTheEndAreRejected) {
    std::vector<std::uint8_t> bytes = profiles::serializeProfile(profiles::Profile{}).bytes();
    // The last macro record: id, name count 0, event count 0. Claim a million events.
    bytes[bytes.size() - 4] = 0x40;
    bytes[bytes.size() - 3] = 0x42;
    bytes[bytes.size() - 2] = 0x0F;
    profiles::Profile target;
    EXPECT_EQ(profiles::parseProfile(bytes, target).status, profiles::ProfileLoadStatus::Damaged);

    std::vector<std::uint8_t> longName = profiles::serializeProfile(profiles::Profile{}).bytes();
    // Bytes 4 to 7 hold the name's code-unit count, right after the signature; 0x7FFFFFFF units is
    // far more than the stream holds.
    longName[4] = 0xFF; // name count 0x7FFFFFFF
    longName[5] = 0xFF;
    longName[6] = 0xFF;
    longName[7] = 0x7F;
    EXPECT_EQ(profiles::parseProfile(longName, target).status, profiles::ProfileLoadStatus::Damaged);
    // Neither failed parse changed the default target.
    EXPECT_EQ(target, profiles::Profile{});
}

TEST(ProfileFile, WrongSignatureIsIgnored) {
    std::vector<std::uint8_t> bytes = profiles::serializeProfile(busyProfile()).bytes();
    // Byte 3 is the last signature byte. Changing only it gives NotAProfile rather than Damaged,
    // and nothing is loaded.
    bytes[3] = 0x02;
    profiles::Profile target;
    EXPECT_EQ(profiles::parseProfile(bytes, target).status, profiles::ProfileLoadStatus::NotAProfile);
    EXPECT_EQ(target, profiles::Profile{});
}

TEST(ProfileFile, DefinedModeValueKeepsTheLowByteOfItsWord) {
    std::vector<std::uint8_t> bytes = profiles::serializeProfile(profiles::Profile{}).bytes();
    // name "profile" (4 + 4 + 14), then 4+2+2+2+2+4+4+4+4+4 bytes, header byte, 12 step bytes, speed.
    const std::size_t at = 4 + 4 + 14 + 32 + 1 + 12 + 1;
    bytes[at] = 0x85; // word 0x1285: the byte 0x85 is -123
    bytes[at + 1] = 0x12;
    profiles::Profile target;
    ASSERT_TRUE(profiles::parseProfile(bytes, target));
    EXPECT_EQ(target.definedModeValue, -123);
}

TEST(ProfileFile, SaveCreatesFoldersAndLoadReadsItBack) {
    test::TempDir temp;
    // Three folder levels are missing and must all be created by the save.
    const auto path = temp.path() / "Ulvaro" / "TIRA" / "Profiles" / "Default1.profile";
    ASSERT_TRUE(profiles::saveProfile(busyProfile(), path));
    EXPECT_TRUE(std::filesystem::is_regular_file(path));
    // Nothing but the profile is left behind in the folder.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(path.parent_path()), {}), 1);

    profiles::Profile loaded;
    ASSERT_TRUE(profiles::loadProfile(loaded, path));
    EXPECT_EQ(loaded.name, busyProfile().name);
    EXPECT_EQ(loaded.macros[5], busyProfile().macros[5]);
}

TEST(ProfileFile, FailuresNameThePathAndLeaveTheProfileAlone) {
    test::TempDir temp;
    profiles::Profile target;
    // A missing file reports CannotOpen and puts the file name into the message.
    const profiles::ProfileLoadResult missing = profiles::loadProfile(target, temp.path() / "none.profile");
    EXPECT_EQ(missing.status, profiles::ProfileLoadStatus::CannotOpen);
    EXPECT_NE(missing.message.find("none.profile"), std::string::npos);

    // A folder stands where the file should go.
    std::filesystem::create_directories(temp.path() / "taken.profile");
    // Saving onto an existing folder must fail and name the path, not replace the folder.
    const io::FileResult saved = profiles::saveProfile(target, temp.path() / "taken.profile");
    EXPECT_FALSE(saved);
    EXPECT_NE(saved.message.find("taken.profile"), std::string::npos);

    // A file stands where a folder should be.
    std::ofstream(temp.path() / "file") << "x";
    // Here only a non-empty message is required; its wording is not checked.
    const io::FileResult blocked = profiles::saveProfile(target, temp.path() / "file" / "Default1.profile");
    EXPECT_FALSE(blocked);
    EXPECT_FALSE(blocked.message.empty());
}

TEST(ProfileFile, ASaveThatFailsKeepsTheOldFile) {
    test::TempDir temp;
    const auto folder = temp.path() / "Profiles";
    const auto path = folder / "Default1.profile";
    ASSERT_TRUE(profiles::saveProfile(busyProfile(), path));
    const auto before = io::readWholeFile(path);
    // With the folder read-only, a second save must fail and the earlier bytes must stay as they
    // were.
    std::filesystem::permissions(folder, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    const bool folderIsWritable = std::ofstream(folder / "probe").good(); // root ignores permissions
    const io::FileResult result = profiles::saveProfile(profiles::Profile{}, path);
    // Permissions are restored before the skip and the checks, so that any early return still
    // leaves the folder writable.
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
    if (folderIsWritable) GTEST_SKIP() << "running with rights that ignore folder permissions";
    EXPECT_FALSE(result);
    EXPECT_EQ(io::readWholeFile(path), before);
}

TEST(ProfileFile, ExportAndImportNames) {
    const std::filesystem::path program = "/opt/tira";
    EXPECT_EQ(profiles::proposedExportPath(program, u"Fast"), "/opt/tira/Profiles/Fast.profile");
    // Each '/' becomes '_', and so does the leading '.', so "../../etc/x" gives "_._.._etc_x" and
    // the file stays inside Profiles.
    EXPECT_EQ(profiles::proposedExportPath(program, u"../../etc/x"), "/opt/tira/Profiles/_._.._etc_x.profile");
    EXPECT_EQ(profiles::proposedImportPath(program), "/opt/tira/Profiles/*.profile");

    // The .profile extension is appended unless the chosen name already ends in exactly
    // ".profile". The match is case-sensitive, so y.PROFILE gets a second extension, and a
    // .profile in the middle of the name does not count.
    const struct {
        const char* chosen;
        const char* written;
    } cases[] = {{"/d/y", "/d/y.profile"},
                 {"/d/y.PROFILE", "/d/y.PROFILE.profile"},
                 {"/d/y.profile", "/d/y.profile"},
                 {"/d/y.txt", "/d/y.txt.profile"},
                 {"/d/my.profile.bak", "/d/my.profile.bak.profile"}};
    for (const auto& c : cases) EXPECT_EQ(profiles::exportTargetPath(c.chosen), c.written) << c.chosen;
}

} // namespace
} // namespace tira
