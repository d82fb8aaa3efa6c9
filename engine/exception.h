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
    using Exception::Exception;
};

#endif
