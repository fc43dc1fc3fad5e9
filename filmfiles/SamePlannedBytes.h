#pragma once

#include <cstdint>
#include <optional>
#include <string>

class OpenedFilmFile;

// Whether a file already holds what converting a film would write, without writing it: a fingerprint
// (FNV-1a, 64 bits) to tell most files apart at a read each, then the bytes compared. The input is read
// through its own opening and stays open.

// The fingerprint of the bytes a conversion of input would write; nothing when its plan writes nothing.
std::optional<std::uint64_t> PlannedBytesFingerprint(OpenedFilmFile& input);
// The fingerprint of a file's bytes; nothing when it cannot be read (or is open elsewhere).
std::optional<std::uint64_t> FileFingerprint(const std::string& path);
// Whether the file at path holds exactly the bytes a conversion of input would write.
bool HoldsPlannedBytes(OpenedFilmFile& input, const std::string& path);
