#pragma once

#include "platform/ui/Seams.h"

#include <QStringList>

#include <vector>

// Seams for unattended runs: a message box or a modal dialog means the run went wrong and is
// kept for the report; ending the program is recorded.
class BenchSeams : public platform::Seams {
  public:
    void messageBox(const QString& text, platform::MsgIcon icon) override;
    void showModal(QDialog& dialog) override;
    void endProgram(int status) override;

    QStringList messages;
    std::vector<int> ends;

  private:
    platform::ScopedSeams installed_{*this};
};
