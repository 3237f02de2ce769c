#pragma once

#include "platform/ado/Provider.h"

#include <memory>

namespace platform::ado {

// A connection opened from a connection string; closed when released.
class Connection : public ComObject {
  public:
    const QString& ConnectionString() const { return connectionString_; }
    void setConnectionString(const QString& text) { connectionString_ = text; }

    void Open();

    // The open session; error 3704 when the connection is not open.
    Session& session();

  private:
    QString connectionString_;
    std::unique_ptr<Session> session_;
};

}  // namespace platform::ado
