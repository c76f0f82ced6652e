// A failed toolkit assertion is a test failure here, not a message box that nobody
// answers on the headless display.
#include <gtest/gtest.h>
#include <wx/debug.h>
#include <wx/string.h>

namespace {

void FailOnAssert(const wxString& file, int line, const wxString& func, const wxString& cond,
                  const wxString& msg) {
    ADD_FAILURE_AT(file.utf8_string().c_str(), line)
        << "toolkit assertion failed in " << func.utf8_string() << ": " << cond.utf8_string() << " "
        << msg.utf8_string();
}

class ToolkitAssertions : public ::testing::Environment {
public:
    void SetUp() override { wxSetAssertHandler(FailOnAssert); }
};

[[maybe_unused]] const auto* const kRegistered =
    ::testing::AddGlobalTestEnvironment(new ToolkitAssertions);

}  // namespace
