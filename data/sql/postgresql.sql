-- Schema of the folder database on PostgreSQL; the accounting tables are in
-- postgresql-contable.sql. Run as one script; "already exists" notices are not for a person.

SET client_min_messages = warning;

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

-- Advances the counter of (tiponro, anio), creating it at 1: one upsert, which waits for the
-- row lock of a concurrent caller instead of reading and then writing.
CREATE OR REPLACE FUNCTION generarContadorInterno(p_tiponro integer, p_anio integer,
                                                  OUT p_ultimonumero integer) AS $$
    INSERT INTO contador (tiponro, anio, numero) VALUES (p_tiponro, p_anio, 1)
    ON CONFLICT (tiponro, anio) DO UPDATE SET numero = contador.numero + 1
    RETURNING numero;
$$ LANGUAGE sql;

-- History: when each folder was created and every change of a counter, written by the
-- schema itself so that the program's statements stay as they are.
CREATE TABLE IF NOT EXISTS historial (
    id bigserial PRIMARY KEY,
    momento timestamptz NOT NULL DEFAULT clock_timestamp(),
    evento varchar(20) NOT NULL,
    numero varchar(1000),
    tiponro integer,
    anio integer,
    anterior integer,
    nuevo integer,
    usuario varchar(100) DEFAULT session_user
);

CREATE OR REPLACE FUNCTION historial_tolvena() RETURNS trigger AS $$
BEGIN
    INSERT INTO historial (evento, numero) VALUES ('tolvena', NEW.Numero);
    RETURN NULL;
END
$$ LANGUAGE plpgsql;

CREATE OR REPLACE FUNCTION historial_contador() RETURNS trigger AS $$
BEGIN
    IF TG_OP = 'INSERT' THEN
        INSERT INTO historial (evento, tiponro, anio, nuevo)
            VALUES ('contador', NEW.tiponro, NEW.anio, NEW.numero);
    ELSIF OLD.numero IS DISTINCT FROM NEW.numero THEN
        INSERT INTO historial (evento, tiponro, anio, anterior, nuevo)
            VALUES ('contador', NEW.tiponro, NEW.anio, OLD.numero, NEW.numero);
    END IF;
    RETURN NULL;
END
$$ LANGUAGE plpgsql;

DROP TRIGGER IF EXISTS historial_tolvena ON tolvenas;
CREATE TRIGGER historial_tolvena AFTER INSERT ON tolvenas
    FOR EACH ROW EXECUTE FUNCTION historial_tolvena();

DROP TRIGGER IF EXISTS historial_contador ON contador;
CREATE TRIGGER historial_contador AFTER INSERT OR UPDATE OF numero ON contador
    FOR EACH ROW EXECUTE FUNCTION historial_contador();
