-- Demo data: operation types, agents of the accounting database holding role 2, a few
-- registered clients and the number mask. Statements end with a semicolon at the end of a line.

INSERT INTO contadortipo (tiponro, descripcion) VALUES (1, 'IVA');
INSERT INTO contadortipo (tiponro, descripcion) VALUES (2, 'Ganancias');
INSERT INTO contadortipo (tiponro, descripcion) VALUES (3, 'Bienes Personales');
INSERT INTO contadortipo (tiponro, descripcion) VALUES (4, 'Monotributo');
INSERT INTO contadortipo (tiponro, descripcion) VALUES (5, 'Sueldos');
INSERT INTO contadortipo (tiponro, descripcion) VALUES (6, 'Ingresos Brutos');

INSERT INTO tablasistema (propiedad, valor) VALUES ('mascara_interno', '##tipo##-##aniolargo##-##numero##|0000|');

INSERT INTO DAVOVODEZOVIDA..AGENTES (generadorid, Documento_Numero, NOMBRE) VALUES
    (101, '20-12345678-3', 'Acosta, María Laura'),
    (102, '27-23456789-4', 'Benítez, Jorge'),
    (103, '30-34567890-5', 'Cabrera Hnos. S.A.'),
    (104, '20-45678901-6', 'Domínguez, Ana'),
    (105, '23-56789012-7', 'Echeverría, Pablo'),
    (106, '30-67890123-8', 'Estudio Fernández y Asoc.'),
    (107, '20-78901234-9', 'Figueroa, Lucía'),
    (108, '27-89012345-0', 'Giménez, Ramón'),
    (109, '30-90123456-1', 'Gómez Transportes S.R.L.'),
    (110, '20-11223344-2', 'Herrera, Sofía'),
    (111, '23-22334455-3', 'Ibarra, Martín'),
    (112, '30-33445566-4', 'Juárez Construcciones S.A.'),
    (113, '20-44556677-5', 'Ledesma, Carolina'),
    (114, '27-55667788-6', 'López, Federico'),
    (115, '30-66778899-7', 'Molina Agro S.A.'),
    (116, '20-77889900-8', 'Navarro, Julieta'),
    (117, '23-88990011-9', 'Ortiz, Gustavo'),
    (118, '30-99001122-0', 'Panadería La Espiga S.R.L.'),
    (119, '20-10203040-1', 'Paz, Valeria'),
    (120, '27-20304050-2', 'Quiroga, Esteban'),
    (121, '30-30405060-3', 'Ríos Servicios S.A.'),
    (122, '20-40506070-4', 'Romero, Daniela'),
    (123, '23-50607080-5', 'Sánchez, Tomás'),
    (124, '30-60708090-6', 'Sosa Distribuidora S.R.L.'),
    (125, '20-70809010-7', 'Suárez, Camila'),
    (126, '27-80901020-8', 'Torres, Nicolás'),
    (127, '30-90102030-9', 'Vega Textil S.A.'),
    (128, '20-13243546-0', 'Villalba, Agustina'),
    (129, '23-24354657-1', 'Zalazar, Matías'),
    (130, '30-35465768-2', 'Almacén Don José S.R.L.'),
    (131, '20-46576879-3', 'Aguirre, Florencia'),
    (132, '27-57687980-4', 'Blanco, Diego'),
    (133, '30-68798091-5', 'Cooperativa El Ceibo Ltda.'),
    (134, '20-79809102-6', 'Castro, Paula'),
    (135, '23-80910213-7', 'Díaz, Leandro'),
    (136, '30-91021324-8', 'Farmacia Central S.C.S.'),
    (201, '20-99999999-1', 'Proveedor sin rol, no es cliente');

INSERT INTO DAVOVODEZOVIDA..ROLES_AUTORIZADOS (ID_AGENTE, ID_ROL) VALUES
    (101, 2), (102, 2), (103, 2), (104, 2), (105, 2), (106, 2), (107, 2), (108, 2), (109, 2),
    (110, 2), (111, 2), (112, 2), (113, 2), (114, 2), (115, 2), (116, 2), (117, 2), (118, 2),
    (119, 2), (120, 2), (121, 2), (122, 2), (123, 2), (124, 2), (125, 2), (126, 2), (127, 2),
    (128, 2), (129, 2), (130, 2), (131, 2), (132, 2), (133, 2), (134, 2), (135, 2), (136, 2),
    (101, 1), (201, 1);

INSERT INTO CLIENTES (CUIT) VALUES ('30-33445566-4');
INSERT INTO CLIENTES (CUIT) VALUES ('20-70809010-7');
INSERT INTO CLIENTES (CUIT) VALUES ('27-80901020-8');
