#include <iostream>
#include <string>
#include <vector>

#include "app/usage_text.h"
#include "app/zonero_app.h"

using namespace zonero;

wxIMPLEMENT_APP_NO_MAIN(zonero::ZoneroApp);

// --help and --version are answered before the toolkit starts, which needs a display.
int main(int argc, char** argv) {
    const std::vector<std::string> args(argc > 0 ? argv + 1 : argv, argv + argc);
    if (const auto status = zonero::AnswerInfoRequest(args, std::cout)) {
        return *status;
    }
    return wxEntry(argc, argv);
}
