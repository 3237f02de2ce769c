#pragma once

#include "platform/ado/Connection.h"

#include <memory>

namespace platform::ado {

inline constexpr int adCmdText = 1;
inline constexpr int adCmdStoredProc = 4;
inline constexpr int adInteger = 3;
inline constexpr int adParamInput = 1;
inline constexpr int adParamOutput = 2;

class Parameters {
  public:
    void Append(const Parameter& parameter) { items_.append(parameter); }
    // The parameter named `name` (any case); error 3265 when there is none.
    Parameter& operator()(const QString& name);
    QList<Parameter>& items() { return items_; }

  private:
    QList<Parameter> items_;
};

// A command on an open connection: a statement, or a stored procedure with parameters.
class Command : public ComObject {
  public:
    void setActiveConnection(std::shared_ptr<Connection> connection);
    int CommandType = adCmdText;
    QString CommandText;

    // A parameter with its value converted to `type` (13 or 6 when it does not convert).
    Parameter CreateParameter(const QString& name, int type, int direction, int size,
                              const QVariant& value = {}) const;
    Parameters& parameters() { return parameters_; }

    void Execute();

  private:
    std::shared_ptr<Connection> connection_;
    Parameters parameters_;
};

}  // namespace platform::ado
