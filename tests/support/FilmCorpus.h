#pragma once

#include <filesystem>
#include <string>
#include <vector>

// Files of every kind the readers meet, for tests that read many at once: films bare and in each wrapper,
// wrappers inside wrappers, damaged wrappers, films cut short at the lengths where a reader's fields begin
// and end, and bytes that are nothing. Each has a name of its own, so the files can lie in one folder.
struct CorpusFile {
    std::string name;
    std::string bytes;
};
std::vector<CorpusFile> FilmCorpus();
// Writes the corpus into folder; gives the files' names in the corpus's order.
std::vector<std::string> WriteFilmCorpus(const std::filesystem::path& folder);
