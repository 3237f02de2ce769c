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

    // Creates the folder "<prefix>-<year>-<number>" of the raw type for a made-up client;
    // returns its number.
    int create(const QString& prefix, int serial);
    // Creates the folder "<type>-<year>-<number>" of `type` and `year` for the client
    // `clientId` with the tax number `cuit`; returns the folder's number.
    QString create(int type, int year, int clientId, const QString& cuit);

  private:
    int reserve(int type, int year);
    void insert(const QString& number, int clientId, const QString& cuit);

    QString connectionString_;
    QSqlDatabase main_;
    QString counterText_;
    int year_ = 0;
};

}  // namespace bench
