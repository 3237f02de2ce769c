-- Schema of the folder database on PostgreSQL; the accounting tables are in
-- postgresql-contable.sql. Run as one script; "already exists" notices are not for a person.
-- Running it again leaves a current database as it is: what is missing is created, what is
-- older is altered, nothing is dropped.

SET client_min_messages = warning;

-- Defines a function of this schema unless it exists with this body already; replacing it
-- keeps what was granted on it.
CREATE OR REPLACE FUNCTION pg_temp.definir_funcion(nombre text, firma text, lenguaje text, cuerpo text)
RETURNS void AS $$
BEGIN
    IF NOT EXISTS (SELECT 1 FROM pg_proc
                   WHERE proname = nombre AND pronamespace = current_schema()::regnamespace
                     AND prosrc = cuerpo) THEN
        EXECUTE format('CREATE OR REPLACE FUNCTION %s AS %L LANGUAGE %s', firma, cuerpo, lenguaje);
    END IF;
END
$$ LANGUAGE plpgsql;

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
DO $$
BEGIN
    IF (SELECT character_maximum_length FROM information_schema.columns
        WHERE table_schema = current_schema() AND table_name = 'tolvenas'
          AND column_name = 'numero') < 1000 THEN
        ALTER TABLE tolvenas ALTER COLUMN Numero TYPE varchar(1000);
    END IF;
END
$$;

CREATE TABLE IF NOT EXISTS CLIENTES (
    CUIT varchar(50)
);
CREATE INDEX IF NOT EXISTS clientes_cuit ON CLIENTES (CUIT);

-- Advances the counter of (tiponro, anio), creating it at 1: one upsert, which waits for the
-- row lock of a concurrent caller instead of reading and then writing.
SELECT pg_temp.definir_funcion('generarcontadorinterno',
    'generarContadorInterno(p_tiponro integer, p_anio integer, OUT p_ultimonumero integer)',
    'sql', $$
    INSERT INTO contador (tiponro, anio, numero) VALUES (p_tiponro, p_anio, 1)
    ON CONFLICT (tiponro, anio) DO UPDATE SET numero = contador.numero + 1
    RETURNING numero;
$$);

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

SELECT pg_temp.definir_funcion('historial_tolvena', 'historial_tolvena() RETURNS trigger',
    'plpgsql', $$
BEGIN
    INSERT INTO historial (evento, numero) VALUES ('tolvena', NEW.Numero);
    RETURN NULL;
END
$$);

SELECT pg_temp.definir_funcion('historial_contador', 'historial_contador() RETURNS trigger',
    'plpgsql', $$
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
$$);

DO $$
BEGIN
    IF NOT EXISTS (SELECT 1 FROM pg_trigger
                   WHERE tgname = 'historial_tolvena' AND tgrelid = 'tolvenas'::regclass) THEN
        CREATE TRIGGER historial_tolvena AFTER INSERT ON tolvenas
            FOR EACH ROW EXECUTE FUNCTION historial_tolvena();
    END IF;
    IF NOT EXISTS (SELECT 1 FROM pg_trigger
                   WHERE tgname = 'historial_contador' AND tgrelid = 'contador'::regclass) THEN
        CREATE TRIGGER historial_contador AFTER INSERT OR UPDATE OF numero ON contador
            FOR EACH ROW EXECUTE FUNCTION historial_contador();
    END IF;
END
$$;
