#ifndef EXCEPTION_H
#define EXCEPTION_H

#include <string>

// A failure carried to the caller as one readable message.
class Exception
{
public:
    explicit Exception(std::string message);

    std::string message;
};

// Thrown by FileIO when a file cannot be opened or written.
class FileIOException : public Exception
{
public:
    explicit FileIOException(std::string message, std::string reason = std::string());

    // The system's own words for the failure ("Permission denied"), for a
    // message to the player; empty where it gave none.
    std::string reason;
};

#endif
