-- The accounting tables in the schema DAVOVODEZOVIDA, created only where that schema is new
-- and empty (the demo). Run as one script.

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
