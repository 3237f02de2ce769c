/*
 * Implements the command object: it looks up parameters by name, converts integer parameter
 * values, and runs the command text either as a statement or as a stored procedure on the session
 * of its active connection.
 */
#include "platform/ado/Command.h"

#include "platform/ado/Errors.h"
#include "platform/core/Conversions.h"
#include "platform/core/Error.h"

namespace platform::ado {

namespace {
const QString kSource = QStringLiteral("ADODB.Command");
}

Parameter& Parameters::operator()(const QString& name) {
    for (Parameter& parameter : items_) {
        // Names are matched without regard to case; the first match wins.
        if (parameter.name.compare(name, Qt::CaseInsensitive) == 0) {
            return parameter;
        }
    }
    throw errors::itemNotFound(kSource);
}

void Command::setActiveConnection(std::shared_ptr<Connection> connection) {
    connection_ = std::move(connection);
}

Parameter Command::CreateParameter(const QString& name, int type, int direction, int size,
                                   const QVariant& value) const {
    QVariant typed = value;
    // A null value stays null; only a non-null value is converted to a 32-bit integer.
    if (type == adInteger && !isNull(value)) {
        typed = QVariant(toLong(value));
    }
    return Parameter{name, type, direction, size, typed};
}

void Command::Execute() {
    // A command with no connection fails with 3704. The connection's own session() raises the same
    // error when it is not open.
    if (!connection_) {
        throw errors::objectClosed(kSource);
    }
    Session& session = connection_->session();
    if (CommandType == adCmdStoredProc) {
        // The parameter list is passed by reference, so output values are written back into this
        // command's parameters.
        session.callProcedure(CommandText, parameters_.items());
    } else {
        session.execute(CommandText);
    }
}

}  // namespace platform::ado
