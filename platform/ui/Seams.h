#pragma once

#include <QString>

class QDialog;

// Message boxes, modal dialogs and ending the program go through these seams, so that
// tests can answer them in-process; the real ones show Qt boxes titled "Tolvenas".
namespace platform {

enum class MsgIcon { None, Exclamation, Critical };

// How a run ends: a folder was created, the user left, or an error no routine handled;
// 3: there was no display to open the window on; 4: a folder was created but its number could
// not be written to standard output.
inline constexpr int kExitCreated = 0;
inline constexpr int kExitCancelled = 1;
inline constexpr int kExitUnhandledError = 2;
inline constexpr int kExitNoDisplay = 3;
inline constexpr int kExitNumberNotWritten = 4;

class Seams {
  public:
    virtual ~Seams() = default;
    virtual void messageBox(const QString& text, MsgIcon icon) = 0;
    // Shows `dialog` modally and returns once it has closed.
    virtual void showModal(QDialog& dialog) = 0;
    virtual void endProgram(int status) = 0;
};

// Installs `seams` in place of the real ones for its own lifetime, forgetting an earlier End
// when it starts and when it ends; the real ones come back afterwards.
class ScopedSeams {
  public:
    explicit ScopedSeams(Seams& seams);
    ~ScopedSeams();
    ScopedSeams(const ScopedSeams&) = delete;
    ScopedSeams& operator=(const ScopedSeams&) = delete;
};

// A message box with an OK button; its text is also logged under "tolvenas.messagebox".
void MsgBox(const QString& text, MsgIcon icon);

// Ends the program with `status`: windows close, no further event handler runs.
void End(int status);
// True once End has been called.
bool ending();
// The status End was called with (0 before).
int endStatus();
// Forgets an earlier End (for tests that run the program more than once).
void resetEnding();

Seams& seams();

}  // namespace platform
