/*
 * Checks SequentialReader, which splits a file into comma- or line-separated fields read one at a
 * time until readField returns an empty optional. Each parameterised case writes raw bytes to a
 * temporary file, opens a reader on it and compares every field read against the expected list.
 * Together the cases fix the splitting rules: which blanks are dropped, how quotes guard commas
 * and line ends, and what empty or unterminated input yields. A separate test covers a file that
 * does not exist.
 */
#include "platform/SequentialReader.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace quorinth {
namespace {

// name becomes the suffix of the generated test name, so it must be unique and usable in an
// identifier. content holds the bytes written to the file, and fields the texts expected back, in
// order.
struct ReaderCase {
    const char* name;
    QByteArray content;
    QStringList fields;
};

class SequentialReaderFields : public testing::TestWithParam<ReaderCase> {};

// Keeps calling readField until it returns an empty optional, appending each field in the order
// read.
QStringList readAllFields(SequentialReader& reader) {
    QStringList fields;
    while (const auto field = reader.readField()) {
        fields << *field;
    }
    return fields;
}

// The file is closed before the reader opens it, so every byte is flushed to disk first.
TEST_P(SequentialReaderFields, SplitsTheFileIntoItsFields) {
    QTemporaryDir folder;
    const QString path = folder.filePath("fields.txt");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(GetParam().content);
    file.close();

    SequentialReader reader(path);
    ASSERT_TRUE(reader.isOpen());
    EXPECT_EQ(readAllFields(reader), GetParam().fields);
}

// A closing line end adds no empty field ("three\r\n" yields three fields). Blanks before a field
// and after its last word are dropped, while inner blanks stay. A quoted field keeps commas and
// line breaks; with no closing quote it runs to the end of the file. An empty file yields no
// fields at all.
INSTANTIATE_TEST_SUITE_P(
    Forms, SequentialReaderFields,
    testing::Values(
        ReaderCase{"CommasAndLineEnds", "one,two\r\nthree\r\n", {"one", "two", "three"}},
        ReaderCase{"QuotesHoldCommas",
                   "\"Fractions, adding and subtracting\",\"Roots\"\r\n",
                   {"Fractions, adding and subtracting", "Roots"}},
        ReaderCase{"BlanksBeforeAFieldAreSkipped", "  one,\t \"two\"", {"one", "two"}},
        ReaderCase{"BlanksWithinAFieldStay", "long division  ,x", {"long division", "x"}},
        ReaderCase{
            "TextAfterTheClosingQuoteIsPassedOver", "\"kept\" dropped,next\r\n", {"kept", "next"}},
        ReaderCase{"LoneLineFeedsEndFields", "a\nb\n", {"a", "b"}},
        ReaderCase{"EmptyFieldsBetweenCommas", "a,,\"\",b", {"a", "", "", "b"}},
        ReaderCase{"UnclosedQuoteRunsToTheEnd", "\"a, b\r\nc", {"a, b\r\nc"}},
        ReaderCase{"NoLineEndAfterTheLastField", "last", {"last"}}, ReaderCase{"EmptyFile", "", {}},
        ReaderCase{"Utf8Text", "\"30\xC2\xB0 angle\"", {QString::fromUtf8("30\xC2\xB0 angle")}}),
    [](const testing::TestParamInfo<ReaderCase>& info) { return std::string(info.param.name); });

// The reader reports it is not open, and the very first readField already returns nothing.
TEST(SequentialReader, MissingFileReadsNothing) {
    QTemporaryDir folder;
    SequentialReader reader(folder.filePath("absent.txt"));
    EXPECT_FALSE(reader.isOpen());
    EXPECT_FALSE(reader.readField().has_value());
}

} // namespace
} // namespace quorinth
