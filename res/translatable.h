#pragma once

namespace zonero::res {

// Marks a text of the program's own tables for the translation catalogue (xgettext's
// keyword N_) without translating it: the tables are built before any language is chosen,
// so each text is translated where it is shown.
constexpr const char* N_(const char* text) {
    return text;
}

}  // namespace zonero::res
