#ifndef FILEIO_H
#define FILEIO_H

#include <cstddef>
#include <deque>
#include <iosfwd>
#include <string>

// A small table of text fields kept in a file: one line per row, the fields
// of a row separated by commas, nothing quoted. Used for the CSV board files.
class FileIO
{
public:
    FileIO();

    // Writes rows to fileName, replacing the file (see replaceFileContents).
    // Throws FileIOException when the file cannot be opened or not all of it
    // could be written; wherever a temporary file could take the rows, the
    // file that was there before is then left as it was.
    bool Open();
    // Replaces rows by the non-empty lines of fileName; no rows when the file
    // cannot be opened.
    void Read();
    // Read(), giving up as soon as the file shows more than maxRows non-empty
    // lines or a line longer than maxLineLength characters (its line end not
    // counted): false then, and rows holds the lines read before. Memory and
    // time stay bounded whatever file was picked.
    bool Read(std::size_t maxRows, std::size_t maxLineLength);
    // Empties rows and truncates fileName to an empty file.
    void Clear();

    void WriteRow(std::ostream& out, std::deque<std::string> row);
    // One line without its line end, split at every comma; no fields for an
    // empty line.
    std::deque<std::string> ReadRow(std::istream& in);

    // While not 0, Read waits before each line and Open writes no rows.
    int busy;
    std::string fileName;
    std::deque<std::deque<std::string>> rows;
};

#endif
