-- Schema of the folder database on PostgreSQL, with the accounting tables in the schema
-- DAVOVODEZOVIDA. Run as one script.

CREATE TABLE IF NOT EXISTS contadortipo (
    tiponro smallint PRIMARY KEY,
    descripcion varchar(100)
);

CREATE TABLE IF NOT EXISTS contador (
    numero integer NOT NULL,
    tiponro integer NOT NULL,
    anio integer NOT NULL,
    UNIQUE (tiponro, anio)
);

CREATE TABLE IF NOT EXISTS tablasistema (
    propiedad varchar(100) NOT NULL,
    valor varchar(1000)
);

-- A folder number is as long as the mask it comes from: the column takes what valor takes.
CREATE TABLE IF NOT EXISTS tolvenas (
    Numero varchar(1000) NOT NULL UNIQUE,
    clienteId integer,
    clienteCUIT varchar(50)
);
ALTER TABLE tolvenas ALTER COLUMN Numero TYPE varchar(1000);

CREATE TABLE IF NOT EXISTS CLIENTES (
    CUIT varchar(50)
);
CREATE INDEX IF NOT EXISTS clientes_cuit ON CLIENTES (CUIT);

CREATE SCHEMA IF NOT EXISTS DAVOVODEZOVIDA;

CREATE TABLE IF NOT EXISTS DAVOVODEZOVIDA.AGENTES (
    generadorid integer PRIMARY KEY,
    Documento_Numero varchar(50),
    NOMBRE varchar(200)
);
CREATE INDEX IF NOT EXISTS agentes_nombre ON DAVOVODEZOVIDA.AGENTES (NOMBRE);

CREATE TABLE IF NOT EXISTS DAVOVODEZOVIDA.ROLES_AUTORIZADOS (
    ID_AGENTE integer NOT NULL,
    ID_ROL integer NOT NULL
);
CREATE INDEX IF NOT EXISTS roles_rol_agente ON DAVOVODEZOVIDA.ROLES_AUTORIZADOS (ID_ROL, ID_AGENTE);

-- Advances the counter of (tiponro, anio), creating it at 1: one upsert, which waits for the
-- row lock of a concurrent caller instead of reading and then writing.
CREATE OR REPLACE FUNCTION generarContadorInterno(p_tiponro integer, p_anio integer,
                                                  OUT p_ultimonumero integer) AS $$
    INSERT INTO contador (tiponro, anio, numero) VALUES (p_tiponro, p_anio, 1)
    ON CONFLICT (tiponro, anio) DO UPDATE SET numero = contador.numero + 1
    RETURNING numero;
$$ LANGUAGE sql;
