#include "filmbatch/CsvRecord.h"

#include <string_view>

namespace {
bool NeedsQuotes(std::string_view field)
{
    // Blanks at the ends are kept by the RFC, but many readers trim them unless quoted.
    return field.find_first_of(",\"\r\n") != std::string_view::npos ||
           (!field.empty() && (field.front() == ' ' || field.back() == ' '));
}
}  // namespace

std::string CsvRecord(const std::vector<std::string>& fields)
{
    std::string record;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0)
            record += ',';
        if (!NeedsQuotes(fields[i])) {
            record += fields[i];
            continue;
        }
        record += '"';
        for (const char c : fields[i]) {
            if (c == '"')
                record += '"';
            record += c;
        }
        record += '"';
    }
    record += "\r\n";
    return record;
}
