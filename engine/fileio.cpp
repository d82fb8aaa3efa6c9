/*
 * Reads and writes FileIO's rows as comma-separated lines. Read fills rows with one deque of
 * fields per non-empty line, returns false once a line or the row count passes its limit, and
 * waits while busy is nonzero; Open joins the rows with commas and newlines and hands the text to
 * replaceFileContents, turning its failures into FileIOException.
 */
#include "fileio.h"

#include "exception.h"
#include "filereplace.h"

#include <QFile>

#include <chrono>
#include <fstream>
#include <istream>
#include <ostream>
#include <sstream>
#include <thread>

namespace {

// The message names the file and what went wrong; the system's reason travels separately, in the
// local 8-bit encoding.
[[noreturn]] void throwFileIOException(const std::string& fileName, const char* what,
                                       const QString& reason)
{
    throw FileIOException(std::string("FileIOException was thrown:\nIn ") + "FileIO::Open()"
                              + " :\t" + "The file " + fileName + what,
                          reason.toLocal8Bit().toStdString());
}

const char* const notOpened = " could not be opened for writing.";
const char* const notWritten = " could not be written.";

// One line without its line end, or false as soon as it proves longer than
// maxLength: a file of one endless line must not fill the memory.
bool readLine(std::istream& in, std::string& line, std::size_t maxLength)
{
    line.clear();
    std::streambuf* buffer = in.rdbuf();
    // One character more than allowed may be the carriage return before the
    // line feed.
    const std::size_t kept = maxLength == std::string::npos ? maxLength : maxLength + 1;
    // A limit of npos stays npos, since adding one would wrap it to 0. With maxLength 64, up to 65
    // characters are kept and a 66th returns false at once.
    for (;;) {
        const int c = buffer->sbumpc();
        if (c == std::char_traits<char>::eof()) {
            in.setstate(std::ios::eofbit);
            break;
        }
        if (c == '\n')
            break;
        if (line.size() == kept)
            return false;
        line.push_back(char(c));
    }
    // Files written on Windows end their lines with a carriage return too.
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    // Rejects a line whose one extra character was not a carriage return: 65 characters without a
    // final '\r' fail against a limit of 64.
    return line.size() <= maxLength;
}

// An empty line gives no fields; otherwise every comma splits, so "1,,3" gives "1", "" and "3",
// and a trailing comma adds a last empty field.
std::deque<std::string> splitFields(const std::string& line)
{
    std::deque<std::string> fields;
    if (line.empty())
        return fields;
    std::string::size_type start = 0;
    for (;;) {
        const std::string::size_type comma = line.find(',', start);
        if (comma == std::string::npos) {
            fields.push_back(line.substr(start));
            return fields;
        }
        fields.push_back(line.substr(start, comma - start));
        start = comma + 1;
    }
}

} // namespace

FileIO::FileIO()
    : busy(0)
    , fileName("db")
{
}

bool FileIO::Open()
{
    std::ostringstream text;
    if (busy == 0)
        for (const auto& row : rows)
            WriteRow(text, row);
    const std::string written = text.str();
    QString reason;
    // Only Written gets past the switch; both failures throw, so Open never returns false.
    switch (replaceFileContents(QFile::decodeName(fileName.c_str()),
                                QByteArray(written.data(), qsizetype(written.size())), true,
                                &reason)) {
    case ReplaceResult::Written:
        break;
    case ReplaceResult::NotOpened:
        throwFileIOException(fileName, notOpened, reason);
    case ReplaceResult::NotWritten:
        throwFileIOException(fileName, notWritten, reason);
    }
    return true;
}

void FileIO::Read()
{
    Read(std::string::npos, std::string::npos);
}

bool FileIO::Read(std::size_t maxRows, std::size_t maxLineLength)
{
    rows.clear();
    std::ifstream in(fileName);
    // A file that cannot be opened counts as read, with no rows.
    if (!in)
        return true;
    std::string line;
    std::streambuf* buffer = in.rdbuf();
    while (in.peek() != std::ifstream::traits_type::eof()) {
        while (busy != 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        // A run of empty lines is passed over in one go; the format skips
        // them, however many there are.
        if (buffer->sgetc() == '\n') {
            // sgetc looks without taking; snextc takes the newline and looks at the next
            // character, so the loop ends at the first other character or at the end.
            while (buffer->snextc() == '\n') {
            }
            continue;
        }
        if (!readLine(in, line, maxLineLength))
            return false;
        // A line holding only a carriage return is empty once stripped, and is skipped without
        // counting as a row.
        if (line.empty())
            continue;
        // With maxRows npos the size never matches, so there is no limit.
        if (rows.size() == maxRows)
            return false;
        rows.push_back(splitFields(line));
    }
    return true;
}

void FileIO::Clear()
{
    rows.clear();
    // Opening with trunc empties the file; the stream closes at the end of the scope.
    std::ofstream out(fileName, std::ios::out | std::ios::trunc);
}

void FileIO::WriteRow(std::ostream& out, std::deque<std::string> row)
{
    for (std::deque<std::string>::size_type i = 0; i < row.size(); ++i) {
        if (i > 0)
            out << ',';
        out << row[i];
    }
    out << '\n';
    out.flush();
}

std::deque<std::string> FileIO::ReadRow(std::istream& in)
{
    std::string line;
    readLine(in, line, std::string::npos);
    return splitFields(line);
}
