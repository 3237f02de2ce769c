/*
 * Opens a session from the stored connection string and hands it out.
 */
#include "platform/ado/Connection.h"

#include "platform/ado/Errors.h"
#include "platform/core/Error.h"

namespace platform::ado {

void Connection::Open() {
    // Assigning to session_ releases any session that was already open.
    session_ = openSession(connectionString_);
}

Session& Connection::session() {
    if (!session_) {
        throw errors::objectClosed(QStringLiteral("ADODB.Connection"));
    }
    return *session_;
}

}  // namespace platform::ado
