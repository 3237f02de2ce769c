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

}  // namespace

RawFolder::RawFolder(const QString& connectionString, const QSqlDatabase& main)
    : connectionString_(connectionString),
      main_(main),
      counterText_(counterText(main_)),
      year_(QDate::currentDate().year()) {}

int RawFolder::create(const QString& prefix, int serial) {
    QSqlQuery mask(main_);
    mask.setForwardOnly(true);
    run(mask, numbering::sentencias::kMascara);
    if (!mask.next() || mask.value(0).toString().trimmed().isEmpty()) {
        throw std::runtime_error("no number mask");
    }
    mask.finish();
    int number = 0;
    {
        RawConnection reservation(connectionString_);
        QSqlQuery counter(reservation.database());
        counter.setForwardOnly(true);
        counter.prepare(counterText_);
        counter.addBindValue(kRawType);
        counter.addBindValue(year_);
        run(counter);
        if (!counter.next()) {
            throw std::runtime_error("the counter statement returned no row");
        }
        number = counter.value(0).toInt();
    }
    QSqlQuery insert(main_);
    run(insert, QStringLiteral("insert into tolvenas (Numero, clienteId, clienteCUIT) values "
                               "('%1-%2-%3',%4,'20-%5-0')")
                    .arg(prefix)
                    .arg(year_)
                    .arg(number, 4, 10, QChar(u'0'))
                    .arg(serial % 1000)
                    .arg(serial, 8, 10, QChar(u'0')));
    return number;
}

}  // namespace bench
