/*
 * Checks where SettingsStore::DefaultPath puts the settings file for various HOME and
 * XDG_CONFIG_HOME values, including the fallback to the password database when HOME is unset,
 * empty or relative. It also checks that Profile roots itself there and follows a later
 * RootSettingsStore call. ScopedEnv changes one variable per scope and restores it afterwards, so
 * cases do not leak into one another.
 */
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "store/settings_store.h"

namespace zonero::test {
namespace {

// Sets or unsets one environment variable for the life of the object.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : m_name(name) {
        // The old value is copied now because setenv and unsetenv may overwrite the string that
        // getenv returned.
        if (const char* old = std::getenv(name)) {
            m_old = old;
        }
        if (value == nullptr) {
            unsetenv(name);
        } else {
            setenv(name, value, 1);
        }
    }
    // A variable that was unset before is unset again rather than set to empty.
    ~ScopedEnv() {
        if (m_old) {
            setenv(m_name, m_old->c_str(), 1);
        } else {
            unsetenv(m_name);
        }
    }
    // Copies are barred, since two objects would each restore the variable.
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    // Only the pointer is kept, so the name must outlive the object; string literals do.
    const char* m_name;
    std::optional<std::string> m_old;
};

const std::filesystem::path kTail = std::filesystem::path("Feldane Software") / "Zonero.conf";

TEST(SettingsLocation, FollowsXdgConfigHomeOnlyWhenAbsolute) {
    const ScopedEnv home("HOME", "/home/tester");
    struct Case {
        const char* xdg;
        const char* expected;
    };
    const Case cases[] = {
        {"/custom/config", "/custom/config"},        {"/custom/config/", "/custom/config"},
        {nullptr, "/home/tester/.config"},           {"", "/home/tester/.config"},
        {"relative/config", "/home/tester/.config"}, {"./config", "/home/tester/.config"},
        {"~/config", "/home/tester/.config"},
    };
    for (const Case& c : cases) {
        const ScopedEnv xdg("XDG_CONFIG_HOME", c.xdg);
        EXPECT_EQ(SettingsStore::DefaultPath().lexically_normal(),
                  (std::filesystem::path(c.expected) / kTail).lexically_normal())
            << (c.xdg == nullptr ? "unset" : c.xdg);
    }
}

TEST(SettingsLocation, WithoutHomeUsesThePasswordDatabase) {
    const passwd* user = getpwuid(getuid());
    ASSERT_NE(user, nullptr);
    const std::filesystem::path expected = std::filesystem::path(user->pw_dir) / ".config" / kTail;
    const ScopedEnv xdg("XDG_CONFIG_HOME", nullptr);
    // The cast makes the initializer list a list of const char* alongside the literals.
    for (const char* homeValue : {static_cast<const char*>(nullptr), "", "relative"}) {
        const ScopedEnv home("HOME", homeValue);
        EXPECT_EQ(SettingsStore::DefaultPath(), expected);
    }
}

TEST(SettingsLocation, ProfileRootsItselfAtTheDefaultPathAndFollowsLaterRoots) {
    // A fresh process, so that nothing has rooted the store yet.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const SettingsStore& first = Profile();
        bool ok = first.Path() == SettingsStore::DefaultPath();
        RootSettingsStore("/somewhere/else.conf");
        // Rooting again must keep the same Profile object and change only its path.
        ok = ok && &Profile() == &first && first.Path() == "/somewhere/else.conf";
        // _exit skips the test framework's teardown in the child; the status alone carries the
        // result.
        _exit(ok ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

}  // namespace
}  // namespace zonero::test
