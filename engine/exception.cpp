/*
 * Constructors that move the message, and the system's reason, into their fields.
 */
#include "exception.h"

#include <utility>

Exception::Exception(std::string message)
    : message(std::move(message))
{
}

FileIOException::FileIOException(std::string message, std::string reason)
    : Exception(std::move(message))
    , reason(std::move(reason))
{
}
