// A failed wxWidgets assertion fails the running test instead of opening a dialog that
// nobody closes under Xvfb.
#include <gtest/gtest.h>

#include <string>

#include <wx/debug.h>
#include <wx/string.h>

namespace {

void FailOnAssert(const wxString& file, int line, const wxString& func, const wxString& cond,
                  const wxString& msg) {
    const std::string where = file.utf8_string();
    ADD_FAILURE_AT(where.c_str(), line) << "wxWidgets assertion " << cond.utf8_string() << " in "
                                        << func.utf8_string() << ": " << msg.utf8_string();
}

class WxAssertEnvironment : public testing::Environment {
public:
    void SetUp() override { wxSetAssertHandler(FailOnAssert); }
};

[[maybe_unused]] testing::Environment* const kEnvironment =
    testing::AddGlobalTestEnvironment(new WxAssertEnvironment);

}  // namespace
