/*
 * Checks that a record joins fields with commas, quotes only fields holding commas, quotes, line
 * breaks or edge spaces, doubles inner quotes, keeps UTF-8 bytes, and ends in CRLF.
 */
#include <gtest/gtest.h>

#include "filmbatch/CsvRecord.h"

TEST(CsvRecord, QuotesOnlyTheFieldsThatNeedItAndEndsWithCrLf)
{
    EXPECT_EQ(CsvRecord({"File", "Map", "Players"}), "File,Map,Players\r\n");
    EXPECT_EQ(CsvRecord({"a,b", "say \"hi\"", "two\nlines", "cr\r"}),
              "\"a,b\",\"say \"\"hi\"\"\",\"two\nlines\",\"cr\r\"\r\n");
    EXPECT_EQ(CsvRecord({"", " padded ", "x"}), ",\" padded \",x\r\n");
    EXPECT_EQ(CsvRecord({"Sch\xc3\xb6n"}), "Sch\xc3\xb6n\r\n");
}
