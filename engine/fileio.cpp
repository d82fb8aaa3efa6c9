#include "fileio.h"

#include "exception.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <istream>
#include <ostream>
#include <random>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

[[noreturn]] void throwFileIOException(const std::string& fileName, const char* what)
{
    throw FileIOException(std::string("FileIOException was thrown:\nIn ") + "FileIO::Open()"
                          + " :\t" + "The file " + fileName + what);
}

const char* const notOpened = " could not be opened for writing.";
const char* const notWritten = " could not be written.";

// Creates a new, empty file with a name of its own in the folder of target,
// with the permissions a new file gets there. Returns its descriptor, or -1.
int createTemporaryBeside(const std::string& target, std::string& temporaryName)
{
    const std::string::size_type slash = target.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string() : target.substr(0, slash + 1);
    // Keep the name well below the file system's limit on name length.
    const std::string base = target.substr(folder.size()).substr(0, 200);
    if (base.empty())
        return -1;

    static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    thread_local std::minstd_rand pick(static_cast<unsigned>(
        std::chrono::steady_clock::now().time_since_epoch().count())
        ^ (static_cast<unsigned>(::getpid()) << 16));
    std::uniform_int_distribution<int> letter(0, int(sizeof letters) - 2);

    // O_EXCL makes sure that no file already there, the player's or another
    // program's, is ever opened; a name that is taken is simply tried anew.
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string name = folder + "." + base + ".";
        for (int i = 0; i < 6; ++i)
            name += letters[letter(pick)];
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            temporaryName = name;
            return fd;
        }
        if (errno != EEXIST)
            return -1;
    }
    return -1;
}

// One line without its line end, or false as soon as it proves longer than
// maxLength: a file of one endless line must not fill the memory.
bool readLine(std::istream& in, std::string& line, std::size_t maxLength)
{
    line.clear();
    std::streambuf* buffer = in.rdbuf();
    // One character more than allowed may be the carriage return before the
    // line feed.
    const std::size_t kept = maxLength == std::string::npos ? maxLength : maxLength + 1;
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
    return line.size() <= maxLength;
}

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
    // Write beside the real file when the name is a link, so that the link
    // stays and its file is the one replaced.
    std::string target = fileName;
    if (char* real = ::realpath(fileName.c_str(), nullptr)) {
        target = real;
        std::free(real);
    }

    struct stat old;
    const bool exists = ::stat(target.c_str(), &old) == 0;

    if (exists && !S_ISREG(old.st_mode)) {
        // A device or a pipe cannot be replaced; it is written in place.
        std::ofstream out(target, std::ios::out | std::ios::trunc);
        if (!out)
            throwFileIOException(fileName, notOpened);
        if (busy == 0)
            for (const auto& row : rows)
                WriteRow(out, row);
        out.close();
        if (out.fail())
            throwFileIOException(fileName, notWritten);
        return true;
    }

    if (exists) {
        // A file the player may not write is refused as before, even where
        // its folder would let it be replaced.
        std::ofstream probe(target, std::ios::out | std::ios::app);
        if (!probe)
            throwFileIOException(fileName, notOpened);
    }

    // The rows go to a new file first and replace the old one only once all
    // of them are on the disk, so a full disk never costs the player the
    // board that was saved there before.
    std::string temporaryName;
    const int fd = createTemporaryBeside(target, temporaryName);
    if (fd < 0)
        throwFileIOException(fileName, notOpened);

    if (exists) {
        // The replacement keeps the owner and the permissions of the old file.
        if (::fchown(fd, old.st_uid, old.st_gid) != 0) {
            // Only root may hand a file to another user; else it stays ours.
        }
        ::fchmod(fd, old.st_mode & 07777);
    }

    bool written = false;
    {
        std::ofstream out(temporaryName, std::ios::out | std::ios::trunc);
        if (out) {
            if (busy == 0)
                for (const auto& row : rows)
                    WriteRow(out, row);
            out.close();
            written = !out.fail();
        }
    }
    written = ::fsync(fd) == 0 && written;
    written = ::close(fd) == 0 && written;

    if (!written || std::rename(temporaryName.c_str(), target.c_str()) != 0) {
        std::remove(temporaryName.c_str());
        throwFileIOException(fileName, notWritten);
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
    if (!in)
        return true;
    std::string line;
    while (in.peek() != std::ifstream::traits_type::eof()) {
        while (busy != 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        if (!readLine(in, line, maxLineLength))
            return false;
        std::deque<std::string> row = splitFields(line);
        if (row.empty())
            continue;
        if (rows.size() == maxRows)
            return false;
        rows.push_back(std::move(row));
    }
    return true;
}

void FileIO::Clear()
{
    rows.clear();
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
