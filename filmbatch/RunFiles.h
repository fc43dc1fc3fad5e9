#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "framework/include/FileIdentity.h"

// The files one batch reads and makes, known by what they are rather than by how their paths are spelled,
// so that a later film of the run never replaces an earlier output of it, and nothing replaces one of its
// inputs. Each is known by its identity and, for file systems that give one file another identity for each
// spelling of its name (FAT through FUSE), by its full name, compared without regard to case where the
// folder holding it ignores case.
class RunFiles {
public:
    // Every input of the run, known before the first is converted: an output could otherwise replace one not
    // yet read.
    explicit RunFiles(const std::vector<std::string>& inputs);

    void AddOutput(const std::string& path, const FileIdentity& identity);

    enum class Kind { Other, Input, Output };
    // What the file now at path is to this run; Other when nothing is there.
    Kind Of(const std::string& path);

private:
    void Add(std::set<FileIdentity>& identities, std::set<std::string>& names, const std::string& path,
             const std::optional<FileIdentity>& identity);
    // The full name as compared: the folder made absolute, the name folded to lower case where the folder
    // ignores case.
    std::string Key(const std::string& path);
    bool IgnoresCase(const std::string& folder, const std::string& name);

    std::set<FileIdentity> m_inputs, m_outputs;
    std::set<std::string> m_inputNames, m_outputNames;
    std::map<std::string, bool> m_foldersIgnoringCase;
};
