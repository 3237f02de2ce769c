#pragma once

#include "platform/ado/QtSqlSession.h"

#include <QString>

namespace data {

// A session on a database server: the provider's set-up of the connection, then the opening.
template <typename Provider>
class ServerSession : public platform::ado::QtSqlSession {
  protected:
    ServerSession(const platform::ado::ConnectionString& connection, QString source)
        : QtSqlSession(Provider::driver, std::move(source)) {
        Provider::setUp(database(), connection);
        open();
    }
};

}  // namespace data
