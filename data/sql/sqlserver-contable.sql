-- The accounting tables in the accounting database DAVOVODEZOVIDA, created only where that
-- database exists and has no tables yet (the demo). One batch: the tables are created from
-- inside that database, and the session stays in its own.

EXEC(N'USE DAVOVODEZOVIDA;
CREATE TABLE AGENTES (
    generadorid int NOT NULL PRIMARY KEY,
    Documento_Numero varchar(50) NULL,
    NOMBRE varchar(200) NULL
);
CREATE INDEX agentes_nombre ON AGENTES (NOMBRE);
CREATE TABLE ROLES_AUTORIZADOS (
    ID_AGENTE int NOT NULL,
    ID_ROL int NOT NULL
);
CREATE INDEX roles_rol_agente ON ROLES_AUTORIZADOS (ID_ROL, ID_AGENTE);');
