#include "NumberingWorker.h"

#include "LoadedWindow.h"
#include "Parameters.h"
#include "RawConnection.h"

#include "forms/MascaraInterno.h"
#include "forms/frmNuevoInterno.h"

#include <QDate>
#include <QList>
#include <QSqlError>
#include <QSqlQuery>

#include <cstdint>
#include <iostream>
#include <limits>
#include <stdexcept>
#include <string>

namespace bench {

namespace {

// The type the raw loop numbers; the program's loop uses the first listed one.
constexpr int kRawType = 1;

void waitForGo() {
    std::cout << "ready" << std::endl;
    std::string line;
    if (!std::getline(std::cin, line)) {
        throw std::runtime_error("no start signal");
    }
}

void reportDone() {
    std::cout << "done" << std::endl;
}

// Entries of the client list whose identifier the window can store: the folder keeps it as a
// 32-bit integer.
QList<int> storableClients(const frmNuevoInterno& form) {
    QList<int> entries;
    for (int i = 0; i < form.cboClientesID->count(); ++i) {
        if (form.cboClientesID->itemText(i).section(u',', 0, 0).toLongLong() <=
            std::numeric_limits<std::int32_t>::max()) {
            entries << i;
        }
    }
    if (entries.isEmpty()) {
        throw std::runtime_error("no client with a storable identifier");
    }
    return entries;
}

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

// The statement that advances a counter and returns its new value, with its two inputs bound.
class CounterStatement {
  public:
    explicit CounterStatement(RawConnection& connection) {
        if (!connection.isSqlite()) {
            text_ = QStringLiteral("select * from generarContadorInterno(?, ?)");
            return;
        }
        QSqlQuery body(connection.database());
        run(body, QStringLiteral(
                      "select cuerpo from procedimientos where nombre = 'generarContadorInterno'"));
        if (!body.next()) {
            throw std::runtime_error("no counter procedure");
        }
        text_ = body.value(0).toString();
    }

    int next(RawConnection& connection, int type, int year) const {
        QSqlQuery query(connection.database());
        query.setForwardOnly(true);
        query.prepare(text_);
        query.addBindValue(type);
        query.addBindValue(year);
        run(query);
        if (!query.next()) {
            throw std::runtime_error("the counter statement returned no row");
        }
        return query.value(0).toInt();
    }

  private:
    QString text_;
};

}  // namespace

int runProgramWorker(int folders) {
    BenchSeams seams;
    frmNuevoInterno& form = startAndWaitForWindow(seams);
    form.cboTipo->setCurrentIndex(0);
    const QList<int> clients = storableClients(form);
    waitForGo();
    for (int i = 0; i < folders; ++i) {
        platform::resetEnding();
        seams.ends.clear();
        form.cboClientes->setCurrentIndex(clients[i % clients.size()]);
        form.cmdGenerar->click();
        if (!seams.messages.isEmpty()) {
            throw std::runtime_error(seams.messages.front().toStdString());
        }
        if (seams.ends != std::vector<int>{0}) {
            throw std::runtime_error("\"Generar\" did not end the run with a folder");
        }
    }
    reportDone();
    return 0;
}

int runRawWorker(int folders) {
    const QString connectionString = configuredConnectionString();
    RawConnection main(connectionString);
    const CounterStatement counter(main);
    const int year = QDate::currentDate().year();
    waitForGo();
    for (int i = 0; i < folders; ++i) {
        QSqlQuery mask(main.database());
        mask.setForwardOnly(true);
        run(mask, mascara::kConsulta);
        if (!mask.next() || mask.value(0).toString().trimmed().isEmpty()) {
            throw std::runtime_error("no number mask");
        }
        mask.finish();
        int number = 0;
        {
            RawConnection reservation(connectionString);
            number = counter.next(reservation, kRawType, year);
        }
        QSqlQuery insert(main.database());
        run(insert, QStringLiteral("insert into tolvenas (Numero, clienteId, clienteCUIT) values "
                                   "('R-%1-%2',%3,'20-%4-0')")
                        .arg(year)
                        .arg(number, 4, 10, QChar(u'0'))
                        .arg(i % 1000)
                        .arg(i, 8, 10, QChar(u'0')));
    }
    reportDone();
    return 0;
}

}  // namespace bench
