#pragma once

#include "platform/ado/QtSqlSession.h"

#include <QString>

namespace data {

// A session on a database server, set up by its provider. The derived session opens it once its
// own members are set, so that its prepareConnection runs on the opened connection.
template <typename Provider>
class ServerSession : public platform::ado::QtSqlSession {
  protected:
    ServerSession(const platform::ado::ConnectionString& connection, QString source)
        : QtSqlSession(Provider::driver, std::move(source)) {
        Provider::setUp(database(), connection);
    }
};

}  // namespace data
