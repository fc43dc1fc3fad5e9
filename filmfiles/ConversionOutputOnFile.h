#pragma once

#include <string>

#include "app/framework/include/CFile.h"
#include "film/ConversionOutput.h"

// A conversion written to the framework's file object: the one place where the film code meets the file
// layer's writing side. The conversion checks the name it creates against the game's limit, so a caller
// that lets the user name a folder too passes the folder here and only the file's own name to the
// conversion. The file stays the caller's.
class ConversionOutputOnFile final : public film::ConversionOutput {
public:
    // folder ends with "/", or is empty for the current directory.
    explicit ConversionOutputOnFile(CFile& file, std::string folder = {});

    void Create(const std::string& name) override;
    void Write(const void* data, std::size_t count) override;
    void Close() override;

private:
    CFile& m_file;
    std::string m_folder;
};
