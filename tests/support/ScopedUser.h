#pragma once
// The real and effective user for as long as the object lives: root's checks pass whatever the mode
// says, so a read-only file is only read-only to somebody else. Run by anybody but root, it changes nothing.

#include <gtest/gtest.h>

#include <sys/types.h>
#include <unistd.h>

class ScopedUser
{
public:
    static constexpr uid_t kNobody = 65534;

    explicit ScopedUser(uid_t uid) : m_switched(::geteuid() == 0)
    {
        if (m_switched) {
            EXPECT_EQ(::setresuid(uid, uid, 0), 0);
        }
    }
    ~ScopedUser()
    {
        if (m_switched) {
            EXPECT_EQ(::setresuid(0, 0, 0), 0);
        }
    }
    ScopedUser(const ScopedUser&) = delete;
    ScopedUser& operator=(const ScopedUser&) = delete;

private:
    bool m_switched;
};
