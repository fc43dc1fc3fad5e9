#pragma once

// Names of files deep in a folder tree. The classic calls refuse a full name of MAX_PATH characters or more;
// in the \\?\ form (\\?\UNC\ for a share) the system takes names up to its own limit of about 32,767.
// Only names that need it get that form: it also turns off the system's tidying of names (a trailing dot or
// space dropped, "/" read as "\"), so a short name keeps meaning what it always meant.
#include <string>

// fullName with the \\?\ form when it is MAX_PATH characters or longer; fullName must be a full, tidied
// name (GetFullPathNameW's), or already in that form.
std::wstring LongPathForm(std::wstring fullName);

// The full, tidied name of `name`, in the \\?\ form when it needs it; `name` unchanged when it cannot be
// resolved.
std::wstring SystemFileName(const std::wstring& name);

// `name` without the \\?\ form, as the user writes it.
std::wstring WithoutLongPathForm(std::wstring name);
