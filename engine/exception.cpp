#include "exception.h"

#include <utility>

Exception::Exception(std::string message)
    : message(std::move(message))
{
}
