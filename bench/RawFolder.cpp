/*
 * Creates folders on bare Qt SQL connections the way "Generar" does. It first checks the number
 * mask on the main connection, then reserves the next number with the counter statement on a fresh
 * connection, and then inserts the folder row on the main connection. The counter text is fixed
 * once at construction. For any driver but SQLite it is a function call; for SQLite it is the body
 * read from `procedimientos`. Both create overloads go through reserve and then insert, and any
 * failing statement throws.
 */
#include "RawFolder.h"

#include "RawConnection.h"

#include "data/SqliteProvider.h"
#include "numbering/Statements.h"

#include <QDate>
#include <QSqlError>
#include <QSqlQuery>

#include <stdexcept>

namespace bench {

namespace {

// The type the raw folders are numbered on.
constexpr int kRawType = 1;

void run(QSqlQuery& query) {
    if (!query.exec()) {
        throw std::runtime_error(query.lastError().text().toStdString());
    }
}

void run(QSqlQuery& query, const QString& sql) {
    if (!query.exec(sql)) {
        throw std::runtime_error(query.lastError().text().toStdString());
    }
}

QString counterText(QSqlDatabase& main) {
    // Any driver other than SQLite calls the server function; SQLite runs the text kept in
    // `procedimientos` instead.
    if (main.driverName() != data::SqliteProvider::driver) {
        return QStringLiteral("select * from generarContadorInterno(?, ?)");
    }
    QSqlQuery body(main);
    run(body, QStringLiteral(
                  "select cuerpo from procedimientos where nombre = 'generarContadorInterno'"));
    if (!body.next()) {
        throw std::runtime_error("no counter procedure");
    }
    return body.value(0).toString();
}

// "<head>-<year>-<number>", the number in four digits, as the data sets' mask composes it.
QString folderNumber(const QString& head, int year, int number) {
    // Number 42 gives "<head>-<year>-0042"; the width is a minimum, so 12345 keeps all five
    // digits.
    return QStringLiteral("%1-%2-%3").arg(head).arg(year).arg(number, 4, 10, QChar(u'0'));
}

}  // namespace

RawFolder::RawFolder(const QString& connectionString, const QSqlDatabase& main)
    : connectionString_(connectionString),
      main_(main),
      counterText_(counterText(main_)),
      year_(QDate::currentDate().year()) {}

int RawFolder::reserve(int type, int year) {
    QSqlQuery mask(main_);
    mask.setForwardOnly(true);
    run(mask, numbering::sentencias::kMascara);
    if (!mask.next() || mask.value(0).toString().trimmed().isEmpty()) {
        throw std::runtime_error("no number mask");
    }
    // Releases the mask query's result before the counter statement runs on the other connection.
    mask.finish();
    // The reservation connection is closed and removed when `reservation` leaves scope at return,
    // after the counter value has been read.
    RawConnection reservation(connectionString_);
    QSqlQuery counter(reservation.database());
    counter.setForwardOnly(true);
    counter.prepare(counterText_);
    counter.addBindValue(type);
    counter.addBindValue(year);
    run(counter);
    if (!counter.next()) {
        throw std::runtime_error("the counter statement returned no row");
    }
    return counter.value(0).toInt();
}

void RawFolder::insert(const QString& number, int clientId, const QString& cuit) {
    QSqlQuery insert(main_);
    insert.prepare(
        QStringLiteral("insert into tolvenas (Numero, clienteId, clienteCUIT) values (?, ?, ?)"));
    insert.addBindValue(number);
    insert.addBindValue(clientId);
    insert.addBindValue(cuit);
    run(insert);
}

int RawFolder::create(const QString& prefix, int serial) {
    const int number = reserve(kRawType, year_);
    // The made-up client comes from `serial`: serial 1234 gives client id 234 and CUIT
    // "20-00001234-0".
    insert(folderNumber(prefix, year_, number), serial % 1000,
           QStringLiteral("20-%1-0").arg(serial, 8, 10, QChar(u'0')));
    return number;
}

QString RawFolder::create(int type, int year, int clientId, const QString& cuit) {
    const QString number = folderNumber(QString::number(type), year, reserve(type, year));
    insert(number, clientId, cuit);
    return number;
}

}  // namespace bench
