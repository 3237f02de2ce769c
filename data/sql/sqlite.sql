-- Schema of the folder database on SQLite; the accounting tables are in sqlite-contable.sql.
-- Statements end with a semicolon at the end of a line.

PRAGMA journal_mode=WAL;

CREATE TABLE IF NOT EXISTS contadortipo (
    tiponro INTEGER PRIMARY KEY CHECK (tiponro BETWEEN -32768 AND 32767),
    descripcion TEXT
);

CREATE TABLE IF NOT EXISTS contador (
    numero INTEGER NOT NULL CHECK (numero BETWEEN -2147483648 AND 2147483647),
    tiponro INTEGER NOT NULL,
    anio INTEGER NOT NULL,
    UNIQUE (tiponro, anio)
);

CREATE TABLE IF NOT EXISTS tablasistema (
    propiedad TEXT NOT NULL,
    valor TEXT
);

CREATE TABLE IF NOT EXISTS tolvenas (
    Numero TEXT NOT NULL UNIQUE,
    clienteId INTEGER CHECK (clienteId BETWEEN -2147483648 AND 2147483647),
    clienteCUIT TEXT
);

CREATE TABLE IF NOT EXISTS CLIENTES (
    CUIT TEXT
);
CREATE INDEX IF NOT EXISTS clientes_cuit ON CLIENTES (CUIT);

-- SQLite has no stored procedures: their bodies are kept here and run by name.
CREATE TABLE IF NOT EXISTS procedimientos (
    nombre TEXT PRIMARY KEY COLLATE NOCASE,
    cuerpo TEXT NOT NULL
);

-- Advances the counter of (tiponro, anio), creating it at 1, in one atomic statement; a counter
-- at the largest 32-bit value stays there and gives no number.
-- A body that is current already is left as it is.
INSERT INTO procedimientos (nombre, cuerpo) VALUES ('generarContadorInterno',
    'INSERT INTO contador (tiponro, anio, numero) VALUES (:tiponro, :anio, 1)
     ON CONFLICT (tiponro, anio) DO UPDATE SET numero = contador.numero + 1
     WHERE contador.numero < 2147483647
     RETURNING numero AS ultimonumero')
    ON CONFLICT (nombre) DO UPDATE SET cuerpo = excluded.cuerpo
    WHERE procedimientos.cuerpo IS NOT excluded.cuerpo;

-- History: when each folder was created and every change of a counter, written by the
-- schema itself so that the program's statements stay as they are. SQLite knows no user.
CREATE TABLE IF NOT EXISTS historial (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    momento TEXT NOT NULL DEFAULT (strftime('%Y-%m-%d %H:%M:%S', 'now', 'localtime')),
    evento TEXT NOT NULL,
    numero TEXT,
    tiponro INTEGER,
    anio INTEGER,
    anterior INTEGER,
    nuevo INTEGER,
    usuario TEXT
);

CREATE TRIGGER IF NOT EXISTS historial_tolvena AFTER INSERT ON tolvenas
BEGIN INSERT INTO historial (evento, numero) VALUES ('tolvena', NEW.Numero); END;

CREATE TRIGGER IF NOT EXISTS historial_contador_nuevo AFTER INSERT ON contador
BEGIN INSERT INTO historial (evento, tiponro, anio, nuevo)
    VALUES ('contador', NEW.tiponro, NEW.anio, NEW.numero); END;

CREATE TRIGGER IF NOT EXISTS historial_contador AFTER UPDATE OF numero ON contador
WHEN OLD.numero IS NOT NEW.numero
BEGIN INSERT INTO historial (evento, tiponro, anio, anterior, nuevo)
    VALUES ('contador', NEW.tiponro, NEW.anio, OLD.numero, NEW.numero); END;
