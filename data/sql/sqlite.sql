-- Schema of the folder database on SQLite, with the accounting tables in the database
-- attached as DAVOVODEZOVIDA. Statements end with a semicolon at the end of a line.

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

CREATE TABLE IF NOT EXISTS DAVOVODEZOVIDA.AGENTES (
    generadorid INTEGER PRIMARY KEY,
    Documento_Numero TEXT,
    NOMBRE TEXT
);
CREATE INDEX IF NOT EXISTS DAVOVODEZOVIDA.agentes_nombre ON AGENTES (NOMBRE);

CREATE TABLE IF NOT EXISTS DAVOVODEZOVIDA.ROLES_AUTORIZADOS (
    ID_AGENTE INTEGER NOT NULL,
    ID_ROL INTEGER NOT NULL
);
CREATE INDEX IF NOT EXISTS DAVOVODEZOVIDA.roles_rol_agente ON ROLES_AUTORIZADOS (ID_ROL, ID_AGENTE);

-- SQLite has no stored procedures: their bodies are kept here and run by name.
CREATE TABLE IF NOT EXISTS procedimientos (
    nombre TEXT PRIMARY KEY COLLATE NOCASE,
    cuerpo TEXT NOT NULL
);

-- Advances the counter of (tiponro, anio), creating it at 1, in one atomic statement.
INSERT OR REPLACE INTO procedimientos (nombre, cuerpo) VALUES ('generarContadorInterno',
    'INSERT INTO contador (tiponro, anio, numero) VALUES (:tiponro, :anio, 1)
     ON CONFLICT (tiponro, anio) DO UPDATE SET numero = contador.numero + 1
     RETURNING numero AS ultimonumero');
