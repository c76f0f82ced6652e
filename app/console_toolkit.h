#pragma once

namespace zonero {

// The toolkit's console part (files, paths, translations) started without its GUI, which
// needs a display, for as long as this lives. Answering --help needs no more.
class ConsoleToolkit {
public:
    ConsoleToolkit();
    ~ConsoleToolkit();
    ConsoleToolkit(const ConsoleToolkit&) = delete;
    ConsoleToolkit& operator=(const ConsoleToolkit&) = delete;

    bool IsStarted() const { return m_started; }

private:
    bool m_started = false;
};

}  // namespace zonero
