#pragma once
#include "tests/support/TestEnv.h"

#include <cstdlib>

// Points the session bus at nothing for the running test, so that the mail
// password goes to the program's own file and never into a keyring of the
// user who runs the tests. TestEnv puts the variable back after the test.
inline void UseNoSecretService()
{
    setenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + testenv::Root() + "/no-session-bus").utf8_str(), 1);
}
