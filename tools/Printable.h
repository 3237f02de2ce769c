#pragma once

#include <QString>

namespace tools {

// `text` for a line of output: every control character shown as \xNN.
QString printable(const QString& text);

}  // namespace tools
