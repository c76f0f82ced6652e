#include "tests/store/store_fixture.h"

#include <wx/debug.h>
#include <wx/log.h>

#include <fstream>
#include <iterator>

#include "tests/support/isolated_home.h"

namespace zonero::test {
namespace {

int s_nLogMessages = 0;
int s_nAsserts = 0;

class CountingLog final : public wxLog {
protected:
    void DoLogRecord(wxLogLevel, const wxString&, const wxLogRecordInfo&) override {
        ++s_nLogMessages;
    }
};

void CountAssert(const wxString&, int, const wxString&, const wxString&, const wxString&) {
    ++s_nAsserts;
}

// Catches what wxWidgets would show a user: log messages and assertion dialogs.
class WxWatch final : public ::testing::Environment {
public:
    void SetUp() override {
        m_previousLog = wxLog::SetActiveTarget(&m_log);
        m_previousAssert = wxSetAssertHandler(CountAssert);
    }
    void TearDown() override {
        wxLog::SetActiveTarget(m_previousLog);
        wxSetAssertHandler(m_previousAssert);
    }

private:
    CountingLog m_log;
    wxLog* m_previousLog = nullptr;
    wxAssertHandler_t m_previousAssert = nullptr;
};

[[maybe_unused]] ::testing::Environment* const s_wxWatch =
    ::testing::AddGlobalTestEnvironment(new WxWatch);  // gtest owns environments

}  // namespace

int EscapedWxLogMessages() {
    return s_nLogMessages;
}
int FiredWxAsserts() {
    return s_nAsserts;
}

void StoreTest::SetUp() {
    IsolateUserDirs();
    m_temporary.emplace("zonero-store");
    m_root = m_temporary->Path();
    m_logsBefore = EscapedWxLogMessages();
    m_assertsBefore = FiredWxAsserts();
    m_folder = m_root / "Feldane Software";
    m_file = m_folder / "Zonero.conf";
}

void StoreTest::TearDown() {
    m_temporary.reset();
    EXPECT_EQ(EscapedWxLogMessages(), m_logsBefore) << "wxLog output reached the user";
    EXPECT_EQ(FiredWxAsserts(), m_assertsBefore) << "a wxWidgets assertion fired";
}

void StoreTest::WriteFileBytes(std::string_view bytes) const {
    std::filesystem::create_directories(m_folder);
    std::ofstream out(m_file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string StoreTest::FileBytes() const {
    std::ifstream in(m_file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

int StoreTest::TemporaryFileCount() const {
    int count = 0;
    std::error_code error;
    for (const auto& item : std::filesystem::directory_iterator(m_folder, error)) {
        if (item.path().filename().string().starts_with(".Zonero.conf.")) {
            ++count;
        }
    }
    return count;
}

}  // namespace zonero::test
