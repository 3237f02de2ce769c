#pragma once

#include <QSqlDatabase>
#include <QString>

namespace bench {

// A bare Qt SQL connection to the folder database of a connection string: the driver and
// only the settings the statements need (SQLite's busy timeout), no attached databases.
class RawConnection {
  public:
    explicit RawConnection(const QString& connectionString);
    ~RawConnection();
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;

    QSqlDatabase& database() { return database_; }
    bool isSqlite() const { return sqlite_; }

  private:
    QString name_;
    QSqlDatabase database_;
    bool sqlite_ = false;
};

}  // namespace bench
