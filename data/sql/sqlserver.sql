-- Schema of the folder database on SQL Server. The accounting tables live in the accounting
-- database DAVOVODEZOVIDA on the same server and are reached as DAVOVODEZOVIDA..AGENTES; they
-- belong to the accounting system and are not created here. Batches are separated by GO.
-- Running it again leaves a current database as it is: what is missing is created, a procedure
-- or trigger whose text is older is altered (keeping what was granted on it), nothing is
-- dropped: each definition is run as CREATE while its object is missing, as ALTER while the
-- stored text differs.

IF OBJECT_ID('contadortipo') IS NULL
    CREATE TABLE contadortipo (
        tiponro smallint NOT NULL PRIMARY KEY,
        descripcion varchar(100) NULL
    );
GO

IF OBJECT_ID('contador') IS NULL
    CREATE TABLE contador (
        numero int NOT NULL,
        tiponro int NOT NULL,
        anio int NOT NULL,
        CONSTRAINT contador_tipo_anio UNIQUE (tiponro, anio)
    );
GO

IF OBJECT_ID('tablasistema') IS NULL
    CREATE TABLE tablasistema (
        propiedad varchar(100) NOT NULL,
        valor varchar(1000) NULL
    );
GO

-- A folder number is as long as the mask it comes from: the column takes what valor takes.
IF OBJECT_ID('tolvenas') IS NULL
    CREATE TABLE tolvenas (
        Numero varchar(1000) NOT NULL CONSTRAINT tolvenas_numero UNIQUE,
        clienteId int NULL,
        clienteCUIT varchar(50) NULL
    );
GO

IF OBJECT_ID('CLIENTES') IS NULL
    CREATE TABLE CLIENTES (
        CUIT varchar(50) NULL
    );
GO

-- Advances the counter of (@tiponro, @anio), creating it at 1, and reads it back in the same
-- transaction: the update's row lock makes concurrent callers queue, and the value read is the
-- one this caller wrote. Whether the update found the counter is what it advanced, not what a
-- later read sees (on Babelfish an update passes over a row another caller is still creating).
-- Two callers that both find the counter missing both try to create it; the unique constraint
-- lets one through and the other then advances the row that one created.
DECLARE @definicion nvarchar(max) = N'CREATE PROCEDURE generarContadorInterno
    @tiponro int,
    @anio int,
    @ultimonumero int OUTPUT
AS
BEGIN
    SET NOCOUNT ON;
    DECLARE @avanzados TABLE (numero int);
    DECLARE @creado bit = 0;
    BEGIN TRY
        BEGIN TRANSACTION;
        UPDATE contador SET numero = numero + 1 OUTPUT inserted.numero INTO @avanzados
            WHERE tiponro = @tiponro AND anio = @anio;
        IF NOT EXISTS (SELECT * FROM @avanzados)
        BEGIN
            BEGIN TRY
                INSERT INTO contador (numero, tiponro, anio) VALUES (1, @tiponro, @anio);
                SET @creado = 1;
            END TRY
            BEGIN CATCH
                IF ERROR_NUMBER() NOT IN (2601, 2627)
                    THROW;
            END CATCH
            IF @creado = 0
                UPDATE contador SET numero = numero + 1
                    WHERE tiponro = @tiponro AND anio = @anio;
        END
        SET @ultimonumero = NULL;
        SELECT @ultimonumero = numero FROM contador WHERE tiponro = @tiponro AND anio = @anio;
        COMMIT TRANSACTION;
    END TRY
    BEGIN CATCH
        IF @@TRANCOUNT > 0
            ROLLBACK TRANSACTION;
        THROW;
    END CATCH
END';
DECLARE @actual nvarchar(max) = OBJECT_DEFINITION(OBJECT_ID(N'generarContadorInterno'));
IF @actual IS NULL
    EXEC(@definicion);
ELSE IF @actual <> @definicion
BEGIN
    SET @definicion = STUFF(@definicion, 1, LEN(N'CREATE'), N'ALTER');
    EXEC(@definicion);
END
GO

-- History: when each folder was created and every change of a counter, written by the
-- schema itself so that the program's statements stay as they are.
IF OBJECT_ID('historial') IS NULL
    CREATE TABLE historial (
        id bigint IDENTITY PRIMARY KEY,
        momento datetime2 NOT NULL DEFAULT SYSDATETIME(),
        evento varchar(20) NOT NULL,
        numero varchar(1000) NULL,
        tiponro int NULL,
        anio int NULL,
        anterior int NULL,
        nuevo int NULL,
        usuario nvarchar(128) NULL DEFAULT SUSER_SNAME()
    );
GO

DECLARE @definicion nvarchar(max) = N'CREATE TRIGGER historial_tolvena ON tolvenas AFTER INSERT AS
BEGIN
    SET NOCOUNT ON;
    INSERT INTO historial (evento, numero) SELECT ''tolvena'', Numero FROM inserted;
END';
DECLARE @actual nvarchar(max) = OBJECT_DEFINITION(OBJECT_ID(N'historial_tolvena'));
IF @actual IS NULL
    EXEC(@definicion);
ELSE IF @actual <> @definicion
BEGIN
    SET @definicion = STUFF(@definicion, 1, LEN(N'CREATE'), N'ALTER');
    EXEC(@definicion);
END
GO

DECLARE @definicion nvarchar(max) = N'CREATE TRIGGER historial_contador ON contador AFTER INSERT, UPDATE AS
BEGIN
    SET NOCOUNT ON;
    INSERT INTO historial (evento, tiponro, anio, anterior, nuevo)
        SELECT ''contador'', i.tiponro, i.anio, d.numero, i.numero
        FROM inserted i LEFT JOIN deleted d ON d.tiponro = i.tiponro AND d.anio = i.anio
        WHERE d.numero IS NULL OR d.numero <> i.numero;
END';
DECLARE @actual nvarchar(max) = OBJECT_DEFINITION(OBJECT_ID(N'historial_contador'));
IF @actual IS NULL
    EXEC(@definicion);
ELSE IF @actual <> @definicion
BEGIN
    SET @definicion = STUFF(@definicion, 1, LEN(N'CREATE'), N'ALTER');
    EXEC(@definicion);
END
GO
