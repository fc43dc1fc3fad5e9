#include "filmfiles/OpenedFilmFile.h"

#include "film/ReadAheadFilmInput.h"
#include "filmfiles/PathNames.h"

namespace {
// A bare or MacBinary film's header, the wrapper's header and the BinHex line's reach all lie in the first
// block: one read of the file describes it.
constexpr std::size_t FirstBlock = 4096;
}  // namespace

OpenedFilmFile::OpenedFilmFile(const std::string& path, const film::DescriptionChoices& choices)
    : m_path(path), m_input(m_file), m_choices(choices)
{
    m_file.OpenOrThrow(path.c_str(), CFile::modeRead | CFile::shareExclusive | CFile::typeBinary);
    const std::uint64_t length = m_file.GetLengthAtOpen();
    film::ReadAheadFilmInput reader(m_input, length, FirstBlock);
    m_description = film::DescribeFile(reader, length, FileNamePart(path), choices);
}
