#pragma once

#include <optional>
#include <string>

#include "framework/include/CFile.h"
#include "film/ConversionOutput.h"

// A conversion written to the framework's file object, as an output the file layer writes aside and
// moves into place only when it is complete: the one place where the film code meets the file layer's
// writing side. The conversion checks the name it creates against the game's limit, so a caller that lets
// the user name a folder too passes the folder here and only the file's own name to the conversion. The
// file stays the caller's.
class ConversionOutputOnFile final : public film::ConversionOutput {
public:
    // What becomes of a file that has the output's name: replaced once the output is complete, or left
    // alone, the output refused as a CFileException (fileExists).
    enum class ExistingFile { Replace, Refuse };

    // folder ends with "/", or is empty for the current directory.
    ConversionOutputOnFile(CFile& file, ExistingFile existing, std::string folder = {});

    void Create(const std::string& name) override;
    void Write(const void* data, std::size_t count) override;
    void Complete() override;
    void Discard() noexcept override;

    // Which file the last completed output is, asked of the handle it was written through.
    const std::optional<FileIdentity>& Written() const { return m_written; }

private:
    CFile& m_file;
    ExistingFile m_existing;
    std::string m_folder;
    std::optional<FileIdentity> m_written;
};
