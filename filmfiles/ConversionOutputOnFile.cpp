/*
 * Adapts film::ConversionOutput to the caller's CFile. Create opens folder + name, Write passes
 * bytes through, Complete records the file's identity and closes it, and Discard aborts it.
 */
#include "filmfiles/ConversionOutputOnFile.h"

#include <utility>

ConversionOutputOnFile::ConversionOutputOnFile(CFile& file, ExistingFile existing, std::string folder)
    : m_file(file), m_existing(existing), m_folder(std::move(folder))
{
}

void ConversionOutputOnFile::Create(const std::string& name)
{
    // With Refuse, modeNoReplace makes the open fail when the name is already taken.
    const UINT replacing = m_existing == ExistingFile::Refuse ? UINT{CFile::modeNoReplace} : 0;
    m_file.OpenOrThrow((m_folder + name).c_str(),
                       CFile::modeCreate | CFile::modeWrite | CFile::typeBinary | CFile::shareExclusive | replacing);
}

void ConversionOutputOnFile::Write(const void* data, std::size_t count)
{
    m_file.Write(data, count);
}

void ConversionOutputOnFile::Complete()
{
    // Taking its name keeps the file what it is.
    const FileIdentity identity = m_file.GetIdentity();
    // m_written is set only after Close returns. A Close that throws leaves the identity of the
    // previous output in place.
    m_file.Close();
    m_written = identity;
}

void ConversionOutputOnFile::Discard() noexcept
{
    m_file.Abort();
}
