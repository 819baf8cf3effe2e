/*
 * Tests the reading and checking of firmware packages. They cover the .fub file reader on crafted
 * files built by buildFub, and the header writer and parser round trip. They also cover image
 * choice by tag, the package name's version and folder checks, config.ini reading and the log
 * lines it leaves, the whole-package loader, and the INI string reader. The table from fileCases
 * drives FirmwareFileTest, which writes each file into a temporary folder and reads it into a
 * package that already carries a name. It then compares the error, the log lines and the images.
 * The fixture's log writes into the same folder, so tests delete log.txt before each case and
 * logged() sees only that case's lines.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#if !defined(_WIN32)
#include <sys/stat.h>
#endif

#include "TempDir.h"
#include "UpdaterTestSupport.h"
#include "updater/ConfigIni.h"
#include "updater/FirmwarePackage.h"

namespace tira::updater {
namespace {

using test::buildFub;
using test::Bytes;
using test::FubContents;
using ::testing::ElementsAre;

// A header size of 40 chooses the short header, which holds only the first image. Its bytes are
// all 3, so they differ from longHeader's images.
FubContents shortHeader(std::size_t length) {
    FubContents fub;
    fub.headerSize = 40;
    fub.first = Bytes(length, 3);
    return fub;
}

// The header size is left at its default, which the header-fields test shows reads back as 68, the
// long header. The two images use the bytes 5 and 9, so a mix-up between them shows in the
// comparison.
FubContents longHeader(std::size_t first, std::size_t second) {
    FubContents fub;
    fub.first = Bytes(first, 5);
    fub.second = Bytes(second, 9);
    return fub;
}

// The expected result of one crafted file. The lengths and block counts are checked only when
// error is None. A null logLine means the log must stay empty.
struct FileCase {
    const char* name;
    std::vector<std::uint8_t> file;
    PackageError error;
    std::uint32_t firstLength = 0;
    std::uint32_t firstBlocks = 0;
    std::uint32_t secondLength = 0;
    std::uint32_t secondBlocks = 0;
    const char* logLine = nullptr;
};

std::vector<FileCase> fileCases() {
    std::vector<FileCase> cases;
    // logLine is taken from packageErrorLogLine(error), so each case's expected log line follows
    // its error code and the table need not spell it out.
    auto add = [&](const char* name, std::vector<std::uint8_t> file, PackageError error, std::uint32_t l1 = 0,
                   std::uint32_t b1 = 0, std::uint32_t l2 = 0, std::uint32_t b2 = 0) {
        cases.push_back({name, std::move(file), error, l1, b1, l2, b2, packageErrorLogLine(error)});
    };
    using E = PackageError;
    // The block count rounds up to whole 1024-byte blocks: 1000 bytes make one block, padded with
    // 24 zero bytes.
    add("short header, partial block", buildFub(shortHeader(1000)), E::None, 1000, 1);
    // 2048 is exactly two blocks, so no empty third block may be added.
    add("short header, exact multiple of 1024", buildFub(shortHeader(2048)), E::None, 2048, 2);
    auto lengthLies = shortHeader(2048);
    // The header states 2047 while 2048 bytes follow it, and the reader refuses this as a sum or
    // length mismatch.
    lengthLies.firstLength = 2047;
    add("short header, exact multiple with a wrong length", buildFub(lengthLies), E::SumOrLengthMismatch);
    // 1025 bytes need a second block holding a single byte.
    add("short header, 1025 bytes", buildFub(shortHeader(1025)), E::None, 1025, 2);
    auto sumLies = shortHeader(1025);
    // The stored sum is one more than the real byte sum, so the check must fail.
    sumLies.firstSum = test::byteSum(sumLies.first) + 1;
    add("short header, wrong sum", buildFub(sumLies), E::SumOrLengthMismatch);
    // An empty image is accepted with zero blocks.
    add("short header, no image", buildFub(shortHeader(0)), E::None, 0, 0);
    // 120 blocks is the largest image accepted, and one more byte in the next case gives 121
    // blocks and TooManyBlocks.
    add("short header, 120 blocks", buildFub(shortHeader(120 * 1024)), E::None, 120 * 1024, 120);
    add("short header, over 120 blocks", buildFub(shortHeader(120 * 1024 + 1)), E::TooManyBlocks);

    // Each image is rounded on its own: 3000 bytes make 3 blocks and 1500 bytes make 2.
    add("long header, two images", buildFub(longHeader(3000, 1500)), E::None, 3000, 3, 1500, 2);
    add("long header, exact multiples", buildFub(longHeader(1024, 2048)), E::None, 1024, 1, 2048, 2);
    auto beyond = longHeader(3000, 0);
    beyond.firstLength = 5000; // the file ends first: what is there is the image
    beyond.secondLength = 100;
    // Only the 3000 bytes present count as the first image, and the second image comes out empty.
    add("long header, lengths beyond the file", buildFub(beyond), E::None, 3000, 3, 0, 0);
    auto split = longHeader(1500, 700);
    split.firstLength = 1000; // the second image starts where the first one's bytes ended
    split.secondLength = 1200;
    // The first image's sum covers only its stated 1000 bytes.
    split.firstSum = test::byteSum({split.first.begin(), split.first.begin() + 1000});
    // The second image is the first image's last 500 bytes followed by the 700 second bytes, which
    // is 1200 bytes, so its sum is taken over exactly those.
    std::vector<std::uint8_t> rest(split.first.begin() + 1000, split.first.end());
    rest.insert(rest.end(), split.second.begin(), split.second.end());
    split.secondSum = test::byteSum(rest);
    // 1000 bytes make 1 block and 1200 bytes make 2 blocks.
    add("long header, images split by the stated length", buildFub(split), E::None, 1000, 1, 1200, 2);
    auto secondLies = longHeader(3000, 1500);
    // Only the second image's sum is wrong, so the check must cover the second image as well.
    secondLies.secondSum = 1;
    add("long header, wrong second sum", buildFub(secondLies), E::SumOrLengthMismatch);
    // Each image may reach 120 blocks on its own, so the limit is per image and not on the sum of
    // both.
    add("long header, 120 + 120 blocks", buildFub(longHeader(120 * 1024, 120 * 1024)), E::None, 120 * 1024, 120,
        120 * 1024, 120);
    // A tiny first image does not save a second image that is one byte over the limit.
    add("long header, second image over 120 blocks", buildFub(longHeader(10, 120 * 1024 + 1)), E::TooManyBlocks);

    auto badSize = buildFub(shortHeader(100));
    // Byte 0 holds the header size, and 41 is neither the short size 40 nor the long size 68.
    badSize[0] = 41;
    add("header size 41", badSize, E::BadHeaderSize);
    // A single byte announces a short header, but the file ends long before 40 bytes.
    add("one byte", {40}, E::ShorterThanHeader);
    add("empty", {}, E::ShorterThanHeader);
    auto cutShort = buildFub(shortHeader(100));
    // One byte short of the 40-byte header.
    cutShort.resize(39);
    add("short header cut inside it", cutShort, E::ShorterThanHeader);
    auto cutLong = buildFub(longHeader(100, 100));
    // One byte short of the 68-byte long header.
    cutLong.resize(67);
    add("long header cut inside it", cutLong, E::ShorterThanHeader);
    return cases;
}

// Gives each test a temporary folder and a log writing to log.txt in it. logged() reads that file
// back as a list of messages.
class FirmwareFileTest : public ::testing::Test {
protected:
    tira::test::TempDir temp;
    test::FixedTime time;
    UpdaterLog log{time};
    void SetUp() override { log.setPath(temp.path() / "log.txt"); }
    std::vector<std::string> logged() { return test::logMessages(temp.path() / "log.txt"); }
};

TEST_F(FirmwareFileTest, ReadsEveryCraftedFileAsExpected) {
    for (const FileCase& c : fileCases()) {
        SCOPED_TRACE(c.name);
        // Deleting the log first keeps one case's lines out of the next case's comparison.
        std::filesystem::remove(temp.path() / "log.txt");
        const auto path = temp.path() / "fw.fub";
        test::writeFile(path, c.file);
        FirmwarePackage package;
        package.name = "kept";
        // A copy taken before the read, so a refused file can be shown to leave the package
        // unchanged.
        const FirmwarePackage before = package;
        // ASSERT_EQ returns from the whole test, so a wrong error code stops the cases after it
        // from running.
        ASSERT_EQ(readFirmwareFile(path, log, package), c.error);
        if (c.logLine != nullptr) {
            EXPECT_THAT(logged(), ElementsAre(c.logLine));
        } else {
            EXPECT_THAT(logged(), ::testing::IsEmpty());
        }
        if (c.error != PackageError::None) {
            EXPECT_EQ(package, before); // a refused file leaves nothing behind
            continue;
        }
        // A successful read fills the file's fields but keeps the name set beforehand.
        EXPECT_EQ(package.name, "kept");
        EXPECT_EQ(package.first.length, c.firstLength);
        EXPECT_EQ(package.first.blockCount, c.firstBlocks);
        // The stored bytes always fill whole blocks, for example 1000 bytes are stored as 1024.
        EXPECT_EQ(package.first.bytes.size(), c.firstBlocks * 1024u);
        EXPECT_EQ(package.second.length, c.secondLength);
        EXPECT_EQ(package.second.blockCount, c.secondBlocks);
        EXPECT_EQ(package.first.computedSum, package.first.storedSum);
        EXPECT_EQ(package.second.computedSum, package.second.storedSum);
        // The images are the file's bytes after the header, in order, then zeros.
        const std::size_t header = package.headerSize;
        // The expected first image is the file bytes from the header's end for firstLength bytes,
        // then zeros up to whole blocks. For 1025 bytes this gives 1025 file bytes and 1023 zeros.
        std::vector<std::uint8_t> expected(c.file.begin() + static_cast<std::ptrdiff_t>(header),
                                           c.file.begin() + static_cast<std::ptrdiff_t>(header + c.firstLength));
        expected.resize(c.firstBlocks * 1024u, 0);
        EXPECT_EQ(package.first.bytes, expected);
    }
}

// block(1) of a 1025-byte image holds byte 1024 of the file image and 1023 zeros. The computed sum
// equals the sum of the 1025 real bytes.
TEST_F(FirmwareFileTest, Image1025BytesEndsInABlockOfOneByteAndZeros) {
    const auto fub = shortHeader(1025);
    test::writeFile(temp.path() / "fw.fub", buildFub(fub));
    FirmwarePackage package;
    ASSERT_EQ(readFirmwareFile(temp.path() / "fw.fub", log, package), PackageError::None);
    const Block last = package.first.block(1);
    EXPECT_EQ(last[0], fub.first[1024]);
    EXPECT_TRUE(std::all_of(last.begin() + 1, last.end(), [](std::uint8_t b) { return b == 0; }));
    EXPECT_EQ(package.first.computedSum, test::byteSum(fub.first));
}

// A two-letter tag is written with zero bytes after it and reads back as "AB". The version 305 is
// shown as "3.05", its hundreds before the point and two digits after it.
TEST_F(FirmwareFileTest, HeaderFieldsTagsAndVersionText) {
    auto fub = longHeader(100, 200);
    fub.firstTag = "AB"; // shorter than four: the rest are zero bytes
    fub.secondTag = "L100";
    fub.version = 305;
    fub.vendorId = 0x1234;
    fub.productId = 0x5678;
    test::writeFile(temp.path() / "fw.fub", buildFub(fub));
    FirmwarePackage package;
    ASSERT_EQ(readFirmwareFile(temp.path() / "fw.fub", log, package), PackageError::None);
    EXPECT_EQ(package.headerSize, 68);
    EXPECT_EQ(package.first.tag, "AB");
    EXPECT_EQ(package.second.tag, "L100");
    EXPECT_EQ(package.vendorId, 0x1234);
    EXPECT_EQ(package.productId, 0x5678);
    EXPECT_EQ(package.keptField2, 0xA1B2C3D4u);
    EXPECT_EQ(package.firmwareVersionText, "3.05");

    // The same package is read again. A short header carries no tags, yet the reader reports F103
    // and L100 and an empty second image.
    auto zero = shortHeader(10);
    zero.version = 0;
    test::writeFile(temp.path() / "fw.fub", buildFub(zero));
    ASSERT_EQ(readFirmwareFile(temp.path() / "fw.fub", log, package), PackageError::None);
    // Version 0 still gives two digits after the point.
    EXPECT_EQ(package.firmwareVersionText, "0.00");
    EXPECT_EQ(package.first.tag, "F103");
    EXPECT_EQ(package.second.tag, "L100");
    EXPECT_EQ(package.second.blockCount, 0u);
}

// Each field has its own distinct byte values, so a field written to the wrong offset or in the
// wrong width changes the parsed result.
TEST(FirmwareFileHeader, TheWriterAndTheParserAgreeOnEveryField) {
    FirmwareFileHeader full;
    full.headerSize = kLongHeaderSize;
    full.firstLength = 0x01020304;
    full.firstSum = 0x05060708;
    full.firstTag = "F103";
    full.secondLength = 0x090A0B0C;
    full.secondSum = 0x0D0E0F10;
    full.secondTag = "L1";
    full.vendorId = 0x1112;
    full.productId = 0x1314;
    full.firmwareVersion = 0x1516;
    full.keptField2 = 0x1718191A;
    full.keptField34 = 0x1B1C;
    full.keptField36 = 0x1D1E;
    full.keptField40 = 0x1F202122;
    full.description = u"VIRTUAL TIRA";

    // A short header stores no tags and nothing of a second image or the kept fields.
    FirmwareFileHeader shortOne;
    shortOne.headerSize = kShortHeaderSize;
    shortOne.firstLength = 7000;
    shortOne.firstSum = 0xDEADBEEF;
    shortOne.vendorId = 0x22D4;
    shortOne.productId = 0x130C;
    shortOne.firmwareVersion = 128;
    shortOne.description = u"VIRTUAL TIRA";

    // Each header must come back equal, in exactly headerSize bytes, and writing the parsed header
    // must give the same bytes again.
    for (const FirmwareFileHeader& written : {full, shortOne}) {
        const std::vector<std::uint8_t> bytes = writeFirmwareHeader(written);
        ASSERT_EQ(bytes.size(), written.headerSize);
        FirmwareFileHeader parsed;
        ASSERT_EQ(parseFirmwareHeader(bytes, parsed), PackageError::None);
        EXPECT_EQ(parsed, written);
        EXPECT_EQ(writeFirmwareHeader(parsed), bytes);
    }
    // Where the fields lie: the long header's version at 38, the short one's at 10.
    EXPECT_EQ(writeFirmwareHeader(full)[38], 0x16);
    // 128 fits in the low byte at offset 10 of the short header.
    EXPECT_EQ(writeFirmwareHeader(shortOne)[10], 128);

    // A description of other than twelve units is padded or cut to twelve.
    FirmwareFileHeader other = shortOne;
    other.description = u"AB";
    FirmwareFileHeader parsed;
    ASSERT_EQ(parseFirmwareHeader(writeFirmwareHeader(other), parsed), PackageError::None);
    // "AB" comes back followed by ten NUL units, twelve units in all.
    EXPECT_EQ(parsed.description, std::u16string(u"AB") + std::u16string(10, u'\0'));
    other.description = u"0123456789ABCDEF";
    ASSERT_EQ(parseFirmwareHeader(writeFirmwareHeader(other), parsed), PackageError::None);
    // Sixteen units are cut to the first twelve.
    EXPECT_EQ(parsed.description, u"0123456789AB");
}

// A missing path and a folder both give CannotOpen, each with its own log line.
TEST_F(FirmwareFileTest, MissingFileIsLogged) {
    FirmwarePackage package;
    EXPECT_EQ(readFirmwareFile(temp.path() / "none.fub", log, package), PackageError::CannotOpen);
    EXPECT_EQ(readFirmwareFile(temp.path(), log, package), PackageError::CannotOpen); // a folder
    EXPECT_THAT(logged(), ElementsAre("Unable to Open Firmware File", "Unable to Open Firmware File"));
}

// Only an exact, case-sensitive match with the second tag picks the second image. Any other tag,
// and no tag at all, picks the first image.
TEST(FirmwareImageSelection, SecondTagSelectsTheSecondImageAndAnythingElseTheFirst) {
    FirmwarePackage package;
    package.first.tag = "F103";
    package.second.tag = "L100";
    EXPECT_EQ(&selectImage(package, std::string("L100")), &package.second);
    EXPECT_EQ(&selectImage(package, std::string("F103")), &package.first);
    EXPECT_EQ(&selectImage(package, std::string("X999")), &package.first);
    EXPECT_EQ(&selectImage(package, std::string("l100")), &package.first);
    EXPECT_EQ(&selectImage(package, std::nullopt), &package.first);
}

// The version must be found at an index above zero, and only its first occurrence counts: in
// "1.27_fw_1.27.fub" it is found at index 0, so the name fails. An empty version fails even
// against an empty name.
TEST(PackageName, VersionMustOccurAfterTheStart) {
    EXPECT_TRUE(namePassesVersionCheck("fw_1.27.fub", "1.27"));
    EXPECT_FALSE(namePassesVersionCheck("1.27.fub", "1.27"));
    EXPECT_FALSE(namePassesVersionCheck("1.27_fw_1.27.fub", "1.27")); // the first occurrence counts
    EXPECT_FALSE(namePassesVersionCheck("fw_1.28.fub", "1.27"));
    EXPECT_FALSE(namePassesVersionCheck("fw_1.27.fub", ""));
    EXPECT_FALSE(namePassesVersionCheck("", ""));
}

// Backslashes are taken as separators, and "." parts and doubled slashes collapse. Names that
// climb out through "..", absolute paths, network paths, "." and the empty name give no path.
TEST(PackageName, StaysInsideTheProgramFolder) {
    const std::filesystem::path folder = "/opt/tira";
    EXPECT_EQ(packageFilePath(folder, "fw_1.27.fub"), folder / "fw_1.27.fub");
    EXPECT_EQ(packageFilePath(folder, "sub\\fw_1.27.fub"), folder / "sub" / "fw_1.27.fub");
    EXPECT_EQ(packageFilePath(folder, "./sub//fw.fub"), folder / "sub" / "fw.fub");
    EXPECT_FALSE(packageFilePath(folder, "../fw_1.27.fub"));
    EXPECT_FALSE(packageFilePath(folder, "sub\\..\\..\\fw_1.27.fub"));
    EXPECT_FALSE(packageFilePath(folder, "/etc/fw_1.27.fub"));
    EXPECT_FALSE(packageFilePath(folder, "\\\\server\\fw_1.27.fub"));
    EXPECT_FALSE(packageFilePath(folder, "."));
    EXPECT_FALSE(packageFilePath(folder, ""));
}

// Uses the same temporary folder and log as FirmwareFileTest.
class PackageConfigTest : public FirmwareFileTest {};

TEST_F(PackageConfigTest, LogsTheNameLiterallyAndRefusesBadNames) {
    struct Case {
        std::string ini;
        bool passes;
        std::string name;
        std::string why; // what the detail names; the log keeps its one line for all
    };
    const std::vector<Case> cases{
        {"[Firmware]\nVersion=1.27\nName=fw_1.27.fub\n", true, "fw_1.27.fub", ""},
        {"[Firmware]\nVersion=1.27\nName=1.27.fub\n", false, "1.27.fub",
         "the Name \"1.27.fub\" does not hold the Version \"1.27\" after its first character"},
        {"[Firmware]\nName=fw_1.27.fub\n", false, "fw_1.27.fub", "no Version"},
        {"[Firmware]\nVersion=1.27\n", false, "", "no Name"},
        {"[Other]\nVersion=1.27\nName=fw_1.27.fub\n", false, "", "no Version"},
        {"[Firmware]\nVersion=1.27\nName=%s%n_1.27%d.fub\n", true, "%s%n_1.27%d.fub", ""},
        {"[Firmware]\nVersion=1.27\nName=../x_1.27.fub\n", false, "../x_1.27.fub", "leads out of the package's folder"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ini);
        // Deleting the log first keeps one case's lines out of the next case's comparison.
        std::filesystem::remove(temp.path() / "log.txt");
        test::writeFile(temp.path() / "config.ini", c.ini);
        FirmwarePackage package;
        std::string detail;
        EXPECT_EQ(readPackageConfig(temp.path(), log, package, &detail), c.passes);
        // The name is kept as read even when refused, for example "1.27.fub".
        EXPECT_EQ(package.name, c.name);
        // Every case logs the name line first, with the name as given, printf-style text included.
        // A refused name adds one more line.
        std::vector<std::string> expected{"[the fub firmware file name is:]" + c.name};
        if (!c.passes) expected.push_back("the firmware file is incorrect");
        EXPECT_EQ(logged(), expected);
        // An empty why matches any detail, so the next check also requires the detail to be empty
        // exactly when the name passes.
        EXPECT_THAT(detail, ::testing::HasSubstr(c.why));
        EXPECT_EQ(detail.empty(), c.passes) << detail;
    }
    std::filesystem::remove(temp.path() / "config.ini");
    std::filesystem::remove(temp.path() / "log.txt");
    FirmwarePackage package;
    std::string detail;
    // With no config.ini, the name line is logged with an empty name. The detail carries the
    // system's missing-file message, which differs between Windows and other systems.
    EXPECT_FALSE(readPackageConfig(temp.path(), log, package, &detail));
    EXPECT_THAT(logged(), ElementsAre("[the fub firmware file name is:]", "the firmware file is incorrect"));
#if defined(_WIN32)
    EXPECT_THAT(detail, ::testing::HasSubstr("config.ini: File not found"));
#else
    EXPECT_THAT(detail, ::testing::HasSubstr("config.ini: No such file"));
#endif
}

// A name in config.ini is the package maker's text: its control characters (ESC, BEL,
// NUL, the right-to-left override) go into the log escaped, so that reading the log in
// a terminal cannot clear or retitle it; the package keeps the name as it is.
TEST_F(PackageConfigTest, ControlCharactersOfTheNameAreEscapedInTheLog) {
    // The NUL is appended apart, because a std::string built from a char pointer would stop at it.
    const std::string name = std::string("fw\x1b]0;owned\x07\x1b[2J\xe2\x80\xae") + '\0' + "_1.27.fub";
    test::writeFile(temp.path() / "config.ini", "[Firmware]\nVersion=1.27\nName=" + name + "\n");
    FirmwarePackage package;
    // A null detail pointer is accepted.
    readPackageConfig(temp.path(), log, package, nullptr);
    ASSERT_FALSE(logged().empty());
    EXPECT_EQ(package.name, name);
    // Each control byte and each byte of the override is written as \x and two hex digits.
    EXPECT_EQ(logged().front(),
              "[the fub firmware file name is:]fw\\x1b]0;owned\\x07\\x1b[2J\\xe2\\x80\\xae\\x00_1.27.fub");
    const std::string raw = test::readText(temp.path() / "log.txt");
    // The raw log file must hold none of the control bytes and not the override sequence.
    for (const char control : {'\x1b', '\x07', '\0'}) EXPECT_EQ(raw.find(control), std::string::npos);
    EXPECT_EQ(raw.find("\xe2\x80\xae"), std::string::npos);
}

// A long header may state more than the file holds: the package stays valid, and the
// stated lengths are kept so that a caller can say so.
TEST_F(PackageConfigTest, KeepsTheStatedLengthsOfImagesCutShort) {
    // The header claims 5000 and 100 bytes, but only 3000 and 0 follow it.
    auto fub = longHeader(3000, 0);
    fub.firstLength = 5000;
    fub.secondLength = 100;
    test::writePackage(temp.path(), buildFub(fub));
    const auto package = loadFirmwarePackage(temp.path(), log);
    ASSERT_TRUE(package);
    // length is what the file held, and statedLength is what the header claimed.
    EXPECT_EQ(package->first.length, 3000u);
    EXPECT_EQ(package->first.statedLength, 5000u);
    EXPECT_EQ(package->second.length, 0u);
    EXPECT_EQ(package->second.statedLength, 100u);
}

TEST_F(PackageConfigTest, LoadsAWholePackage) {
    test::writePackage(temp.path(), buildFub(longHeader(3000, 1500)));
    const auto package = loadFirmwarePackage(temp.path(), log);
    ASSERT_TRUE(package);
    // writePackage writes a package whose config.ini names TIRA_FW_1.27.fub and holds the version
    // 1.27.
    EXPECT_EQ(package->name, "TIRA_FW_1.27.fub");
    EXPECT_EQ(package->versionText, "1.27");
    EXPECT_EQ(package->first.length, 3000u);
    EXPECT_THAT(logged(), ElementsAre("[the fub firmware file name is:]TIRA_FW_1.27.fub"));

    std::filesystem::remove(temp.path() / "TIRA_FW_1.27.fub");
    // With the firmware file gone, the load fails and its last log line reports the file that
    // cannot be opened.
    EXPECT_FALSE(loadFirmwarePackage(temp.path(), log));
    EXPECT_EQ(logged().back(), "Unable to Open Firmware File");

#if !defined(_WIN32) // no FIFO stands in a folder on Windows
    // A FIFO in the firmware file's place or config.ini's is refused, never waited on.
    for (const char* name : {"TIRA_FW_1.27.fub", "config.ini"}) {
        SCOPED_TRACE(name);
        // The package is written anew each time, because the previous turn removed one of its
        // files.
        test::writePackage(temp.path(), buildFub(longHeader(3000, 1500)));
        std::filesystem::remove(temp.path() / name);
        // Opening a FIFO for reading would block until some writer opened it, so the loader must
        // refuse it as not a regular file.
        ASSERT_EQ(::mkfifo((temp.path() / name).c_str(), 0600), 0);
        PackageError error = PackageError::None;
        std::string detail;
        EXPECT_FALSE(loadFirmwarePackage(temp.path(), log, &error, &detail));
        EXPECT_THAT(detail, ::testing::HasSubstr("not a regular file"));
        std::filesystem::remove(temp.path() / name);
    }
#endif
}

// Turns text into the byte vector that readIniString takes.
std::vector<std::uint8_t> text(const std::string& s) { return {s.begin(), s.end()}; }

// Lines starting with ";" and keys before any section are ignored. Section and key names are
// trimmed and matched regardless of case, and values are trimmed. A value in matching double or
// single quotes loses them, while a lone quote stays. A key without "=" reads empty. The first key
// and the first section of a name win.
TEST(IniString, ReadsLikeTheWindowsService) {
    const auto file = text("; comment\r\n"
                           "Name=before any section\r\n"
                           "  [ firmware ]  \r\n"
                           "  NAME  =  fw 1.27.fub  \r\n"
                           "version=\"1.27\"\r\n"
                           "Quoted='x'\r\n"
                           "Half=\"x\r\n"
                           "Bare\r\n"
                           "Name=second key of the same name\r\n"
                           "[Other]\r\n"
                           "Extra=1\r\n"
                           "[Firmware]\r\n"
                           "Late=in a second section of the same name\r\n");
    // The first Name in the section wins, with the spaces around it trimmed.
    EXPECT_EQ(readIniString(file, "Firmware", "Name"), "fw 1.27.fub");
    EXPECT_EQ(readIniString(file, "FIRMWARE", "Version"), "1.27");
    EXPECT_EQ(readIniString(file, "Firmware", "Quoted"), "x");
    // An unmatched quote stays in the value.
    EXPECT_EQ(readIniString(file, "Firmware", "Half"), "\"x");
    EXPECT_EQ(readIniString(file, "Firmware", "Bare"), "");
    EXPECT_EQ(readIniString(file, "Firmware", "Missing"), "");
    // Extra lies in [Other], so it is not found under Firmware.
    EXPECT_EQ(readIniString(file, "Firmware", "Extra"), "");
    EXPECT_EQ(readIniString(file, "Other", "extra"), "1");
    // Only the first [Firmware] section is searched.
    EXPECT_EQ(readIniString(file, "Firmware", "Late"), "");
    EXPECT_EQ(readIniString(file, "None", "Name"), "");
    EXPECT_EQ(readIniString({}, "Firmware", "Name"), "");
}

// A 300-character value is cut to 259 characters.
TEST(IniString, CutsValuesToTheBufferAndReadsOtherEncodings) {
    const std::string long300(300, 'a');
    EXPECT_EQ(readIniString(text("[F]\nK=" + long300 + "\n"), "F", "K"), std::string(259, 'a'));
    // 259 characters, not bytes: a two-byte character is never cut in half.
    std::string wide;
    // Each "é" is two bytes in UTF-8, so 259 characters are 518 bytes.
    for (int i = 0; i < 300; ++i) wide += "\xC3\xA9";
    const std::string cut = readIniString(text("[F]\nK=" + wide + "\n"), "F", "K");
    EXPECT_EQ(cut.size(), 259u * 2);

    // A UTF-8 byte order mark before the first line is skipped.
    EXPECT_EQ(readIniString(text("\xEF\xBB\xBF[F]\nK=v\n"), "F", "K"), "v");
    // FF FE marks UTF-16 with the low byte first. Each ASCII byte is followed by a zero byte, and
    // 0xE9 becomes the unit U+00E9.
    std::vector<std::uint8_t> utf16{0xFF, 0xFE};
    for (char c : std::string("[F]\r\nK=v\xE9\r\n")) {
        utf16.push_back(static_cast<std::uint8_t>(c));
        utf16.push_back(0);
    }
    // The UTF-16 "é" is returned as the UTF-8 bytes C3 A9.
    EXPECT_EQ(readIniString(utf16, "F", "K"), "v\xC3\xA9");
}

} // namespace
} // namespace tira::updater
