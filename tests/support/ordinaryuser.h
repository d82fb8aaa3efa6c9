#ifndef ORDINARYUSER_H
#define ORDINARYUSER_H

#include <sys/types.h>
#include <unistd.h>

// File permissions bind only an ordinary user. Run as root, the test takes
// the effective identity of "nobody" for the life of the object, and gives
// it back afterwards; run as anyone else it is that user already.
class OrdinaryUser
{
public:
    static constexpr uid_t nobody = 65534;

    OrdinaryUser()
    {
        if (::geteuid() != 0) {
            switched = true;
            return;
        }
        wasRoot = true;
        switched = ::setegid(gid_t(nobody)) == 0 && ::seteuid(nobody) == 0;
    }
    ~OrdinaryUser()
    {
        if (wasRoot) {
            [[maybe_unused]] const int user = ::seteuid(0);
            [[maybe_unused]] const int group = ::setegid(0);
        }
    }
    OrdinaryUser(const OrdinaryUser&) = delete;
    OrdinaryUser& operator=(const OrdinaryUser&) = delete;

    // Whether the permissions now apply.
    bool active() const { return switched; }
    // The user the test then runs as.
    static uid_t uid() { return ::geteuid() == 0 ? nobody : ::geteuid(); }

private:
    bool wasRoot = false;
    bool switched = false;
};

#endif
