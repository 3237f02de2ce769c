#pragma once

#include <QSqlDatabase>
#include <QString>

namespace bench {

// A bare Qt SQL connection to the folder database of a connection string, set up as the
// engine's sessions set theirs up (data::addConnection): no attached databases.
class RawConnection {
  public:
    explicit RawConnection(const QString& connectionString);
    ~RawConnection();
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;

    QSqlDatabase& database() { return database_; }

  private:
    QString name_;
    QSqlDatabase database_;
};

}  // namespace bench
