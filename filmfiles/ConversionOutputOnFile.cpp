#include "filmfiles/ConversionOutputOnFile.h"

#include <utility>

ConversionOutputOnFile::ConversionOutputOnFile(CFile& file, std::string folder)
    : m_file(file), m_folder(std::move(folder))
{
}

void ConversionOutputOnFile::Create(const std::string& name)
{
    m_file.OpenOrThrow((m_folder + name).c_str(),
                       CFile::modeCreate | CFile::modeWrite | CFile::typeBinary | CFile::shareExclusive);
}

void ConversionOutputOnFile::Write(const void* data, std::size_t count)
{
    m_file.Write(data, count);
}

void ConversionOutputOnFile::Close()
{
    m_file.Close();
}
