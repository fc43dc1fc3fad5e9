// Wrappers made by independent tools: Debian's macutils writes them (binhex, macstream), The Unarchiver
// (lsar, unar) reads them as a reference for what reelwright-cli reports and converts.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <sys/wait.h>

#include <nlohmann/json.hpp>

#include "tests/cli/CliFilms.h"
#include "tests/cli/CliRun.h"
#include "tests/support/Scratch.h"

namespace {
using Json = nlohmann::json;

// Runs a shell command in folder (a scratch folder: no quote in its path) and gives its standard output
// and exit status.
std::pair<std::string, int> Shell(const ScratchFolder& folder, const std::string& command)
{
    const std::string line = "cd '" + folder.Path().string() + "' && " + command + " 2>/dev/null";
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen(line.c_str(), "r"), ::pclose);
    std::string out;
    std::array<char, 4096> buffer{};
    for (std::size_t n; (n = std::fread(buffer.data(), 1, buffer.size(), pipe.get())) > 0;)
        out.append(buffer.data(), n);
    const int status = ::pclose(pipe.release());
    return {out, WIFEXITED(status) ? WEXITSTATUS(status) : -1};
}

// A film whose bytes do not all repeat, so BinHex's run-length encoding has work and rest.
std::string Film()
{
    std::string bytes = NetgameFilm(film::FilmEnvelope::Bare);
    for (std::size_t i = 400; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>(i * 7 % 251);
    return bytes + std::string(300, '\x90') + "end";
}

Json Wrapper(const ScratchFolder& folder, const std::string& name)
{
    const CliResult result = RunCli({"info", "--json", name}, folder.Path());
    EXPECT_EQ(result.exitStatus, 0) << result.err;
    return Json::parse(result.out)["wrapper"];
}

// lsar reads BinHex only after the line BinHex itself writes; macutils words it its own way.
void WriteWithBinHexsOwnLine(const ScratchFolder& folder, const std::string& from, const std::string& to)
{
    std::string text = ReadBytes(folder / from);
    WriteBytes(folder / to, "(This file must be converted with BinHex 4.0)" + text.substr(text.find('\n')));
}

class InfoOfMacutilsFiles : public testing::Test {
protected:
    void SetUp() override
    {
        WriteBytes(m_folder / "Evening.film", Film());
        ASSERT_EQ(Shell(m_folder, "binhex -d -t reco -c myth Evening.film > Evening.hqx").second, 0)
            << "macutils missing?";
        ASSERT_EQ(Shell(m_folder, "macstream -d -t reco -c myth Evening.film > Evening.bin").second, 0);
        WriteWithBinHexsOwnLine(m_folder, "Evening.hqx", "Standard.hqx");
    }

    ScratchFolder m_folder;
};
}  // namespace

TEST_F(InfoOfMacutilsFiles, AgreesWithLsarOnTheForksAndTheMacintoshFields)
{
    const Json lsarMacBinary = Json::parse(Shell(m_folder, "lsar -j Evening.bin").first)["lsarContents"][0];
    const Json lsarBinHex = Json::parse(Shell(m_folder, "lsar -j Standard.hqx").first)["lsarContents"][0];

    for (const char* name : {"Evening.hqx", "Standard.hqx", "Evening.bin"}) {
        const Json wrapper = Wrapper(m_folder, name);
        const Json& lsar = std::string(name) == "Evening.bin" ? lsarMacBinary : lsarBinHex;
        EXPECT_EQ(wrapper["kind"], std::string(name) == "Evening.bin" ? "macbinary" : "binhex") << name;
        EXPECT_EQ(wrapper["data_fork_length"], lsar["XADFileSize"]) << name;
        EXPECT_EQ(wrapper["name"], lsar["XADFileName"]) << name;
        EXPECT_EQ(wrapper["type"], "reco") << name;
        EXPECT_EQ(wrapper["creator"], "myth") << name;
        EXPECT_EQ(lsar["XADFileType"], 0x7265636f) << name;
    }
    const Json binHex = Wrapper(m_folder, "Evening.hqx");
    EXPECT_EQ(binHex["crc_ok"], true);
    EXPECT_EQ(Shell(m_folder, "lsar -t Standard.hqx").second, 0);

    const Json macBinary = Wrapper(m_folder, "Evening.bin");
    EXPECT_EQ(macBinary["data_fork_offset"], lsarMacBinary["MacDataOffset"]);
    std::string created = lsarMacBinary["XADCreationDate"];  // "2026-12-17 13:09:28 +0000"
    EXPECT_EQ(macBinary["created"], created.substr(0, 10) + "T" + created.substr(11, 8) + "Z");
    EXPECT_FALSE(macBinary.contains("problem")) << macBinary;
}

// A character changed inside the data: both readers find the CRC wrong; convert refuses unless told.
TEST_F(InfoOfMacutilsFiles, FindsADamagedBinHexFileWhereLsarDoes)
{
    std::string text = ReadBytes(m_folder / "Standard.hqx");
    const std::size_t at = text.find('\n', text.find(':')) + 10;
    text[at] = text[at] == 'A' ? 'B' : 'A';
    WriteBytes(m_folder / "Damaged.hqx", text);

    EXPECT_EQ(Wrapper(m_folder, "Damaged.hqx")["crc_ok"], false);
    EXPECT_NE(Shell(m_folder, "lsar -t Damaged.hqx").second, 0);
    const CliResult refused = RunCli({"convert", "Damaged.hqx"}, m_folder.Path());
    EXPECT_EQ(refused.exitStatus, 1);
    EXPECT_FALSE(std::filesystem::exists(m_folder / "Damaged-f"));
    EXPECT_EQ(RunCli({"convert", "--ignore-crc", "Damaged.hqx"}, m_folder.Path()).exitStatus, 0);
}

TEST_F(InfoOfMacutilsFiles, ConvertWritesTheFilmUnarExtracts)
{
    ASSERT_EQ(Shell(m_folder, "unar -q -o unar Standard.hqx").second, 0);

    EXPECT_EQ(RunCli({"convert", "Evening.hqx"}, m_folder.Path()).exitStatus, 0);
    EXPECT_EQ(RunCli({"convert", "--data-fork", "Evening.bin", "-o", "Evening-data"}, m_folder.Path()).exitStatus, 0);
    EXPECT_EQ(RunCli({"convert", "Evening.bin", "-o", "Evening-whole"}, m_folder.Path()).exitStatus, 0);

    EXPECT_EQ(ReadBytes(m_folder / "Evening-f"), Film());
    EXPECT_EQ(ReadBytes(m_folder / "unar/Evening.film"), Film());
    EXPECT_EQ(ReadBytes(m_folder / "Evening-data"), Film());
    // The dialog's rule keeps the padding to the next 128-byte boundary, as info warns.
    const std::string whole = ReadBytes(m_folder / "Evening-whole");
    EXPECT_EQ(whole.substr(0, Film().size()), Film());
    EXPECT_EQ(Wrapper(m_folder, "Evening.bin")["bytes_after_data_fork"], whole.size() - Film().size());
}

// The film inside a BinHex file that macutils wrote shows the texts of the film itself.
TEST_F(InfoOfMacutilsFiles, ShowsTheTextsOfTheFilmInsideABinHexFile)
{
    const auto namesAndTexts = [&](const std::string& name) {
        const std::string out = RunCli({"info", name}, m_folder.Path()).out;
        const std::size_t from = out.find("          Film:");
        return out.substr(from, out.find("       Wrapper:") - from);
    };

    EXPECT_NE(namesAndTexts("Evening.film").find("Player Names: Alice, Bob\n"), std::string::npos);
    EXPECT_EQ(namesAndTexts("Evening.hqx"), namesAndTexts("Evening.film"));
    EXPECT_EQ(namesAndTexts("Standard.hqx"), namesAndTexts("Evening.film"));
}

// As mail leaves a file macutils wrote: headers and a cut mark above, a quote and a blank line inside the
// data, CRLF line ends. The lines that are no BinHex text are skipped; the film comes out whole.
TEST_F(InfoOfMacutilsFiles, ConvertsABinHexFileAsMailLeavesIt)
{
    const std::string text = ReadBytes(m_folder / "Evening.hqx");
    const std::size_t inside = text.find('\n', text.find('\n', text.find(':')) + 1) + 1;
    std::string mailed;
    for (const char c : "From: someone@example.org\nSubject: a film\n\n--- cut here ---\n" + text.substr(0, inside) +
                            "> Is this the one?\n\n" + text.substr(inside))
        mailed += c == '\n' ? std::string("\r\n") : std::string(1, c);
    WriteBytes(m_folder / "Mailed.hqx", mailed);

    EXPECT_EQ(Wrapper(m_folder, "Mailed.hqx")["crc_ok"], true);
    EXPECT_EQ(RunCli({"convert", "Mailed.hqx"}, m_folder.Path()).exitStatus, 0);
    EXPECT_EQ(ReadBytes(m_folder / "Mailed-f"), Film());
}

// How Mac files most often travelled by mail and the web: MacBinary inside BinHex. info shows both layers
// as unar finds them, one inside the other, and one conversion takes both off.
TEST_F(InfoOfMacutilsFiles, TakesMacBinaryInsideBinHexApartAsUnarDoesInTwoSteps)
{
    ASSERT_EQ(Shell(m_folder, "binhex -d -t BINA -c dMB+ Evening.bin > Twice.hqx").second, 0);
    WriteWithBinHexsOwnLine(m_folder, "Twice.hqx", "TwiceStandard.hqx");
    ASSERT_EQ(Shell(m_folder, "unar -q -o outer TwiceStandard.hqx && unar -q -o inner outer/Evening.bin").second, 0);

    const Json line = Json::parse(RunCli({"info", "--json", "Twice.hqx"}, m_folder.Path()).out);
    ASSERT_EQ(line["layers"].size(), 2u) << line;
    EXPECT_EQ(line["layers"][0]["kind"], "binhex");
    EXPECT_EQ(line["layers"][0]["data_fork_length"], std::filesystem::file_size(m_folder / "outer/Evening.bin"));
    EXPECT_EQ(line["layers"][1]["kind"], "macbinary");
    EXPECT_EQ(line["layers"][1]["data_fork_length"], Film().size());
    EXPECT_EQ(line["is_film"], true);
    EXPECT_EQ(line["name"], "Crossing");

    EXPECT_EQ(RunCli({"convert", "Twice.hqx"}, m_folder.Path()).exitStatus, 0);
    EXPECT_EQ(ReadBytes(m_folder / "Twice-f"), ReadBytes(m_folder / "inner/Evening.film"));
    EXPECT_EQ(ReadBytes(m_folder / "Twice-f"), Film());
}
