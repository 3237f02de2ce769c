#pragma once

#include <QSqlDatabase>
#include <QString>

namespace bench {

// The statements "Generar" runs, on bare Qt SQL connections: the mask query and the insert on
// the main connection, the counter statement on a fresh connection of its own (PostgreSQL: the
// function; SQLite: the text the program keeps in `procedimientos`, read once here).
class RawFolder {
  public:
    RawFolder(const QString& connectionString, const QSqlDatabase& main);

    // Creates the folder "<prefix>-<year>-<number>" of the raw type; returns its number.
    int create(const QString& prefix, int serial);

  private:
    QString connectionString_;
    QSqlDatabase main_;
    QString counterText_;
    int year_ = 0;
};

}  // namespace bench
