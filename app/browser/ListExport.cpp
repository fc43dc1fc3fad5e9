/*
 * Turns browser rows into CSV text and writes it to a file. ListAsCsv builds a heading record,
 * then one record a row through Defused. WriteListAsCsv opens the output, emptying it if it
 * already exists, and writes that text in one piece.
 */
#include "app/browser/ListExport.h"

#include "framework/include/AnsiText.h"
#include "framework/include/CFile.h"
#include "filmbatch/CsvRecord.h"

namespace {

std::string Defused(std::string cell)
{
    // A cell such as "=SUM(A1)" becomes "'=SUM(A1)", and an empty cell is left as is.
    if (!cell.empty() && std::string_view("=+-@\t\r").find(cell.front()) != std::string_view::npos)
        cell.insert(cell.begin(), '\'');
    return cell;
}

}  // namespace

std::string ListAsCsv(const std::vector<const BrowserRow*>& rows)
{
    std::string csv = CsvRecord(std::vector<std::string>(BrowserColumnHeadings.begin(), BrowserColumnHeadings.end()));
    for (const BrowserRow* row : rows) {
        std::vector<std::string> cells;
        for (int column = 0; column < BrowserColumnCount; ++column)
            cells.push_back(Defused(AnsiToUtf8(row->Text(BrowserColumn(column)))));
        csv += CsvRecord(cells);
    }
    return csv;
}

void WriteListAsCsv(const std::string& path, const std::vector<const BrowserRow*>& rows)
{
    const std::string csv = ListAsCsv(rows);
    CFile output;
    output.OpenOrThrow(path.c_str(), CFile::modeCreate | CFile::modeWrite | CFile::typeBinary);
    output.Write(csv.data(), csv.size());
    output.Close();
}
