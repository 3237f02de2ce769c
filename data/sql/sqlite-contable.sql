-- The accounting tables, created only in a new, empty accounting database attached as
-- DAVOVODEZOVIDA (the embedded default, the demo). Statements end with a semicolon at the end
-- of a line.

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
