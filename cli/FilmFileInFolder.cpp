/*
 * Forwards each FilmFile call to the wrapped file, which is held by reference and must outlive
 * this object; only CreateForWriting changes anything, by putting the folder in front of the name.
 */
#include "cli/FilmFileInFolder.h"

#include <utility>

FilmFileInFolder::FilmFileInFolder(FilmFile& file, std::string folder) : m_file(file), m_folder(std::move(folder)) {}

bool FilmFileInFolder::IsOpen() const { return m_file.IsOpen(); }
std::size_t FilmFileInFolder::Read(void* buffer, std::size_t count) { return m_file.Read(buffer, count); }
void FilmFileInFolder::SeekFromStart(std::uint64_t position) { m_file.SeekFromStart(position); }
void FilmFileInFolder::SeekFromCurrent(std::int64_t offset) { m_file.SeekFromCurrent(offset); }
void FilmFileInFolder::Write(const void* data, std::size_t count) { m_file.Write(data, count); }
// Plain concatenation, so folder "out/" and name "a.film" give "out/a.film".
void FilmFileInFolder::CreateForWriting(const std::string& name) { m_file.CreateForWriting(m_folder + name); }
void FilmFileInFolder::Close() { m_file.Close(); }
