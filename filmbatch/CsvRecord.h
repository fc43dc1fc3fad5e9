#pragma once

#include <string>
#include <vector>

// One record of a CSV file as RFC 4180 writes it: fields joined by commas, a field holding a comma, a
// double quote, a line break or a blank at either end put in double quotes with its quotes doubled, and
// the record ended by CRLF. The fields' bytes pass unchanged (the program writes UTF-8).
std::string CsvRecord(const std::vector<std::string>& fields);
