#include "model/zonero_doc.h"

#include <utility>

namespace {

constexpr std::string_view kTitle = "blah";

}  // namespace

CZoneroDoc::CZoneroDoc(zonero::BoardSupply::Generator generator) : m_supply(std::move(generator)) {}

bool CZoneroDoc::OnNewDocument() {
    ClearBoard(m_guessBoard);
    m_secretBoard = m_supply.TakeNext().get();
    return true;
}

void CZoneroDoc::SetTitle(std::string_view /*title*/) {
    m_strTitle = kTitle;
}
